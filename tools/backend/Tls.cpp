#include "backend/Tls.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>

namespace backend {

namespace {

constexpr auto kKeyPermissions = QFile::ReadOwner | QFile::WriteOwner;

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(data) == data.size();
}

QString fingerprint(const QSslCertificate& cert) {
    return QString::fromLatin1(cert.digest(QCryptographicHash::Sha256).toHex());
}

// Host names become part of an openssl config file: only plain names pass.
bool validHost(const QString& host) {
    static const QRegularExpression name(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]{0,251}[A-Za-z0-9])?$"));
    QHostAddress ip;
    return ip.setAddress(host) || name.match(host).hasMatch();
}

QString altNames(const QStringList& hosts) {
    QStringList parts;
    for (const QString& h : hosts) {
        QHostAddress ip;
        parts << (ip.setAddress(h) ? QStringLiteral("IP:") : QStringLiteral("DNS:")) + h;
    }
    return parts.join(',');
}

bool runOpenssl(const QStringList& args, QString* error) {
    QProcess p;
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForStarted(10000)) {
        *error = QStringLiteral("cannot run openssl: ") + p.errorString();
        return false;
    }
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QStringLiteral("openssl ") + args.value(0) + QStringLiteral(" failed: ") +
                 QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        return false;
    }
    return true;
}

bool usable(const QSslCertificate& cert, const QDateTime& now) {
    return !cert.isNull() && cert.effectiveDate() <= now && cert.expiryDate() > now.addDays(1);
}

QStringList namesOf(const QSslCertificate& cert) {
    QStringList names;
    const auto alt = cert.subjectAlternativeNames();
    for (auto it = alt.cbegin(); it != alt.cend(); ++it) names << it.value();
    names.sort();
    return names;
}

}  // namespace

QSslConfiguration TlsMaterial::serverConfiguration() const {
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.setLocalCertificateChain({server, ca});
    c.setPrivateKey(serverKey);
    c.setPeerVerifyMode(QSslSocket::VerifyNone);  // clients bring no certificate
    c.setProtocol(QSsl::TlsV1_2OrLater);
    return c;
}

std::optional<TlsMaterial> prepareTls(const QString& dirPath, const QStringList& hosts,
                                      const QDateTime& now, QString* error) {
    QString ignored;
    if (!error) error = &ignored;
    if (hosts.isEmpty()) {
        *error = QStringLiteral("no host names for the server certificate");
        return std::nullopt;
    }
    for (const QString& h : hosts) {
        if (!validHost(h)) {
            *error = QStringLiteral("not a host name: ") + h;
            return std::nullopt;
        }
    }
    QDir dir(dirPath);
    if (!dir.mkpath(QStringLiteral("."))) {
        *error = QStringLiteral("cannot make the TLS folder ") + dirPath;
        return std::nullopt;
    }
    QFile::setPermissions(dir.absolutePath(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Several servers may start on one folder at once; one makes, the others find.
    QLockFile lock(dir.filePath(QStringLiteral(".lock")));
    lock.setStaleLockTime(120000);
    if (!lock.tryLock(120000)) {
        *error = QStringLiteral("TLS folder is locked: ") + dirPath;
        return std::nullopt;
    }

    const QString caPem = dir.absoluteFilePath(QStringLiteral("ca.pem"));
    const QString caKey = dir.absoluteFilePath(QStringLiteral("ca.key"));
    const QString serverPem = dir.absoluteFilePath(QStringLiteral("server.pem"));
    const QString serverKey = dir.absoluteFilePath(QStringLiteral("server.key"));
    const QString issuedBy = dir.absoluteFilePath(QStringLiteral("server.issuer"));
    const QString config = dir.absoluteFilePath(QStringLiteral("openssl.cnf"));

    QStringList wanted;
    for (const QString& h : hosts) {
        QHostAddress ip;
        wanted << (ip.setAddress(h) ? ip.toString() : h);
    }
    wanted.sort();

    const QByteArray cnf =
        "[req]\n"
        "distinguished_name = dn\n"
        "prompt = no\n"
        "[dn]\n"
        "O = Korvels stand-in back-end\n"
        "CN = Korvels stand-in test CA\n"
        "[ca_ext]\n"
        "basicConstraints = critical,CA:TRUE\n"
        "keyUsage = critical,keyCertSign,cRLSign\n"
        "subjectKeyIdentifier = hash\n"
        "[server_ext]\n"
        "basicConstraints = critical,CA:FALSE\n"
        "keyUsage = critical,digitalSignature,keyEncipherment\n"
        "extendedKeyUsage = serverAuth\n"
        "subjectKeyIdentifier = hash\n"
        "authorityKeyIdentifier = keyid\n"
        "subjectAltName = " +
        altNames(hosts).toUtf8() + "\n";
    if (!writeFile(config, cnf)) {
        *error = QStringLiteral("cannot write ") + config;
        return std::nullopt;
    }
    const QStringList ecKey = {
        QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
        QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};

    QSslCertificate ca(readFile(caPem), QSsl::Pem);
    QSslKey caPrivate(readFile(caKey), QSsl::Ec, QSsl::Pem);
    const bool madeCa = !usable(ca, now) || caPrivate.isNull();
    if (madeCa) {
        if (!runOpenssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509"),
                                    QStringLiteral("-config"), config,
                                    QStringLiteral("-extensions"), QStringLiteral("ca_ext")}
                            << ecKey
                            << QStringList{QStringLiteral("-keyout"), caKey, QStringLiteral("-out"),
                                           caPem, QStringLiteral("-days"), QStringLiteral("3650")},
                        error))
            return std::nullopt;
        QFile::setPermissions(caKey, kKeyPermissions);
        ca = QSslCertificate(readFile(caPem), QSsl::Pem);
    }

    QSslCertificate server(readFile(serverPem), QSsl::Pem);
    QSslKey key(readFile(serverKey), QSsl::Ec, QSsl::Pem);
    const bool reuse = !madeCa && usable(server, now) && !key.isNull() &&
                       QString::fromLatin1(readFile(issuedBy)).trimmed() == fingerprint(ca) &&
                       namesOf(server) == wanted;
    if (!reuse) {
        const QString csr = dir.absoluteFilePath(QStringLiteral("server.csr"));
        const QString cn = hosts.first();
        if (!runOpenssl(QStringList{QStringLiteral("req"), QStringLiteral("-new"),
                                    QStringLiteral("-config"), config}
                            << ecKey
                            << QStringList{QStringLiteral("-keyout"), serverKey,
                                           QStringLiteral("-out"), csr, QStringLiteral("-subj"),
                                           QStringLiteral("/O=Korvels stand-in back-end/CN=") + cn},
                        error))
            return std::nullopt;
        QFile::setPermissions(serverKey, kKeyPermissions);
        if (!runOpenssl(
                {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), csr,
                 QStringLiteral("-CA"), caPem, QStringLiteral("-CAkey"), caKey,
                 QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("825"),
                 QStringLiteral("-extfile"), config, QStringLiteral("-extensions"),
                 QStringLiteral("server_ext"), QStringLiteral("-out"), serverPem},
                error))
            return std::nullopt;
        QFile::remove(csr);
        writeFile(issuedBy, fingerprint(ca).toLatin1() + "\n");
        server = QSslCertificate(readFile(serverPem), QSsl::Pem);
        key = QSslKey(readFile(serverKey), QSsl::Ec, QSsl::Pem);
    }
    if (ca.isNull() || server.isNull() || key.isNull()) {
        *error = QStringLiteral("cannot read the certificates in ") + dirPath;
        return std::nullopt;
    }
    return TlsMaterial{caPem, ca, server, key};
}

}  // namespace backend
