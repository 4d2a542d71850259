#include "game/display/popup/Questpopup.h"

#include <algorithm>

#include "game/data/model/Quest.h"
#include "game/display/Screen.h"
#include "game/display/object/QuestMarks.h"
#include "game/logic/DungeonLogic.h"
#include "game/logic/QuestLogic.h"

namespace gorvane {
namespace {

constexpr int REWARD_SLOTS = 4;
constexpr double TEXT_MARGIN = 12;
constexpr std::string_view ROOM_FOR_PICTURE = "\n\n\n\n\n";

}  // namespace

Questpopup::Questpopup(const Quest& quest) : Popup("Questpopup"), group_id_(quest.group_id) {
    onTap("btn_close", &Questpopup::closePopup);
    onTap("btn_accept", &Questpopup::accept);
    onTap("btn_reward", &Questpopup::takeReward);
    setData(quest);
}

void Questpopup::closePopup() {
    TempData::open_quest = nullptr;
    Popup::closePopup();
}

void Questpopup::setData(const Quest& quest) {
    showQuestHead(clip("mc_top"), quest);
    showDescription(quest);

    const bool running = quest.group_state == Quest::GSTATE_PROGRESS;
    const bool fresh = quest.seq_state == Quest::STATE_PREACCEPT;
    const bool ready = quest.seq_state == Quest::STATE_READY;
    show("btn_accept", running && fresh);
    show("btn_reward", running && ready);
    show("mc_reward_disable", running && !fresh && !ready);
    DungeonLogic::view_reward(clip("mc_bottom"), "reward", "quest_reward_pop",
                              quest.reward.empty() ? quest.display_reward : quest.reward, REWARD_SLOTS);
}

void Questpopup::showDescription(const Quest& quest) {
    show("mc_wreath", quest.image == 0);
    show("mc_desc", quest.image != 0);
    setFrame("mc_desc", quest.image);

    TextField& description = text("text_desc");
    description.setText(cat(quest.image != 0 ? ROOM_FOR_PICTURE : "", replaceAll(quest.desc, "\r\n", "\n")));

    DisplayObject& ground = child("bg_mid");
    const double excess = std::max(0.0, description.height() + 2 * TEXT_MARGIN - ground.height());
    ground.setHeight(ground.height() + excess);
    description.y = (ground.height() - description.height()) / 2;
    child("mc_bottom").y += excess;
}

void Questpopup::accept() {
    QuestLogic::checkAccept(group_id_);
    closePopup();
}

void Questpopup::takeReward() {
    QuestLogic::checkComplete(group_id_);
    SoundControl::play("quest_reward");
    closePopup();
}

}  // namespace gorvane
