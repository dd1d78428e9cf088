#pragma once

#include "platform/runtime/Permission.h"
#include "platform/runtime/Scheduler.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace platform {

// Every setting of a run in one table: its name, its default, how its text is
// read and a line of help. A value comes from the command line (`--set
// NAME=VALUE`) or from a test (Context::setSetting); code reads it through the
// typed accessors below, never by its name. The README's settings table shows
// this table, and a test holds the two together.
//
// Adding a setting: a row in Settings.cpp, an accessor here, a row in the README.
class Settings {
public:
    // How a setting's text is read. A text that does not read as its kind gives
    // the default (with a debug line where the setting says so).
    enum class Kind {
        Text,
        // An empty text stands for the platform's own folder.
        Folder,
        // granted, refused or undecided, in any case.
        Permission,
        // A whole number of at least 1.
        Count,
        // A number of milliseconds.
        Milliseconds,
        // Seven letters, never logged.
        DayLetters,
        // A whole number from 1 below 10^12, never logged.
        DayMultiplier,
    };
    struct Row {
        const char* name;
        const char* defaultValue;
        Kind kind;
        const char* help;
        // The README's default, where the value itself is not shown there.
        const char* shownDefault = nullptr;
    };

    static const std::vector<Row>& table();
    // None for a name that is not a setting.
    static const Row* find(const QString& name);
    static QStringList names();
    // The run's text of a setting, or its default.
    static QString text(const Row& row);
    // Whether a text reads as the setting's kind.
    static bool reads(const Row& row, const QString& value);

    static QString applicationId();
    static QString staticBase();
    static QString mediaBase();
    static QString prodServer();
    static QString devServer();
    static QString prodServerApi1();
    static QString devServerApi1();
    static QString socketHub();
    static QString probeUrl();
    static QString systemPageUrl();
    // Empty: no extra CAs.
    static QString caBundle();
    // The platform's own folder when the setting is empty.
    static QString documentsDir();
    static QString storageDir();
    static Permission filePermission();
    static Permission filePermissionAnswer();
    static QString accessCode();
    // Empty: no content module is trusted.
    static QString contentModuleKey();
    static QString dayCodeLetters();
    static std::uint64_t dayCodeMultiplier();
    static int assetDownloads();
    static Millis doubleClickInterval();
    static Millis hubReconnectWindow();
    static QString libraryPath();
    // Empty: the areas as built (platform/runtime/Log.h).
    static QString logRules();
};

}  // namespace platform
