// The kiosk's rule of where its web view may go.
#include "platform/device/webview/WebViewPort.h"

#include <gtest/gtest.h>

namespace {

// Web addresses need the http or https scheme and a host; local files, scripts, inline data and
// app links are refused.
TEST(WebViewTest, MayOpenWebAddressesOnly) {
    struct Case {
        const char* address;
        bool allowed;
    };
    for (const Case& c :
         {Case{"http://www.korvels.ch/", true}, Case{"https://www.srf.ch/news?x=1#top", true},
          Case{"HTTPS://WWW.SRF.CH/", true},
          Case{"https://127.0.0.1:8443/static/dorv-video-page.html", true},
          Case{"file:///etc/passwd", false},
          Case{"intent://settings#Intent;scheme=android-app;end", false},
          Case{"javascript:alert(1)", false}, Case{"data:text/html,<h1>x</h1>", false},
          Case{"about:blank", false}, Case{"ftp://files.korvels.ch/menu.pdf", false},
          Case{"mailto:info@korvels.ch", false}, Case{"http://", false},
          Case{"www.korvels.ch", false}, Case{"", false}}) {
        // Names the address in a failure, since all cases share one check.
        SCOPED_TRACE(c.address);
        EXPECT_EQ(platform::device::WebView::mayOpen(QUrl(QString::fromLatin1(c.address))),
                  c.allowed);
    }
}

}  // namespace
