#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/data/Xml.h"
#include "quernkit/data/Updater.h"

namespace gorvane {

class Hero;
class Quest;
class QuestLogPop;

/// Keeps the player's quests, tells the server which of them an action concerns, and asks it to move their steps on.
class QuestLogic {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static inline std::vector<std::shared_ptr<Quest>> quest_list;
    static inline std::map<int, std::shared_ptr<Quest>> quest_map;
    static inline Updater quest_updater;

    /// The bubbles that the dialogue page has still to play, and whether that page is open.
    static inline std::vector<std::shared_ptr<QuestLogPop>> pop_list;
    static inline bool quest_pop_show = false;

    /// The `quest` parameter of an action: the running groups that wait for it, once for each code that they name.
    static std::vector<int> progress(std::string_view code, std::string_view code2 = {});
    static std::vector<int> progressForBattle();

    static void progressUpdate(const Xml& answer);
    static void progressNewQuestUpdate(const Xml& answer);

    static void questReachCheckFull();
    static void heroReachCheck(const Hero& hero);
    static void fbConnectReachCheck();

    /// The first list ends the login; a later one replaces the list.
    static void loadQuestList(bool first = true);
    /// Puts the list in the order in which screens show it.
    static void sortForDisplay();
    static void showQuestPop();

    static void checkIntro(int group_id);
    static void checkAccept(int group_id);
    static void checkReady(int group_id);
    static void checkComplete(int group_id);
};

}  // namespace gorvane
