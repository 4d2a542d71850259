#pragma once

#include <map>
#include <string>
#include <variant>

namespace gorvane {

/// Flags and texts that outlast the run, in one private file. Every change is written through at once.
class KeyValueStore {
public:
    using Value = std::variant<bool, std::string>;

    /// A file that cannot be understood is set aside, and the store starts empty.
    explicit KeyValueStore(const std::string& name);

    bool flag(const std::string& key, bool when_absent = false) const;
    /// "" when absent.
    std::string text(const std::string& key) const;

    void set(const std::string& key, Value value);

private:
    void flush() const;

    std::string file_;
    std::map<std::string, Value> values_;
};

}  // namespace gorvane
