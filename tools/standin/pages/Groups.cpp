#include "standin/core/Site.h"

/// Declares and calls `void function(Site&)`, which a file of this folder defines.
#define GROUP(function)   \
    void function(Site&); \
    function(site)

namespace standin {

/// A group's seed may build on the seeds of the groups above it.
void addPageGroups(Site& site) {
    // The account, the town and the heroes.
    GROUP(addAccount);
    GROUP(addAuthPages);
    GROUP(addModelPages);
    GROUP(addWebPages);
    GROUP(addPicturePages);
    GROUP(addPlayerPages);
    GROUP(addQuestPages);
    GROUP(addTownPages);
    GROUP(addHeroPages);

    // Equipment, the shop, guilds and other players.
    GROUP(addEquipPages);
    GROUP(addSummonPages);
    GROUP(addShopPages);
    GROUP(addStorePages);
    GROUP(addGuildPages);
    GROUP(addGuildMemberPages);
    GROUP(addRankingPages);
    GROUP(addMailPages);
    GROUP(addChatPages);
    GROUP(addAttendancePages);
    GROUP(addReferralPages);

    // Combat.
    GROUP(addBattlePages);
    GROUP(addDungeonPages);
    GROUP(addRaidPages);
    GROUP(addArenaPages);
    GROUP(addWarPages);
}

}  // namespace standin
