#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gorvane {

/// An XML element, or none. It keeps its document alive. Everything may be asked of "none" and comes back empty, so
/// `answer.child("a").child("b").text()` needs no checks.
class Xml {
public:
    Xml() = default;

    /// The root element; none, with the reason in `error`, unless the text is a document with exactly one root.
    static Xml parse(std::string_view text, std::string* error = nullptr);

    explicit operator bool() const { return node_ != nullptr; }

    std::string_view name() const;
    std::string markup() const;
    bool hasElements() const;

    /// The first direct child of that name.
    Xml child(std::string_view name) const;
    bool has(std::string_view name) const { return static_cast<bool>(child(name)); }
    std::vector<Xml> children() const;
    std::vector<Xml> children(std::string_view name) const;
    /// The `row` children of every `list` child.
    std::vector<Xml> rows(std::string_view list, std::string_view row) const;

    /// The element's own text, without the white space around it.
    std::string text() const;

    /// The first child of that name, read as text or as a number; "" or 0 when there is none.
    std::string text(std::string_view name) const { return child(name).text(); }
    int integer(std::string_view name) const;
    double real(std::string_view name) const;

    bool hasAttribute(std::string_view name) const;
    std::string attribute(std::string_view name) const;
    std::vector<std::pair<std::string_view, std::string_view>> attributes() const;

private:
    Xml(std::shared_ptr<const void> document, void* node) : document_(std::move(document)), node_(node) {}

    std::shared_ptr<const void> document_;
    void* node_ = nullptr;
};

}  // namespace gorvane
