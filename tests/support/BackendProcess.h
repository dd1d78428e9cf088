#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace testsupport {

// Runs tools/backend's dorv-backend on free loopback ports for one test: starts it,
// reads its first stdout line (ports, CA path, base addresses) and stops it again.
// The control calls block on the current Context's scheduler (real time), so the
// test needs a Context with a real clock (see IntegrationTest).
class BackendProcess {
public:
    BackendProcess();
    ~BackendProcess();
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    // tlsDir: where the CA and certificate live; empty: a fresh temporary folder.
    bool start(const QStringList& extraArgs = {}, const QString& tlsDir = {});
    void stop();
    bool running() const;
    // What went wrong when start() failed: the program's stderr so far.
    QString errorText() const;

    const QJsonObject& info() const { return _info; }
    int httpsPort() const { return _info.value("https").toInt(); }
    int httpPort() const { return _info.value("http").toInt(); }
    int controlPort() const { return _info.value("control").toInt(); }
    QString caPath() const { return _info.value("ca").toString(); }
    QString tlsDir() const { return _tlsDir; }
    QString serverBase() const { return _info.value("server").toString(); }  // no trailing slash
    QString staticBase() const { return _info.value("static").toString(); }  // ends in "/"
    QString mediaBase() const { return _info.value("media").toString(); }    // ends in "/"
    QString probeUrl() const { return _info.value("probe").toString(); }

    // Makes this server's CA the only CA of the process's default TLS configuration,
    // before the first connection (Qt keeps connections with the CA list they began with).
    void trustCa() const;

    // The control port. status receives the HTTP status (0 on a failed transfer).
    QJsonDocument control(const QByteArray& method, const QString& path,
                          const QJsonDocument& body = {}, int* status = nullptr);
    QJsonArray requests();
    // The recorded requests of one endpoint name ("MasterData", "Orders", ...).
    QJsonArray requestsOf(const QString& endpoint);
    void clearRequests();
    bool armFault(const QJsonObject& fault);
    void clearFaults();

    static QString programPath();
    static QString sampleDataDir();
    // The public key of the development key that signs the sample content modules.
    static QString moduleKey();

private:
    std::unique_ptr<QProcess> _process;
    std::unique_ptr<QTemporaryDir> _tempTls;
    QString _tlsDir;
    QJsonObject _info;
    QByteArray _stderr;
};

}  // namespace testsupport
