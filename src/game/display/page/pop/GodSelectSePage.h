#pragma once

#include "game/display/Page.h"

namespace gorvane {

/// The choice of a patron god, whose confirmation registers the account. Gods are 1 Zeus, 2 Poseidon and 3 Hades.
class GodSelectSePage : public Page {
public:
    GodSelectSePage();

private:
    Clip& godButton(int god);
    Clip& label(int god);
    Clip& figure(int god);
    /// One of the places that the clip marks for a figure: "base", "back", "center" or "side".
    const DisplayObject& box(int god, std::string_view place);

    void press(int god);
    void release();
    void choose(int god);
    void lockButtons(bool locked);
    void showButtons();
    void move_center_init();
    void move_center_after(int selected_pre);
    void view_notice();
    void showRelation();
    void arrive();
    void openConfirm();
    void clickSelect();

    /// 0 until the first choice.
    int selected_ = 0;
    /// The god whose button the finger is on, or 0.
    int pressed_ = 0;
};

}  // namespace gorvane
