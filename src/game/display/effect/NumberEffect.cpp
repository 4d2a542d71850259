#include "game/display/effect/NumberEffect.h"

namespace gorvane {

NumberEffect::NumberEffect(const std::string& number, std::string_view kind) : Clip("NumberEffect") {
    constexpr std::pair<std::string_view, std::uint32_t> COLORS[] = {
        {"heal", 0x00FF00}, {"ack", 0x6EB6FF}, {"req", 0xFF9F17}, {"req_f", 0xFF9F17}};
    setText("num/num1", number);
    setText("num/num2", number);
    for (const auto& [colored_kind, color] : COLORS) {
        if (kind == colored_kind) text("num/num1").setColor(Color::rgb(color));
    }
}

}  // namespace gorvane
