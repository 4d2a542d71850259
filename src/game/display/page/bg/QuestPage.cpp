// SKELETON
#include "game/display/page/bg/QuestPage.h"

namespace gorvane {

const ClipClass<QuestPage> QUEST_PAGE("QuestPage");

QuestPage::QuestPage() : Page("QuestPage") {}
void QuestPage::resetListitem() {}

}  // namespace gorvane
