/*
 * Loads an XML resource, logging a failure to open or parse it alike and returning the document
 * either way, so callers get no error value.
 */
#include "games/gamelib/BuiltInDocument.h"

#include "core/Log.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace games {

QDomDocument builtInDocument(const QString& resourcePath, const QString& game) {
    QFile file(resourcePath);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        core::Log::log(game + u": the built-in level document cannot be read"_s);
    return document;
}

}  // namespace games
