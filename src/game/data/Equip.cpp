/*
 * Turns the effect codes of a piece into bonus sums and display text. `effectsAt` does the parsing
 * both for the piece's own totals and for the rows of `getEffectVector`, so a next-level preview
 * follows the same formula as the real bonus. Magic has a shorter code and is read apart, but adds
 * to the same sums.
 */
#include "game/data/Equip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "game/data/GameData.h"
#include "game/data/model/EquipModel.h"
#include "platform/base/Strings.h"
#include "quernkit/localization/L.h"

namespace gorvane {
namespace {

struct EffectKind {
    std::string_view code;
    // Points to the total this kind adds to, so that one loop can serve all kinds.
    double EquipBonus::*sum;
    bool is_ratio;
    std::string_view line_key;
    std::string_view label_key;
};

constexpr std::array<EffectKind, 6> EFFECT_KINDS = {{
    {"A", &EquipBonus::add_atk, false, "UI_TEXT.POPUP_HERO.HERO_ATK", "UI_TEXT.POPUP_ITEM.DESC_HERO_ATK"},
    {"D", &EquipBonus::add_def, false, "UI_TEXT.POPUP_HERO.HERO_DEF", "UI_TEXT.POPUP_ITEM.DESC_HERO_DEF"},
    {"BAO", &EquipBonus::add_army_atk, true, "UI_TEXT.POPUP_HERO.HERO_ATK_BUF", "UI_TEXT.POPUP_ITEM.DESC_HERO_ATK_BUF"},
    {"BDO", &EquipBonus::add_army_def, true, "UI_TEXT.POPUP_HERO.HERO_DEF_BUF", "UI_TEXT.POPUP_ITEM.DESC_HERO_DEF_BUF"},
    {"BAA", &EquipBonus::add_ally_atk, true, "UI_TEXT.POPUP_HERO.ALLY_ATK_BUF", "UI_TEXT.POPUP_ITEM.DESC_ALLY_ATK"},
    {"BDA", &EquipBonus::add_ally_def, true, "UI_TEXT.POPUP_HERO.ALLY_DEF_BUF", "UI_TEXT.POPUP_ITEM.DESC_ALLY_DEF"},
}};

struct Effect {
    const EffectKind* kind;
    double value;

    // Ratios are kept as fractions and shown as percentages: 0.015 with one decimal gives "1.5%".
    std::string text(int decimals) const {
        return kind->is_ratio ? toFixed(value * 100, decimals) + "%" : toFixed(value, decimals);
    }
};

const EffectKind* findKind(std::string_view code) {
    const auto found = std::ranges::find(EFFECT_KINDS, code, &EffectKind::code);
    return found == EFFECT_KINDS.end() ? nullptr : &*found;
}

/// Skips the tokens of an unknown kind and those without two numbers, which would spoil every sum they entered.
std::vector<Effect> effectsAt(std::string_view code, int level) {
    std::vector<Effect> effects;
    for (const std::string& token : split(code, ' ')) {
        const std::vector<std::string> parts = split(token, '*');
        const EffectKind* kind = findKind(parts[0]);
        if (!kind || parts.size() < 3) continue;
        // The base holds at level 1 and each further level adds a step. At level 3, "A*10*2" gives
        // 10 + 2 * 2 = 14 and "BAO*0.01*0.005" gives 0.02.
        const double value = toReal(parts[1]) + (level - 1) * toReal(parts[2]);
        if (std::isfinite(value)) effects.push_back({kind, value});
    }
    return effects;
}

}  // namespace

// The language is read once here, so a later change does not reach pieces already made.
Equip::Equip() : decimals_(L::l == "ko" ? 1 : 3) {}

void Equip::setData(const Xml& element) {
    if (!element) return;
    Bean::setData(element);
    joinTemplate();
    // The next two steps add to the sums, so without this a second `setData` would count the
    // bonuses twice.
    clearBonus();
    applyEffects();
    applyMagic();
}

std::optional<std::vector<Equip::EffectRow>> Equip::getEffectVector(int kind) const {
    const bool next = kind == NEXT_LEVEL;
    // With a player at level 10, a piece at 9 still shows its next level and one at 10 does not.
    // An effect text without a usable token gives an empty list instead.
    if (effect.empty() || (next && level >= GameData::player.level)) return std::nullopt;

    std::vector<EffectRow> rows;
    for (const Effect& each : effectsAt(effect, next ? level + 1 : level)) {
        rows.push_back({L::g(each.kind->label_key), each.text(decimals_)});
    }
    return rows;
}

int Equip::getEquipType() const {
    return EquipModel::slotOf(equip_type);
}

void Equip::joinTemplate() {
    const EquipModelPtr model = GameData::getEquipModel(model_id);
    // An unknown model leaves the template fields as they were.
    if (!model) return;
    name = model->name;
    desc = model->desc;
    grade = model->grade;
    image = model->image;
    god_type = model->god_type;
    equip_type = model->type;
}

void Equip::applyEffects() {
    std::vector<std::string> lines;
    for (const Effect& each : effectsAt(effect, level)) {
        // `->` binds before `->*`, so this picks the sum named by the kind within this piece.
        this->*each.kind->sum += each.value;
        lines.push_back(L::g(each.kind->line_key, each.text(decimals_)));
    }
    item_text = join(lines, "\n");
}

// The amount is flat, not scaled by level: "A*5" adds 5 to `add_atk`. Ratio kinds are passed over,
// yet the line with the magic step is still written.
void Equip::applyMagic() {
    magic_text.clear();
    if (magic_effect.empty()) return;

    const std::vector<std::string> parts = split(magic_effect, '*');
    const EffectKind* kind = findKind(parts[0]);
    if (kind && !kind->is_ratio && parts.size() >= 2) {
        if (const double amount = toReal(parts[1]); !std::isnan(amount)) {
            this->*kind->sum += amount;
            magic_text = L::g(kind->line_key, amount);
        }
    }
    magic_text += L::g("UI_TEXT.POPUP_ITEM_MAGIC.DESC_MAGIC_STEP", magic);
}

}  // namespace gorvane
