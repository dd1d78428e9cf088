/*
 * A small map kept in a plain vector, so its order is predictable and a key needs only ==, neither
 * a hash nor an ordering. Every lookup walks the pairs from the front, which makes its cost grow
 * with the table's length.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace hub {

// Key and value pairs in the order their keys were first added; each key at
// most once. Keys compare with == (pointers, so objects, by identity).
template <class K, class V>
class HashTable {
public:
    // An existing key keeps its place and only its value changes: adding a, b and then a again
    // leaves a, b. A key that was removed and added again goes to the end.
    void addItem(const K& key, V value) {
        auto it = find(key);
        if (it != _pairs.end())
            it->second = std::move(value);
        else
            _pairs.emplace_back(key, std::move(value));
    }
    void remove(const K& key) {
        auto it = find(key);
        if (it != _pairs.end()) _pairs.erase(it);
    }
    bool containsKey(const K& key) const {
        return std::any_of(_pairs.begin(), _pairs.end(),
                           [&](const auto& p) { return p.first == key; });
    }
    // Returns a copy of the value, so changing the result does not change the table; an unknown
    // key gives nullopt.
    std::optional<V> get(const K& key) const {
        for (const auto& p : _pairs)
            if (p.first == key) return p.second;
        return std::nullopt;
    }
    // A separate list, so a caller may add or remove items while walking it.
    std::vector<K> getAllKeys() const {
        std::vector<K> keys;
        keys.reserve(_pairs.size());
        for (const auto& p : _pairs) keys.push_back(p.first);
        return keys;
    }
    std::size_t length() const { return _pairs.size(); }

private:
    typename std::vector<std::pair<K, V>>::iterator find(const K& key) {
        return std::find_if(_pairs.begin(), _pairs.end(),
                            [&](const auto& p) { return p.first == key; });
    }
    std::vector<std::pair<K, V>> _pairs;
};

}  // namespace hub
