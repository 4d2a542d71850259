#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/data/Xml.h"
#include "platform/text/WrittenText.h"
#include "quernkit/data/Updater.h"

namespace gorvane {

/// Base of the records that take their fields from the child elements of the same names. Binding never fires the
/// record's signal.
class Bean : public Updater {
public:
    virtual ~Bean() = default;

    /// Overwrites every declared field; an absent child resets its field. No element changes nothing.
    virtual void setData(const Xml& element);

protected:
    /// Declares a field where it is defined: `int level = declareNode("level", &level);`
    int declareNode(const char* name, int* field);
    double declareNode(const char* name, double* field);
    std::string declareNode(const char* name, std::string* field);
    /// A field that players write, bounded to its kind.
    std::string declareNode(const char* name, std::string* field, Written kind);

    /// Copies the declared fields of another record of the same class.
    void copyNodes(const Bean& other);

private:
    struct Node {
        const char* name;
        std::variant<int*, double*, std::string*> field;
        std::optional<Written> written;
    };

    std::vector<Node> node_list;
};

}  // namespace gorvane
