#pragma once

#include "platform/net/HttpLoader.h"

namespace data {

// The connectivity probe: one uncached GET of a well-known page (the setting
// "probeUrl"). A probe that hears nothing for PROBE_TIMEOUT fails, so a
// hung probe cannot hold the next one back for good.
class NetworkCheck : public platform::net::HttpLoader {
public:
    static constexpr platform::Millis PROBE_TIMEOUT{5000};
    void start();
};

}  // namespace data
