/*
 * Puts the two information pages on a stage, answers their downloads over fake HTTP, and checks
 * whether the module, the spinner or the no-content panel is showing. A page asks for two files,
 * the module and a `.sig` beside it, and the module runs only if the signature fits the trusted
 * key, the bytes and the file name. The fixture trusts the key of its own signer, so a test picks
 * the outcome by what it serves. Language changes go through the global L instance, which a page
 * follows only while it is on the stage. The last test uses no page and checks the sample modules
 * on disk.
 */
#include "core/ConfigManager.h"
#include "core/enum/LanguageEnum.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "platform/display/Stage.h"
#include "platform/library/ContentModule.h"
#include "platform/library/ModuleSignature.h"
#include "platform/net/FakeHttp.h"
#include "support/BackendProcess.h"
#include "support/ContextFixture.h"
#include "support/ModuleSigning.h"
#include "views/components/loading/LoadingBar.h"
#include "views/components/loading/NoContent.h"
#include "views/periphery/BrisalPage.h"
#include "views/periphery/GuaranteePage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace core;
using namespace views;
using namespace std::chrono_literals;

using platform::library::ContentModule;
using platform::net::FakeHttpCall;

namespace {

// call() compares whole URLs, so this must begin with the `staticBase` that the fixture sets.
const QString kFolder = u"https://static.test/dorv2_landscape_assets/mvx/"_s;

// A module whose title names its language.
QByteArray testModule() {
    // The key has to equal the name of the text child below, since title() reads the chosen
    // language's text from that child.
    auto title = [](const char* t) { return QJsonObject{{"tfTitle", t}}; };
    // The module calls itself `mc_test` but runs under both pages' file names, so the name inside
    // is not compared with the file. What ties a module to its file is the name given to
    // signatureFile().
    return QJsonDocument(
               QJsonObject{{"module", "mc_test"},
                           {"main", "mcTest"},
                           {"symbols", QJsonArray{QJsonObject{
                                           {"name", "mcTest"},
                                           {"children", QJsonArray{QJsonObject{{"name", "tfTitle"},
                                                                               {"type", "text"},
                                                                               {"width", 600},
                                                                               {"height", 40}}}}}}},
                           {"texts", QJsonObject{{"de", title("Deutsch")},
                                                 {"fr", title("Français")},
                                                 {"en", title("English")}}}})
        .toJson();
}

// The information pages on a stage, with fake HTTP and modules signed by a key
// of the test's own, which the run trusts.
class InformationPagesTest : public testsupport::ContextTest {
protected:
    // The signer is a member and therefore exists before this body runs, so its public key can be
    // set here, ahead of any page.
    InformationPagesTest() {
        context.setSetting("staticBase", "https://static.test/");
        context.setSetting("contentModuleKey", signer.publicKey());
    }

    // Adding the page to the stage starts its download. The returned pointer keeps the page alive
    // after removeChild(), which lets tests look at a page that has left.
    template <class Page = GuaranteePage>
    std::shared_ptr<Page> open() {
        auto page = std::make_shared<Page>();
        stage.addChild(page);
        return page;
    }
    // Looks only among requests still running, so one that is answered or closed gives null, as
    // does one that was not made.
    FakeHttpCall* call(const QString& file) const {
        for (auto* c : http->running())
            if (c->request.url == kFolder + file) return c;
        return nullptr;
    }
    // Answers the module and its signature of a page.
    void serve(const QString& file, const QByteArray& module, const QByteArray& signature) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks that
        // follow still run and may fail as well.
        ASSERT_TRUE(call(file) && call(file + ".sig")) << file.toStdString();
        call(file)->respond(200, module);
        call(file + ".sig")->respond(200, signature);
        // Lets the replies take effect without using up any of the page's idle timeout.
        advance(0ms);
    }
    // The same name and bytes are served and signed, which is the combination a page accepts.
    void serveGood(const QString& file = u"mc_guaranty.mvx"_s) {
        serve(file, module, signer.signatureFile(file, module));
    }
    // Without content the result is a null string, so a comparison with an expected title fails
    // instead of dereferencing null.
    static QString title(const AbstractExternalContent& page) {
        if (!page.content()) return {};
        return page.content()->childAs<platform::TextField>(u"tfTitle"_s)->text();
    }
    // The locale is set before the event goes out, so a listener that asks L during the event
    // finds the new language. The argument's address is passed on, so give it a lasting constant
    // such as LanguageEnum::FR, not a temporary.
    void changeLanguage(const LanguageEnum& language) {
        L::instance().setLocale(&language);
        L::instance().dispatchChangeEvent();
    }
    // The full end state of a refused or failed download: content and spinner gone, the panel a
    // child of the page, centred across the 1280 px width and at the top edge. The message is
    // compared in the language current at the time of the call.
    static void expectNoContent(const AbstractExternalContent& page) {
        EXPECT_FALSE(page.content());
        EXPECT_FALSE(page.spinner());
        ASSERT_TRUE(page.noContent());
        EXPECT_EQ(page.noContent()->parent(), &page);
        EXPECT_EQ(page.noContent()->tfMessage()->text(), L::i18n(Index::LABEL_NO_CONTENT));
        EXPECT_EQ(page.noContent()->y(), 0);
        EXPECT_EQ(page.noContent()->x(), (1280 - NoContent::WIDTH) / 2);
    }

    testsupport::ModuleSigner signer;
    QByteArray module = testModule();
    std::shared_ptr<platform::net::FakeHttpPort> http = fakes.http;
    // Declared last and so destroyed first: pages held only by the stage go while the fake HTTP
    // port and the signer still exist.
    platform::Stage stage;
};

TEST_F(InformationPagesTest, EachOpeningDownloadsItsModuleAnewAndRunsItInTheLanguageShown) {
    // `open` returns the common base type, so one loop can run both pages.
    struct Case {
        const char* page;
        std::function<std::shared_ptr<AbstractExternalContent>()> open;
        QString file;
    } cases[] = {
        {"guarantee", [this] { return open<GuaranteePage>(); }, u"mc_guaranty.mvx"_s},
        {"brisal", [this] { return open<BrisalPage>(); }, u"mc_brisal.mvx"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        http->clear();
        // French is set before the page opens, so the module has to start in the current language;
        // a page that began in German and waited for a change event would fail here.
        changeLanguage(LanguageEnum::FR);
        for (int opening = 0; opening < 2; ++opening) {
            auto page = c.open();
            ASSERT_EQ(http->running().size(), 2u);
            for (FakeHttpCall* request : {call(c.file), call(c.file + ".sig")}) {
                ASSERT_TRUE(request);
                EXPECT_EQ(request->request.method, "GET");
                EXPECT_TRUE(request->request.headers.isEmpty()) << "no back-end headers";
                EXPECT_TRUE(request->request.noCache);
            }
            ASSERT_TRUE(page->spinner());
            EXPECT_EQ(page->spinner()->parent(), page.get());
            EXPECT_EQ(QPointF(page->spinner()->x(), page->spinner()->y()), QPointF(640, 400));
            EXPECT_FALSE(page->spinner()->getChildByName("mcFullScreenCover"));

            serveGood(c.file);
            EXPECT_FALSE(page->spinner());
            ASSERT_TRUE(page->content());
            EXPECT_EQ(page->content()->parent(), page.get());
            EXPECT_EQ(QPointF(page->content()->x(), page->content()->y()), QPointF(0, 0));
            EXPECT_EQ(page->content()->language(), "fr");
            EXPECT_EQ(title(*page), "Français");
            EXPECT_FALSE(page->noContent());
            stage.removeChild(page.get());
        }
        // Two files for each of two openings make 4; a module kept from the first opening would
        // leave the count at 2. The clear() above starts the count afresh for each page.
        EXPECT_EQ(http->count(), 4u) << "two openings, two downloads";
    }
}

TEST_F(InformationPagesTest, EveryLanguageChangeWhileShownReachesTheModuleAndNoneAfter) {
    auto page = open();
    serveGood();
    ASSERT_EQ(title(*page), "Deutsch");
    changeLanguage(LanguageEnum::EN);
    EXPECT_EQ(page->content()->language(), "en");
    EXPECT_EQ(title(*page), "English");
    changeLanguage(LanguageEnum::FR);
    EXPECT_EQ(title(*page), "Français");

    // The test still holds the page and its content, so both can be read after removal. L is now
    // German while the module stays French.
    stage.removeChild(page.get());
    changeLanguage(LanguageEnum::DE);
    EXPECT_EQ(page->content()->language(), "fr") << "a page that has gone tells its module nothing";
    EXPECT_EQ(title(*page), "Français");
}

TEST_F(InformationPagesTest, ALanguageChangeDuringTheDownloadIsTheFirstThatTheModuleHears) {
    auto page = open();
    // No module exists yet to be told, so the page has to hand it the language that holds when the
    // download ends.
    changeLanguage(LanguageEnum::EN);
    EXPECT_FALSE(page->content());
    serveGood();
    ASSERT_TRUE(page->content());
    EXPECT_EQ(title(*page), "English");
}

TEST_F(InformationPagesTest, AModuleThatMayNotRunShowsTheNoContentPanel) {
    // Its signatures are well formed but belong to a key other than the trusted one.
    const testsupport::ModuleSigner stranger;
    QByteArray changed = module;
    // Both words have seven bytes and the JSON still parses, so only the signature can give the
    // change away.
    changed.replace("Deutsch", "Deutsc!");
    const QByteArray garbage = "<html><body>Maintenance</body></html>";
    struct Case {
        // `before` runs ahead of the opening and defaults to a function that does nothing, because
        // calling an empty std::function would throw.
        const char* what;
        std::function<void()> serve;
        std::function<void()> before = [] {};
    } cases[] = {
        {"a stranger's signature",
         [&] {
             serve(u"mc_guaranty.mvx"_s, module,
                   stranger.signatureFile(u"mc_guaranty.mvx"_s, module));
         }},
        {"a module changed after signing",
         [&] {
             serve(u"mc_guaranty.mvx"_s, changed,
                   signer.signatureFile(u"mc_guaranty.mvx"_s, module));
         }},
        {"the tea page's module, validly signed, served under the guarantee's name",
         [&] {
             // Key and bytes are right here; only the signed file name differs.
             serve(u"mc_guaranty.mvx"_s, module, signer.signatureFile(u"mc_brisal.mvx"_s, module));
         }},
        {"a signature of the old form, over the bytes alone",
         [&] { serve(u"mc_guaranty.mvx"_s, module, signer.signatureOf(module)); }},
        {"no signature beside it",
         [&] {
             // Only the signature is answered, so the module's request is still open when the page
             // gives up. The check for running requests in the loop below covers its closing.
             call("mc_guaranty.mvx.sig")->respond(404, "not found");
             advance(0ms);
         }},
        {"an empty signature", [&] { serve(u"mc_guaranty.mvx"_s, module, ""); }},
        {"signed bytes that are no module",
         [&] {
             // The signature is good, so the refusal has to come from reading the bytes as a
             // module.
             serve(u"mc_guaranty.mvx"_s, garbage,
                   signer.signatureFile(u"mc_guaranty.mvx"_s, garbage));
         }},
        {"a module answered with an error status",
         [&] {
             // The body is the valid module, which leaves the status as the sole ground for
             // refusal.
             call("mc_guaranty.mvx")->respond(500, module);
             advance(0ms);
         }},
        {"no trusted key", [&] { serveGood(); },
         [&] { context.setSetting("contentModuleKey", ""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Restored before each case because one of them blanks the key; `before` must therefore
        // come after this line and before open(), or the cases would depend on their order.
        context.setSetting("contentModuleKey", signer.publicKey());
        c.before();
        http->clear();
        auto page = open();
        c.serve();
        expectNoContent(*page);
        EXPECT_TRUE(http->running().empty()) << "the other download is closed";
        // Nothing of the failed module is run later, nor does a language change do anything.
        changeLanguage(LanguageEnum::FR);
        changeLanguage(LanguageEnum::DE);
        EXPECT_FALSE(page->content());
        stage.removeChild(page.get());
    }
}

// A signed module whose symbol holds four instances of itself would build
// 4^16 objects within the depth limit; it is refused with one debug line.
TEST_F(InformationPagesTest, ASignedModuleThatWouldExhaustTheKioskShowsTheNoContentPanel) {
    // Four children at each level give 1 + 4 + 16 + ... objects: 5461 after seven levels and 21845
    // after eight. The limit of 10000 is thus passed far above the depth of sixteen, where a
    // single level would hold over four billion.
    auto four = [] { return QJsonObject{{"type", "instance"}, {"symbol", "mcFour"}}; };
    const QByteArray bomb =
        QJsonDocument(
            QJsonObject{
                {"module", "mc_guaranty"},
                {"main", "mcPage"},
                {"symbols",
                 QJsonArray{
                     QJsonObject{{"name", "mcPage"},
                                 {"children", QJsonArray{four(), QJsonObject{{"name", "tfTitle"},
                                                                             {"type", "text"}}}}},
                     QJsonObject{{"name", "mcFour"},
                                 {"children", QJsonArray{four(), four(), four(), four()}}}}},
                {"texts", QJsonObject{{"de", QJsonObject{{"tfTitle", "Garantie"}}}}}})
            .toJson();
    auto page = open();
    // Cleared after the opening, so that only what the module itself causes is counted. Exactly
    // one line is expected, not one for each object refused.
    context.clearLog();
    serve(u"mc_guaranty.mvx"_s, bomb, signer.signatureFile(u"mc_guaranty.mvx"_s, bomb));
    expectNoContent(*page);
    ASSERT_EQ(context.logLines().size(), 1) << context.logLines().join('\n').toStdString();
    EXPECT_TRUE(context.logLines().first().contains("content module not shown"));
    EXPECT_TRUE(context.logLines().first().contains("more than 10000 objects"));
}

TEST_F(InformationPagesTest, WithoutANetworkTheSpinnerTurnsUntilTheTransferFails) {
    auto page = open();
    // Neither request is answered. One millisecond short of the timeout the spinner must still
    // turn, and the last millisecond brings the panel, which pins the limit from both sides.
    advance(AbstractExternalContent::IDLE_TIMEOUT - 1ms);
    ASSERT_TRUE(page->spinner());
    EXPECT_TRUE(page->spinner()->turning());
    EXPECT_FALSE(page->noContent());
    advance(1ms);
    expectNoContent(*page);

    // A transfer refused at once ends the same way.
    http->clear();
    auto other = open<BrisalPage>();
    // Only the module's transfer fails; the signature's request must then be closed by the page,
    // as the last check of this test shows.
    call("mc_brisal.mvx")->fail("host not found");
    advance(0ms);
    expectNoContent(*other);
    EXPECT_TRUE(http->running().empty());
}

TEST_F(InformationPagesTest, APageLeftDuringTheDownloadEndsItAndShowsNothingLater) {
    auto page = open();
    // `auto` takes a copy of the list, so the calls can still be examined once they are no longer
    // running.
    auto calls = http->running();
    stage.removeChild(page.get());
    for (auto* c : calls) EXPECT_TRUE(c->closed());
    advance(60000ms);
    EXPECT_FALSE(page->content());
    EXPECT_FALSE(page->noContent());
}

TEST_F(InformationPagesTest, TheSampleModulesOfTheStandInVerifyAndSpeakEveryLanguage) {
    context.setSetting("contentModuleKey", testsupport::BackendProcess::moduleKey());
    const QDir folder(testsupport::BackendProcess::sampleDataDir() +
                      u"/static/dorv2_landscape_assets/mvx"_s);
    for (const QString& file : QStringList{u"mc_guaranty.mvx"_s, u"mc_brisal.mvx"_s}) {
        SCOPED_TRACE(file.toStdString());
        QFile mvx(folder.filePath(file)), sig(folder.filePath(file + ".sig"));
        ASSERT_TRUE(mvx.open(QIODevice::ReadOnly) && sig.open(QIODevice::ReadOnly));
        const QByteArray bytes = mvx.readAll();
        // The bare file name is passed, not the path, because the name is part of what was signed.
        // With EXPECT rather than ASSERT, a bad signature does not stop the module from being read
        // and checked too.
        EXPECT_EQ(platform::library::ModuleSignature::verify(file, bytes, sig.readAll(),
                                                             ConfigManager::contentModuleKey()),
                  platform::library::ModuleSignature::Result::Verified)
            << "sign it again with tools/backend/sign-module.sh";
        QString error;
        auto content = ContentModule::read(bytes, &error);
        ASSERT_TRUE(content) << error.toStdString();
        EXPECT_EQ(content->languages(), (QStringList{"de", "en", "fr"}));
        EXPECT_TRUE(content->problems().isEmpty()) << content->problems().join('\n').toStdString();
    }
}

}  // namespace
