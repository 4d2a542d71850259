#pragma once

#include <memory>
#include <string>

#include "game/common/data/RemainTimer.h"
#include "quernkit/data/Bean.h"

namespace gorvane {

class HeroModel;

/// A player on a guild's roster, with trade points and the hero lent for support.
class GuildMember : public Bean {
public:
    enum Grade { MASTER = 1, STAFF = 2, MEMBER = 3, NEW_MEMBER = 4 };

    void setData(const Xml& element) override;
    /// Seconds since the last login, as of now.
    int getLoginLast() const;
    bool isPlayer() const;

    int player_id = declareNode("player_id", &player_id);
    std::string player_name = declareNode("player_name", &player_name, Written::name);
    int login_before = declareNode("login_before", &login_before);
    int grade = declareNode("grade", &grade);
    int contr = declareNode("contr", &contr);
    int player_level = declareNode("player_level", &player_level);
    int player_territory = declareNode("player_territory", &player_territory);
    int trade_point = declareNode("trade_point", &trade_point);
    int trade_point_max = declareNode("trade_point_max", &trade_point_max);
    int trade_remain = declareNode("trade_remain", &trade_remain);
    /// 1: the player's trade request to this member is waiting.
    int req_state = declareNode("req_state", &req_state);
    /// 1: this member's trade request can be accepted.
    int ack_state = declareNode("ack_state", &ack_state);
    int player_rank = declareNode("player_rank", &player_rank);
    int player_god = declareNode("player_god", &player_god);
    /// When the player last left a guild, in epoch seconds; 0 for never.
    double sec_at = declareNode("sec_at", &sec_at);
    int support_remain = declareNode("support_remain", &support_remain);
    int player_hero_level = declareNode("player_hero_level", &player_hero_level);
    int player_hero_id = declareNode("player_hero_id", &player_hero_id);
    int support_hero_model = declareNode("support_hero_model", &support_hero_model);
    int support_hero_level = declareNode("support_hero_level", &support_hero_level);
    int acc_war = declareNode("acc_war", &acc_war);
    int acc_war_kill = declareNode("acc_war_kill", &acc_war_kill);

    /// The hero whose portrait stands for the member, if any.
    std::shared_ptr<HeroModel> hero_model;
    int player_image = 0;
    int player_image_grade = 0;
    int player_image_god_type = 0;
    /// When the support hero is free again, in epoch seconds.
    double able_time = 0;
    /// Counts to the next trade point.
    RemainTimer tp_update_remain;

private:
    double check_time_ = 0;
};

}  // namespace gorvane
