/*
 * Counts the raises and lowers of one shared window, which init must supply before either is
 * called.
 */
#include "game/control/LoadingControl.h"

#include <utility>

#include "platform/base/Renew.h"
#include "platform/clips/Clip.h"

namespace gorvane {

void LoadingControl::init(std::shared_ptr<Clip> window) {
    mc = std::move(window);
    mc->visible = false;
}

void LoadingControl::startLoading(double alpha, int mode) {
    if (mode == 1) mc->alpha = alpha;
    mc->child("cover").alpha = alpha;
    // Only the raise from 0 restarts the animation, so overlapping work does not make it jump
    // back.
    if (stack++ == 0) mc->gotoAndPlay(1);
    mc->visible = isLoading();
}

void LoadingControl::endLoading() {
    --stack;
    mc->visible = isLoading();
}

void LoadingControl::reset() {
    renew(mc, stack);
}

}  // namespace gorvane
