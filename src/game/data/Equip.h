#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/EquipBonus.h"
#include "game/data/Records.h"
#include "quernkit/data/Bean.h"

namespace gorvane {

/// An owned weapon, armour or accessory, with its effect codes turned into bonuses and lines of text.
class Equip : public Bean, public EquipBonus {
public:
    struct EffectRow {
        std::string label;
        std::string value;
    };

    // Kinds of `getEffectVector`.
    static constexpr int PRESENT_LEVEL = 1;
    static constexpr int NEXT_LEVEL = 2;

    Equip();

    void setData(const Xml& element) override;

    /// The effects without magic. None for a piece without any, or for a next level above the player's own.
    std::optional<std::vector<EffectRow>> getEffectVector(int kind = PRESENT_LEVEL) const;
    /// 1 weapon, 2 armour, 3 accessory, else 0.
    int getEquipType() const;

    int id = declareNode("id", &id);
    int model_id = declareNode("model_id", &model_id);
    int level = declareNode("level", &level);
    /// Tokens of kind*base*step with blanks between them, such as "A*10*2 BAO*0.01*0.005".
    std::string effect = declareNode("effect", &effect);
    int hero_id = declareNode("hero_id", &hero_id);
    int sell_price = declareNode("sell_price", &sell_price);
    int enhance_cost = declareNode("enhance_cost", &enhance_cost);
    int magic = declareNode("magic", &magic);
    /// "A*5" or "D*5"; empty without magic.
    std::string magic_effect = declareNode("magic_effect", &magic_effect);

    // From the template.
    std::string name, desc, image, equip_type;
    int grade = 0, god_type = 0;

    std::string item_text, magic_text;
    /// Whether it wears the "new" badge.
    bool view_new = false;

private:
    void joinTemplate();
    void applyEffects();
    void applyMagic();

    int decimals_;
};

}  // namespace gorvane
