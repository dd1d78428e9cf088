/*
 * Prepares the key material for a TLS server in one folder, running the openssl command line for
 * whatever cannot be reused. prepareTls checks the host names, makes the folder and holds a lock
 * in it while it reads, judges and, if needed, replaces the files. The CA comes first, because a
 * new CA forces a new server certificate. The file helpers feed those decisions: unreadable
 * content turns into a null certificate or key, which counts as missing. serverConfiguration then
 * turns the loaded result into Qt's socket settings.
 */
#include "backend/Tls.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr auto kKeyPermissions = QFile::ReadOwner | QFile::WriteOwner;

// A file that cannot be opened reads as empty, so a first run on an empty folder ends in null
// certificates and keys rather than in an error.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(data) == data.size();
}

// Hex SHA-256 of the certificate. It is stored in server.issuer to tell which CA signed the server
// certificate, since every CA made here carries the same subject name.
QString fingerprint(const QSslCertificate& cert) {
    return QString::fromLatin1(cert.digest(QCryptographicHash::Sha256).toHex());
}

// Host names become part of an openssl config file: only plain names pass.
bool validHost(const QString& host) {
    // One to 253 characters, with a letter or digit at both ends: "a" and "my-host.local" pass,
    // "-a" and "a b" do not. IPv6 addresses hold colons and pass through setAddress instead.
    static const QRegularExpression name(u"^[A-Za-z0-9]([A-Za-z0-9.-]{0,251}[A-Za-z0-9])?$"_s);
    QHostAddress ip;
    return ip.setAddress(host) || name.match(host).hasMatch();
}

QString altNames(const QStringList& hosts) {
    QStringList parts;
    for (const QString& h : hosts) {
        QHostAddress ip;
        parts << (ip.setAddress(h) ? u"IP:"_s : u"DNS:"_s) + h;
    }
    return parts.join(',');
}

// Runs one openssl command and blocks until it ends, up to 10 s for the start and 60 s for the
// work. `error` must not be null here; prepareTls sees to that. On failure it names the
// subcommand, such as "req", and what openssl wrote to stderr.
bool runOpenssl(const QStringList& args, QString* error) {
    QProcess p;
    p.start(u"openssl"_s, args);
    if (!p.waitForStarted(10000)) {
        *error = u"cannot run openssl: "_s + p.errorString();
        return false;
    }
    // Closing stdin gives openssl an end of file if it asks for input, instead of a wait until the
    // timeout.
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = u"openssl "_s + args.value(0) + u" failed: "_s +
                 QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        return false;
    }
    return true;
}

// Asks for more than a day of validity left, so that a server does not start on a certificate
// about to run out: one that ends in 20 hours is replaced now.
bool usable(const QSslCertificate& cert, const QDateTime& now) {
    return !cert.isNull() && cert.effectiveDate() <= now && cert.expiryDate() > now.addDays(1);
}

// Sorted because the map groups the names by kind; `wanted` is sorted too, so the order of the
// hosts does not force a new certificate.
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
    // The server's own certificate has to come first, as it is the one that belongs to the private
    // key; its issuer follows.
    c.setLocalCertificateChain({server, ca});
    c.setPrivateKey(serverKey);
    c.setPeerVerifyMode(QSslSocket::VerifyNone);  // clients bring no certificate
    c.setProtocol(QSsl::TlsV1_2OrLater);
    return c;
}

std::optional<TlsMaterial> prepareTls(const QString& dirPath, const QStringList& hosts,
                                      const QDateTime& now, QString* error) {
    // Callers may pass no error string; from here on every step can write to `error` without a
    // check.
    QString ignored;
    if (!error) error = &ignored;
    if (hosts.isEmpty()) {
        *error = u"no host names for the server certificate"_s;
        return std::nullopt;
    }
    for (const QString& h : hosts) {
        if (!validHost(h)) {
            *error = u"not a host name: "_s + h;
            return std::nullopt;
        }
    }
    QDir dir(dirPath);
    if (!dir.mkpath(u"."_s)) {
        *error = u"cannot make the TLS folder "_s + dirPath;
        return std::nullopt;
    }
    // Done before any key exists: openssl creates the key files itself, and their own permissions
    // are set only after it returns.
    QFile::setPermissions(dir.absolutePath(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Several servers may start on one folder at once; one makes, the others find.
    QLockFile lock(dir.filePath(u".lock"_s));
    // The lock is held until the function returns, so reading and judging the files is covered as
    // well as making them. The folder must exist by now, since the lock file lies in it.
    lock.setStaleLockTime(120000);
    if (!lock.tryLock(120000)) {
        *error = u"TLS folder is locked: "_s + dirPath;
        return std::nullopt;
    }

    const QString caPem = dir.absoluteFilePath(u"ca.pem"_s);
    const QString caKey = dir.absoluteFilePath(u"ca.key"_s);
    const QString serverPem = dir.absoluteFilePath(u"server.pem"_s);
    const QString serverKey = dir.absoluteFilePath(u"server.key"_s);
    const QString issuedBy = dir.absoluteFilePath(u"server.issuer"_s);
    const QString config = dir.absoluteFilePath(u"openssl.cnf"_s);

    QStringList wanted;
    for (const QString& h : hosts) {
        QHostAddress ip;
        // Addresses are put in Qt's own spelling to match what namesOf reads back:
        // "0:0:0:0:0:0:0:1" is compared as "::1".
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
    // Written on each call, even when everything is reused, because the alternative names follow
    // the current hosts.
    if (!writeFile(config, cnf)) {
        *error = u"cannot write "_s + config;
        return std::nullopt;
    }
    // Shared by both key requests. -nodes leaves the key unencrypted, so neither openssl nor
    // QSslKey needs a passphrase.
    const QStringList ecKey = {u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s,
                               u"ec_paramgen_curve:prime256v1"_s, u"-nodes"_s};

    QSslCertificate ca(readFile(caPem), QSsl::Pem);
    QSslKey caPrivate(readFile(caKey), QSsl::Ec, QSsl::Pem);
    // Certificate and key are replaced as a pair: if either one is missing or unreadable, a new CA
    // is made.
    const bool madeCa = !usable(ca, now) || caPrivate.isNull();
    if (madeCa) {
        if (!runOpenssl(
                QStringList{u"req"_s, u"-x509"_s, u"-config"_s, config, u"-extensions"_s,
                            u"ca_ext"_s}
                    << ecKey
                    << QStringList{u"-keyout"_s, caKey, u"-out"_s, caPem, u"-days"_s, u"3650"_s},
                error))
            return std::nullopt;
        QFile::setPermissions(caKey, kKeyPermissions);
        ca = QSslCertificate(readFile(caPem), QSsl::Pem);
    }

    QSslCertificate server(readFile(serverPem), QSsl::Pem);
    QSslKey key(readFile(serverKey), QSsl::Ec, QSsl::Pem);
    // The stored fingerprint matters when an earlier run made a new CA and then failed to request
    // the server key. The next run finds a usable CA, but server.issuer still names the old one,
    // so the server certificate is issued again.
    const bool reuse = !madeCa && usable(server, now) && !key.isNull() &&
                       QString::fromLatin1(readFile(issuedBy)).trimmed() == fingerprint(ca) &&
                       namesOf(server) == wanted;
    if (!reuse) {
        const QString csr = dir.absoluteFilePath(u"server.csr"_s);
        const QString cn = hosts.first();
        if (!runOpenssl(QStringList{u"req"_s, u"-new"_s, u"-config"_s, config}
                            << ecKey
                            << QStringList{u"-keyout"_s, serverKey, u"-out"_s, csr, u"-subj"_s,
                                           u"/O=Korvels stand-in back-end/CN="_s + cn},
                        error))
            return std::nullopt;
        QFile::setPermissions(serverKey, kKeyPermissions);
        // The extensions are given at signing, from the server_ext section; the request itself
        // carries only the subject and the public key.
        if (!runOpenssl({u"x509"_s, u"-req"_s, u"-in"_s, csr, u"-CA"_s, caPem, u"-CAkey"_s, caKey,
                         u"-CAcreateserial"_s, u"-days"_s, u"825"_s, u"-extfile"_s, config,
                         u"-extensions"_s, u"server_ext"_s, u"-out"_s, serverPem},
                        error))
            return std::nullopt;
        QFile::remove(csr);
        // Recorded only after signing succeeded, so a failed signing leaves the former fingerprint
        // in place.
        writeFile(issuedBy, fingerprint(ca).toLatin1() + "\n");
        server = QSslCertificate(readFile(serverPem), QSsl::Pem);
        key = QSslKey(readFile(serverKey), QSsl::Ec, QSsl::Pem);
    }
    if (ca.isNull() || server.isNull() || key.isNull()) {
        *error = u"cannot read the certificates in "_s + dirPath;
        return std::nullopt;
    }
    return TlsMaterial{caPem, ca, server, key};
}

}  // namespace backend
