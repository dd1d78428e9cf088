#include "data/api/NetworkCheck.h"

#include "core/ConfigManager.h"

void NetworkCheck::start() {
    platform::net::HttpRequest request;
    request.url = ConfigManager::probeUrl();
    request.noCache = true;
    request.idleTimeoutMs = PROBE_TIMEOUT_MS;
    load(request);
}
