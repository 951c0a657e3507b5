#pragma once
// A map from text keys that also remembers the order keys were first added:
// lookups by key are hashed; scans (bare-name lookups) go in insertion order.
// Adding a key that is present keeps the first value.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace shell {

template <typename V>
class OrderedMap {
public:
    // False (and nothing changes) when `key` is present already.
    bool Add(const std::string& key, V value) {
        if (index_.count(key)) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    const V* Find(const std::string& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(const std::string& key) const { return index_.count(key) != 0; }
    // The first entry, in insertion order, whose key's part after its first
    // "/" equals `name`.
    const V* FindBySecondSegment(std::string_view name) const {
        for (const auto& [key, value] : entries_) {
            const size_t slash = key.find('/');
            if (slash != std::string::npos && std::string_view(key).substr(slash + 1) == name)
                return &value;
        }
        return nullptr;
    }
    const std::vector<std::pair<std::string, V>>& Entries() const { return entries_; }
    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

private:
    std::vector<std::pair<std::string, V>> entries_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace shell
