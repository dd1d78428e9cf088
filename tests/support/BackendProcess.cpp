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

namespace testsupport {

namespace {
constexpr double kStartBoundMs = 60000;
constexpr double kControlBoundMs = 20000;

}  // namespace

BackendProcess::BackendProcess() = default;

BackendProcess::~BackendProcess() {
    stop();
}

QString BackendProcess::programPath() {
    return binaryDir() + QStringLiteral("/tools/backend/dorv-backend");
}

QString BackendProcess::sampleDataDir() {
    return sourceDir() + QStringLiteral("/tools/backend/data");
}

QString BackendProcess::moduleKey() {
    QFile f(sourceDir() + QStringLiteral("/tools/backend/module-key.pub"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
}

bool BackendProcess::start(const QStringList& extraArgs, const QString& tlsDir) {
    stop();
    if (tlsDir.isEmpty()) {
        tempTls_ = std::make_unique<QTemporaryDir>();
        tlsDir_ = tempTls_->path() + QStringLiteral("/tls");
    } else {
        tlsDir_ = tlsDir;
    }
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    QStringList args{QStringLiteral("--data"), sampleDataDir(), QStringLiteral("--tls-dir"),
                     tlsDir_, QStringLiteral("--exit-with-parent")};
    args << extraArgs;
    QObject::connect(process_.get(), &QProcess::readyReadStandardError,
                     [this] { stderr_ += process_->readAllStandardError(); });
    process_->start(programPath(), args);
    auto& scheduler = platform::Context::current().scheduler();
    const bool gotLine = scheduler.waitFor(
        [this] { return process_->canReadLine() || process_->state() == QProcess::NotRunning; },
        kStartBoundMs);
    if (!gotLine || !process_->canReadLine()) {
        stderr_ += process_->readAllStandardError();
        return false;
    }
    info_ = QJsonDocument::fromJson(process_->readLine()).object();
    return !info_.isEmpty() && httpsPort() > 0;
}

void BackendProcess::stop() {
    if (!process_) return;
    if (process_->state() != QProcess::NotRunning) {
        process_->terminate();
        if (!process_->waitForFinished(10000)) {
            process_->kill();
            process_->waitForFinished(10000);
        }
    }
    process_.reset();
}

bool BackendProcess::running() const {
    return process_ && process_->state() == QProcess::Running;
}

QString BackendProcess::errorText() const {
    return QString::fromLocal8Bit(stderr_);
}

void BackendProcess::trustCa() const {
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.setCaCertificates(QSslCertificate::fromPath(caPath()));
    QSslConfiguration::setDefaultConfiguration(c);
}

QJsonDocument BackendProcess::control(const QByteArray& method, const QString& path,
                                      const QJsonDocument& body, int* status) {
    QNetworkAccessManager manager;
    QNetworkRequest request(
        QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(controlPort()).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QByteArray payload = body.isNull() ? QByteArray() : body.toJson(QJsonDocument::Compact);
    QNetworkReply* reply = manager.sendCustomRequest(request, method, payload);
    platform::Context::current().scheduler().waitFor([reply] { return reply->isFinished(); },
                                                     kControlBoundMs);
    if (status) *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QJsonDocument out = QJsonDocument::fromJson(reply->readAll());
    reply->deleteLater();
    return out;
}

QJsonArray BackendProcess::requests() {
    return control("GET", QStringLiteral("/requests")).array();
}

QJsonArray BackendProcess::requestsOf(const QString& endpoint) {
    QJsonArray out;
    for (const QJsonValue& v : requests())
        if (v.toObject().value("endpoint").toString() == endpoint) out.append(v);
    return out;
}

void BackendProcess::clearRequests() {
    control("DELETE", QStringLiteral("/requests"));
}

bool BackendProcess::armFault(const QJsonObject& fault) {
    int status = 0;
    control("POST", QStringLiteral("/faults"), QJsonDocument(fault), &status);
    return status == 201;
}

void BackendProcess::clearFaults() {
    control("DELETE", QStringLiteral("/faults"));
}

}  // namespace testsupport
