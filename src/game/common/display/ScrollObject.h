#pragma once

#include <optional>

#include "platform/clips/Clip.h"

namespace gorvane {

class Box;

/// A view onto content that one finger drags up and down, without inertia. The touch that ends a drag is no tap.
class ScrollObject : public Container {
public:
    /// Makes one in the place and of the size of a rectangle of a screen, such as `<rect name="list" x y w h/>`.
    static ScrollObject& over(DisplayObject& area, bool no_bar = false);

    void init(double width, double height, bool no_bar = false);

    /// The content; its y is 0 at the top and negative when scrolled down.
    Container& mc = add<Container>();
    double view_width = 0;
    double view_height = 0;
    bool no_scroll = true;
    bool disable = false;
    /// The current touch has moved the content.
    bool is_moved = false;
    /// Fired whenever the content has moved.
    Signal<> scrolled;

    /// Call after every change of the content. Its height is measured unless `fixed_height` is above 0.
    void resize(double extra = 0, double fixed_height = 0);

    void gotoTop();
    void gotoPos(double to_y, bool immediate = false);
    void gotoBottom(bool immediate = false) { gotoPos(no_scroll ? 0 : min_mc_y, immediate); }

    Rect bounds() const override { return {0, 0, view_width, view_height}; }

protected:
    /// The whole view takes touches, the gaps between rows too.
    DisplayObject* hitContent(Point local) override;

private:
    void press(const TouchEvent& touch);
    void drag(const TouchEvent& touch);
    void release();

    Box* bar = nullptr;
    double min_mc_y = 0;
    double bar_ratio_ = 0;
    /// The finger's and the content's y when the drag began.
    struct Grip {
        double finger, content;
    };
    std::optional<Grip> grip_;
};

}  // namespace gorvane
