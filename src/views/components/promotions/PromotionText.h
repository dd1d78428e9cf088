#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace data {
class ProductPromotion;
}  // namespace data

namespace views {

// The texts of one promotion page: a date line by the promotion's state and a
// line with its text and its value by type.
namespace PromotionText {

// "dd.MM HH:mm" in local time, formatted for the current language.
QString formatDate(const QDateTime& instant);
// "Aktuelle Aktion bis …" for a running promotion, "Aktion ab … - …" otherwise.
QString dateLine(const data::ProductPromotion& promotion);
std::uint32_t dateColor(const data::ProductPromotion& promotion);
// The value by type; empty for "not defined" and for a type the kiosk does not know.
QString value(const data::ProductPromotion& promotion);
// The promotion's text, then ": " and the value when there is one.
QString body(const data::ProductPromotion& promotion);

}  // namespace PromotionText

}  // namespace views
