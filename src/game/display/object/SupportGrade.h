#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

/// The stars over a big hero picture, drawn around their origin.
class SupportGrade : public Clip {
public:
    SupportGrade() : Clip("SupportGrade") {}

    void setData(int grade) { gotoAndStop(grade); }
};

}  // namespace gorvane
