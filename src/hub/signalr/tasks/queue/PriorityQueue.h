#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace hub {

// One item and its priority.
template <class T>
struct PriorityWrapper {
    T item;
    unsigned priority = 5;
};

// Lower priorities first; equal priorities keep the order they were added in.
template <class T>
class PriorityQueue {
public:
    void addItem(T item, unsigned priority = 5) {
        auto it = _entries.begin();
        while (it != _entries.end() && it->priority <= priority) ++it;
        _entries.insert(it, PriorityWrapper<T>{std::move(item), priority});
    }
    // Removes and gives the first item; none when empty.
    std::optional<T> next() {
        if (_entries.empty()) return std::nullopt;
        T item = std::move(_entries.front().item);
        _entries.erase(_entries.begin());
        return item;
    }
    std::optional<T> peek() const {
        if (_entries.empty()) return std::nullopt;
        return _entries.front().item;
    }
    bool hasItems() const { return !_entries.empty(); }
    std::vector<T> items() const {
        std::vector<T> out;
        out.reserve(_entries.size());
        for (const auto& e : _entries) out.push_back(e.item);
        return out;
    }
    std::size_t length() const { return _entries.size(); }
    // Drops the entries the predicate picks; the others keep order and priority.
    void removeIf(const std::function<bool(const T&)>& drop) {
        std::vector<PriorityWrapper<T>> kept;
        for (auto& e : _entries)
            if (!drop(e.item)) kept.push_back(std::move(e));
        _entries = std::move(kept);
    }

private:
    std::vector<PriorityWrapper<T>> _entries;
};

}  // namespace hub
