#pragma once

#include <string>

#include "game/data/Records.h"
#include "quernkit/data/Bean.h"

namespace gorvane {

/// Another player or a computer opponent, as the target, ranking, arena and guild-war lists show them.
class BattlePlayer : public Bean {
public:
    /// The values of `type` that offer to strike back.
    enum Type { COUNTER = 1, REVENGE };

    void setData(const Xml& element) override;
    void setArenaData(const Xml& element);

    /// Seconds left: -1 when there were none, and 0 or less once they have passed.
    int getOnBattleRemain() const;
    int getOnRevengeRemain() const;

    /// The world boss, or one of its hosts on the map.
    bool isRaidTarget() const { return is_npc && id >= 1000; }

    /// The hero in army slot 1 to 4; 0 for any other slot.
    int getModelId(int slot) const;
    int getModelLevel(int slot) const;

    int id = declareNode("id", &id);
    std::string name = declareNode("name", &name, Written::name);
    int level = declareNode("level", &level);
    int image = declareNode("image", &image);
    int territory = declareNode("territory", &territory);
    int rank = declareNode("rank", &rank);
    std::string guild_name = declareNode("guild_name", &guild_name, Written::name);
    int god = declareNode("god", &god);
    int win = declareNode("win", &win);
    int lose = declareNode("lose", &lose);
    int deploy_model1 = declareNode("deploy_model1", &deploy_model1);
    int deploy_model2 = declareNode("deploy_model2", &deploy_model2);
    int deploy_model3 = declareNode("deploy_model3", &deploy_model3);
    int deploy_model4 = declareNode("deploy_model4", &deploy_model4);
    int deploy_level1 = declareNode("deploy_level1", &deploy_level1);
    int deploy_level2 = declareNode("deploy_level2", &deploy_level2);
    int deploy_level3 = declareNode("deploy_level3", &deploy_level3);
    int deploy_level4 = declareNode("deploy_level4", &deploy_level4);
    int defeat_count = declareNode("defeat_count", &defeat_count);
    int on_battle_remain = declareNode("on_battle_remain", &on_battle_remain);
    int on_revenge_remain = declareNode("on_revenge_remain", &on_revenge_remain);
    int type = declareNode("type", &type);
    int counter_id = declareNode("counter_id", &counter_id);
    int req_state = declareNode("req_state", &req_state);
    int ack_state = declareNode("ack_state", &ack_state);
    std::string facebook_name = declareNode("facebook_name", &facebook_name, Written::name);
    std::string image_url = declareNode("image_url", &image_url);

    bool is_npc = false;
    /// The grade and army slot of the hero whose portrait `image` is; 0 when there is none.
    int image_grade = 0, image_idx = 0;

    // Set by the raid and the guild war.
    int amount = 0, max_amount = 0;
    int war_state = 0, crown = 0, def_count = 0, order = 0;
    int guild_id = 0;

private:
    void takePortrait();
    int secondsLeft(int bound_seconds) const;

    double update_time_ = 0;
};

}  // namespace gorvane
