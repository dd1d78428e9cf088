#include "platform/display/paint/CachedImage.h"

namespace platform {

namespace {
// One thread paints, so the list needs no lock.
CachedImage* g_newest = nullptr;
CachedImage* g_oldest = nullptr;
std::int64_t g_bytes = 0;
std::int64_t g_budget = CachedImage::kDefaultBudget;
}  // namespace

CachedImage::~CachedImage() {
    clear();
}

void CachedImage::set(QImage image) {
    clear();
    _image = std::move(image);
    if (_image.isNull()) return;
    g_bytes += _image.sizeInBytes();
    link();
    trim(this);
}

void CachedImage::clear() {
    if (_image.isNull()) return;
    g_bytes -= _image.sizeInBytes();
    _image = QImage();
    unlink();
}

void CachedImage::touch() {
    if (!_linked || g_newest == this) return;
    unlink();
    link();
}

void CachedImage::link() {
    _older = g_newest;
    _newer = nullptr;
    if (g_newest) g_newest->_newer = this;
    g_newest = this;
    if (!g_oldest) g_oldest = this;
    _linked = true;
}

void CachedImage::unlink() {
    if (!_linked) return;
    (_newer ? _newer->_older : g_newest) = _older;
    (_older ? _older->_newer : g_oldest) = _newer;
    _newer = _older = nullptr;
    _linked = false;
}

void CachedImage::trim(const CachedImage* keep) {
    // The copy just made stays even when it alone is beyond the budget: it is
    // drawn right after this.
    while (g_bytes > g_budget && g_oldest && g_oldest != keep) g_oldest->clear();
}

std::int64_t CachedImage::bytesHeld() {
    return g_bytes;
}

std::int64_t CachedImage::budget() {
    return g_budget;
}

void CachedImage::setBudget(std::int64_t bytes) {
    g_budget = bytes;
    trim(nullptr);
}

}  // namespace platform
