#pragma once

#include "support/OrderFixture.h"

#include "core/enum/LanguageEnum.h"
#include "core/i18n/L.h"
#include "platform/display/Stage.h"
#include "views/AbstractScrollPage.h"

#include "support/Pictures.h"

#include <QJsonDocument>

namespace testsupport {

using namespace std::chrono_literals;

// A list page on a stage of its own, in the menu run of OrderTest: taps,
// drags and throws by pointer, and the reload of a language change.
class ListPageTest : public OrderTest {
protected:
    ~ListPageTest() override { stage->removeChildren(); }

    void tap(QPointF p) { stage->tap(p); }
    // A press at `from` moved by `dy` in five steps of `step`, then released:
    // a flick at the default pace, a gentle push at a slower one.
    void drag(QPointF from, double dy, platform::Millis step = 16ms) {
        stage->pointerDown(from);
        for (int i = 1; i <= 5; ++i) {
            advance(step);
            stage->pointerMove(from + QPointF(0, dy * i / 5));
        }
        stage->pointerUp(from + QPointF(0, dy));
    }
    void runThrow(const views::AbstractScrollPage& page) {
        for (int i = 0; i < 400 && page.flingPhase() != &core::FlingPhaseEnum::ENDED; ++i)
            advance(16ms);
    }
    // Switches the language as the wheel does and answers the reload's
    // master-data request with `document`.
    void changeLanguage(const core::LanguageEnum& language, const QJsonObject& document) {
        core::L::instance().setLocale(&language);
        core::L::instance().dispatchChangeEvent();
        advance(1100ms);  // the bar's fade-in, then the request
        answer(200, QJsonDocument(document).toJson());
        advance(400ms);
    }
    static QByteArray png(int w, int h) { return pngBytes(w, h); }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
};

}  // namespace testsupport
