#pragma once

#include <memory>
#include <vector>

#include "platform/data/Xml.h"
#include "quernkit/data/Updater.h"

namespace gorvane {

class BattlePlayer;
class Guild;

/// The page last received of the best players and of the best guilds.
class RankingLogic {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static void requestRankingPopup();
    static void requestRanking();
    static void requestRankingPage(int page);
    static void requestGuildRanking();
    static void requestGuildRankingPage(int page);

    /// Takes a page of a ranking of players, the raid's and the event's too: its entries, best first, into `list`,
    /// and its number into `curr_page`.
    static void takePlayerPage(const Xml& answer, std::vector<std::shared_ptr<BattlePlayer>>& list, int& curr_page);

    /// Best first.
    static inline std::vector<std::shared_ptr<BattlePlayer>> list;
    static inline std::vector<std::shared_ptr<Guild>> guild_list;
    /// -1 leaves the choice of page to the server.
    static inline int curr_page = -1;
    static inline int guild_page = -1;
    /// Fired when a page has arrived for the open dialog.
    static inline Updater updater;

private:
    static void rankingPopupLoaded(const Xml& answer);
    static void rankingLoaded(const Xml& answer);
    static void guildRankingLoaded(const Xml& answer);
};

}  // namespace gorvane
