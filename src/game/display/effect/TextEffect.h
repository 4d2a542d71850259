#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

/// A word that springs up and fades.
class TextEffect : public Clip {
public:
    explicit TextEffect(const std::string& text) : Clip("TextEffect") {
        setText("num/num1", text);
        setText("num/num2", text);
    }
};

}  // namespace gorvane
