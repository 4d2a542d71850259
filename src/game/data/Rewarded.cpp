/*
 * Binds a bundle of rewards from a server answer, books it into the game's data and presents it as
 * popups or toasts. Binding adds heroes and equipment to GameData, updates cube counts and shop
 * items, and builds `reward_list` in the order in which the toasts receive it. The popups do not
 * use that list: they write their texts from the sums, the record lists and the latest shop item.
 * Binding therefore has to come before either way of showing the bundle.
 */
#include "game/data/Rewarded.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "game/control/PopupControl.h"
#include "game/control/ToastControl.h"
#include "game/data/Equip.h"
#include "game/data/GameData.h"
#include "game/data/Hero.h"
#include "game/data/base/CashItemBase.h"
#include "game/display/popup/base/SimplePopup.h"
#include "game/display/toast/RewardToast.h"
#include "game/logic/CashItemLogic.h"
#include "game/logic/QuestLogic.h"
#include "platform/base/Strings.h"
#include "quernkit/localization/L.h"
#include "quernkit/utils/Numeric.h"

namespace gorvane {
namespace {

constexpr std::string_view COLOR = "#C33200";
constexpr std::string_view POSTFIX1 = "UI_TEXT.POPUP_REWARD.REWARD_POSTFIX1";
constexpr std::string_view POSTFIX2 = "UI_TEXT.POPUP_REWARD.REWARD_POSTFIX2";

struct Resource {
    std::string_view node;
    int Rewarded::*sum;
    int kind;
    std::string_view label_key;
    std::string_view postfix_key;
};

// The order here is the order of both the list entries and the popup texts. Each row points to the
// member that holds its sum, so binding and messages share one table.
constexpr std::array<Resource, 6> RESOURCES = {{
    {"gold", &Rewarded::gold, RewardEntry::GOLD, "UI_TEXT.PAGE_FRAME.DESC_GOLD", POSTFIX2},
    {"cash", &Rewarded::cash, RewardEntry::RUNE, "UI_TEXT.PAGE_SHOP.BTN_CASH", POSTFIX1},
    {"mana", &Rewarded::mana, RewardEntry::MANA, "UI_TEXT.PAGE_FRAME.DESC_MANA", POSTFIX2},
    {"ap", &Rewarded::ap, RewardEntry::AP, "UI_TEXT.PAGE_FRAME.DESC_AP", POSTFIX2},
    {"medal", &Rewarded::medal, RewardEntry::MEDAL, "UI_TEXT.PAGE_FRAME.DESC_MEDAL", POSTFIX1},
    {"mine", &Rewarded::mine, RewardEntry::MINE, "UI_TEXT.POPUP_REWARD.TEXT_MINE", POSTFIX1},
}};

// Indexed by tier - 1, like the counts in takeCubes.
constexpr std::array CUBE_GAINS = {&Rewarded::cube1, &Rewarded::cube2, &Rewarded::cube3, &Rewarded::cube4};

int largest(const std::vector<Xml>& elements, std::string_view child) {
    // Needs at least one element; takeCubes returns early when there is none.
    int most = elements.front().integer(child);
    for (const Xml& element : elements) most = std::max(most, element.integer(child));
    return most;
}

// Opens one popup for the first text and leaves the rest to its callback, which calls this again
// until no text is left and `done` runs. With no texts at all, `done` runs at once.
void showInTurn(std::vector<std::string> texts, Callback<> done) {
    if (texts.empty()) return done();
    const std::string first = texts.front();
    texts.erase(texts.begin());
    PopupControl::open<SimplePopup>(
        first, [texts, done] { showInTurn(texts, done); }, TextKind::html);
}

}  // namespace

RewardedPtr Rewarded::from(const Xml& element) {
    auto bundle = std::make_shared<Rewarded>();
    bundle->setData(element);
    return bundle;
}

void Rewarded::setData(const Xml& element) {
    if (!element) return;
    // Binding resets the type, so a caller who wants another wording has to set `type` afterwards.
    type = TYPE_QUEST;
    reward_list.clear();
    // `territory` and `territory_view` are not read from the element; they must be set before
    // binding to appear in the list.
    if (territory_view) reward_list.push_back({RewardEntry::BUNDLE_TERRITORY, territory});
    takeResources(element);
    takeHeroes(element);
    takeEquipment(element);
    takeCubes(element);
    takeShopItems(element);

    if (element.has("tutorialed")) {
        QuestLogic::loadQuestList(false);
        // Dropped together with the reload of the quests when the answer carries tutorial
        // progress.
        GameData::battle_list.reset();
    }
}

void Rewarded::takeResources(const Xml& element) {
    for (const Resource& resource : RESOURCES) {
        int& sum = this->*resource.sum;
        // Repeated nodes are merged: gold of 100 and of 50 gives one entry of 150. The amounts go
        // on top of what the member already holds.
        for (const Xml& child : element.children(resource.node)) sum += toInt(child.text());
        if (sum > 0) reward_list.push_back({resource.kind, sum});
    }
}

void Rewarded::takeHeroes(const Xml& element) {
    for (const Xml& child : element.children("hero")) {
        // The hero enters GameData here, and the bundle keeps a pointer to the record it gets
        // back.
        const HeroPtr hero = hero_list.emplace_back(GameData::addHero(child));
        reward_list.push_back({RewardEntry::HERO, hero->image, hero->grade, hero->name});
    }
}

void Rewarded::takeEquipment(const Xml& element) {
    for (const Xml& child : element.children("equip")) {
        const EquipPtr equip = equip_list.emplace_back(GameData::addEquip(child));
        reward_list.push_back({RewardEntry::EQUIP, toInt(equip->image), equip->grade, equip->name, equip->level,
                               equip->god_type, equip->getEquipType()});
    }
}

void Rewarded::takeCubes(const Xml& element) {
    for (const Xml& child : element.children("get_cube")) {
        // Kept apart from `reward_list`; only showRewardCubeToast shows these.
        reward_cube_list.push_back({RewardEntry::cubeKind(child.integer("id")), child.integer("amount")});
    }

    // Each `player_cube` holds the player's totals after one of the rewards, so the largest is the latest.
    const std::vector<Xml> totals = element.children("player_cube");
    if (totals.empty()) return;
    Player& player = GameData::player;
    std::array<int, Player::CUBE_TIERS> counts{};
    for (int tier = 1; tier <= Player::CUBE_TIERS; ++tier) {
        counts[tier - 1] = largest(totals, cat("grade", tier));
        // The server sends totals, not gains, so the gain has to be worked out before the player's
        // counts are overwritten below. With 10 held and totals of 12 and 15, the gain is 5.
        const int gain = counts[tier - 1] - player.getCubeCount(tier);
        if (gain <= 0) continue;
        this->*CUBE_GAINS[tier - 1] = gain;
        reward_list.push_back({RewardEntry::cubeKind(tier), gain});
    }
    // The first element supplies the bonuses, but it also sets the counts to its own totals, 12 in
    // the example. The loop after it must therefore follow, to put the largest, 15, in place.
    player.setCubeData(totals.front());
    for (int tier = 1; tier <= Player::CUBE_TIERS; ++tier) player.setCubeCount(tier, counts[tier - 1]);
}

void Rewarded::takeShopItems(const Xml& element) {
    for (const Xml& child : element.children("cash_item")) {
        const CashItemBasePtr item = GameData::getCashItem(child.integer("id"));
        if (!item) continue;
        // Noted before the update, because the entry shows the difference: 3 before and 5 after
        // gives 2.
        const int previous = item->amount;
        // With several shop items the last one stays here, so the popup names only that one, while
        // the list has them all.
        cash_item = CashItemLogic::updateCashItem(child);
        reward_list.push_back({RewardEntry::SHOP_ITEM, item->amount - previous, 0, item->name, toInt(item->image)});
    }
}

void Rewarded::showRewardPopup(Callback<> done) const {
    // Set only on the popup path; the toasts leave the flag alone.
    if (cash_item) GameData::isNewCashItem = true;
    showInTurn(messages(), std::move(done));
}

void Rewarded::showRewardToast(Callback<> done, int mode) const {
    // Any mode other than TOAST_MAILBOX gives the bundle style.
    ToastControl::addToastList(
        RewardToast::listOf(mode == TOAST_MAILBOX ? RewardToast::MAILBOX : RewardToast::BUNDLE, reward_list),
        std::move(done));
}

void Rewarded::showRewardCubeToast() const {
    if (!reward_cube_list.empty()) {
        ToastControl::addToastList(RewardToast::listOf(RewardToast::EXTRACTED, reward_cube_list));
    }
}

// One text for each thing gained: resources, cubes by tier, heroes, equipment, then the shop item.
// Sums of 0 are skipped, and territory has no text.
std::vector<std::string> Rewarded::messages() const {
    std::vector<std::string> texts;
    for (const Resource& resource : RESOURCES) {
        const int sum = this->*resource.sum;
        if (sum > 0) texts.push_back(amountMessage(sum, L::g(resource.label_key), L::g(resource.postfix_key)));
    }
    for (const auto gain : CUBE_GAINS) {
        if (this->*gain <= 0) continue;
        // The cube text names no tier, so gains in two tiers give two texts that differ only in
        // their number.
        texts.push_back(amountMessage(this->*gain, L::g("UI_TEXT.TOAST_REWARD.NUMBER_OF_CUBE"), L::g(POSTFIX2)));
    }
    for (const HeroPtr& hero : hero_list) {
        const std::string label = cat(hero->grade, L::g("UI_TEXT.POPUP_REWARD.TEXT_GRADE"), " ", escapeHtml(hero->name),
                                      " ", L::g("UI_TEXT.PAGE_FRAME.BTN_HERO"));
        texts.push_back(thingMessage(label, L::g(POSTFIX1), L::g("UI_TEXT.POPUP_REWARD.HERO_TO_POST")));
    }
    for (const EquipPtr& equip : equip_list) {
        const std::string label = cat(escapeHtml(equip->name), " ", L::g("UI_TEXT.POPUP_REWARD.TEXT_ITEM"));
        texts.push_back(thingMessage(label, L::g(POSTFIX1)));
    }
    if (cash_item) texts.push_back(thingMessage(escapeHtml(cash_item->name), L::g(POSTFIX2)));
    return texts;
}

std::string Rewarded::amountMessage(int amount, const std::string& label, const std::string& postfix) const {
    const std::string number = Numeric::commaInt(amount);
    switch (type) {
        case TYPE_QUEST: return L::g("UI_TEXT.POPUP_REWARD.REWARD_QUEST", COLOR, number, label, postfix);
        case TYPE_ATTENDANCE:
            // The day goes in front, which moves the other arguments one place along compared with
            // the two other texts.
            return L::g("UI_TEXT.POPUP_REWARD.REWARD_ATTENDANCE", attendance_day, COLOR, number, label, postfix);
        default: return L::g("UI_TEXT.POPUP_REWARD.REWARD_NORMAL", COLOR, number, label, postfix);
    }
}

// For rewards named rather than counted. `extra` is appended only to the attendance text, so the
// hero's addition does not appear for the other types.
std::string Rewarded::thingMessage(const std::string& label, const std::string& postfix,
                                   const std::string& extra) const {
    switch (type) {
        case TYPE_QUEST: return L::g("UI_TEXT.POPUP_REWARD.REWARD_QUEST1", COLOR, label, postfix);
        case TYPE_ATTENDANCE:
            return L::g("UI_TEXT.POPUP_REWARD.REWARD_ATTENDANCE1", attendance_day, COLOR, label, postfix) + extra;
        default: return L::g("UI_TEXT.POPUP_REWARD.REWARD_NORMAL1", COLOR, label, postfix);
    }
}

}  // namespace gorvane
