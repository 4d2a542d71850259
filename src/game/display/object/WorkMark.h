#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

/// The sign over a building that tells how far a construction or a research has come.
class WorkMark : public Clip {
public:
    WorkMark();

    /// Work towards `level`, with `remain` of its `duration` seconds left.
    void setData(const std::string& subject, int level, int remain, int duration, std::string_view finished_key);
};

}  // namespace gorvane
