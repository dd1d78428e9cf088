/*
 * Shows the two information pages, which differ only in the page type given to one template. The
 * key and language are set first, then the page is made and its running requests are answered from
 * files in the source tree or failed on request.
 */
#include "SnapRegistry.h"

#include "core/enum/LanguageEnum.h"
#include "core/i18n/L.h"
#include "platform/net/FakeHttp.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "views/periphery/BrisalPage.h"
#include "views/periphery/GuaranteePage.h"

#include <QFile>

using namespace Qt::StringLiterals;
using namespace core;
using namespace views;
using namespace std::chrono_literals;

namespace {

// The path is taken from the source folder; a file that cannot be opened gives an empty array.
QByteArray sourceFile(const QString& relative) {
    QFile f(QStringLiteral(DORV_SNAP_SOURCE_DIR "/") + relative);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An information page running the stand-in's sample module, in the language
// of "--set language=fr|en|de" (German by default); "--set fail=1" shows the
// page after a failed download.
template <class Page>
void addInfoPage(platform::Stage& stage) {
    auto& context = platform::Context::current();
    auto& http = snap::ports().http;
    // The key has to be set before the page exists. Trimming drops the line break at the end of
    // the key file.
    context.setSetting(
        u"contentModuleKey"_s,
        QString::fromLatin1(sourceFile(u"tools/backend/module-key.pub"_s)).trimmed());
    // A code that matches no language gives null, and the current locale stays.
    if (const LanguageEnum* language = LanguageEnum::byCode(context.setting(u"language"_s)))
        L::instance().setLocale(language);
    auto page = std::make_shared<Page>();
    stage.addChild(page);
    for (auto* call : http->running()) {
        if (context.setting(u"fail"_s) == u"1") {
            call->fail(u"no network"_s);
            continue;
        }
        // Takes the part after the last slash, so ".../mvx/a.json" asks for "a.json" in the sample
        // folder.
        const QString file = call->request.url.section(u'/', -1);
        call->respond(
            200, sourceFile(u"tools/backend/data/static/dorv2_landscape_assets/mvx/"_s + file));
    }
    // Past the module's opening.
    context.scheduler().advance(1000ms);
}

snap::SnapRegistry::Registration guarantee(
    u"guarantee"_s, u"the guarantee page with its module (--set language=fr, --set fail=1)"_s,
    [](platform::Stage& stage) { addInfoPage<GuaranteePage>(stage); });
snap::SnapRegistry::Registration brisal(
    u"brisal"_s, u"the Brisal page with its module (--set language=fr, --set fail=1)"_s,
    [](platform::Stage& stage) { addInfoPage<BrisalPage>(stage); });

}  // namespace
