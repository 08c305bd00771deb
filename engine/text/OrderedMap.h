#pragma once

#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A map that iterates in insertion order. Assigning to an existing key keeps its place; removing a
// key closes the gap, and a key added again goes to the end. Iteration gives (key, value) pairs;
// change only the values through it, never the keys.
template <typename K, typename V, typename Hash = std::hash<K>>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    bool Contains(const K& key) const { return index_.contains(key); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    iterator Find(const K& key) {
        const auto found = index_.find(key);
        return found == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(found->second);
    }
    const_iterator Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    // Raises std::out_of_range for a missing key.
    V& At(const K& key) { return CheckedFind(key)->second; }
    const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->CheckedFind(key)->second; }

    // The value of key, added at the end as V{} when missing.
    V& operator[](const K& key) {
        const auto found = index_.find(key);
        if (found != index_.end()) {
            return entries_[found->second].second;
        }
        return Append(key, V{});
    }

    // Sets the value of key: in place when present, at the end otherwise.
    void Set(const K& key, V value) {
        const auto found = index_.find(key);
        if (found != index_.end()) {
            entries_[found->second].second = std::move(value);
        } else {
            Append(key, std::move(value));
        }
    }

    // Adds key at the end; false (and no change) when it is already present.
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) {
            return false;
        }
        Append(key, std::move(value));
        return true;
    }

    bool Remove(const K& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) {
            return false;
        }
        const std::size_t position = found->second;
        index_.erase(found);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < entries_.size(); ++i) {
            index_[entries_[i].first] = i;
        }
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

private:
    V& Append(const K& key, V value) {
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }

    iterator CheckedFind(const K& key) {
        const auto found = Find(key);
        if (found == entries_.end()) {
            throw std::out_of_range("OrderedMap: key not found");
        }
        return found;
    }

    std::vector<value_type> entries_;
    std::unordered_map<K, std::size_t, Hash> index_;
};

} // namespace engine
