#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quernkit/data/Updater.h"

namespace gorvane {

class Attendance;
class EventRewardBase;

/// The requests about the player that belong to no one screen: reload, attendance, notices, referrals and the review.
class PlayerLogic {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    /// The month's calendar, from the first answer that carries one.
    static inline std::vector<std::shared_ptr<Attendance>> attendance_list;
    static inline std::vector<std::shared_ptr<EventRewardBase>> recom_reward_list;
    static inline Updater recom_reward_list_updater;

    static void reloadPlayer();
    static void doAttendance();

    /// Opens the event page, unless it has been seen in this run.
    static void notice_view();
    /// Opens the event page, which the notice page follows.
    static void showWebViewEvent();

    static void loadRecomList();
    static void doRecom(const std::string& name);
    static void getRecomReward(const std::shared_ptr<EventRewardBase>& reward);

    /// `review` is 1 when the player agreed to review the game, 0 when not.
    static void review_check(int review);
};

}  // namespace gorvane
