#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Context.h"

#include <functional>

namespace data {

class ApiPlate;
class NfcTagReader;

// The road of a plate tag: the cover goes up, the back-end names the plate's
// product, the cover comes down once and "event-show-product" tells the shell
// which product to show (no id: not identified). Failed lookups end in the
// client's plate alert and nothing else.
class RFIDManager : public platform::EventDispatcher, public platform::Single<RFIDManager> {
public:
    static constexpr const char* kSingletonError = "Singleton - use RFIDManager.instance";

    // Takes the reader and, on a device that reads tags, starts reading.
    RFIDManager();
    ~RFIDManager() override;

    // The shell's cover switch: true lays the full-screen loading cover over
    // everything, false removes it. Handed over again at every start-up's end.
    void init(std::function<void(bool)> toggleLoadingbar);

private:
    void onTag();
    void endLookup();
    void cover(bool on);

    NfcTagReader& _nfcReader;
    ApiPlate& _api;
    std::function<void(bool)> _toggleLoadingbar;
    bool _lookupRunning = false;
    platform::Scope _scope;
};

}  // namespace data
