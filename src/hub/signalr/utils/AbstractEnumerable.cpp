/*
 * Names and orders the constants of a value table and turns their names into readable text.
 * initEnum() writes into the constants it is given, and toString() and the lookup by text share
 * capitalise(), so both sides of that comparison are formed alike.
 */
#include "hub/signalr/utils/AbstractEnumerable.h"

#include <QStringList>

#include <algorithm>

namespace hub {

AbstractEnumerable::~AbstractEnumerable() = default;

// Raises first letters only and leaves the rest alone; the lower case comes from toString(), which
// makes "NOT_READY" into "Not Ready". Empty parts from double blanks survive the split, so the
// spacing is kept.
QString AbstractEnumerable::capitalise(const QString& words) {
    QStringList parts = words.split(QLatin1Char(' '));
    for (auto& part : parts)
        if (!part.isEmpty()) part[0] = part[0].toUpper();
    return parts.join(QLatin1Char(' '));
}

QString AbstractEnumerable::toString() const {
    return capitalise(_name.toLower().replace(QLatin1Char('_'), QLatin1Char(' ')).trimmed());
}

std::vector<AbstractEnumerable*> AbstractEnumerable::initEnum(
    std::vector<std::pair<QString, AbstractEnumerable*>> constants, bool assignOrdinals) {
    std::erase_if(constants, [](const auto& c) { return c.first.startsWith(QLatin1Char('_')); });
    std::sort(constants.begin(), constants.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<AbstractEnumerable*> ordered;
    for (std::size_t i = 0; i < constants.size(); ++i) {
        auto* constant = constants[i].second;
        constant->_name = constants[i].first;
        if (assignOrdinals) constant->_ordinal = int(i);
        ordered.push_back(constant);
    }
    // Matters when ordinals were not assigned here: the constants' own ordinals decide, and equal
    // ones stay alphabetical because the sort is stable.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](auto* a, auto* b) { return a->_ordinal < b->_ordinal; });
    return ordered;
}

}  // namespace hub
