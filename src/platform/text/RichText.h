#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Color.h"

namespace gorvane {

/// Valid UTF-8, with few marks and nested directions as `withFewMarks` leaves them, and stretches that differ from the
/// field's own style.
struct RichText {
    struct Span {
        std::size_t begin = 0;
        std::size_t end = std::string::npos;
        std::optional<Color> color;
        double size = 0;
        bool bold = false;
        bool underlined = false;
    };

    static RichText plain(std::string_view text);

    /// Knows `font` (color, size), `b`, `br`, line feeds and entities. Other tags are dropped, and markup that is
    /// malformed stands as text.
    static RichText html(std::string_view markup);

    std::string text;
    /// Where spans overlap, the later one holds.
    std::vector<Span> spans;
};

}  // namespace gorvane
