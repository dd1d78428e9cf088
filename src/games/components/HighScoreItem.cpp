/*
 * Fills the three fields of a row once, from the entry and the rank its caller passes in; nothing
 * updates them later.
 */
#include "games/components/HighScoreItem.h"

#include "data/models/vo/HighScore.h"
#include "platform/display/TextField.h"

using namespace Qt::StringLiterals;
using namespace data;

namespace games {

using platform::TextField;

HighScoreItem::HighScoreItem(const HighScore& entry, quint32 rank)
    : SymbolClip(u"mcHighScoreItem"_s) {
    setName(u"HighScoreItem_"_s + QString::number(rank));
    setMouseChildren(false);
    child<TextField>(u"tfRank"_s)->setText(QString::number(rank));
    auto user = child<TextField>(u"tfUser"_s);
    user->setText(entry.userName);
    // Comes after setText(), because it shortens the text the field holds at that moment.
    user->truncateToWidth();
    child<TextField>(u"tfScore"_s)->setText(QString::number(entry.score));
}

}  // namespace games
