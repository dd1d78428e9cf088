#include "BackendProcess.h"

#include "SourceTree.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {
constexpr platform::Millis kStartBound{60000};
constexpr platform::Millis kControlBound{20000};

}  // namespace

BackendProcess::BackendProcess() = default;

BackendProcess::~BackendProcess() {
    stop();
}

QString BackendProcess::programPath() {
    return binaryDir() + u"/tools/backend/dorv-backend"_s;
}

QString BackendProcess::sampleDataDir() {
    return sourceDir() + u"/tools/backend/data"_s;
}

QString BackendProcess::moduleKey() {
    QFile f(sourceDir() + u"/tools/backend/module-key.pub"_s);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
}

bool BackendProcess::start(const QStringList& extraArgs, const QString& tlsDir) {
    stop();
    if (tlsDir.isEmpty()) {
        _tempTls = std::make_unique<QTemporaryDir>();
        _tlsDir = _tempTls->path() + u"/tls"_s;
    } else {
        _tlsDir = tlsDir;
    }
    _process = std::make_unique<QProcess>();
    _process->setProcessChannelMode(QProcess::SeparateChannels);
    QStringList args{u"--data"_s, sampleDataDir(), u"--tls-dir"_s, _tlsDir,
                     u"--exit-with-parent"_s};
    args << extraArgs;
    QObject::connect(_process.get(), &QProcess::readyReadStandardError,
                     [this] { _stderr += _process->readAllStandardError(); });
    _process->start(programPath(), args);
    auto& scheduler = platform::Context::current().scheduler();
    const bool gotLine = scheduler.waitFor(
        [this] { return _process->canReadLine() || _process->state() == QProcess::NotRunning; },
        kStartBound);
    if (!gotLine || !_process->canReadLine()) {
        _stderr += _process->readAllStandardError();
        return false;
    }
    _info = QJsonDocument::fromJson(_process->readLine()).object();
    return !_info.isEmpty() && httpsPort() > 0;
}

void BackendProcess::stop() {
    if (!_process) return;
    if (_process->state() != QProcess::NotRunning) {
        _process->terminate();
        if (!_process->waitForFinished(10000)) {
            _process->kill();
            _process->waitForFinished(10000);
        }
    }
    _process.reset();
}

bool BackendProcess::running() const {
    return _process && _process->state() == QProcess::Running;
}

QString BackendProcess::errorText() const {
    return QString::fromLocal8Bit(_stderr);
}

void BackendProcess::trustCa() const {
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.setCaCertificates(QSslCertificate::fromPath(caPath()));
    QSslConfiguration::setDefaultConfiguration(c);
}

QJsonDocument BackendProcess::control(const QByteArray& method, const QString& path,
                                      const QJsonDocument& body, int* status) {
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(u"http://127.0.0.1:%1%2"_s.arg(controlPort()).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
    const QByteArray payload = body.isNull() ? QByteArray() : body.toJson(QJsonDocument::Compact);
    QNetworkReply* reply = manager.sendCustomRequest(request, method, payload);
    platform::Context::current().scheduler().waitFor([reply] { return reply->isFinished(); },
                                                     kControlBound);
    if (status) *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QJsonDocument out = QJsonDocument::fromJson(reply->readAll());
    reply->deleteLater();
    return out;
}

QJsonArray BackendProcess::requests() {
    return control("GET", u"/requests"_s).array();
}

QJsonArray BackendProcess::requestsOf(const QString& endpoint) {
    QJsonArray out;
    for (const QJsonValue& v : requests())
        if (v.toObject().value("endpoint").toString() == endpoint) out.append(v);
    return out;
}

void BackendProcess::clearRequests() {
    control("DELETE", u"/requests"_s);
}

bool BackendProcess::armFault(const QJsonObject& fault) {
    int status = 0;
    control("POST", u"/faults"_s, QJsonDocument(fault), &status);
    return status == 201;
}

void BackendProcess::clearFaults() {
    control("DELETE", u"/faults"_s);
}

}  // namespace testsupport
