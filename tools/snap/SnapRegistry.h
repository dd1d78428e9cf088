#pragma once

#include "platform/display/Stage.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace snap {

// Fills the stage with what a renderable shows.
using Renderable = std::function<void(platform::Stage& stage)>;

// A tap as a finger makes it, for renderables that play a game to a point.
inline void tap(platform::Stage& stage, QPointF p) {
    stage.pointerMove(p);
    stage.pointerDown(p);
    stage.pointerUp(p);
}

// Renderables by name. A file registers its own with a static Registration.
class SnapRegistry {
public:
    static SnapRegistry& instance();
    void add(const QString& name, const QString& description, Renderable fn);
    const Renderable* find(const QString& name) const;
    QStringList names() const;
    QString description(const QString& name) const;

    struct Registration {
        Registration(const QString& name, const QString& description, Renderable fn) {
            SnapRegistry::instance().add(name, description, std::move(fn));
        }
    };

private:
    struct Entry {
        QString description;
        Renderable fn;
    };
    std::map<QString, Entry> _entries;
};

}  // namespace snap
