/*
 * Converts the saved game to and from JSON. The macros list the fields by hand: one left out is
 * neither written nor read. Sections lie flat beside the core fields, so stateFromJson takes each
 * key that is not a core field as a section.
 */
#include "standin/core/State.h"

#include <utility>

namespace standin {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Player, id, name, god, level, exp, tutorialed, gold, mana, medal, cash,
                                                ap, bp, ap_at, bp_at, territory, win, lose, dungeon, chocolate,
                                                chocolate_state, gacha_point, hero_cnt, review_event, deploy,
                                                deploy_select, cubes, cube_bonus)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Hero, id, model_id, level, exp, enhance, equip)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Equip, id, model_id, level, hero_id, magic, effect, magic_effect)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Town, build, research, build_id, research_id, build_end, research_end,
                                                tgold, tmana, tgold_at, tmana_at)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Quest, id, seq, state, counts, day)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(State, player, town, heroes, equips, quests, items, last_id)

Json toJson(const State& state) {
    Json json = state;
    // Equal keys are overwritten, so a section must not be named like a field of State, such as
    // "town".
    json.update(state.sections);
    return json;
}

State stateFromJson(Json json) {
    State state = json.get<State>();
    // A default State supplies the core key names, so a field added to its macro is covered here
    // too.
    const Json core = State();
    for (const auto& field : core.items()) json.erase(field.key());
    state.sections = std::move(json);
    return state;
}

}  // namespace standin
