/*
 * Imitates a browser's navigation without fetching anything. Loads, links, history steps and
 * reloads all meet in navigate(), which defers the change by one turn and numbers it, so that only
 * the newest takes effect. history_ and index_ change nowhere else, and the port, which lists the
 * live views, must outlive them.
 */
#include "platform/device/FakeWebView.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <algorithm>

namespace platform::device {

FakeWebView::FakeWebView(FakeWebViewPort& port) : port_(port) {
    port_.live_.push_back(this);
    ++port_.created_;
}

FakeWebView::~FakeWebView() {
    *alive_ = false;
    auto& live = port_.live_;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void FakeWebView::setViewPort(const QRectF& rect) {
    viewPort_ = rect;
    shown_ = true;
}

QString FakeWebView::location() const {
    return index_ < 0 ? QString() : history_[index_];
}

void FakeWebView::loadURL(const QString& url) {
    // Noted before the check, so loads() also lists addresses that were refused.
    loads_ << url;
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
    // The index moves only when the navigation lands, so two calls in the same turn go back one
    // entry, not two.
    if (isHistoryBackEnabled()) navigate(history_[index_ - 1], index_ - 1);
}

void FakeWebView::historyForward() {
    if (isHistoryForwardEnabled()) navigate(history_[index_ + 1], index_ + 1);
}

void FakeWebView::reload() {
    ++reloads_;
    if (index_ >= 0) navigate(history_[index_], index_);
}

void FakeWebView::fail(const QString& text) {
    if (onError) onError(text);
}

void FakeWebView::navigate(const QString& url, int at) {
    // Each call outdates those before it, even one that has already announced its change.
    const std::uint64_t generation = ++generation_;
    std::weak_ptr<bool> alive = alive_;
    Context::current().scheduler().defer([this, alive, url, at, generation] {
        if (alive.expired() || generation != generation_) return;
        if (onLocationChanging) onLocationChanging(url);
        // The owner may have loaded something else instead, or gone.
        if (alive.expired() || generation != generation_) return;
        if (at < 0) {
            // A new page drops the forward entries: with a, b, c and the index on a, going to d
            // leaves a, d and index 1. With the index at -1 the list is empty and d becomes entry
            // 0.
            history_.erase(history_.begin() + (index_ + 1), history_.end());
            history_ << url;
            index_ = int(history_.size()) - 1;
        } else {
            index_ = at;
        }
        if (onLocationChange) onLocationChange(url);
    });
}

std::unique_ptr<WebView> FakeWebViewPort::create() {
    return std::make_unique<FakeWebView>(*this);
}

}  // namespace platform::device
