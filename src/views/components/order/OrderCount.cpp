#include "views/components/order/OrderCount.h"

#include "core/i18n/Index.h"
#include "core/i18n/L.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace core;

namespace views {

QString OrderCount::caption() const {
    QString text = L::i18n(Index::BTN_ORDER).toUpper();
    if (_quantity > 0) {
        // An unknown price (none) shows as 0.00 rather than "nan".
        const double total = std::isfinite(_unitPrice) ? _quantity * _unitPrice : 0.0;
        text += u" %1 x %2"_s.arg(_quantity).arg(total, 0, 'f', 2);
    }
    return text;
}

}  // namespace views
