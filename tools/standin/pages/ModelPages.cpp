/*
 * Gives out the rule tables as lists: buildings, hero levels, troops, research levels and hero
 * models. The handlers read `World` rows or call the rule functions and write into the answer, and
 * none of them depends on another having run.
 */
#include <string>

#include "standin/pages/Page.h"

namespace standin {
namespace {

/// More than research can reach: the highest player level with the patron's bonus on top.
constexpr int RESEARCH_LEVELS = 105;

void buildings(Context& ctx) {
    const Xml list = ctx.answer.add("build_model_list");
    for (const Row& row : World::rows("building")) {
        list.add("build_model", {{"idx", row.id()}})
            .copy(row, {"name", "desc1", "desc2", "max_level", "open_at", "order"});
    }
}

void heroLevels(Context& ctx) {
    const Xml list = ctx.answer.add("card_level_model_list");
    for (const Row& grade : World::rows("grade")) {
        // A grade with `max_level` 30 yields 30 entries, the last of which still tells the
        // experience for level 31.
        for (int level = 1; level <= grade.integer("max_level"); ++level) {
            list.add("card_level_model", {{"grade", grade.id()}, {"level", level}})
                .set("next_exp", heroExpAt(grade.id(), level + 1));
        }
    }
}

void troops(Context& ctx) {
    const Xml list = ctx.answer.add("research_model_list");
    for (const Row& row : World::rows("troop")) list.add("research_model").copy(row);
}

void researchLevels(Context& ctx) {
    const Xml list = ctx.answer.add("research_num_model_list");
    // Computed level by level from the rule functions rather than read from rows, so
    // `RESEARCH_LEVELS` alone sets the length of the table.
    for (int level = 1; level <= RESEARCH_LEVELS; ++level) {
        list.add("research_num_model", {{"level", level}, {"amount", troopsAtLevel(level)}})
            .set({{"time", researchTime(level)}, {"mana", researchMana(level)}});
    }
}

void heroes(Context& ctx) {
    const Xml list = ctx.answer.add("hero_model_list");
    for (const Row& row : World::rows("hero")) {
        // `skill1` in the hero's row is the id of a skill row, from which the name and text are
        // taken.
        const Row skill = World::find("skill", row.integer("skill1"));
        const Xml out = list.add("hero_model");
        out.copy(row, {"id", "name", "desc", "image", "god", "grade", "unit", "type2", "base_atk", "base_def"});
        out.set(
            {{"skill1_image", skill.id()}, {"skill1_name", skill.text("name")}, {"skill1_desc", skill.text("desc")}});
        const int bonus = row.integer("grade") * BAND_BONUS;
        // The bands differ in suffix alone: `diff_atk`, `diff_atk2` and `diff_atk3` carry the same
        // value. The bonus depends on the grade, so grade 4 gives four times `BAND_BONUS` in all
        // three.
        for (const std::string band : {"", "2", "3"}) {
            out.set({{"diff_atk" + band, row.text("diff_atk")}, {"diff_def" + band, row.text("diff_def")}});
            out.set({{"ext_atk" + band, bonus}, {"ext_def" + band, bonus}});
        }
    }
}

}  // namespace

void addModelPages(Site& site) {
    site.openPage("model/BuildModelList", {}, buildings);
    site.openPage("model/CardLevelModelList", {}, heroLevels);
    site.openPage("model/ResearchModelList", {}, troops);
    site.openPage("model/ResearchNumModelList", {}, researchLevels);
    site.openPage("model/HeroModelList", {}, heroes);
}

}  // namespace standin
