#pragma once

#include <optional>
#include <vector>

#include "platform/clips/Expression.h"
#include "platform/data/Xml.h"

namespace gorvane {

/// What the loaded libraries hold, by name.
struct Definitions {
    using Table = std::map<std::string, Xml, std::less<>>;

    Table clips, templates, styles, colors, glyphs;
};

/// An element of a clip file with its templates, repeats, styles and formulas worked out.
class Element {
public:
    static Element expand(const Xml& source, const Definitions& definitions);

    std::string tag;
    Attributes attributes;
    /// From styles; unlike attributes, they need not all apply to the element.
    Attributes defaults;
    std::vector<Element> children;

    /// Reading an attribute uses it up, so that those left over are known to be mistakes.
    std::optional<std::string> take(std::string_view name);
    std::string text(std::string_view name, const std::string& otherwise = "") {
        return take(name).value_or(otherwise);
    }
    double number(std::string_view name, double otherwise = 0);
    bool flag(std::string_view name, bool otherwise = false);
};

}  // namespace gorvane
