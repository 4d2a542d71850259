/*
 * Runs the whole page from one mode and one list of picks. A tap on the grid reaches onItem, which
 * opens the item's popup in view mode and otherwise adds or removes a pick, then redraws. Both
 * init and enter empty the list when they set the mode, so picks never carry over from a sale to a
 * mix. sell and mix pass the picks to EquipLogic and leave the list as it is.
 */
#include "game/display/page/bg/EquipPage.h"

#include <algorithm>

#include "game/data/Equip.h"
#include "game/display/Screen.h"
#include "game/display/popup/item/EquipInfoPopup.h"
#include "game/logic/EquipLogic.h"

namespace gorvane {
namespace {

const ClipClass<EquipPage> EQUIP_PAGE("EquipPage");

constexpr std::size_t MIX_MATERIALS = 4;
constexpr int MODE_ANIMATION_FRAMES = 40;

// One item is enough to change the question, and grade is tested before level. A pick with both
// grade 2 and level 3 therefore asks about the grade.
std::string_view saleQuestion(const std::vector<EquipPtr>& picks) {
    const auto any = [&](auto test) { return std::ranges::any_of(picks, test); };
    if (any([](const EquipPtr& item) { return item->grade >= 2; })) return "UI_TEXT.PAGE_ITEM.DESC_SELL_ADVANCE_DO";
    if (any([](const EquipPtr& item) { return item->level >= 3; })) return "UI_TEXT.PAGE_ITEM.DESC_SELL_LEVEL_DO";
    return "UI_TEXT.PAGE_ITEM.DESC_SELL_DO";
}

}  // namespace

EquipPage::EquipPage() : Page("EquipPage") {
    onTap("btn_sell_multi", [this] { enter(State::sale); });
    onTap("btn_mix_select", &EquipPage::selectForMix);
    onTap("btn_sell", &EquipPage::sell);
    onTap("btn_mix", &EquipPage::mix);
    onTap("btn_sell_cancel", &EquipPage::init);
    onTap("btn_mix_cancel", &EquipPage::init);
    listenOnStage(GameData::player, &EquipPage::redraw);
}

void EquipPage::init() {
    material_list_.clear();
    state_ = State::view;
    // init may be called off stage; the state is reset all the same, and drawing is left to the
    // next pageIn.
    if (on_stage) redraw();
    setFrame("mc_up_ani", 1);
    grid_.scroll.gotoTop();
}

void EquipPage::pageIn() {
    TempData::selected_hero = nullptr;
    grid_.scroll.disable = false;
    init();
}

void EquipPage::pageOut() {
    grid_.scroll.disable = true;
}

void EquipPage::redraw() {
    showControls();
    grid_.draw(material_list_);
}

void EquipPage::showControls() {
    // Also true for a sale of exactly four items, which is why the mix texts below test the mode
    // as well.
    const bool ready = material_list_.size() == MIX_MATERIALS;
    // The enum value is the frame number: view 1, sale 2, mix 3. Reordering State would show the
    // wrong controls.
    setFrame("mc_controls", static_cast<int>(state_));
    setEnabled("btn_mix", ready);

    if (state_ == State::view) {
        setText("text_desc1", L::g("UI_TEXT.PAGE_ITEM.NORMAL_DESC1"));
        setText("text_desc2", L::g("UI_TEXT.PAGE_ITEM.NORMAL_DESC2"));
    } else if (state_ == State::mix && ready) {
        setText("text_desc1", L::g("UI_TEXT.PAGE_ITEM.MIX_READY1"));
        setText("text_desc2", L::g("UI_TEXT.PAGE_ITEM.MIX_READY2"));
    } else {
        setText("text_desc1",
                L::g(state_ == State::sale ? "UI_TEXT.PAGE_ITEM.DESC_SELL" : "UI_TEXT.PAGE_ITEM.DESC_MIX"));
        setHtml("text_desc2", L::g("UI_TEXT.PAGE_ITEM.DESC_SELECTED_LIST", material_list_.size()));
    }
}

void EquipPage::enter(State state) {
    state_ = state;
    material_list_.clear();
    showControls();
    clip("mc_up_ani").gotoAndPlay(1);
    // Puts the clip back on its first frame when the animation's time is up.
    after(MODE_ANIMATION_FRAMES, [this] { setFrame("mc_up_ani", 1); });
}

void EquipPage::selectForMix() {
    if (L::l == "en") return showMessage("Update Coming.");
    enter(State::mix);
}

void EquipPage::onItem(const EquipPtr& item) {
    if (state_ == State::view) {
        // erase returns how many entries it removed. Zero means the item was not yet picked, so it
        // is offered to pick; otherwise this tap has just taken it out.
        PopupControl::open<EquipInfoPopup>(item);
    } else if (std::erase(material_list_, item) == 0) {
        pick(item);
    }
    redraw();
}

// The first material sets the grade for a mix, and removing all picks frees that choice again.
// Grade is checked before the count, so a fifth item of another grade is refused for its grade. A
// sale has neither limit.
void EquipPage::pick(const EquipPtr& item) {
    if (state_ == State::mix && !material_list_.empty()) {
        if (item->grade != material_list_.front()->grade) return tell("UI_TEXT.PAGE_ITEM.SELECT_SAME_MATERIAL");
        if (material_list_.size() == MIX_MATERIALS) return tell("UI_TEXT.PAGE_ITEM.NO_MORE_MATERIAL");
    }
    material_list_.push_back(item);
}

void EquipPage::sell() {
    if (material_list_.empty()) return tell("UI_TEXT.PAGE_ITEM.SELECT_SELL_ITEM");
    double total = 0;
    for (const EquipPtr& item : material_list_) total += item->sell_price;
    // The picks are copied into the answer's callback, so what is sold is the list the question
    // was asked about, even if material_list_ changes meanwhile.
    ask(L::g(saleQuestion(material_list_), material_list_.size(), Numeric::commaInt(total)),
        [picks = material_list_] { EquipLogic::sell_multi(picks); });
}

// The size check also makes front() valid. Its grade can speak for all four, because pick admits
// no other.
void EquipPage::mix() {
    if (material_list_.size() < MIX_MATERIALS) return showMessage("재료를 4개 선택해야 합니다.");
    EquipLogic::equip_mix_check(material_list_, material_list_.front()->grade);
}

}  // namespace gorvane
