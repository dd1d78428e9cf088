/*
 * Checks the settings table against the README, through the typed readers and by name. The
 * README's table is parsed into rows and compared with the code's table in both directions, so
 * neither can gain, lose or reword a setting alone. The typed readers are checked unset and then
 * with good, empty and malformed text, which they must turn into a value or the default, with a
 * log line where the case asks for one.
 */
#include "platform/runtime/Settings.h"

#include "platform/io/FileSystem.h"

#include "support/ContextFixture.h"
#include "support/SourceTree.h"

#include <QFile>
#include <QRegularExpression>

#include <map>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using platform::Settings;
using platform::io::Permission;

namespace {

struct ReadmeRow {
    QString shownDefault;
    QString help;
};

// The rows of the README's settings table, by name.
std::map<QString, ReadmeRow> readmeSettings() {
    QFile file(testsupport::sourceDir() + u"/README.md"_s);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype start = text.indexOf(u"\n## Settings\n"_s);
    // The search starts one past the section's own heading, which would otherwise be found again
    // as its end.
    const qsizetype end = text.indexOf(u"\n## "_s, start + 1);
    EXPECT_GE(start, 0) << "no settings section in the README";
    std::map<QString, ReadmeRow> rows;
    const QStringList lines = text.mid(start, end - start).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1Char('|'))) continue;
        // The outer bars give an empty first and last part, so three columns make five. A bar
        // inside a cell would make six, and such a row is reported instead of being read with its
        // columns shifted.
        const QStringList cells = line.split(QLatin1Char('|'));
        // "", name, default, meaning, ""
        if (cells.size() != 5) {
            ADD_FAILURE() << "odd row: " << line.toStdString();
            continue;
        }
        const QString name = cells[1].trimmed();
        // The heading and the dashed line under it also start with a bar, but are no settings.
        if (name == u"name" || name.startsWith(u"---")) continue;
        rows[name] = {cells[2].trimmed(), cells[3].trimmed()};
    }
    return rows;
}

class SettingsTest : public testsupport::ContextTest {};

TEST_F(SettingsTest, TheReadmeShowsEverySettingWithItsDefaultAndMeaning) {
    const auto readme = readmeSettings();
    for (const Settings::Row& row : Settings::table()) {
        SCOPED_TRACE(row.name);
        auto it = readme.find(QString::fromUtf8(row.name));
        if (it == readme.end()) {
            ADD_FAILURE() << "the README does not list " << row.name;
            continue;
        }
        // shownDefault, where it is set, is what the README must show in place of the stored
        // default.
        EXPECT_EQ(it->second.shownDefault,
                  QString::fromUtf8(row.shownDefault ? row.shownDefault : row.defaultValue));
        EXPECT_EQ(it->second.help, QString::fromUtf8(row.help));
    }
    for (const auto& [name, row] : readme)
        EXPECT_NE(Settings::find(name), nullptr)
            << "the README lists " << name.toStdString() << ", which is no setting";
}

TEST_F(SettingsTest, AnUnsetSettingHasItsDefault) {
    EXPECT_EQ(Settings::socketHub(), "RuzedazOzi");
    EXPECT_EQ(Settings::caBundle(), "");
    EXPECT_EQ(Settings::assetDownloads(), 6);
    EXPECT_EQ(Settings::doubleClickInterval(), 500ms);
    EXPECT_EQ(Settings::hubReconnectWindow(), 300000ms);
    EXPECT_EQ(Settings::filePermission(), Permission::Granted);
    EXPECT_EQ(Settings::libraryPath(), ":/library");
    EXPECT_FALSE(Settings::documentsDir().isEmpty());
}

TEST_F(SettingsTest, ATypedSettingReadsItsTextOrFallsBackToItsDefault) {
    struct Case {
        const char* name;
        const char* text;
        // A function, since the setting must be read after the loop has stored its text, and
        // reading is also what may write the log line.
        std::function<bool()> holds;
        bool logged;
    };
    // Bad text falls back to the default, but not equally loudly: assetDownloads and
    // doubleClickInterval do so silently, while filePermission and the dayCode settings log it.
    // Empty text for a permission or the letters gives the default without a line. Permission
    // names ignore case and outer blanks, as " Refused " shows.
    const Case cases[] = {
        {"assetDownloads", "3", [] { return Settings::assetDownloads() == 3; }, false},
        {"assetDownloads", "0", [] { return Settings::assetDownloads() == 6; }, false},
        {"assetDownloads", "many", [] { return Settings::assetDownloads() == 6; }, false},
        {"doubleClickInterval", "250", [] { return Settings::doubleClickInterval() == 250ms; },
         false},
        {"doubleClickInterval", "soon", [] { return Settings::doubleClickInterval() == 500ms; },
         false},
        {"hubReconnectWindowMs", "1000", [] { return Settings::hubReconnectWindow() == 1000ms; },
         false},
        {"filePermission", " Refused ",
         [] { return Settings::filePermission() == Permission::Refused; }, false},
        {"filePermission", "undecided",
         [] { return Settings::filePermission() == Permission::Undecided; }, false},
        {"filePermission", "", [] { return Settings::filePermission() == Permission::Granted; },
         false},
        {"filePermission", "maybe",
         [] { return Settings::filePermission() == Permission::Granted; }, true},
        {"dayCodeLetters", "ABCDEFG", [] { return Settings::dayCodeLetters() == "ABCDEFG"; },
         false},
        {"dayCodeLetters", "ABC", [] { return Settings::dayCodeLetters().size() == 7; }, true},
        {"dayCodeLetters", "", [] { return Settings::dayCodeLetters().size() == 7; }, false},
        {"dayCodeMultiplier", "13", [] { return Settings::dayCodeMultiplier() == 13; }, false},
        {"dayCodeMultiplier", "1000000000000",
         [] { return Settings::dayCodeMultiplier() != 1000000000000ULL; }, true},
        {"dayCodeMultiplier", "-5", [] { return Settings::dayCodeMultiplier() > 0; }, true},
        {"documentsDir", "/tmp/docs", [] { return Settings::documentsDir() == "/tmp/docs"; },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.text);
        context.clearLog();
        context.setSetting(c.name, c.text);
        EXPECT_TRUE(c.holds());
        EXPECT_EQ(!context.logLines().isEmpty(), c.logged)
            << context.logLines().join('\n').toStdString();
        // The agreed values never reach the log.
        if (QByteArray(c.name).startsWith("dayCode")) {
            // Any string contains the empty one, so *c.text leaves the empty text out of this
            // check.
            for (const QString& line : context.logLines())
                EXPECT_FALSE(line.contains(c.text) && *c.text) << line.toStdString();
        }
    }
}

TEST_F(SettingsTest, NamesAreFoundExactlyAndListedOnce) {
    EXPECT_NE(Settings::find("mediaBase"), nullptr);
    EXPECT_EQ(Settings::find("mediabase"), nullptr);
    EXPECT_EQ(Settings::find(""), nullptr);
    const QStringList names = Settings::names();
    EXPECT_EQ(names.size(), qsizetype(Settings::table().size()));
    // A set drops duplicates, so equal sizes mean that no name is listed twice.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
}

}  // namespace
