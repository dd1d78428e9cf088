#pragma once

#include <functional>
#include <optional>
#include <vector>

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
        auto it = entries_.begin();
        while (it != entries_.end() && it->priority <= priority) ++it;
        entries_.insert(it, PriorityWrapper<T>{std::move(item), priority});
    }
    // Removes and gives the first item; none when empty.
    std::optional<T> next() {
        if (entries_.empty()) return std::nullopt;
        T item = std::move(entries_.front().item);
        entries_.erase(entries_.begin());
        return item;
    }
    std::optional<T> peek() const {
        if (entries_.empty()) return std::nullopt;
        return entries_.front().item;
    }
    bool hasItems() const { return !entries_.empty(); }
    std::vector<T> items() const {
        std::vector<T> out;
        out.reserve(entries_.size());
        for (const auto& e : entries_) out.push_back(e.item);
        return out;
    }
    std::size_t length() const { return entries_.size(); }
    // Drops the entries the predicate picks; the others keep order and priority.
    void removeIf(const std::function<bool(const T&)>& drop) {
        std::vector<PriorityWrapper<T>> kept;
        for (auto& e : entries_)
            if (!drop(e.item)) kept.push_back(std::move(e));
        entries_ = std::move(kept);
    }

private:
    std::vector<PriorityWrapper<T>> entries_;
};
