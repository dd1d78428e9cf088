#pragma once

#include "platform/display/Stage.h"
#include "platform/ports/PortSet.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace snap {

// Fills the stage with what a renderable shows.
using Renderable = std::function<void(platform::Stage& stage)>;

// The fakes of every port, which main installs on the run before a renderable
// fills the stage; a renderable answers the page's requests through them.
platform::FakePorts& ports();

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
