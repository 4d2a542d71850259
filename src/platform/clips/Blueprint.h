#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/tween/Ease.h"

namespace gorvane {

class Element;
struct Definitions;

/// An element of a clip file, ready to be made any number of times. Its drawings are shared by all that are made.
struct Blueprint {
    /// The key frames of one property.
    struct Track {
        struct Key {
            double frame;
            double value;
            /// Of the motion that arrives at this key.
            Easing easing;
        };

        Tracked<double> DisplayObject::*property;
        std::vector<Key> keys;

        double valueAt(int frame) const;
        /// Works out its value in each whole frame between its keys at once: a clip that plays asks for them in each
        /// frame, both to show one and to find how far ahead one looks different. Done again when its keys change.
        void tabulate();
        /// Worked out from the keys.
        double between(int frame) const;

        /// Its values from the frame `first_tabled` on, each as `between` gives it.
        std::vector<double> tabled;
        int first_tabled = 0;
    };

    /// Throws when the element is faulty.
    static Blueprint compile(Element element, const Definitions& definitions);

    DisplayPtr instantiate() const;
    /// Whether it, or an element within it, has that name.
    bool holds(std::string_view wanted) const;
    bool listsFrame(int frame) const;

    std::function<DisplayPtr(const Blueprint&)> create;
    std::string name;
    std::string mask;
    double x = 0, y = 0, scale_x = 1, scale_y = 1, rotation = 0, alpha = 1;
    bool visible = true;
    std::optional<bool> touchable;
    std::optional<Rect> clip_rect;

    // Its part in the parent's timeline.
    /// First and last frames in which it exists; empty for all of them.
    std::vector<std::pair<int, int>> frames;
    /// It exists in the frames that no sibling lists.
    bool in_other_frames = false;
    std::vector<Track> tracks;

    // For groups.
    std::vector<Blueprint> children;
    std::optional<Rect> box;
    int frame_count = 1;
    /// It has no timeline of its own, and something in it changes with its parent's.
    bool follows_parent = false;
    bool autoplay = false;
    bool loops = true;
};

}  // namespace gorvane
