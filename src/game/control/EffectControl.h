#pragma once

#include <string_view>

#include "platform/display/ClipLibrary.h"

namespace gorvane {

/// Plays clips once on the effect layer and removes each when it has run its frames. A key without a clip plays
/// nothing.
class EffectControl {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static inline Container* effect_layer = nullptr;

    /// Readies the effect of that key, so that its first play costs no more than later ones; false when there is none.
    static bool loadEffect(std::string_view key);
    /// Plays it once off the stage.
    static void preLoad(std::string_view key);
    static void playEffect(std::string_view key, Point point, bool flip = false, double scale = 1);

    static void playClip(const ClipPtr& clip);
    static void playClipWithPoint(const ClipPtr& clip, Point point, bool flip = false, double scale = 1);
    /// Leaves the clip standing at that frame afterwards; gives the play's id.
    static int playClipEnd(const ClipPtr& clip, int end_frame);
    /// The level appears 12 frames in; gives the play's id, or 0.
    static int playClipLevelUp(std::string_view key, Point point, int level);

    /// Removes the clip, unless it has been played again since the play of that id.
    static void stopEffect(Clip& clip, int id);
};

}  // namespace gorvane
