#include "game/display/object/QuestReward.h"

#include "game/display/object/QuestPopReward.h"
#include "platform/display/ClipLibrary.h"
#include "quernkit/display/FilteredObject.h"

namespace gorvane {
namespace {

const ClipClass<QuestReward> QUEST_REWARD("QuestReward");
const ClipClass<QuestPopReward> QUEST_POP_REWARD("QuestPopReward");

}  // namespace

QuestReward::QuestReward(std::string_view clip_name) : Clip(clip_name), gray_(add<FilteredObject>(-56, -56)) {}

void QuestReward::setGrayscale() {
    // The copy is a child, so it takes on the slot's scale and must not be drawn with it as well.
    const Point scale{scale_x, scale_y};
    setScale(1);
    gray_.setGrayscale(*this);
    gray_.bringToFront();
    scale_x = scale.x;
    scale_y = scale.y;
}

void QuestReward::reset() {
    gray_.reset();
}

}  // namespace gorvane
