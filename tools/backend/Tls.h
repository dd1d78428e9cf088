#pragma once

#include <QDateTime>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>
#include <QStringList>

#include <optional>

namespace backend {

// The test CA and the server certificate that it issued, kept in one folder:
// ca.pem / ca.key, server.pem / server.key. Made with the openssl command line
// when missing; found and reused when they are there, still valid, issued by
// that CA and for the wanted host names.
struct TlsMaterial {
    QString caPath;
    QSslCertificate ca;
    QSslCertificate server;
    QSslKey serverKey;

    QSslConfiguration serverConfiguration() const;
};

// hosts: DNS names and IP addresses the server certificate names.
std::optional<TlsMaterial> prepareTls(const QString& dir, const QStringList& hosts,
                                      const QDateTime& now, QString* error);

}  // namespace backend
