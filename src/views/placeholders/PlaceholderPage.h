#pragma once

#include "platform/display/Sprite.h"

#include <QString>

// A page that later work replaces: the dark page with its class name, so that
// every road of the shell can be walked and seen before the page exists.
class PlaceholderPage : public platform::Sprite {
public:
    explicit PlaceholderPage(const QString& className, const QString& detail = QString());
    QString typeName() const override { return className_; }
    const QString& className() const { return className_; }

private:
    QString className_;
};
