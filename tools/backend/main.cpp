#include "backend/Backend.h"
#include "backend/HubServer.h"
#include "backend/MediaPainter.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>

#include <cstdio>
#include <cstdlib>
#ifdef __linux__
#include <sys/prctl.h>
#include <unistd.h>
#include <csignal>

using namespace Qt::StringLiterals;
#endif

namespace {

// Keeps three cases apart: an option not given yields 0 (any free port), a valid number yields
// itself, and anything else yields none. So "8443" gives 8443, while "70000", "-1" and "abc" give
// none and main stops with code 2.
std::optional<quint16> portOption(const QCommandLineParser& p, const QString& name) {
    if (!p.isSet(name)) return quint16(0);
    bool ok = false;
    const uint v = p.value(name).toUInt(&ok);
    if (!ok || v > 65535) return std::nullopt;
    return quint16(v);
}

}  // namespace

int main(int argc, char** argv) {
    // Pictures are drawn with fonts; the server never shows a window.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt picks its platform plugin in this constructor, so the variable has to be set before it. A
    // value already in the environment wins.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"dorv-backend"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Stand-in for the chain's back-end on 127.0.0.1. Prints one JSON line with its ports and "
        "the CA certificate path, then serves until stopped."));
    parser.addHelpOption();
    const QCommandLineOption data(u"data"_s, u"Sample data folder."_s, u"dir"_s,
                                  QStringLiteral(DORV_BACKEND_DEFAULT_DATA));
    const QCommandLineOption tlsDir(
        u"tls-dir"_s, u"Folder of the test CA and server certificate (made when missing)."_s,
        u"dir"_s);
    const QCommandLineOption https(u"https-port"_s, u"HTTPS port (0: any free)."_s, u"port"_s);
    const QCommandLineOption http(u"http-port"_s, u"Plain HTTP port of the probe (0: any free)."_s,
                                  u"port"_s);
    const QCommandLineOption control(u"control-port"_s, u"Control port (0: any free)."_s,
                                     u"port"_s);
    const QCommandLineOption hosts(u"cert-hosts"_s,
                                   u"Comma-separated names the server certificate is for."_s,
                                   u"names"_s, u"localhost,127.0.0.1"_s);
    const QCommandLineOption verbose(u"verbose"_s, u"One line per request on stderr."_s);
    const QCommandLineOption parent(u"exit-with-parent"_s,
                                    u"Stop when the process that started this one ends."_s);
    const QCommandLineOption picture(
        u"draw"_s, u"Draw the media picture NAME at --width into FILE (PNG or JPEG) and exit."_s,
        u"name=file"_s);
    const QCommandLineOption width(u"width"_s, u"Width for --draw."_s, u"px"_s, u"618"_s);
    parser.addOptions({data, tlsDir, https, http, control, hosts, verbose, parent, picture, width});
    // Ends the program by itself on --help or an unknown option; the code below sees only options
    // that parsed.
    parser.process(app);

    if (parser.isSet(picture)) {
        platform::Context context(
            std::make_unique<platform::Scheduler>(platform::Scheduler::Clock::Real));
        backend::Store store;
        QString error;
        if (!store.load(parser.value(data), context.scheduler().wallNow(), &error)) {
            std::fprintf(stderr, "dorv-backend: %s\n", qPrintable(error));
            return 1;
        }
        // "nigiri-sake=out.png" splits into the picture's name and the file. A second "=" makes
        // three parts and is refused below, so the file path cannot contain one.
        const QStringList parts = parser.value(picture).split('=');
        // Pictures of the catalogue go first; an intro picture is looked up only when the name is
        // not found among them.
        auto spec = store.picture(parts.value(0));
        if (!spec) spec = store.introPicture(parts.value(0));
        // Text that is no number becomes 0, which the check for a width below 1 turns down.
        const int w = parser.value(width).toInt();
        if (!spec || parts.size() != 2 || w < 1 || w > backend::MediaPainter::kMaxWidth) {
            std::fprintf(stderr, "dorv-backend: no such picture or bad width\n");
            return 2;
        }
        return backend::MediaPainter::draw(*spec, w).save(parts[1]) ? 0 : 1;
    }

#ifdef __linux__
    if (parser.isSet(parent)) {
        // The signal is requested before the parent is looked up. A parent that ended before the
        // request would send no signal, and the check that follows catches that case; in the
        // reverse order, a parent ending between the two steps would go unnoticed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() == 1) return 1;  // the parent is already gone
    }
#endif
    if (!parser.isSet(tlsDir)) {
        std::fprintf(stderr, "dorv-backend: --tls-dir is required\n");
        return 2;
    }
    backend::BackendOptions options;
    options.dataDir = parser.value(data);
    options.tlsDir = QDir(parser.value(tlsDir)).absolutePath();
    options.certHosts = parser.value(hosts).split(',', Qt::SkipEmptyParts);
    options.echoRequests = parser.isSet(verbose);
    const auto httpsPort = portOption(parser, https.names().first());
    const auto httpPort = portOption(parser, http.names().first());
    const auto controlPort = portOption(parser, control.names().first());
    if (!httpsPort || !httpPort || !controlPort) {
        std::fprintf(stderr, "dorv-backend: a port must be a number 0..65535\n");
        return 2;
    }
    options.httpsPort = *httpsPort;
    options.httpPort = *httpPort;
    options.controlPort = *controlPort;

    // Declared before the server and the hub, so it is destroyed after both of them.
    platform::Context context(
        std::make_unique<platform::Scheduler>(platform::Scheduler::Clock::Real),
        std::uint32_t(QCoreApplication::applicationPid()));
    context.setLogToStderr(true);
    backend::Backend server;
    QString error;
    if (!server.start(options, &error)) {
        std::fprintf(stderr, "dorv-backend: %s\n", qPrintable(error));
        return 1;
    }
    // Holds on to the started server, and is attached before the JSON line goes out, so a client
    // that waits for the line finds the hub in place.
    backend::HubServer hub(server);
    hub.attach();
    const QByteArray line = QJsonDocument(server.info()).toJson(QJsonDocument::Compact);
    std::fprintf(stdout, "%s\n", line.constData());
    // Stdout into a pipe is buffered in blocks; without the flush the waiting process might not
    // see the line while the server runs.
    std::fflush(stdout);
    return app.exec();
}
