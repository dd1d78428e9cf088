#pragma once

#include "platform/device/WebView.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace platform::device {

class FakeWebViewPort;

// A web view for tests: it fetches nothing. A load or a link goes to its
// address one turn of the event thread later (a deferred call), with the notice
// before and after the change, unless a newer load came first, as a browser
// drops a navigation that a new one overtakes. History, refusals and errors
// work as in the real view.
class FakeWebView : public WebView {
public:
    explicit FakeWebView(FakeWebViewPort& port);
    ~FakeWebView() override;

    void setViewPort(const QRectF& rect) override;
    QRectF viewPort() const override { return viewPort_; }
    void loadURL(const QString& url) override;
    void historyBack() override;
    void historyForward() override;
    void reload() override;
    bool isHistoryBackEnabled() const override { return index_ > 0; }
    bool isHistoryForwardEnabled() const override { return index_ + 1 < int(history_.size()); }
    QString location() const override;

    // A link in the page that goes to `url`.
    void followLink(const QString& url);
    // A load error of the page shown.
    void fail(const QString& text);

    // Every address given to loadURL, in order.
    const QStringList& loads() const { return loads_; }
    const QStringList& history() const { return history_; }
    int reloads() const { return reloads_; }
    bool shown() const { return shown_; }

private:
    // Goes to `url` on a later turn; `at` is the history entry it lands on
    // (negative: a new one).
    void navigate(const QString& url, int at);

    FakeWebViewPort& port_;
    QRectF viewPort_;
    bool shown_ = false;
    QStringList loads_;
    QStringList history_;
    int index_ = -1;
    int reloads_ = 0;
    std::uint64_t generation_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Makes fake views and keeps track of the live ones.
class FakeWebViewPort : public WebViewPort {
public:
    std::unique_ptr<WebView> create() override;

    const std::vector<FakeWebView*>& live() const { return live_; }
    // The newest live view, or null.
    FakeWebView* last() const { return live_.empty() ? nullptr : live_.back(); }
    int created() const { return created_; }

private:
    friend class FakeWebView;
    std::vector<FakeWebView*> live_;
    int created_ = 0;
};

}  // namespace platform::device
