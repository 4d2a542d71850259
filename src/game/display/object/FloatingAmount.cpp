/*
 * Writes an amount with a sign into a row of character places, then lets the clip rise and fade
 * until it hides itself.
 */
#include "game/display/object/FloatingAmount.h"

#include <algorithm>

#include "platform/display/ClipLibrary.h"
#include "platform/tween/Tween.h"
#include "quernkit/utils/Numeric.h"

namespace gorvane {
namespace {

const ClipClass<FloatingAmount> FLOATING_AMOUNT("FloatingAmount");

/// Enough for the largest amount and its sign.
constexpr int PLACES = 14;
constexpr int PLACE_WIDTH = 36;
constexpr int SIGN_FRAME = 11;
constexpr int SEPARATOR_FRAME = 12;
constexpr int RISE = 100;

// '0' is on frame 1 and '9' on frame 10.
int frameOf(char character) {
    return character == ',' ? SEPARATOR_FRAME : character - '0' + 1;
}

}  // namespace

void FloatingAmount::rise(int amount, Point from) {
    const std::string digits = Numeric::commaInt(std::max(amount, 0));
    const int length = static_cast<int>(digits.size());
    for (int place = 1; place <= PLACES; ++place) {
        show(cat("n", place), place <= length + 1);
        // Places count from the right. For 1,250 places 1 to 5 take frames 1, 6, 3, 12 and 2, and
        // place 6 takes the sign.
        setFrame(cat("n", place), place <= length ? frameOf(digits[length - place]) : SIGN_FRAME);
    }

    // A rise still under way would otherwise go on changing the position and alpha set below.
    Tween::stop(*this);
    moveTo(from.x + (length - 6) * PLACE_WIDTH, from.y);
    alpha = 1;
    visible = true;
    Tween::to(*this, FRAMES).y(from.y - RISE).alpha(0).ease(Ease::quartOut).onComplete(owned([this] {
        visible = false;
    }));
}

}  // namespace gorvane
