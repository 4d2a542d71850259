#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

namespace standin {

/// An element of a world file, read by its attributes. An absent attribute is 0 or "".
class Row {
public:
    Row() = default;
    explicit Row(pugi::xml_node node) : node_(node) {}

    explicit operator bool() const { return !node_.empty(); }
    bool has(const char* name) const { return !node_.attribute(name).empty(); }
    int integer(const char* name) const { return node_.attribute(name).as_int(); }
    double real(const char* name) const;
    std::string text(const char* name) const { return node_.attribute(name).value(); }
    int id() const { return integer("id"); }
    /// The text between the element's tags.
    std::string content() const { return node_.text().get(); }
    std::vector<Row> children(const char* kind) const;
    pugi::xml_node node() const { return node_; }

private:
    pugi::xml_node node_;
};

/// What never changes: the children of the roots of all world/*.xml beside the executable, by element name.
class World {
public:
    /// In the order of file names, then of lines.
    static const std::vector<Row>& rows(const std::string& kind);
    /// The row of that `id`; a false row when there is none.
    static Row find(const std::string& kind, int id);
    /// The row of that `id`, whose absence is an error.
    static Row get(const std::string& kind, int id);
    /// The value of a <tunable key value/> row of any file. The device login sends them all.
    static double tunable(const std::string& key);
    /// The contents of a file under world/.
    static std::string file(const std::string& name);
};

}  // namespace standin
