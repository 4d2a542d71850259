#pragma once

#include <optional>

#include "game/common/data/RemainTimer.h"
#include "game/data/Records.h"
#include "game/display/Page.h"

namespace gorvane {

class BattleMapListItem;

/// The map of rivals and territories, with those who have attacked the player on its second half.
class BattleListPageMap : public Page {
public:
    BattleListPageMap();

    /// The one-second heartbeat of the targets' and the supporters' countdowns.
    RemainTimer remain;

    void pageIn() override;
    void onBackButton() override;

    /// Stamps the territory that was just settled, and celebrates a new level.
    void complete_territory();

private:
    enum class View { battle = 1, revenge = 2 };

    BattleMapListItem& item(View view, int slot);
    void showTargets(View view, const std::vector<BattlePlayerPtr>& targets, bool animate);
    void battleListUpdate();
    void revengeListUpdate();
    void remainUpdate();
    void slideTo(View view);
    void onRefresh() const;
    void onItemClick(BattleMapListItem& target);
    void settle(BattleMapListItem& target);

    View type = View::battle;
    bool btn_lock = false;
    BattleMapListItem* settling_ = nullptr;
};

}  // namespace gorvane
