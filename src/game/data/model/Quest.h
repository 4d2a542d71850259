#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "quernkit/data/Bean.h"

namespace gorvane {

/// A group of steps that the player is working through, and the state of the current one.
class Quest : public Bean {
public:
    static constexpr int GSTATE_PROGRESS = 1;
    static constexpr int GSTATE_COMPLETE = 2;

    static constexpr int STATE_PREINTRO = 1;
    static constexpr int STATE_PREACCEPT = 2;
    static constexpr int STATE_PROGRESS = 3;
    static constexpr int STATE_READY = 4;
    static constexpr int STATE_COMPLETE = 5;

    /// One condition of the step, from the elements `cond1`, `cond_type1`, `count1`, `value1`, `max_count1` and so on.
    struct Slot {
        int number = 0;
        std::string cond;
        std::string cond_type;
        int count = 0;
        int value = 0;
        int max_count = 0;

        bool reached() const { return count >= max_count; }
    };

    int group_id = declareNode("group_id", &group_id);
    std::string group_type = declareNode("group_type", &group_type);
    std::string group_name = declareNode("group_name", &group_name);
    int group_state = declareNode("group_state", &group_state);
    std::string name = declareNode("name", &name);
    int image = declareNode("image", &image);
    std::string desc = declareNode("desc", &desc);
    int seq = declareNode("seq", &seq);
    int seq_state = declareNode("seq_state", &seq_state);
    int qcode = declareNode("qcode", &qcode);
    int tutorial = declareNode("tutorial", &tutorial);
    std::string reward = declareNode("reward", &reward);
    std::string display_reward = declareNode("display_reward", &display_reward);
    std::array<Slot, 4> slots;

    /// The lines of the step's dialogue.
    std::vector<Xml> script_xml;
    int state_order = 0;
    int group_type_orde = 0;

    void setData(const Xml& element) override;

    bool running() const { return seq_state == STATE_PROGRESS; }
    bool waitsFor(std::string_view code) const;
    bool allReached() const;
};

}  // namespace gorvane
