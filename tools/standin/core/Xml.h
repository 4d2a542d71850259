#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "standin/core/World.h"

namespace standin {

/// A number, flag (1 or 0) or text, as an answer writes it.
struct Value {
    template <std::integral Number>
    Value(Number number) : text(std::to_string(number)) {}
    Value(double number);
    Value(const char* words) : text(words) {}
    Value(std::string words) : text(std::move(words)) {}

    std::string text;
};

/// A child element that holds only a value.
struct Field {
    std::string name;
    Value value;
};

/// A handle on an element of an answer: `answer.add("mail", {{"id", 3}, {"title", title}}).add("rewarded")`.
class Xml {
public:
    using Fields = std::initializer_list<Field>;

    explicit Xml(pugi::xml_node node) : node_(node) {}

    /// Appends a child with those fields and returns the child.
    Xml add(const std::string& name, Fields fields = {}) const;
    /// The first child of that name, appended if there is none.
    Xml child(const std::string& name) const;

    // These return the element itself. `set` replaces a field that is already there.
    Xml set(const std::string& name, const Value& value) const;
    Xml set(Fields fields) const;
    Xml attribute(const std::string& name, const Value& value) const;
    Xml text(const Value& value) const;
    /// Sets one field for each named attribute of a world row.
    Xml copy(const Row& row, std::initializer_list<const char*> names) const;
    /// Sets one field for each attribute of a world row, but for `glyph`.
    Xml copy(const Row& row) const;

private:
    pugi::xml_node node_;
};

}  // namespace standin
