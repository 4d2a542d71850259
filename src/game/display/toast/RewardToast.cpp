/*
 * Shows one reward per toast, with a picture, a line of text and, depending on the mode, a title
 * or a second line. `listOf` makes a toast for each entry and passes the mode and entry on. Gained
 * territory has its own wording, while all other entries go through `showEntry` before the mode
 * adds its part. Opened packages use a separate overload, since they bring an item instead of an
 * entry.
 */
#include "game/display/toast/RewardToast.h"

#include "game/data/base/CashItemBase.h"
#include "game/display/object/EquipIcon.h"
#include "game/display/object/HeroPort.h"
#include "quernkit/localization/L.h"
#include "quernkit/utils/Numeric.h"

namespace gorvane {
namespace {

// The result is set as HTML, so the name is escaped first; a "<" in it would otherwise be read as
// markup. A kind without a case gives an empty line.
std::string describe(const RewardEntry& entry) {
    const std::string amount = Numeric::commaInt(entry.value);
    const std::string name = escapeHtml(entry.name);
    switch (entry.kind) {
        case RewardEntry::HERO: return L::g("UI_TEXT.TOAST_REWARD.REWARD_HERO", entry.grade, name);
        case RewardEntry::EQUIP: return L::g("UI_TEXT.TOAST_REWARD.REWARD_EQUIP", entry.level, name);
        case RewardEntry::SHOP_ITEM: return L::g("UI_TEXT.TOAST_REWARD.REWARD_ETC", name, amount);
        case RewardEntry::GOLD:
        case RewardEntry::MANA:
        // The amount alone will do here, because `showEntry` picks the icon's frame by kind.
        case RewardEntry::MEDAL: return "+" + amount;
        case RewardEntry::RUNE: return cat(L::g("UI_TEXT.TOAST_REWARD.REWARD_RUNE"), " ", amount);
        case RewardEntry::GOLDEN_KEY: return cat(L::g("UI_TEXT.TOAST_REWARD.REWARD_GOLDENKEY"), " ", amount);
        case RewardEntry::MINE: return "생산력 " + amount;
        case RewardEntry::AP: return "AP " + amount;
        case RewardEntry::CUBE1:
        case RewardEntry::CUBE2:
        case RewardEntry::CUBE3:
        case RewardEntry::CUBE4:
            // Counts up from the first cube kind, so `CUBE3` gives `FIRST_CUBE_RANK` + 2. The four
            // kinds must therefore stay consecutive.
            return L::g("UI_TEXT.TOAST_REWARD.REWARD_CUBE",
                        entry.kind - RewardEntry::CUBE1 + RewardEntry::FIRST_CUBE_RANK, amount);
        default: return "";
    }
}

}  // namespace

RewardToast::RewardToast() : Toast("RewardToast") {}

// The toasts keep the order of the entries, and an empty list gives an empty result.
std::vector<ToastPtr> RewardToast::listOf(int mode, const std::vector<RewardEntry>& entries) {
    std::vector<ToastPtr> toasts;
    toasts.reserve(entries.size());
    for (const RewardEntry& entry : entries) toasts.push_back(makeToast<RewardToast>(mode, entry));
    return toasts;
}

void RewardToast::setData(int mode, const RewardEntry& entry, int count) {
    // Here `count` is the territory gained, and the entry is not read.
    if (mode == TERRITORY) {
        showPicture("mc_reward_icon", RewardEntry::TERRITORY);
        setText("text_title", "토벌 성공");
        setText("text_desc2", "+ ", Numeric::commaInt(count));
        return showSecondLine("토벌에 성공하였습니다. 영토를 획득합니다.", 10);
    }
    showEntry(entry);
    if (mode == MAILBOX && entry.kind == RewardEntry::HERO) {
        showSecondLine(L::g("UI_TEXT.TOAST_REWARD.REWARD_POST"), 10);
    }
    // This must follow `showEntry`, which reveals the reward icon for the kinds that use it.
    // Heroes, equipment and shop items have other pictures and leave that icon alone.
    if (mode == REFERRAL && child("mc_reward_icon").visible) showSecondLine(L::g("UI_TEXT.TOAST_REWARD.RECOMMEND"), 0);
    if (mode == RECEIVED) setText("text_title", L::g("UI_TEXT.TOAST_REWARD.GOT_REWARD"));
    if (mode == EXTRACTED) setText("text_title", L::g("UI_TEXT.TOAST_REWARD.EXTRACT_COMPLETE"));
}

void RewardToast::setData(int, const CashItemBase& item, int count) {
    // `image` is text that holds the frame number. The mode plays no part in this overload.
    showPicture("mc_market_item", toInt(item.image));
    setText("text_title", L::g("UI_TEXT.TOAST_REWARD.PACKAGE_OPEN"));
    setHtml("text_desc2", escapeHtml(item.name), " ", Numeric::commaInt(count), " <font color='#FFFFFF'>개</font>");
}

// The meaning of the fields depends on the kind: `value` is an amount for gold but goes to the
// portrait for a hero, and `level` is the picture's frame for a shop item.
void RewardToast::showEntry(const RewardEntry& entry) {
    setHtml("text_desc2", describe(entry));
    switch (entry.kind) {
        case RewardEntry::HERO: return add<HeroPort>().setData(entry.value, 0, HeroPort::SMALL, entry.grade);
        case RewardEntry::EQUIP:
            return add<EquipIcon>().setData(entry.value, -57, -42, 0.4, entry.equip_type, entry.god_type, entry.grade);
        case RewardEntry::SHOP_ITEM: return showPicture("mc_market_item", entry.level);
        default: return showPicture("mc_reward_icon", entry.kind);
    }
}

void RewardToast::showPicture(std::string_view name, int frame) {
    show(name);
    setFrame(name, frame);
}

// The shift is relative, so a second call on the same toast would move the lines again. The
// referral line passes 0 and leaves them where they are.
void RewardToast::showSecondLine(const std::string& text, double raised_by) {
    show("text_desc3");
    setText("text_desc3", text);
    child("lines").y -= raised_by;
}

}  // namespace gorvane
