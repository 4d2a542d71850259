/*
 * Writes an amount into two text layers, colours the first by its kind, and can shift a point so
 * that the number fits the stage.
 */
#include "game/display/effect/NumberEffect.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace gorvane {

NumberEffect::NumberEffect(const std::string& number, std::string_view kind) : Clip("NumberEffect") {
    constexpr std::pair<std::string_view, std::uint32_t> COLORS[] = {
        {"heal", 0x00FF00}, {"ack", 0x6EB6FF}, {"req", 0xFF9F17}, {"req_f", 0xFF9F17}};
    setText("num/num1", number);
    setText("num/num2", number);
    for (const auto& [colored_kind, color] : COLORS) {
        // A kind outside the table, such as "normal", keeps the clip's own colour.
        if (kind == colored_kind) text("num/num1").setColor(Color::rgb(color));
    }
}

Point NumberEffect::keptInSight(Point point) {
    // As made, the clip stands at the widest moment of its spring.
    const double half = text("num/num1").textWidth() * child("num").scale_x / 2;
    // With half at 40, an x of 10 becomes 40. The number must not be wider than the stage, or the
    // bounds would cross.
    point.x = std::clamp(point.x, half, Stage::WIDTH - half);
    return point;
}

}  // namespace gorvane
