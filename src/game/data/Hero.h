#pragma once

#include <string>

#include "game/data/EquipBonus.h"
#include "game/data/Records.h"
#include "quernkit/data/Bean.h"

namespace gorvane {

/// One owned or fighting champion, joined with its template and the equipment that it wears.
class Hero : public Bean, public EquipBonus {
public:
    static constexpr int EQUIP_SLOTS = 3;

    void setData(const Xml& element) override;
    /// Copies name, grade, portrait, god, troops and base stats from the template.
    void setDataModel();
    /// Copies the bound fields only.
    void setDataClone(const Hero& other);
    /// Sums up the worn equipment. The sums stay as they are until this is called again.
    void setEquipStat();

    /// With equipment.
    double get_last_atk() const { return atk + add_atk; }
    double get_last_def() const { return def + add_def; }
    /// Without equipment and evolution.
    int get_normal_atk() const;
    int get_normal_def() const;
    /// What evolution has added.
    int get_enhance_atk() const;
    int get_enhance_def() const;
    /// The template's stat at a level, with this hero's evolution.
    int get_model_atk(int at_level) const;
    int get_model_def(int at_level) const;
    double getExpPercent() const;

    // Sort keys of the composition screen.
    int get_type() const;
    int get_comp_order() const;

    bool have_equip() const;
    bool chkEquip(int equip_id) const;
    /// The piece worn in slot 1 to 3, or null; the four below give 0 for null.
    EquipPtr getEquipModelSlot(int slot) const;
    int getEquipImageSlot(int slot) const;
    int getEquipGodTypeSlot(int slot) const;
    int getEquipTypeSlot(int slot) const;
    int getEquipGradeSlot(int slot) const;

    int id = declareNode("id", &id);
    int model_id = declareNode("model_id", &model_id);
    int level = declareNode("level", &level);
    int exp = declareNode("exp", &exp);
    int prev_exp = declareNode("prev_exp", &prev_exp);
    int next_exp = declareNode("next_exp", &next_exp);
    int atk = declareNode("atk", &atk);
    int def = declareNode("def", &def);
    int max_level = declareNode("max_level", &max_level);
    double diff_atk = declareNode("diff_atk", &diff_atk);
    double diff_def = declareNode("diff_def", &diff_def);
    /// "Material", "MaterialFix", "Enhance", or anything else for a hero that fights.
    std::string type = declareNode("type", &type);
    int equip1 = declareNode("equip1", &equip1);
    int equip2 = declareNode("equip2", &equip2);
    int equip3 = declareNode("equip3", &equip3);
    int enhance = declareNode("enhance", &enhance);
    int enhance_max = declareNode("enhance_max", &enhance_max);
    double mix_prob = declareNode("mix_prob", &mix_prob);
    int mix_cost = declareNode("mix_cost", &mix_cost);
    int mix_bonus = declareNode("mix_bonus", &mix_bonus);
    int mix_cube_cost = declareNode("mix_cube_cost", &mix_cube_cost);
    int material_exp = declareNode("material_exp", &material_exp);
    int material_cost = declareNode("material_cost", &material_cost);
    int sell_value = declareNode("sell_value", &sell_value);
    int skill1_image = declareNode("skill1_image", &skill1_image);
    std::string skill1_name = declareNode("skill1_name", &skill1_name);
    std::string skill1_desc = declareNode("skill1_desc", &skill1_desc);
    std::string skill1_short_desc = declareNode("skill1_short_desc", &skill1_short_desc);
    int skill2_image = declareNode("skill2_image", &skill2_image);
    std::string skill2_name = declareNode("skill2_name", &skill2_name);
    std::string skill2_desc = declareNode("skill2_desc", &skill2_desc);
    std::string skill2_short_desc = declareNode("skill2_short_desc", &skill2_short_desc);
    int idx = declareNode("idx", &idx);

    // From the template.
    std::string name, desc;
    int grade = 0, image = 0, god_type = 0, unit = 0, type2 = 0;
    int base_atk = 0, base_def = 0, ext_atk = 0, ext_def = 0;

    /// The hero list's highlight.
    bool temp_red = false;

private:
    int evolved(int stat) const;
};

}  // namespace gorvane
