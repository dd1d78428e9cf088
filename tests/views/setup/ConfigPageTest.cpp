/*
 * Works the set-up page like a finger would, with taps and typed text on a stage, and checks what
 * reaches the settings, the file, the alerts and the application. Save first needs file access,
 * then applies the form to ConfigManager and L, then writes it as JSON; reboot does the same and
 * quits two seconds after a write that succeeded. The page fills its form when it is built, so
 * tests that need settings load them before open(). Files are kept in memory except in the
 * full-disk test, which uses a temporary folder.
 */
#include "core/ConfigManager.h"
#include "core/enum/LanguageEnum.h"
#include "core/enum/RestaurantEnum.h"
#include "core/event/AppEvent.h"
#include "core/i18n/L.h"
#include "platform/device/alert/FakeAlertPort.h"
#include "platform/device/launcher/FakeApplicationPort.h"
#include "platform/device/launcher/FakeLauncherPort.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "platform/io/MemoryFileSystem.h"
#include "platform/io/QtFileSystem.h"
#include "platform/runtime/Settings.h"
#include "support/ContextFixture.h"
#include "support/FullDisk.h"
#include "views/setup/ConfigPage.h"

#include <QJsonDocument>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace core;
using namespace views;
using namespace std::chrono_literals;

using platform::io::Permission;
using platform::io::Root;

namespace {

// A set-up page on a stage, with files in memory, a fake application (version
// 2.4.1) and launcher, and the alert dialog of tests.
class ConfigPageTest : public testsupport::ContextTest {
protected:
    // The members below are initialised before this body runs, so the fake application exists when
    // it is installed. Access to files is granted by default; tests about permission change it
    // before they tap. The listener counts language events, which a save must not raise.
    ConfigPageTest() {
        platform::PortSet{.application = application}.install(context);
        files->setPermission(Permission::Granted);
        languageChanges = L::instance().addEventListener(
            AppEvent::LANGUAGE_CHANGED, [this](platform::Event&) { ++broadcasts; });
    }

    // The settings a kiosk read from its file at start.
    static QJsonObject readSettings() {
        // The seat is a number here, whereas a save writes it as text. The version stands in the
        // file that is read but is not part of what the page writes.
        return QJsonObject{{"debug", false},
                           {"version", "2027-01"},
                           {"seatNumber", 42},
                           {"prodServer", "https://main.test"},
                           {"devServer", "https://dev.test"},
                           {"socketHub", "KorvelsHub"},
                           {"language", "fr"},
                           {"restaurant", "Brask Nord"}};
    }
    // Builds a new page on each call, so its fields show the settings as they are at that moment.
    void open() {
        page = std::make_shared<ConfigPage>();
        stage.addChild(page);
    }
    // Goes through the stage at the middle of the object instead of calling it directly, so an
    // object that is not on the stage gets no tap.
    void tap(const platform::DisplayObject& o) {
        stage.tap(o.localToGlobal(QPointF(o.width() / 2, o.height() / 2)));
    }
    // Focuses a field by a tap and types at its end.
    void type(const mcConfigPage::TextInput& field, const QString& text) {
        // The tap gives the field the focus, but also sets the caret where it hit. Moving the
        // caret to the end makes the typed text follow what is there.
        tap(field);
        field.textField()->setCaretIndex(field.text().size());
        stage.typeText(text);
    }
    // Tells a missing file apart from an empty one: no file gives no value, while text that is not
    // a JSON object gives an empty object.
    std::optional<QJsonObject> written() const {
        auto bytes = files->read(Root::Documents, ConfigManager::PATH_CONFIG_FILE());
        if (!bytes) return std::nullopt;
        return QJsonDocument::fromJson(*bytes).object();
    }

    // Shared with the context. A test that replaces it must also install the new one, or written()
    // would look into a file system the page does not use.
    std::shared_ptr<platform::io::MemoryFileSystem> files = fakes.files;
    std::shared_ptr<platform::device::FakeApplicationPort> application =
        std::make_shared<platform::device::FakeApplicationPort>(u"2.4.1"_s);
    std::shared_ptr<platform::device::FakeLauncherPort> launcher = fakes.launcher;
    std::shared_ptr<platform::device::FakeAlertPort> alerts = fakes.alerts;
    platform::ListenerHandle languageChanges;
    int broadcasts = 0;
    platform::Stage stage;
    std::shared_ptr<ConfigPage> page;
};

// With no settings loaded the page falls back to built-in values: development servers on, seat 0,
// the first restaurant and German.
TEST_F(ConfigPageTest, WithoutSettingsTheFormShowsTheBuiltInValues) {
    open();
    EXPECT_TRUE(page->checkboxServer()->selected());
    EXPECT_EQ(page->tfProdServer()->text(), platform::Settings::prodServer());
    EXPECT_EQ(page->tfDevServer()->text(), platform::Settings::devServer());
    // Equal texts would also be found if both were empty, so this makes sure there is an address
    // at all.
    EXPECT_FALSE(page->tfProdServer()->text().isEmpty());
    EXPECT_EQ(page->tfSocketHub()->text(), "RuzedazOzi");
    EXPECT_EQ(page->tfSeatNumber()->text(), "0");
    EXPECT_EQ(page->comboRestaurant()->length(), 16);
    EXPECT_EQ(page->comboRestaurant()->selectedLabel(), "Morvane");
    EXPECT_EQ(page->comboRestaurant()->itemAt(15).label, "Probenau");
    // The entry's data is the restaurant's number, not its place in the list: index 15 carries 98,
    // which turns up again in the issuer after a save.
    EXPECT_EQ(page->comboRestaurant()->itemAt(15).data.toInt(), 98);
    ASSERT_EQ(page->comboLanguage()->length(), 3);
    EXPECT_EQ(page->comboLanguage()->itemAt(0).label, "Deutsch");
    EXPECT_EQ(page->comboLanguage()->itemAt(1).label, "Français");
    EXPECT_EQ(page->comboLanguage()->itemAt(2).label, "English");
    EXPECT_EQ(page->comboLanguage()->selectedLabel(), "Deutsch");
    // A missing version is spelled out as "null" in the label.
    EXPECT_EQ(page->tfAppVersion()->text(), "v: 2.4.1 | config: null");

    // The button object exists and can be asked for, but it is not attached to anything and so is
    // not shown.
    EXPECT_EQ(page->btnBack()->parent(), nullptr) << "the page has no back button";
    EXPECT_EQ(page->mcBackground()->colorTransform(), platform::ColorTransform::tint(0x000000));
    EXPECT_EQ(page->btnSave()->label(), mcConfigPage::SAVE_CAPTION);
    EXPECT_EQ(page->checkboxServer()->label(), mcConfigPage::DEBUG_LABEL);
    EXPECT_EQ(page->comboRestaurant()->width(), 530);
    EXPECT_EQ(page->comboRestaurant()->rowHeight(), 40);
}

// The version is lost in two places on a save, in the file and in ConfigManager, while the label
// keeps the text it got when the page was built. Only a new page shows "null".
TEST_F(ConfigPageTest, TheFormShowsTheSettingsReadAndKeepsTheirVersionAfterASave) {
    ConfigManager::instance().init(readSettings());
    open();
    EXPECT_FALSE(page->checkboxServer()->selected());
    EXPECT_EQ(page->tfProdServer()->text(), "https://main.test");
    EXPECT_EQ(page->tfSocketHub()->text(), "KorvelsHub");
    EXPECT_EQ(page->tfSeatNumber()->text(), "42");
    EXPECT_EQ(page->comboRestaurant()->selectedLabel(), "Brask Nord");
    EXPECT_EQ(page->comboLanguage()->selectedLabel(), "Français");
    EXPECT_EQ(page->tfAppVersion()->text(), "v: 2.4.1 | config: 2027-01");

    tap(*page->btnSave());
    ASSERT_TRUE(written());
    EXPECT_FALSE(written()->contains("version"));
    EXPECT_TRUE(ConfigManager::instance().configVersion.isNull());
    EXPECT_EQ(page->tfAppVersion()->text(), "v: 2.4.1 | config: 2027-01") << "never refreshed";

    // The next start reads the file it wrote.
    ConfigManager::instance().initFromBytes(
        *files->read(Root::Documents, ConfigManager::PATH_CONFIG_FILE()));
    EXPECT_EQ(ConfigPage().tfAppVersion()->text(), "v: 2.4.1 | config: null");
}

// Settings that lack a key differ from no settings at all: the fields stay empty and the box is
// off, where the previous case without settings shows built-in values.
TEST_F(ConfigPageTest, ASettingWithoutAValueShowsAnEmptyField) {
    ConfigManager::instance().init(QJsonObject{{"restaurant", "Salm"}});
    open();
    EXPECT_EQ(page->tfProdServer()->text(), "");
    EXPECT_EQ(page->tfSocketHub()->text(), "");
    EXPECT_FALSE(page->checkboxServer()->selected());
}

TEST_F(ConfigPageTest, EachFieldTakesOnlyItsCharactersAndHasNoLengthLimit) {
    open();
    const QString longText = QString(300, u'x');
    struct Case {
        const char* field;
        std::shared_ptr<mcConfigPage::TextInput> input;
        QString typed;
        QString kept;
    } cases[] = {
        {"prodServer", page->tfProdServer(), u"Https://A-b.ch:8/x"_s, u"ttps://b.ch:8/x"_s},
        {"devServer", page->tfDevServer(), u"dev_1.Test/"_s, u"dev1.est/"_s},
        {"socketHub", page->tfSocketHub(), u"Hub 2-Z"_s, u"HubZ"_s},
        {"seatNumber", page->tfSeatNumber(), u"1a2.3-4 "_s, u"1234"_s},
        {"no limit", page->tfDevServer(), longText, longText},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.field);
        // The fields start with built-in values, which would stand in front of the typed text.
        c.input->setText(QString());
        type(*c.input, c.typed);
        EXPECT_EQ(c.input->text(), c.kept);
        // However long, the caret at the end stays inside the field.
        const auto& field = *c.input->textField();
        // The 300 letters are wider than the field, so the text has to scroll for the caret to
        // stay in view. Half a pixel is allowed for rounding.
        EXPECT_GE(field.caretBounds().left(), 0);
        EXPECT_LE(field.caretBounds().left(),
                  field.boxWidth() - platform::TextField::kGutter + 0.5);
    }
}

// Changes a value of each kind, box, typed text, set text and both lists, and checks the file
// first and the running settings after it.
TEST_F(ConfigPageTest, SaveAppliesAndWritesTheFormWithoutQuittingOrRelabelling) {
    ConfigManager::instance().init(readSettings());
    open();
    // The loaded settings have the box off, so one tap turns it on.
    tap(*page->checkboxServer());  // on: the development servers
    page->tfSeatNumber()->setText(QString());
    type(*page->tfSeatNumber(), u"7"_s);
    page->tfSocketHub()->setText(u"Hub"_s);
    page->comboRestaurant()->setSelectedIndex(15);
    page->comboLanguage()->setSelectedIndex(2);

    tap(*page->btnSave());
    EXPECT_EQ(page->pending(), ConfigPage::SAVE);
    // The complete object is compared, so an extra key such as the version would fail as well. The
    // seat is the text "7", not a number.
    const QJsonObject expected{{"debug", true},
                               {"restaurant", "Probenau"},
                               {"seatNumber", "7"},
                               {"prodServer", "https://main.test"},
                               {"devServer", "https://dev.test"},
                               {"socketHub", "Hub"},
                               {"language", "en"}};
    EXPECT_EQ(written(), expected);
    EXPECT_TRUE(logContains("*** Config File saved"));

    const ConfigManager& config = ConfigManager::instance();
    EXPECT_TRUE(ConfigManager::debug());
    // With the box on, the address is built from the development server.
    EXPECT_EQ(config.getUrl(3), "https://dev.test/api");
    EXPECT_EQ(config.restaurant, &RestaurantEnum::PROBENAU);
    EXPECT_EQ(config.seatNumber, 7u);
    // Restaurant and seat, each filled up to three digits: 98 becomes 098 and 7 becomes 007.
    EXPECT_EQ(config.issuer, "098007");
    EXPECT_EQ(config.socketHub, "Hub");
    EXPECT_EQ(L::instance().locale(), &LanguageEnum::EN);
    EXPECT_EQ(broadcasts, 0) << "the screens shown keep their texts";

    // A minute is far beyond the two seconds of a reboot, so a quit set off by the save would have
    // shown.
    advance(60000ms);
    EXPECT_EQ(application->quits(), 0);
    EXPECT_TRUE(alerts->open().empty());

    // A second tap writes again; a reboot after the save quits as usual.
    const int writes = files->writeCount();
    tap(*page->btnSave());
    EXPECT_EQ(files->writeCount(), writes + 1);
    tap(*page->btnReboot());
    advance(2000ms);
    EXPECT_EQ(application->quits(), 1);
}

// The same empty field ends up in two forms: the file keeps the empty text, the running settings
// turn it into 0, which fills the last three digits of the issuer.
TEST_F(ConfigPageTest, AnEmptySeatIsWrittenAsAnEmptyTextAndAppliedAsSeatZero) {
    open();
    page->tfSeatNumber()->setText(QString());
    tap(*page->btnSave());
    ASSERT_TRUE(written());
    EXPECT_EQ(written()->value("seatNumber"), QJsonValue(u""_s));
    EXPECT_EQ(ConfigManager::instance().seatNumber, 0u);
    EXPECT_EQ(ConfigManager::instance().issuer, "001000");
}

// Two waits follow each other: the answer to the permission request, then two seconds counted from
// the write.
TEST_F(ConfigPageTest, RebootAsksForAnUndecidedPermissionAndQuitsTwoSecondsAfterTheWrite) {
    files->setPermission(Permission::Undecided);
    files->setAnswer(Permission::Granted);
    open();
    tap(*page->btnReboot());
    EXPECT_EQ(files->permissionRequests(), 1);
    EXPECT_FALSE(written()) << "the write waits for the answer";

    // Moves no time, but lets the pending answer arrive; the write follows from it.
    advance(0ms);
    ASSERT_TRUE(written());
    EXPECT_EQ(page->pending(), ConfigPage::REBOOT);
    advance(1999ms);
    EXPECT_EQ(application->quits(), 0);
    advance(1ms);
    EXPECT_EQ(application->quits(), 1);
    // Checks that the timer fires once and does not repeat.
    advance(10000ms);
    EXPECT_EQ(application->quits(), 1);
}

// Both ways to a refusal end alike: no write, no alert, no quit, and the form is not applied
// either, since that step comes after the permission.
TEST_F(ConfigPageTest, WithFileAccessRefusedNothingIsWrittenShownOrQuit) {
    for (Permission before : {Permission::Undecided, Permission::Refused}) {
        SCOPED_TRACE(before == Permission::Undecided ? "refused at the prompt" : "refused before");
        // A new file system for each round starts with a write count of zero and no remembered
        // answer. It has to be in the context before the page is opened.
        files = std::make_shared<platform::io::MemoryFileSystem>();
        platform::PortSet{.files = files}.install(context);
        files->setPermission(before);
        files->setAnswer(Permission::Refused);
        open();
        tap(*page->btnReboot());
        tap(*page->btnSave());
        advance(5000ms);
        EXPECT_FALSE(written());
        EXPECT_EQ(files->writeCount(), 0);
        EXPECT_EQ(application->quits(), 0);
        EXPECT_TRUE(alerts->open().empty());
        EXPECT_EQ(ConfigManager::instance().restaurant, nullptr) << "nothing applied";
        // Takes the old page away, so that the next round's taps reach the new one.
        stage.removeChild(page.get());
    }
}

// A failed write is reported to the user, unlike refused access, and it cancels the quit. The
// settings in memory change even so, because they are applied first.
TEST_F(ConfigPageTest, AWriteThatFailsSaysSoWithThePathAndARebootDoesNotQuit) {
    ConfigManager::instance().init(readSettings());
    files->setFailWrites(true);
    open();
    // Picks a restaurant other than the loaded "Brask Nord", so the check at the end can tell that
    // the form was applied.
    page->comboRestaurant()->setSelectedIndex(0);
    tap(*page->btnReboot());
    advance(5000ms);
    EXPECT_EQ(application->quits(), 0);
    ASSERT_EQ(alerts->open().size(), 1u);
    EXPECT_EQ(alerts->open()[0].alert.title, "Achtung");
    EXPECT_TRUE(alerts->open()[0].alert.message.endsWith(u"dorv.kiosk/config_dorv.txt"_s))
        << alerts->open()[0].alert.message.toStdString();
    EXPECT_FALSE(logContains("Config File saved"));
    // Applied all the same, before the write.
    EXPECT_EQ(ConfigManager::instance().restaurant, &RestaurantEnum::MORVANE);
}

// The documents folder on a full file system: the save says it failed and the
// seat's settings file stays as it was.
TEST_F(ConfigPageTest, SaveOnAFullDiskAlertsAndKeepsTheOldSettingsFile) {
    // Declared first, as the folder is deleted together with this object and has to last for the
    // whole test.
    QTemporaryDir dir;
    const QString path = ConfigManager::PATH_CONFIG_FILE();
    const QByteArray old = QJsonDocument(readSettings()).toJson();
    // The old file is written with ordinary writers; the full disk comes into play only with the
    // file system installed after it.
    platform::io::QtFileSystem(dir.path() + "/d", dir.path() + "/s")
        .write(Root::Documents, path, old);
    platform::PortSet{
        .files = std::make_shared<platform::io::QtFileSystem>(
            dir.path() + "/d", dir.path() + "/s", Permission::Granted, Permission::Granted,
            testsupport::fullDiskWriters(0, testsupport::FullDiskAnswer::FailedFlush))}
        .install(context);
    open();
    for (const auto& button : {page->btnSave(), page->btnReboot()}) {
        tap(*button);
        // Past the two seconds after which a reboot that had worked would quit.
        advance(5000ms);
    }
    EXPECT_EQ(alerts->open().size(), 2u);
    EXPECT_FALSE(logContains("Config File saved"));
    EXPECT_EQ(application->quits(), 0);
    // Compared byte for byte: a save that emptied the file before writing the new text would lose
    // the old settings here.
    EXPECT_EQ(context.port<platform::io::FileSystem>().read(Root::Documents, path), old);
}

// Two moments of leaving are tested: before the permission answer, with the page destroyed, and
// after the write, with the page alive but off the stage.
TEST_F(ConfigPageTest, ALeftPageNeitherQuitsNorWritesLater) {
    files->setPermission(Permission::Undecided);
    open();
    tap(*page->btnReboot());
    stage.removeChild(page.get());
    // Drops the test's own reference too. The answer still comes later and must not reach a page
    // that no longer exists.
    page.reset();
    advance(5000ms);
    EXPECT_FALSE(written()) << "the answer came after the page had gone";

    files->setPermission(Permission::Granted);
    open();
    tap(*page->btnReboot());
    // Makes sure the countdown is running, so that the missing quit is due to the removal.
    ASSERT_TRUE(page->rebooting());
    stage.removeChild(page.get());
    advance(5000ms);
    EXPECT_EQ(application->quits(), 0);
    // Removed, the page takes no taps.
    const int writes = files->writeCount();
    tap(*page->btnSave());
    EXPECT_EQ(files->writeCount(), writes);
}

// The list keeps the order of the taps. The first two addresses are Android intents that name the
// app to start; the third comes from the context's settings and has to be set before the tap.
TEST_F(ConfigPageTest, TheSystemButtonsOpenTheirAddressesThroughTheOperatingSystem) {
    context.setSetting("systemPageUrl", "https://system.test/kiosk");
    open();
    tap(*page->btnSettings());
    tap(*page->btnNetwork());
    tap(*page->btnBrowser());
    EXPECT_EQ(launcher->opened(), (QStringList{"intent:#Intent;action=android.intent.action.MAIN;"
                                               "category=android.intent.category.LAUNCHER;"
                                               "component=com.android.settings/.Settings;end",
                                               "intent:#Intent;action=android.intent.action.MAIN;"
                                               "category=android.intent.category.LAUNCHER;"
                                               "component=com.dog.ethernet/.MainActivity;end",
                                               "https://system.test/kiosk"}));
    // Opening a system page does not save the form on the way.
    EXPECT_FALSE(written());
}

}  // namespace
