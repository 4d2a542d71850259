/*
 * Loads the .xml files of the folder world beside the executable once, on the first call of
 * World::rows, and answers later lookups from memory. The children of each root are grouped by
 * element name across the files. The lookups by id and key scan one such group from its start, so
 * the first match wins. A Row is only a handle into a parsed document, so the documents stay alive
 * with the tables until the process ends.
 */
#include "standin/core/World.h"

#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <set>
#include <stdexcept>

#include "standin/core/Text.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

fs::path folder() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "world";
}

struct Tables {
    // A list never moves its elements, so the rows' handles stay valid while more documents are
    // added.
    std::list<pugi::xml_document> documents;
    std::map<std::string, std::vector<Row>> rows;

    Tables() {
        // A directory is iterated in no fixed order; the set sorts the paths and so fixes the
        // order of the rows.
        for (const fs::path& path : std::set<fs::path>(fs::directory_iterator(folder()), {})) {
            if (path.extension() == ".xml") load(path);
        }
    }

    void load(const fs::path& path) {
        pugi::xml_document& document = documents.emplace_back();
        if (const auto result = document.load_file(path.c_str()); !result) {
            throw std::runtime_error(path.string() + ", byte " + std::to_string(result.offset) + ": " +
                                     result.description());
        }
        for (const pugi::xml_node node : document.document_element()) rows[node.name()].emplace_back(node);
    }
};

}  // namespace

double Row::real(const char* name) const {
    return toReal(node_.attribute(name).value());
}

std::vector<Row> Row::children(const char* kind) const {
    std::vector<Row> rows;
    for (const pugi::xml_node child : node_.children(kind)) rows.emplace_back(child);
    return rows;
}

const std::vector<Row>& World::rows(const std::string& kind) {
    static const Tables tables;
    static const std::vector<Row> none;
    const auto found = tables.rows.find(kind);
    // A kind that no file mentions is an empty list, not an error.
    return found == tables.rows.end() ? none : found->second;
}

Row World::find(const std::string& kind, int id) {
    for (const Row& row : rows(kind)) {
        if (row.id() == id) return row;
    }
    return {};
}

Row World::get(const std::string& kind, int id) {
    if (const Row row = find(kind, id)) return row;
    throw std::runtime_error("the world has no " + kind + " " + std::to_string(id));
}

double World::tunable(const std::string& key) {
    for (const Row& row : rows("tunable")) {
        if (key == row.node().attribute("key").value()) return row.real("value");
    }
    throw std::runtime_error("the world has no tunable " + key);
}

std::string World::file(const std::string& name) {
    std::ifstream in(folder() / name, std::ios::binary);
    if (!in) throw std::runtime_error("the world has no file " + name);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace standin
