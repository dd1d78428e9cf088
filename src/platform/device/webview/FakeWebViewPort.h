#pragma once

#include "platform/device/webview/WebViewPort.h"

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
    QRectF viewPort() const override { return _viewPort; }
    void loadURL(const QString& url) override;
    void historyBack() override;
    void historyForward() override;
    void reload() override;
    bool isHistoryBackEnabled() const override { return _index > 0; }
    bool isHistoryForwardEnabled() const override { return _index + 1 < int(_history.size()); }
    QString location() const override;
    void setAcceptLanguage(const QString& languages) override { _acceptLanguage = languages; }
    const QString& acceptLanguage() const { return _acceptLanguage; }

    // A link in the page that goes to `url`.
    void followLink(const QString& url);
    // A load error of the page shown.
    void fail(const QString& text);
    // A finger touching, moving or scrolling in the view.
    void touch();

    // Every address given to loadURL, in order.
    const QStringList& loads() const { return _loads; }
    const QStringList& history() const { return _history; }
    int reloads() const { return _reloads; }
    bool shown() const { return _shown; }

private:
    // Goes to `url` on a later turn; `at` is the history entry it lands on
    // (negative: a new one).
    void navigate(const QString& url, int at);

    FakeWebViewPort& _port;
    QRectF _viewPort;
    bool _shown = false;
    QStringList _loads;
    QStringList _history;
    int _index = -1;
    int _reloads = 0;
    QString _acceptLanguage;
    std::uint64_t _generation = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Makes fake views and keeps track of the live ones.
class FakeWebViewPort : public WebViewPort {
public:
    std::unique_ptr<WebView> create() override;

    const std::vector<FakeWebView*>& live() const { return _live; }
    // The newest live view, or null.
    FakeWebView* last() const { return _live.empty() ? nullptr : _live.back(); }
    int created() const { return _created; }

private:
    friend class FakeWebView;
    std::vector<FakeWebView*> _live;
    int _created = 0;
};

}  // namespace platform::device
