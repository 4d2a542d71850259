/*
 * Describes the current state as one JSON object without line breaks, its keys in the order
 * written here, and its nodes bottom to top as Sight::all() lists them.
 */
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "game/control/LoadingControl.h"
#include "game/logic/TutorialLogic.h"
#include "platform/loop/Loop.h"

namespace gorvane {

std::string Driver::dump() const {
    using Json = nlohmann::ordered_json;
    Json nodes = Json::array();
    for (const Sight& sight : Sight::all()) {
        const Rect& r = sight.rect;
        // Taking taps is not enough to be "tappable": a button that is wholly covered is listed
        // with false.
        Json node{{"path", sight.path},
                  {"rect", {std::lround(r.x), std::lround(r.y), std::lround(r.w), std::lround(r.h)}},
                  {"text", sight.text},
                  {"tappable", sight.tappable && sight.reach().has_value()}};
        if (sight.clipped) node["clipped"] = true;
        nodes.push_back(std::move(node));
    }
    // Without a tip "pointer" is null, otherwise a pair [x, y].
    const auto tip = TutorialLogic::pointerTip();
    return Json{{"pages", pages()},
                {"popups", popups()},
                {"loading", LoadingControl::isLoading()},
                {"pointer", tip ? Json{tip->x, tip->y} : Json()},
                {"faults", Loop::faults().size()},
                {"nodes", nodes}}
        .dump();
}

}  // namespace gorvane
