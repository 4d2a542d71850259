/*
 * Wraps pugixml so that callers deal with elements alone, each held as a shared document and an
 * untyped node pointer. Parsing accepts or refuses the whole text; whatever is then reached from
 * the root shares its document, so a child stays valid after its parent object is gone. A null
 * pointer turns into a null pugixml handle, which answers with empty results, and so the methods
 * ask without checking first.
 */
#include "platform/data/Xml.h"

#include <algorithm>
#include <iterator>

#include <pugixml.hpp>

#include "platform/base/Numbers.h"

namespace gorvane {
namespace {

pugi::xml_node nodeOf(void* node) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node));
}

bool isElement(pugi::xml_node node) {
    return node.type() == pugi::node_element;
}

bool isText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

pugi::xml_attribute attributeOf(pugi::xml_node node, std::string_view name) {
    // Comparing string views means `name` needs no terminating zero. If an attribute is repeated,
    // the first one is found.
    return node.find_attribute([name](pugi::xml_attribute attribute) { return attribute.name() == name; });
}

}  // namespace

Xml Xml::parse(std::string_view text, std::string* error) {
    // As a fragment, so that text and further elements beside the root are kept and can be refused.
    constexpr unsigned OPTIONS = pugi::parse_default | pugi::parse_fragment | pugi::parse_trim_pcdata;
    const auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result = document->load_buffer(text.data(), text.size(), OPTIONS, pugi::encoding_utf8);
    const pugi::xml_node root = document->first_child();
    // An empty text loads as a fragment without error, but its first child is null and so no
    // element. Text before the root fails the same test, and a second element fails the sibling
    // test. Comments are dropped by the default options and do not count.
    if (result && isElement(root) && !root.next_sibling()) return {document, root.internal_object()};
    if (error != nullptr) *error = result ? "Not exactly one root element" : result.description();
    return {};
}

std::string_view Xml::name() const {
    return nodeOf(node_).name();
}

std::string Xml::markup() const {
    struct Writer : pugi::xml_writer {
        std::string text;
        // pugixml may hand over its output in several pieces, so each is appended.
        void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
    } writer;
    nodeOf(node_).print(writer, "", pugi::format_raw);
    return writer.text;
}

bool Xml::hasElements() const {
    return !nodeOf(node_).find_child(isElement).empty();
}

Xml Xml::child(std::string_view name) const {
    const auto found = nodeOf(node_).find_child([name](auto node) { return isElement(node) && node.name() == name; });
    return found ? Xml(document_, found.internal_object()) : Xml();
}

std::vector<Xml> Xml::children() const {
    std::vector<Xml> found;
    for (const pugi::xml_node node : nodeOf(node_).children()) {
        if (isElement(node)) found.push_back({document_, node.internal_object()});
    }
    return found;
}

std::vector<Xml> Xml::children(std::string_view name) const {
    std::vector<Xml> found;
    for (const pugi::xml_node node : nodeOf(node_).children()) {
        if (isElement(node) && node.name() == name) found.push_back({document_, node.internal_object()});
    }
    return found;
}

std::vector<Xml> Xml::rows(std::string_view list, std::string_view row) const {
    std::vector<Xml> found;
    // Goes list by list in document order: two lists with 2 and 1 matching rows give one vector of
    // 3.
    for (const Xml& parent : children(list)) std::ranges::move(parent.children(row), std::back_inserter(found));
    return found;
}

std::string Xml::text() const {
    std::string text;
    for (const pugi::xml_node node : nodeOf(node_).children()) {
        // Direct text only: "a", a child element and "b" give "ab", whatever the child contains.
        // Plain text was trimmed when parsed; CDATA is kept as written.
        if (isText(node)) text += node.value();
    }
    return text;
}

int Xml::integer(std::string_view name) const {
    return toInt(text(name));
}

double Xml::real(std::string_view name) const {
    return toReal(text(name));
}

bool Xml::hasAttribute(std::string_view name) const {
    return !attributeOf(nodeOf(node_), name).empty();
}

std::string Xml::attribute(std::string_view name) const {
    // A missing attribute gives "" just as an empty one does; `hasAttribute` tells them apart.
    return attributeOf(nodeOf(node_), name).value();
}

// The views, like that of `name`, point into the document and hold only while an Xml of it lives.
std::vector<std::pair<std::string_view, std::string_view>> Xml::attributes() const {
    std::vector<std::pair<std::string_view, std::string_view>> found;
    for (const pugi::xml_attribute attribute : nodeOf(node_).attributes()) {
        found.emplace_back(attribute.name(), attribute.value());
    }
    return found;
}

}  // namespace gorvane
