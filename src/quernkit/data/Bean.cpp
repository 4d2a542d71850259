/*
 * Fills a record's fields from child elements of the same names. Each declaration stores a name
 * and the address of a field, and binding later walks that list and writes through the pointers,
 * converting by pointer type. The addresses point into the declaring record, so a list serves that
 * record alone.
 */
#include "quernkit/data/Bean.h"

#include "platform/base/Strings.h"

namespace gorvane {
namespace {

/// The text of one simple element; for anything more, the markup, which reads as no number.
std::string contentOf(const std::vector<Xml>& elements) {
    if (elements.size() == 1 && !elements[0].hasElements()) return elements[0].text();
    std::vector<std::string> lines;
    lines.reserve(elements.size());
    for (const Xml& element : elements) lines.push_back(element.markup());
    return join(lines, "\n");
}

void assign(int* field, const std::string& text) {
    *field = toInt(text);
}

void assign(double* field, const std::string& text) {
    *field = toReal(text);
}

void assign(std::string* field, const std::string& text) {
    *field = text;
}

}  // namespace

void Bean::setData(const Xml& element) {
    if (!element) return;
    for (const Node& node : node_list) {
        const std::string content = contentOf(element.children(node.name));
        std::visit([&](auto* field) { assign(field, node.written ? bounded(content, *node.written) : content); },
                   node.field);
    }
}

// Pairs the two lists by position, not by name, so both records must have declared the same fields
// in the same order. A shorter list in `other` or a differing type throws.
void Bean::copyNodes(const Bean& other) {
    for (size_t i = 0; i < node_list.size(); ++i) {
        const Node& source = other.node_list.at(i);
        std::visit([&]<class T>(T* field) { *field = *std::get<T*>(source.field); }, node_list[i].field);
    }
}

// The returned value initialises the very field being declared. The base part, with its list, is
// constructed before the fields of a derived class, so pushing here is in order.
int Bean::declareNode(const char* name, int* field) {
    node_list.push_back({name, field});
    return 0;
}

double Bean::declareNode(const char* name, double* field) {
    node_list.push_back({name, field});
    return 0;
}

std::string Bean::declareNode(const char* name, std::string* field) {
    node_list.push_back({name, field});
    return {};
}

std::string Bean::declareNode(const char* name, std::string* field, Written kind) {
    node_list.push_back({name, field, kind});
    return {};
}

}  // namespace gorvane
