#pragma once

#include "platform/display/DisplayObject.h"

namespace gorvane {

/// Callbacks that show or hide an object, for delayed calls and tweens: `.onComplete(SpriteUtil::hide(card))`.
class SpriteUtil {
public:
    static Callback<> show(DisplayObject& obj) {
        return {&obj, [&obj] { obj.visible = true; }};
    }
    static Callback<> hide(DisplayObject& obj) {
        return {&obj, [&obj] { obj.visible = false; }};
    }
};

}  // namespace gorvane
