#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/MovieClip.h"

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QString>

#include <memory>

namespace platform::library {

// Reads one symbol document of the library's format (assets/library/README.md)
// into display objects: its children (shapes, sprites, texts, SVG art,
// bitmaps, nested instances), masks, hit area, frames, labels, actions and
// keyframes. What lies outside the document (other symbols, bitmap symbols,
// the library folder's files) comes from its Source; every problem goes there
// too, with the origin of the document, and the reading goes on.
class SymbolReader {
public:
    class Source {
    public:
        virtual ~Source() = default;
        // A new instance of a symbol, nested `depth` deep; throws SymbolError.
        virtual std::shared_ptr<DisplayObject> nested(const QString& symbol, int depth) = 0;
        virtual bool isBitmap(const QString& symbol) const = 0;
        virtual QImage bitmapData(const QString& symbol) = 0;
        virtual QByteArray readFile(const QString& relativePath) const = 0;
        virtual void fail(const QString& where, const QString& message) = 0;
        // Told before each child is made, with the characters of its text or
        // inline art; may throw to stop the building.
        virtual void spend(const QString& where, qint64 characters) {
            Q_UNUSED(where);
            Q_UNUSED(characters);
        }
    };

    explicit SymbolReader(Source& source);

    // Builds the clip symbol `json` (read from `origin`) into `into`.
    void build(const QJsonObject& json, const QString& origin, MovieClip& into, int depth);

private:
    std::shared_ptr<DisplayObject> makeChild(const QString& origin, const QJsonObject& child,
                                             int depth);
    void applyTimeline(const QJsonObject& json, const QString& origin, MovieClip& into);

    Source& _source;
};

}  // namespace platform::library
