/*
 * Drives a stage from outside over a local socket: a client sends one command per line and gets
 * each reply as one line of JSON. accept() gives a connection its Client, whose read handler cuts
 * the incoming bytes into lines and calls pump(). pump() takes a line only while that client has
 * no command running, execute() looks its name up in _commands, and the reply frees the client for
 * its next line, so replies keep the order of the commands. Clients do not wait for one another.
 */
#include "platform/display/window/ControlChannel.h"

#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scheduler.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>

#include <deque>
#include <optional>

using namespace Qt::StringLiterals;

namespace platform {

// Longer lines are not commands: they are dropped up to their end and answered
// with one error.
constexpr qsizetype kMaxLine = 1 << 20;
// A wait longer than this is a mistake that would hold its client for good.
constexpr Millis kMaxWait = std::chrono::hours(24);

// One connection with its unread input and queued lines. _clients owns it; the socket's handlers
// and pending replies hold weak pointers and do nothing once it is gone.
struct ControlChannel::Client {
    std::unique_ptr<QLocalSocket> socket;
    QByteArray buffer;
    // None: a line that was too long.
    std::deque<std::optional<QString>> lines;
    // Within a line that has passed the limit, until its end.
    bool dropping = false;
    // Set from the moment a line is taken until its reply, so a client has at most one command
    // running.
    bool busy = false;
};

namespace {
// Two numbers, or an error reply.
bool point(const QStringList& args, QPointF& out) {
    if (args.size() != 2) return false;
    bool okX = false, okY = false;
    double x = args[0].toDouble(&okX), y = args[1].toDouble(&okY);
    if (!okX || !okY || !std::isfinite(x) || !std::isfinite(y)) return false;
    out = QPointF(x, y);
    return true;
}
}  // namespace

ControlChannel::ControlChannel(std::shared_ptr<Stage> stage) : _stage(std::move(stage)) {
    registerBuiltIns();
}

// The sockets' signals are cut before the clients go, because closing a socket can emit
// disconnected, whose handler would use this half-destroyed object.
ControlChannel::~ControlChannel() {
    _scope.clear();
    for (auto& c : _clients) c->socket->disconnect();
    _clients.clear();
    if (_server) _server->close();
}

QJsonObject ControlChannel::ok(QJsonObject fields) {
    fields[u"ok"_s] = true;
    return fields;
}

QJsonObject ControlChannel::error(const QString& message) {
    return QJsonObject{{u"ok"_s, false}, {u"error"_s, message}};
}

// Names are stored in lower case to match the lookup in execute(); adding a name again replaces
// its command.
void ControlChannel::addCommand(const QString& name, Command command) {
    _commands[name.toLower()] = std::move(command);
}

QStringList ControlChannel::commandNames() const {
    QStringList names = _commands.keys();
    names.sort();
    return names;
}

void ControlChannel::registerBuiltIns() {
    using Step = NativeOverlay::Pointer;
    // Builds the handler for one pointer step; the name is used only in its error text.
    auto pointer = [this](Step step, const QString& name) {
        return [this, step, name](const QStringList& args, const QString&, Reply reply) {
            QPointF p;
            if (!point(args, p)) return reply(error(name + u" needs X Y"_s));
            pointerStep(step, p);
            reply(ok());
        };
    };
    addCommand(u"press"_s, pointer(Step::Down, u"press"_s));
    addCommand(u"move"_s, pointer(Step::Move, u"move"_s));
    addCommand(u"release"_s, pointer(Step::Up, u"release"_s));
    addCommand(u"tap"_s, [this](const QStringList& args, const QString&, Reply reply) {
        QPointF p;
        if (!point(args, p)) return reply(error(u"tap needs X Y"_s));
        // The pointer is moved there first, so the press comes at a place it has already reached.
        pointerStep(Step::Move, p);
        pointerStep(Step::Down, p);
        pointerStep(Step::Up, p);
        reply(ok());
    });
    // Uses `rest`, not `args`, so that runs of spaces within the text survive.
    addCommand(u"type"_s, [this](const QStringList&, const QString& rest, Reply reply) {
        _stage->typeText(rest);
        reply(ok());
    });
    addCommand(u"key"_s, [this](const QStringList& args, const QString&, Reply reply) {
        if (args.size() != 1) return reply(error(u"key needs NAME"_s));
        unsigned code = Keyboard::codeForName(args[0]);
        if (code == 0) return reply(error(u"unknown key "_s + args[0]));
        unsigned charCode = 0;
        // These keys send their own key code as the character, backspace being spelled out as 8. A
        // one-character name sends that character as written, "a" as 97, and other names send 0.
        if (code == Keyboard::ENTER || code == Keyboard::TAB || code == Keyboard::SPACE ||
            code == Keyboard::BACKSPACE || code == Keyboard::ESCAPE)
            charCode = code == Keyboard::BACKSPACE ? 8 : code;
        else if (args[0].size() == 1)
            charCode = args[0].at(0).unicode();
        _stage->keyDown(charCode, code);
        _stage->keyUp(charCode, code);
        reply(ok());
    });
    addCommand(u"snap"_s, [this](const QStringList& args, const QString& rest, Reply reply) {
        // The file name is all that follows the command, so it may contain spaces. The picture is
        // always PNG, whatever the extension.
        QString file = rest.trimmed();
        if (file.isEmpty()) return reply(error(u"snap needs FILE"_s));
        QImage img = Renderer::renderStage(*_stage);
        if (auto overlay = _overlay.lock()) overlay->paintOver(img);
        if (!img.save(file, "PNG")) return reply(error(u"cannot write "_s + file));
        reply(ok({{u"file"_s, file}, {u"width"_s, img.width()}, {u"height"_s, img.height()}}));
    });
    addCommand(u"tree"_s, [this](const QStringList&, const QString&, Reply reply) {
        reply(ok({{u"tree"_s, _stage->dumpTree()}}));
    });
    addCommand(u"wait"_s, [](const QStringList& args, const QString&, Reply reply) {
        bool okMs = false;
        double ms = args.size() == 1 ? args[0].toDouble(&okMs) : 0;
        // Without exactly one argument okMs stays false, so that case ends here too. Infinity is
        // refused before it becomes a duration.
        if (!okMs || ms < 0 || !std::isfinite(ms)) return reply(error(u"wait needs MS"_s));
        if (Millis(ms) > kMaxWait) return reply(error(u"wait takes a day at most"_s));
        auto& scheduler = Context::current().scheduler();
        // The reply is kept until the timer fires, and the client stays busy until then: its later
        // lines wait, while other clients go on. Exactly 86400000 ms is still accepted.
        scheduler.callLater(Millis(ms), [reply, &scheduler] {
            reply(ok({{u"now"_s, scheduler.now()}}));
        });
    });
    addCommand(u"help"_s, [this](const QStringList&, const QString&, Reply reply) {
        reply(ok({{u"commands"_s, QJsonArray::fromStringList(commandNames())}}));
    });
}

void ControlChannel::pointerStep(NativeOverlay::Pointer step, QPointF p) {
    // The overlay is asked first, and a step it takes never reaches the stage. With no overlay
    // alive, every step goes to the stage.
    if (auto overlay = _overlay.lock(); overlay && overlay->pointer(step, p)) return;
    switch (step) {
        case NativeOverlay::Pointer::Down:
            _stage->pointerDown(p);
            break;
        case NativeOverlay::Pointer::Move:
            _stage->pointerMove(p);
            break;
        case NativeOverlay::Pointer::Up:
            _stage->pointerUp(p);
            break;
    }
}

void ControlChannel::execute(const QString& line, const Reply& reply) {
    QString trimmed = line.trimmed();
    if (trimmed.isEmpty()) return reply(error(u"empty command"_s));
    // Only the first space ends the name: "TYPE a  b" runs "type" with the rest "a  b", both
    // spaces kept, and the arguments "a" and "b".
    int space = int(trimmed.indexOf(u' '));
    QString name = (space < 0 ? trimmed : trimmed.left(space)).toLower();
    QString rest = space < 0 ? QString() : trimmed.mid(space + 1);
    auto it = _commands.find(name);
    if (it == _commands.end()) return reply(error(u"unknown command "_s + name));
    QStringList args = rest.split(u' ', Qt::SkipEmptyParts);
    // A command may answer once only; later answers are dropped.
    auto answered = std::make_shared<bool>(false);
    it.value()(args, rest, [reply, answered](QJsonObject r) {
        if (*answered) return;
        *answered = true;
        reply(std::move(r));
    });
}

bool ControlChannel::listen(const QString& path) {
    _server = std::make_unique<QLocalServer>();
    // Limits connections to the user running this process; it has to be set before listen() to
    // take effect.
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    // On Unix a socket file left by a process that crashed would make listen() fail, so it is
    // removed first.
    QLocalServer::removeServer(path);
    if (!_server->listen(path)) {
        debugLine(u"control channel: cannot listen at %1: %2"_s.arg(path, _server->errorString()));
        // Without a server, path() returns an empty string.
        _server.reset();
        return false;
    }
    QObject::connect(_server.get(), &QLocalServer::newConnection, [this] { accept(); });
    debugLine(u"control channel: listening at "_s + path);
    return true;
}

QString ControlChannel::path() const {
    return _server ? _server->fullServerName() : QString();
}

void ControlChannel::accept() {
    // One signal may stand for several waiting connections, so all are taken.
    while (QLocalSocket* raw = _server->nextPendingConnection()) {
        // The server is the parent of the sockets it hands out and would delete them too; from
        // here the Client alone owns this one.
        raw->setParent(nullptr);
        auto client = std::make_shared<Client>();
        client->socket.reset(raw);
        _clients.push_back(client);
        // A shared pointer in the handlers would make a cycle, since the client owns the socket
        // that holds them, and neither would ever be freed.
        std::weak_ptr<Client> weak = client;
        QObject::connect(raw, &QLocalSocket::readyRead, [this, weak] {
            auto c = weak.lock();
            if (!c) return;
            c->buffer += c->socket->readAll();
            qsizetype nl;
            // One read may bring several lines or part of one: from "tap 10 20\nmo" the first 9
            // bytes are queued and "mo" waits for more.
            while ((nl = c->buffer.indexOf('\n')) >= 0) {
                if (c->dropping || nl > kMaxLine)
                    c->lines.push_back(std::nullopt);
                else
                    c->lines.push_back(QString::fromUtf8(c->buffer.left(nl)));
                // The newline ends the over-long line, so the next one is judged afresh.
                c->dropping = false;
                c->buffer.remove(0, nl + 1);
            }
            // An over-long line is not buffered: it is dropped up to its end.
            if (c->buffer.size() > kMaxLine) {
                c->dropping = true;
                // What was read can go, as the flag alone makes this line an error when its
                // newline comes.
                c->buffer.clear();
            }
            pump(c);
        });
        QObject::connect(raw, &QLocalSocket::disconnected, [this, weak] {
            auto c = weak.lock();
            if (!c) return;
            // Commands not yet started are forgotten; one already running may still finish.
            c->lines.clear();
            // Deleted on a later turn: this slot runs inside the socket.
            Context::current().scheduler().defer(_scope, [this, c] { std::erase(_clients, c); });
        });
    }
}

void ControlChannel::pump(const std::shared_ptr<Client>& client) {
    // A command that replies at once has cleared `busy` by the time execute() returns, and the
    // loop goes straight on. One that replies later ends the loop, and the pump deferred by its
    // reply resumes the queue.
    while (!client->busy && !client->lines.empty()) {
        std::optional<QString> line = client->lines.front();
        client->lines.pop_front();
        // Blank lines are skipped and get no reply.
        if (line && line->trimmed().isEmpty()) continue;
        // Set before the command runs, since the reply may come during the call.
        client->busy = true;
        std::weak_ptr<Client> weak = client;
        Reply answer = _scope.guard([this, weak](QJsonObject reply) {
            auto c = weak.lock();
            if (!c) return;
            QByteArray out = QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n';
            // The client may have left while its command ran; the reply is then not written.
            if (c->socket->state() == QLocalSocket::ConnectedState) {
                c->socket->write(out);
                c->socket->flush();
            }
            c->busy = false;
            // Later lines run on a later turn so a quick answer does not nest.
            Context::current().scheduler().defer(_scope, [this, weak] {
                if (auto c2 = weak.lock()) pump(c2);
            });
        });
        if (line)
            execute(*line, std::move(answer));
        else
            answer(error(u"line too long"_s));
    }
}

}  // namespace platform
