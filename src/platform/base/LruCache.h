#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace gorvane {

/// Keeps values up to a number of bytes; the least recently used go first.
template <class Key, class Value>
class LruCache {
public:
    explicit LruCache(std::size_t capacity) : capacity_(capacity) {}

    /// Null when it is not kept; else it becomes the most recently used.
    const Value* find(const Key& key) {
        const auto found = by_key_.find(key);
        if (found == by_key_.end()) return nullptr;
        newest_first_.splice(newest_first_.begin(), newest_first_, found->second);
        return &found->second->value;
    }

    /// Keeps the value as the most recently used, in place of any under that key, unless it is larger than the whole
    /// capacity; then drops the least recently used until the rest fit.
    void put(const Key& key, Value value, std::size_t size) {
        erase(key);
        if (size > capacity_) return;
        newest_first_.push_front({key, std::move(value), size});
        by_key_[key] = newest_first_.begin();
        size_ += size;
        while (size_ > capacity_) erase(newest_first_.back().key);
    }

    void erase(const Key& key) {
        const auto found = by_key_.find(key);
        if (found == by_key_.end()) return;
        size_ -= found->second->size;
        newest_first_.erase(found->second);
        by_key_.erase(found);
    }

    void clear() {
        newest_first_.clear();
        by_key_.clear();
        size_ = 0;
    }

    /// Of all that is kept.
    std::size_t size() const { return size_; }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t size;
    };
    using Entries = std::list<Entry>;

    std::size_t capacity_;
    std::size_t size_ = 0;
    Entries newest_first_;
    std::map<Key, typename Entries::iterator> by_key_;
};

}  // namespace gorvane
