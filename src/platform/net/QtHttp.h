#pragma once

#include "platform/net/HttpExchange.h"

#include <QString>

#include <memory>

class QNetworkAccessManager;

namespace platform::net {

// Adds the certificates of a PEM bundle to the CAs that every TLS connection
// of the process trusts, beside the system's own, by setting the default
// QSslConfiguration (one connection manager reuses open connections whatever a
// later request's configuration says, so this is done once, at start). An
// empty path changes nothing; a path given before is not read again. Returns
// false, with a debug line, when the file holds no certificate.
bool installCaBundle(const QString& path);

// The HTTP port over QNetworkAccessManager. Certificates and host names are
// always verified; cookies are neither sent nor kept; redirects are not
// followed, so a client sees the status the server gave. Making it installs
// the CA bundle named by the Context setting "caBundle".
class QtHttpPort : public HttpPort {
public:
    QtHttpPort();
    ~QtHttpPort() override;

    using HttpPort::start;
    std::unique_ptr<HttpExchange> start(const HttpRequest& request, HttpHandlers handlers) override;

private:
    std::unique_ptr<QNetworkAccessManager> _manager;
};

}  // namespace platform::net
