#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

/// The word for a status that took hold (kinds 1 to 3) or did not (4 to 6), in Korean.
class StateTextEffect : public Clip {
public:
    explicit StateTextEffect(int kind, std::string_view lettering = "StateTextEffect") : Clip(lettering) {
        setFrame("icon", kind);
    }
};

/// The same in English.
class StateEnTextEffect : public StateTextEffect {
public:
    explicit StateEnTextEffect(int kind) : StateTextEffect(kind, "StateEnTextEffect") {}
};

}  // namespace gorvane
