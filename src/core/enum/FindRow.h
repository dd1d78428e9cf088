#pragma once

#include <vector>

namespace core {

// The first row of a value table that `pred` accepts, or none.
template <class Row, class Pred>
const Row* findRow(const std::vector<const Row*>& rows, Pred pred) {
    for (const Row* row : rows)
        if (pred(*row)) return row;
    return nullptr;
}

}  // namespace core
