#pragma once

#include <QDomDocument>
#include <QString>

namespace games {

// An XML document built into the program's resources, parsed anew; an empty
// document, with a line naming the game, when it cannot be read.
QDomDocument builtInDocument(const QString& resourcePath, const QString& game);

}  // namespace games
