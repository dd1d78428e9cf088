#pragma once

#include "platform/display/window/NativeOverlay.h"
#include "platform/runtime/Scope.h"

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace platform {

class Stage;

// The desktop control channel: a Unix-domain socket through which tests and a
// person at a desktop drive the kiosk, one command per line and one JSON line
// answering each, in order. Commands live in a registry so that later layers
// add their own (addCommand).
class ControlChannel {
public:
    using Reply = std::function<void(QJsonObject)>;
    // args: the words after the name; rest: the whole text after the name.
    using Command = std::function<void(const QStringList& args, const QString& rest, Reply reply)>;

    // Registers press, move, release, tap, type, key, snap, tree, wait, help.
    explicit ControlChannel(std::shared_ptr<Stage> stage);
    ~ControlChannel();

    void addCommand(const QString& name, Command command);
    // Native windows over the stage: pointer commands where one lies reach it,
    // and snapshots show it.
    void setNativeOverlay(std::weak_ptr<NativeOverlay> overlay) { _overlay = std::move(overlay); }
    QStringList commandNames() const;

    // Opens the socket at path (a stale socket file there is replaced); only the
    // user running the kiosk may connect. False, with a debug line, on failure.
    bool listen(const QString& path);
    QString path() const;

    // Runs one command line; reply is called once (maybe later, as for wait).
    void execute(const QString& line, const Reply& reply);

    static QJsonObject ok(QJsonObject fields = {});
    static QJsonObject error(const QString& message);

private:
    struct Client;
    void registerBuiltIns();
    void accept();
    void pump(const std::shared_ptr<Client>& client);
    // One pointer step, to the native window there or else to the stage.
    void pointerStep(NativeOverlay::Pointer step, QPointF p);

    std::shared_ptr<Stage> _stage;
    std::weak_ptr<NativeOverlay> _overlay;
    QHash<QString, Command> _commands;
    std::unique_ptr<QLocalServer> _server;
    std::vector<std::shared_ptr<Client>> _clients;
    Scope _scope;
};

}  // namespace platform
