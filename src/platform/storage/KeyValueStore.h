#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

namespace gorvane {

/// Flags and texts that outlast the run, in one private file. Every change is written through at once. The keys named
/// precious are kept twice, in a small file of their own beside it as well, so that either file is enough to recover
/// them.
class KeyValueStore {
public:
    using Value = std::variant<bool, std::string>;

    /// A file that cannot be understood, or a folder in its place, is set aside, and the store starts with what the
    /// other file holds.
    explicit KeyValueStore(const std::string& name, std::set<std::string> precious = {});

    bool flag(const std::string& key, bool when_absent = false) const;
    /// "" when absent.
    std::string text(const std::string& key) const;

    /// False when the value could not be written, so that the next run will not have it.
    bool set(const std::string& key, Value value);
    /// The same, unless another run on the same folder has written the key since this store opened: then that run's
    /// value is taken in place of this one, so that two runs that both find it absent agree on one.
    bool setOnce(const std::string& key, Value value);

    /// Whether a file was set aside as damaged when the store opened.
    bool foundDamaged() const { return found_damaged_; }

private:
    using Values = std::map<std::string, Value>;

    Values preciousValues() const;
    bool writeStore() const;
    bool writeCopy() const;

    std::string file_;
    std::string copy_file_;
    std::string lock_file_;
    std::set<std::string> precious_;
    Values values_;
    bool found_damaged_ = false;
};

}  // namespace gorvane
