/*
 * Puts a dictionary-style interface on a std::map: lookups, copies and iteration go straight to
 * the map, while the mutating methods all end in one throwing helper. No entries are stored here,
 * so the wrapped map must outlive the view, and iterators stay valid only as long as the map's own
 * would.
 */
#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Game {

// A read-only view over a dictionary kept by reference: reads see later changes made through
// the wrapped dictionary; every write raises and leaves it untouched.
template <typename K, typename V>
class ReadOnlyDictionary {
public:
    using Map = std::map<K, V>;

    explicit ReadOnlyDictionary(const Map& dictionary) : dictionary_(dictionary) {}

    // In the order of the dictionary interface.
    const V& operator[](const K& key) const { return Get(key); }
    [[noreturn]] void Set(const K&, const V&) { ReadOnly(); }
    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& entry : dictionary_) keys.push_back(entry.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& entry : dictionary_) values.push_back(entry.second);
        return values;
    }
    bool ContainsKey(const K& key) const { return dictionary_.count(key) != 0; }
    [[noreturn]] void Add(const K&, const V&) { ReadOnly(); }
    [[noreturn]] void Remove(const K&) { ReadOnly(); }
    // On a miss, value keeps whatever it held before, so test the result before using it.
    bool TryGetValue(const K& key, V& value) const {
        const auto it = dictionary_.find(key);
        if (it == dictionary_.end()) return false;
        value = it->second;
        return true;
    }
    std::size_t Count() const { return dictionary_.size(); }
    bool IsReadOnly() const { return true; }
    [[noreturn]] void Add(const std::pair<const K, V>&) { ReadOnly(); }
    [[noreturn]] void Clear() { ReadOnly(); }
    bool Contains(const std::pair<const K, V>& pair) const {
        const auto it = dictionary_.find(pair.first);
        return it != dictionary_.end() && it->second == pair.second;
    }
    // Writes in key order and never grows array, which must already hold index + Count() elements.
    // Otherwise at() throws std::out_of_range after a partial copy: with 3 entries, index 2 and
    // size 4, slots 2 and 3 are filled before the throw.
    void CopyTo(std::vector<std::pair<K, V>>& array, std::size_t index) const {
        for (const auto& entry : dictionary_) array.at(index++) = entry;
    }
    [[noreturn]] void Remove(const std::pair<const K, V>&) { ReadOnly(); }
    typename Map::const_iterator begin() const { return dictionary_.begin(); }
    typename Map::const_iterator end() const { return dictionary_.end(); }

    // An absent key throws std::out_of_range; unlike the map's own operator[], nothing is
    // inserted.
    const V& Get(const K& key) const { return dictionary_.at(key); }

private:
    [[noreturn]] static void ReadOnly() { throw std::logic_error("This dictionary is read-only"); }

    const Map& dictionary_;
};

} // namespace Game
