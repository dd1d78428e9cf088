/*
 * Turns each tag notice into a plate lookup under the loading cover and passes the result on as
 * SHOW_PRODUCT. onTag() raises the cover and sets _lookupRunning; the lookup's listeners and a
 * refused fetch all meet in endLookup(), where that flag lets only the first of them lower the
 * cover.
 */
#include "data/RFIDManager.h"

#include "core/Log.h"
#include "core/event/AppEvent.h"
#include "data/api/ApiPlate.h"
#include "data/models/vo/Product.h"
#include "data/nfcReader/NfcTagReader.h"
#include "data/nfcReader/TagReaderEvent.h"
#include "platform/runtime/Log.h"

using namespace Qt::StringLiterals;
using namespace core;

namespace data {

RFIDManager::RFIDManager() : _nfcReader(NfcTagReader::getInstance()), _api(ApiPlate::instance()) {
    using platform::Event;
    // However the lookup ends, the cover comes down once; the announcement
    // reaches this listener before the exchange's own end does.
    _api.addEventListener(_scope, AppEvent::LOADING_COMPLETE, [this](Event&) {
        // The cover comes down before SHOW_PRODUCT goes out, so its listeners already run
        // uncovered.
        endLookup();
        auto product = _api.product();
        AppEvent e = product ? AppEvent(AppEvent::SHOW_PRODUCT, product->id())
                             : AppEvent(AppEvent::SHOW_PRODUCT);
        dispatchEvent(e);
    });
    _api.addEventListener(_scope, ApiPlate::COMPLETE, [this](Event&) { endLookup(); });
    _api.addEventListener(_scope, ApiPlate::IO_ERROR, [this](Event&) { endLookup(); });

    if (!_nfcReader.isSupported()) return;
    _nfcReader.addEventListener(_scope, TagReaderEvent::TAG_RECEIVED, [this](Event&) { onTag(); });
    _nfcReader.initNfcReader(QString());
}

RFIDManager::~RFIDManager() = default;

void RFIDManager::init(std::function<void(bool)> toggleLoadingbar) {
    _toggleLoadingbar = std::move(toggleLoadingbar);
}

void RFIDManager::onTag() {
    cover(true);
    const QString tagId = _nfcReader.getTagInfo();
    Log::log(u"plateId: "_s + platform::printable(tagId));
    // Set before fetch(), since endLookup() does nothing without it and a refused fetch would
    // leave the cover up.
    _lookupRunning = true;
    if (!_api.fetch(tagId)) endLookup();
}

void RFIDManager::endLookup() {
    if (!_lookupRunning) return;
    _lookupRunning = false;
    cover(false);
}

void RFIDManager::cover(bool on) {
    // Until init() hands over a switch the function is empty, and calling an empty std::function
    // throws.
    if (_toggleLoadingbar) _toggleLoadingbar(on);
}

}  // namespace data
