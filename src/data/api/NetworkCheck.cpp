/*
 * Builds a new request for each probe and hands it to the loader.
 */
#include "data/api/NetworkCheck.h"

#include "core/ConfigManager.h"

using namespace core;

namespace data {

void NetworkCheck::start() {
    platform::net::HttpRequest request;
    request.url = ConfigManager::probeUrl();
    // A cached page would pass for a working connection.
    request.noCache = true;
    request.idleTimeout = PROBE_TIMEOUT;
    load(request);
}

}  // namespace data
