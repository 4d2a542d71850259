#pragma once

#include <string>
#include <vector>

#include "game/data/Records.h"
#include "game/data/RewardEntry.h"
#include "quernkit/data/Bean.h"

namespace gorvane {

/// What one answer has given the player. Binding credits heroes, equipment, items and cubes to the stores at once;
/// resources are only reported, for their totals come with the player. What is being shown does not need the bundle
/// to stay alive.
class Rewarded : public Bean {
public:
    // Values of `type`: the wording of the popups.
    static constexpr int TYPE_QUEST = 1;
    static constexpr int TYPE_PLAIN = 2;
    static constexpr int TYPE_ATTENDANCE = 10;

    /// The toast mode that tells of a hero that it goes to the mailbox.
    static constexpr int TOAST_MAILBOX = 2;

    /// A new bundle, bound and so credited. No element gives an empty one.
    static RewardedPtr from(const Xml& element);

    void setData(const Xml& element) override;

    /// One popup a reward, each opened by the OK of the one before.
    void showRewardPopup(Callback<> done = {}) const;
    void showRewardToast(Callback<> done = {}, int mode = 0) const;
    void showRewardCubeToast() const;

    /// The HTML texts of `showRewardPopup`, in order.
    std::vector<std::string> messages() const;

    int gold = 0, cash = 0, mana = 0, ap = 0, medal = 0, mine = 0;
    int cube1 = 0, cube2 = 0, cube3 = 0, cube4 = 0;
    std::vector<HeroPtr> hero_list;
    std::vector<EquipPtr> equip_list;
    /// The last shop item whose amount changed.
    CashItemBasePtr cash_item;

    std::vector<RewardEntry> reward_list;
    /// The cubes extracted from sold or fused heroes.
    std::vector<RewardEntry> reward_cube_list;

    int territory = 0;
    bool territory_view = false;
    int type = TYPE_QUEST;
    int attendance_day = 0;

private:
    void takeResources(const Xml& element);
    void takeHeroes(const Xml& element);
    void takeEquipment(const Xml& element);
    void takeCubes(const Xml& element);
    void takeShopItems(const Xml& element);

    std::string amountMessage(int amount, const std::string& label, const std::string& postfix) const;
    std::string thingMessage(const std::string& label, const std::string& postfix, const std::string& extra = {}) const;
};

}  // namespace gorvane
