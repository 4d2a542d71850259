/*
 * Plays at random: each action types, goes back, taps or drags, and then lets from 0 to 71 frames
 * pass. All choices come from one seeded generator, so the same build repeats them as long as the
 * game shows the same things. A run that ends on the way throws.
 */
#include <algorithm>
#include <random>
#include <stdexcept>
#include <string_view>

#include "drive/Driver.h"
#include "game/control/LoadingControl.h"
#include "game/control/PopupControl.h"
#include "platform/display/Stage.h"
#include "platform/text/InputField.h"

namespace gorvane {
namespace {

/// The controls behind which the run ends.
constexpr std::string_view FORBIDDEN[] = {"GameEndPopup/btn_end", "OptionPopup/btn_logout", "OptionPopup/btn_sec_game"};

constexpr std::string_view WORDS[] = {
    "Leon", "Argo", "Solon",      "1234",
    "7",    "-1",   " ",          "99999999999",
    "용사", "😀",    "<b>$1&</b>", "A long line that goes on and on, well past the end of any field on any screen."};

// Asks what the touch would really hit, since another control may lie over the one that was
// chosen. A hit on a part inside a forbidden control counts as well.
bool forbiddenAt(Point point, const std::vector<Sight>& sights) {
    const DisplayObject* hit = Stage::root().hitTest(point);
    return hit != nullptr && std::ranges::any_of(sights, [hit](const Sight& sight) {
               return hit->isInside(*sight.object) &&
                      std::ranges::any_of(FORBIDDEN, [&](std::string_view path) { return sight.matches(path); });
           });
}

class Monkey {
public:
    Monkey(Driver& driver, unsigned seed) : driver_(driver), dice_(seed) {}

    void act() {
        // With a focused field, rolls 0 to 49 type, 50 to 87 tap, 88 to 94 drag and 95 to 99 go
        // back. Without one, 0 to 87 tap.
        const int roll = below(100);
        if (Stage::focus() != nullptr && roll < 50) {
            if (below(2) == 0) Loop::runEvent([] { Stage::focus()->setText(""); });
            driver_.type(WORDS[below(std::size(WORDS))]);
        } else if (roll >= 95) {
            driver_.back();
        } else {
            touch(roll >= 88);
        }
        // Mostly the next action comes at once; now and then animations and countdowns get their turn.
        driver_.frames(below(20) == 0 ? below(72) : below(3));
    }

private:
    void touch(bool dragging) {
        std::vector<Sight> sights = Sight::all();
        std::erase_if(sights, [](const Sight& sight) { return !sight.tappable; });
        std::ranges::shuffle(sights, dice_);
        const auto target = std::ranges::find_if(sights, [](const Sight& sight) { return sight.reach().has_value(); });
        const Rect area = target != sights.end() ? target->rect : Rect{0, 0, Stage::WIDTH, Stage::HEIGHT};
        // Anywhere from 0 to 99 percent across and down, not the point that reach() found, so
        // edges get touched too. With nothing to tap, the whole stage is the area.
        const Point point{area.x + area.w * below(100) / 100, area.y + area.h * below(100) / 100};
        if (forbiddenAt(point, sights)) return;
        // From 400 left to 399 right, and from 700 up to 499 down, so drags go upwards more often.
        if (dragging) return driver_.drag(point, {point.x + below(800) - 400, point.y + below(1200) - 700});
        driver_.tap(point);
    }

    int below(std::size_t limit) { return static_cast<int>(dice_() % limit); }

    Driver& driver_;
    std::mt19937 dice_;
};

}  // namespace

void Driver::monkey(unsigned seed, int actions) {
    Monkey monkey(*this, seed);
    for (int i = 0; i < actions; ++i) {
        monkey.act();
        if (Loop::quitting()) throw std::runtime_error(cat("the run ended at action ", i + 1));
    }
    runUntil([] { return !LoadingControl::isLoading(); }, "the end of the loading window");
}

}  // namespace gorvane
