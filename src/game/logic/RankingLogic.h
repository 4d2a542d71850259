#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/data/Xml.h"
#include "quernkit/data/Updater.h"
#include "quernkit/net/Request.h"

namespace gorvane {

class BattlePlayer;
class Guild;

/// The page last received of the best players and of the best guilds.
class RankingLogic {
public:
    static void requestRankingPopup();
    static void requestRanking();
    static void requestRankingPage(int page);
    static void requestGuildRanking();
    static void requestGuildRankingPage(int page);

    /// Asks for a page of a ranking of players, the raid's and the event's too: its entries, best first, go into
    /// `list` and its number into `curr_page`, and then `then` runs.
    static void loadPlayerRanking(std::string page_name, Params params,
                                  std::vector<std::shared_ptr<BattlePlayer>>& list, int& curr_page, Callback<> then);

    /// Best first.
    static inline std::vector<std::shared_ptr<BattlePlayer>> list;
    static inline std::vector<std::shared_ptr<Guild>> guild_list;
    /// -1 leaves the choice of page to the server.
    static inline int curr_page = -1;
    static inline int guild_page = -1;
    /// Fired when a page has arrived for the open dialog.
    static inline Updater updater;

private:
    static void guildRankingLoaded(const Xml& answer);
};

}  // namespace gorvane
