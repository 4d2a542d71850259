#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

class FilteredObject;

/// A slot of a reward strip, drawn around its origin: one frame for each kind of reward, and `text_amount`.
class QuestReward : public Clip {
public:
    explicit QuestReward(std::string_view clip_name = "QuestReward");

    /// Lays a grey copy of the slot, as it is now, over it.
    void setGrayscale();
    void reset();

private:
    FilteredObject& gray_;
};

}  // namespace gorvane
