#include "platform/device/webview/FakeWebViewPort.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <algorithm>

namespace platform::device {

FakeWebView::FakeWebView(FakeWebViewPort& port) : _port(port) {
    _port._live.push_back(this);
    ++_port._created;
}

FakeWebView::~FakeWebView() {
    *_alive = false;
    auto& live = _port._live;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void FakeWebView::setViewPort(const QRectF& rect) {
    _viewPort = rect;
    _shown = true;
}

QString FakeWebView::location() const {
    return _index < 0 ? QString() : _history[_index];
}

void FakeWebView::loadURL(const QString& url) {
    _loads << url;
    followLink(url);
}

void FakeWebView::followLink(const QString& url) {
    if (!mayOpen(QUrl(url))) {
        logRefused(QUrl(url));
        return;
    }
    navigate(url, -1);
}

void FakeWebView::historyBack() {
    if (isHistoryBackEnabled()) navigate(_history[_index - 1], _index - 1);
}

void FakeWebView::historyForward() {
    if (isHistoryForwardEnabled()) navigate(_history[_index + 1], _index + 1);
}

void FakeWebView::reload() {
    ++_reloads;
    if (_index >= 0) navigate(_history[_index], _index);
}

void FakeWebView::fail(const QString& text) {
    if (onError) onError(text);
}

void FakeWebView::touch() {
    if (onActivity) onActivity();
}

void FakeWebView::navigate(const QString& url, int at) {
    const std::uint64_t generation = ++_generation;
    std::weak_ptr<bool> alive = _alive;
    Context::current().scheduler().defer([this, alive, url, at, generation] {
        if (alive.expired() || generation != _generation) return;
        if (onLocationChanging) onLocationChanging(url);
        // The owner may have loaded something else instead, or gone.
        if (alive.expired() || generation != _generation) return;
        if (at < 0) {
            _history.erase(_history.begin() + (_index + 1), _history.end());
            _history << url;
            _index = int(_history.size()) - 1;
        } else {
            _index = at;
        }
        if (onLocationChange) onLocationChange(url);
    });
}

std::unique_ptr<WebView> FakeWebViewPort::create() {
    return std::make_unique<FakeWebView>(*this);
}

}  // namespace platform::device
