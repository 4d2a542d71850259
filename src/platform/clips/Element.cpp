/*
 * Turns the raw XML of a clip file into plain elements, then hands out their attributes. Expansion
 * walks the source depth first with a scope of variables: conditions come first, then formulas,
 * repeats and children, and last the template or style. A template's content goes through the same
 * walk with a scope of its own, so templates may be built on others. Readers then take the
 * attributes one by one, and fall back on the defaults that styles left.
 */
#include "platform/clips/Element.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "platform/base/Strings.h"

namespace gorvane {
namespace {

// Any text but "", "0" and "false" counts as true, so "no" and "0.0" do too.
bool isTrue(const std::string& value) {
    return !value.empty() && value != "0" && value != "false";
}

class Expander {
public:
    explicit Expander(const Definitions& definitions) : definitions_(definitions) {}

    // Appends what the source stands for: nothing if a condition rules it out, several elements
    // for a repeat, or else one. The conditions come first, so formulas in an element that is left
    // out are not worked out and cannot throw.
    void expandInto(std::vector<Element>& list, const Xml& source, const Attributes& scope) const {
        if (source.hasAttribute("if") && !isTrue(substitute(source.attribute("if"), scope))) return;
        if (source.hasAttribute("unless") && isTrue(substitute(source.attribute("unless"), scope))) return;

        Element element{std::string(source.name())};
        for (const auto& [name, value] : source.attributes()) {
            if (name != "if" && name != "unless") element.attributes.emplace(name, substitute(value, scope));
        }
        if (element.tag == "repeat") return repeat(list, element, source, scope);

        // Children are expanded in the scope of the place that wrote them, before any template
        // takes them over, so they do not see its parameters.
        for (const Xml& child : source.children()) expandInto(element.children, child, scope);
        list.push_back(resolve(std::move(element)));
    }

private:
    // The repeat leaves no element of its own: its children join the list of its parent. from="3"
    // count="2" gives 3 and 4; without a count there are none. The scope is a copy, so the
    // variable ends with the repeat.
    void repeat(std::vector<Element>& list, Element& element, const Xml& source, Attributes scope) const {
        const int first = toInt(element.number("from", 1));
        const int count = toInt(element.number("count"));
        const std::string variable = element.text("as", "i");
        for (int i = first; i < first + count; ++i) {
            scope[variable] = toText(i);
            for (const Xml& child : source.children()) expandInto(list, child, scope);
        }
    }

    /// The element as its template or its style makes it.
    Element resolve(Element element) const {
        const std::string style = element.text("style");
        const auto found = definitions_.templates.find(style.empty() ? element.tag : cat(element.tag, ".", style));
        if (found != definitions_.templates.end()) return instantiate(found->second, std::move(element));
        // The named style goes before the one for the tag, because the first to give a default
        // keeps it.
        if (!style.empty()) applyStyle(element, style);
        if (definitions_.styles.contains(element.tag)) applyStyle(element, element.tag);
        return element;
    }

    /// The template's parameters take the attributes of their names; the other attributes, and the children, go to its
    /// root element.
    Element instantiate(const Xml& definition, Element use) const {
        Attributes scope;
        for (const auto& [name, otherwise] : definition.attributes()) {
            // Taking the parameters out of `use` leaves just the other attributes for the root. A
            // default may refer to parameters already in the scope.
            if (name != "name") scope.emplace(name, use.text(name, substitute(otherwise, scope)));
        }
        std::vector<Element> roots;
        for (const Xml& root : definition.children()) expandInto(roots, root, scope);
        // Counted after conditions are settled, so a template may list alternative roots if
        // exactly one remains.
        if (roots.size() != 1) throw std::runtime_error(cat(definition.attribute("name"), " needs one root element"));

        Element& root = roots.front();
        for (auto& [name, value] : use.attributes) root.attributes[name] = std::move(value);
        std::ranges::move(use.children, std::back_inserter(root.children));
        return std::move(root);
    }

    // `emplace` keeps what is already there, so a style overrides its base, which is applied after
    // it.
    void applyStyle(Element& element, const std::string& name) const {
        const auto found = definitions_.styles.find(name);
        if (found == definitions_.styles.end()) throw std::runtime_error(cat("no ", element.tag, " style ", name));
        for (const auto& [attribute, value] : found->second.attributes()) {
            if (attribute != "name") element.defaults.emplace(attribute, value);
        }
        if (found->second.hasAttribute("base")) applyStyle(element, found->second.attribute("base"));
    }

    const Definitions& definitions_;
};

}  // namespace

Element Element::expand(const Xml& source, const Definitions& definitions) {
    std::vector<Element> list;
    Expander(definitions).expandInto(list, source, {});
    // `at` throws if a condition or an empty repeat left nothing.
    return std::move(list.at(0));
}

// An own attribute is removed by reading it, but a default stays and can be read again.
std::optional<std::string> Element::take(std::string_view name) {
    if (const auto own = attributes.find(name); own != attributes.end()) return attributes.extract(own).mapped();
    const auto styled = defaults.find(name);
    return styled != defaults.end() ? std::optional(styled->second) : std::nullopt;
}

double Element::number(std::string_view name, double otherwise) {
    const auto value = take(name);
    if (!value) return otherwise;
    if (std::isnan(toReal(*value))) throw std::runtime_error(cat(name, "=\"", *value, "\" is not a number"));
    return toReal(*value);
}

bool Element::flag(std::string_view name, bool otherwise) {
    const auto value = take(name);
    return value ? isTrue(*value) : otherwise;
}

}  // namespace gorvane
