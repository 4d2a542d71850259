#pragma once

#include <vector>

#include "platform/clips/Clip.h"

namespace gorvane {

/// The strip of tabs that slides sideways. A touch that has not slid it works the tab on which it ends.
class TabBar : public Clip {
public:
    TabBar();

    void addTab(std::string_view button_name, Callback<> operation);
    /// The arena's badge takes turns between a label and the time left; without time left it hides.
    void showArena(int remain, std::string_view label_key, Color color);

private:
    void press(const TouchEvent& touch);
    void drag(const TouchEvent& touch);
    void release(const TouchEvent& touch);

    std::vector<std::pair<const DisplayObject*, Callback<>>> menu_dict;
    /// Found once, as the badge changes every second.
    DisplayObject& arena_badge_;
    TextField& arena_text_;
    bool held_ = false;
    double start_stage_x = 0;
    double start_mc_x = 0;
    bool is_moved = false;
};

}  // namespace gorvane
