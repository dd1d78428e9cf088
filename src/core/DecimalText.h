#pragma once

#include <QLocale>
#include <QString>

namespace core {

// A number as a person writes it: never in exponent form (100000, not 1e+05),
// with the fewest digits that read back as the same number.
inline QString decimalText(double d) {
    return QString::number(d, 'f', QLocale::FloatingPointShortest);
}

}  // namespace core
