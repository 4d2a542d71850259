/*
 * Builds the answer tree through light handles: copying an Xml copies a pointer into the document,
 * not the element. Methods are const because they change the document and not the handle, and they
 * return handles so that calls can be chained.
 */
#include "standin/core/Xml.h"

#include <charconv>
#include <string_view>

namespace standin {

Value::Value(double number) {
    char digits[32];
    // Fourteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3. The longest
    // result, with sign, point and exponent, fits well within the 32 characters.
    text.assign(digits, std::to_chars(digits, std::end(digits), number, std::chars_format::general, 14).ptr);
}

Xml Xml::add(const std::string& name, Fields fields) const {
    return Xml(pugi::xml_node(node_).append_child(name.c_str())).set(fields);
}

Xml Xml::child(const std::string& name) const {
    const pugi::xml_node found = node_.child(name.c_str());
    return found ? Xml(found) : add(name);
}

Xml Xml::set(const std::string& name, const Value& value) const {
    // Going through child is what makes set replace: it reuses the first element of that name.
    child(name).text(value);
    return *this;
}

Xml Xml::set(Fields fields) const {
    for (const Field& field : fields) set(field.name, field.value);
    return *this;
}

Xml Xml::attribute(const std::string& name, const Value& value) const {
    pugi::xml_node(node_).append_attribute(name.c_str()) = value.text.c_str();
    return *this;
}

Xml Xml::text(const Value& value) const {
    node_.text() = value.text.c_str();
    return *this;
}

Xml Xml::copy(const Row& row, std::initializer_list<const char*> names) const {
    for (const char* name : names) set(name, row.text(name));
    return *this;
}

Xml Xml::copy(const Row& row) const {
    for (const pugi::xml_attribute field : row.node().attributes()) {
        if (std::string_view(field.name()) != "glyph") set(field.name(), field.value());
    }
    return *this;
}

}  // namespace standin
