/*
 * Sends real requests through Qt's network stack and makes them look synchronous: send() waits on
 * the current Context's scheduler until the reply finishes, then copies the outcome into a plain
 * Reply that outlives the QNetworkReply.
 */
#pragma once

#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <QImage>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace testsupport {

using namespace std::chrono_literals;

// What a plain Qt client got back.
struct Reply {
    bool finished = false;
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QList<QNetworkReply::RawHeaderPair> headers;

    // Header names compare without regard to case and the first match wins; a missing header and
    // an empty one both give an empty array.
    QByteArray header(const QByteArray& name) const {
        for (const auto& h : headers)
            if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
        return {};
    }
    QJsonDocument json() const { return QJsonDocument::fromJson(body); }
    QImage image() const { return QImage::fromData(body); }
};

// A QNetworkAccessManager that waits for each reply on the Context's scheduler.
class Https {
public:
    using Headers = QList<std::pair<QByteArray, QByteArray>>;

    Reply send(const QByteArray& method, const QString& url, const Headers& headers = {},
               const QByteArray& body = {}, std::chrono::milliseconds transferTimeout = {}) {
        QNetworkRequest request{QUrl(url)};
        for (const auto& h : headers) request.setRawHeader(h.first, h.second);
        // Zero, the default, sets no transfer timeout on the request, leaving the 30-second wait
        // below as the limit.
        if (transferTimeout > 0ms) request.setTransferTimeout(int(transferTimeout.count()));
        QNetworkReply* reply = _manager.sendCustomRequest(request, method, body);
        Reply out;
        // On a time-out finished stays false and the fields below hold whatever has arrived;
        // without an HTTP response the status attribute is unset and reads as 0.
        out.finished = platform::Context::current().scheduler().waitFor(
            [reply] { return reply->isFinished(); }, 30000ms);
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        out.error = reply->error();
        out.body = reply->readAll();
        out.headers = reply->rawHeaderPairs();
        reply->deleteLater();
        return out;
    }
    Reply get(const QString& url, const Headers& headers = {}) { return send("GET", url, headers); }

private:
    QNetworkAccessManager _manager;
};

}  // namespace testsupport
