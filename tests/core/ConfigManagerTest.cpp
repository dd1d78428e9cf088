/*
 * Checks how ConfigManager takes over a JSON configuration and what it derives from it: issuer
 * code, server and media addresses, paths and language. Most tests feed it through init or
 * initFromBytes and then read its public fields; the address tests also set values in the test
 * context and flip the static debug switch. The manager is one shared instance, so within a test
 * each init works on what the one before it left, and several tests use just that to tell a kept
 * value from a reset one.
 */
#include "core/ConfigManager.h"
#include "core/enum/RestaurantEnum.h"
#include "core/event/AppEvent.h"
#include "core/i18n/L.h"
#include "platform/runtime/Settings.h"
#include "support/ContextFixture.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

using namespace core;

namespace {
// Text that does not parse, or that is no object, gives an empty object here without an error. A
// slip in a test literal therefore shows up as a missing branch, which is why malformed input goes
// through initFromBytes instead.
QJsonObject json(const char* text) {
    return QJsonDocument::fromJson(text).object();
}
}  // namespace

// The tests count on a manager in its starting state: one expects no branch at all although others
// set one.
class ConfigManagerTest : public testsupport::ContextTest {
protected:
    ConfigManager& config() { return ConfigManager::instance(); }
};

TEST_F(ConfigManagerTest, ASecondConstructionFails) {
    // The first instance must exist before the second is tried, or there would be nothing to
    // collide with.
    config();
    try {
        ConfigManager second;
        FAIL();
    } catch (const std::logic_error& e) {
        // The text is compared in full, so rewording the message in the constructor breaks this
        // test.
        EXPECT_STREQ(e.what(), "Singleton - use Config.instance");
    }
}

// The issuer is a three-digit branch part followed by the seat, padded with zeros to at least
// three digits: 098 and 5 give 098005, while 015 and 1000 give 0151000, because a longer seat is
// not cut.
TEST_F(ConfigManagerTest, IssuerCodes) {
    struct Case {
        const char* restaurant;
        // The value is pasted into the JSON unchanged, so a seat given as text brings its own
        // quotes and one given as a number has none.
        const char* seat;  // JSON value
        const char* issuer;
        quint32 seatNumber;
    };
    // Seats become unsigned 32-bit numbers. Fractions are cut (7.9 gives 7), unreadable text, null
    // and true give 0, and values out of range wrap modulo 4294967296: -1 becomes 4294967295 and
    // 4294967297 becomes 1. Text and numbers follow the same path.
    const Case cases[] = {
        {"Probenau", "\"5\"", "098005", 5},
        {"Brask Nord", "1000", "0151000", 1000},
        {"Morvane", "123", "001123", 123},
        {"Vorn", "42", "010042", 42},
        {"PROBENAU", "7", "098007", 7},
        {"probenau", "\"7\"", "098007", 7},
        {"Salm", "7.9", "012007", 7},
        {"Salm", "\"7.9\"", "012007", 7},
        {"Salm", "\"sieben\"", "012000", 0},
        {"Salm", "\"\"", "012000", 0},
        {"Salm", "null", "012000", 0},
        {"Salm", "true", "012000", 0},
        {"Salm", "-1", "0124294967295", 4294967295u},
        {"Salm", "\"-2\"", "0124294967294", 4294967294u},
        {"Salm", "4294967297", "012001", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.restaurant) + " / " + c.seat);
        QByteArray text =
            QByteArray("{\"restaurant\":\"") + c.restaurant + "\",\"seatNumber\":" + c.seat + "}";
        config().initFromBytes(text);
        EXPECT_EQ(config().issuer, c.issuer);
        EXPECT_EQ(config().seatNumber, c.seatNumber);
    }
    // The last row of the table left seat 1 behind, so 000 at the end shows that a missing seat is
    // reset and not kept.
    config().init(json(R"({"restaurant":"Hallrain"})"));
    EXPECT_EQ(config().issuer, "014000") << "a missing seat is 0";
}

TEST_F(ConfigManagerTest, BranchMustBeAKnownNameAsText) {
    // Spaces around a name are not trimmed, and the number 98 is refused because a branch has to
    // be given as text. The last entry has no branch key at all.
    const char* bad[] = {
        R"({"restaurant":" Probenau"})", R"({"restaurant":"Probenau "})",
        R"({"restaurant":"Nowhere"})",   R"({"restaurant":98})",
        R"({"restaurant":null})",        R"({"seatNumber":5})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Each round first loads a good branch, so that the checks after the failure have a known
        // state to compare with.
        config().init(json(R"({"restaurant":"Kelting","seatNumber":3})"));
        ASSERT_EQ(config().issuer, "011003");
        EXPECT_THROW(config().init(json(text)), ConfigError);
        EXPECT_EQ(config().restaurant, &RestaurantEnum::KELTING) << "the earlier branch stays";
        EXPECT_EQ(config().issuer, "011003");
    }
    // Case is ignored, though spaces are not.
    config().init(json(R"({"restaurant":"brask nord"})"));
    EXPECT_EQ(config().restaurant, &RestaurantEnum::BRASK_NORD);
}

TEST_F(ConfigManagerTest, WhatNoObjectOrNoJsonIsFails) {
    EXPECT_THROW(config().init(QJsonValue(3)), ConfigError);
    EXPECT_THROW(config().init(QJsonValue()), ConfigError);
    // Valid JSON, but an array and not an object.
    EXPECT_THROW(config().initFromBytes("[1,2]"), ConfigError);
    EXPECT_THROW(config().initFromBytes("{\"restaurant\":"), ConfigError);
    EXPECT_THROW(config().initFromBytes(""), ConfigError);
    // The switch starts on, and a configuration without a debug key turns it off. Finding it still
    // on means that no input got as far as being applied.
    EXPECT_TRUE(config().debug()) << "nothing was applied";
}

// init is not all or nothing: a caller that catches ConfigError is left with the new texts, seat
// and language next to the old branch. The position of the branch in this text does not matter,
// since a QJsonObject keeps its keys sorted; the order is that of the manager's own reading.
TEST_F(ConfigManagerTest, KeysBeforeTheBranchStayAppliedWhenItFails) {
    EXPECT_THROW(config().init(json(R"({"debug":false,"version":"3.1","seatNumber":9,
        "prodServer":"https://p","devServer":"https://d","socketHub":"Hub","language":"en",
        "restaurant":"Atlantis"})")),
                 ConfigError);
    EXPECT_FALSE(ConfigManager::debug());
    EXPECT_EQ(config().configVersion, "3.1");
    EXPECT_EQ(config().seatNumber, 9u);
    EXPECT_EQ(config().prodServer, "https://p");
    EXPECT_EQ(config().devServer, "https://d");
    EXPECT_EQ(config().socketHub, "Hub");
    EXPECT_EQ(L::instance().locale(), &LanguageEnum::EN);
}

TEST_F(ConfigManagerTest, DebugIsABooleanAndAValueOfAnotherTypeIsNotTaken) {
    struct Case {
        const char* value;       // JSON, or nullptr for a missing key
        // A missing key and null count as false, whereas a value of another type leaves the switch
        // alone and is logged.
        std::optional<bool> on;  // none: the switch stays as it was
    };
    const Case cases[] = {{"true", true},
                          {"false", false},
                          {nullptr, false},
                          {"null", false},
                          {"\"false\"", std::nullopt},
                          {"0", std::nullopt},
                          {"1", std::nullopt},
                          {"\"\"", std::nullopt},
                          {"[]", std::nullopt}};
    for (const Case& c : cases) {
        // Both starting states are needed to tell "set to false" from "kept". With the switch on,
        // null turns it off but 0 leaves it on; starting from off, the two would look alike.
        for (bool before : {false, true}) {
            SCOPED_TRACE(std::string(c.value ? c.value : "missing") + (before ? " on" : " off"));
            ConfigManager::setDebug(before);
            // Clears what earlier rounds logged, so a message found below comes from this init.
            context.clearLog();
            QByteArray text =
                c.value ? QByteArray("{\"restaurant\":\"Salm\",\"debug\":") + c.value + "}"
                        : QByteArray("{\"restaurant\":\"Salm\"}");
            config().initFromBytes(text);
            EXPECT_EQ(ConfigManager::debug(), c.on.value_or(before));
            EXPECT_EQ(logContains("\"debug\" has the wrong type"), !c.on.has_value());
        }
    }
}

// A key of the wrong type keeps the earlier value, unlike a missing key, which drops it. The
// version is given as false here because a number would be accepted and turned into text.
TEST_F(ConfigManagerTest, TextKeysOfAnotherTypeKeepTheirValue) {
    config().init(json(R"({"restaurant":"Salm","prodServer":"https://p","devServer":"https://d",
        "socketHub":"Hub","version":"v1","language":"fr"})"));
    context.clearLog();
    config().init(json(R"({"restaurant":"Salm","prodServer":7,"devServer":true,
        "socketHub":{"a":1},"version":false,"language":3})"));
    EXPECT_EQ(config().prodServer, "https://p");
    EXPECT_EQ(config().devServer, "https://d");
    EXPECT_EQ(config().socketHub, "Hub");
    EXPECT_EQ(config().configVersion, "v1");
    EXPECT_EQ(L::instance().locale(), &LanguageEnum::FR);
    for (const char* key : {"prodServer", "devServer", "socketHub", "version", "language"})
        EXPECT_TRUE(logContains(QString("\"%1\" has the wrong type").arg(key))) << key;
}

TEST_F(ConfigManagerTest, LanguageCodesCompareWithCase) {
    struct Case {
        const char* language;
        const LanguageEnum* before;
        const LanguageEnum* after;
    };
    const Case cases[] = {
        {"\"fr\"", &LanguageEnum::DE, &LanguageEnum::FR},
        {"\"DE\"", &LanguageEnum::FR, &LanguageEnum::FR},
        {"\"de\"", &LanguageEnum::EN, &LanguageEnum::DE},
        {"\"it\"", &LanguageEnum::EN, &LanguageEnum::EN},
        {"3", &LanguageEnum::DE, &LanguageEnum::DE},
    };
    int broadcasts = 0;
    // Counts broadcasts over the whole loop. Neither setLocale nor init may send one, so the count
    // has to stay 0 through all rounds.
    auto h = L::instance().addEventListener(AppEvent::LANGUAGE_CHANGED,
                                            [&](platform::Event&) { ++broadcasts; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        L::instance().setLocale(c.before);
        config().initFromBytes(QByteArray("{\"restaurant\":\"Salm\",\"language\":") + c.language +
                               "}");
        EXPECT_EQ(L::instance().locale(), c.after);
    }
    EXPECT_EQ(broadcasts, 0);
}

// isNull is stricter than isEmpty: a QString holding "" is empty but not null, so these checks
// tell "no value" from an empty text.
TEST_F(ConfigManagerTest, MissingTextKeysLeaveNoValueAndVersionBecomesText) {
    config().init(json(R"({"restaurant":"Salm","version":2})"));
    EXPECT_EQ(config().configVersion, "2");
    EXPECT_TRUE(config().prodServer.isNull());
    EXPECT_TRUE(config().devServer.isNull());
    EXPECT_TRUE(config().socketHub.isNull());
    // The first init left the version "2", so the null below proves that a missing key clears it.
    config().init(json(R"({"restaurant":"Salm"})"));
    EXPECT_TRUE(config().configVersion.isNull());
}

// Numbers are written out in plain digits. The default format of QString::number for a double
// keeps six digits and would turn 20270101 into 2.02701e+07 and 1e21 into 1e+21, so it cannot be
// used for this conversion.
TEST_F(ConfigManagerTest, ANumericVersionBecomesItsDecimalText) {
    const std::pair<const char*, const char*> cases[] = {{"2", "2"},
                                                         {"1.5", "1.5"},
                                                         {"100000", "100000"},
                                                         {"1e21", "1000000000000000000000"},
                                                         {"0.0001", "0.0001"},
                                                         {"-3", "-3"},
                                                         {"20270101", "20270101"}};
    for (const auto& [number, text] : cases) {
        SCOPED_TRACE(number);
        config().initFromBytes(QByteArray(R"({"restaurant":"Salm","version":)") + number + "}");
        EXPECT_EQ(config().configVersion, text);
    }
}

// After the failed init the seat is 7 while the issuer still ends in 005. The issuer is renewed
// only once the branch is accepted, so the two fields can differ.
TEST_F(ConfigManagerTest, ASecondInitWithoutABranchKeepsTheBranchAndIssuerOfTheFirst) {
    config().init(json(R"({"restaurant":"Probenau","seatNumber":5})"));
    EXPECT_THROW(config().init(json(R"({"restaurant":"Atlantis","seatNumber":7})")), ConfigError);
    EXPECT_EQ(config().seatNumber, 7u) << "keys before the branch are applied";
    ASSERT_EQ(config().restaurant, &RestaurantEnum::PROBENAU);
    EXPECT_EQ(config().issuer, "098005");
}

TEST_F(ConfigManagerTest, AddressesFollowTheDebugSwitch) {
    context.setSetting("mediaBase", "https://img.test");
    context.setSetting("prodServerApi1", "https://s1");
    context.setSetting("devServerApi1", "https://s1-dev");
    // Before any settings are read the switch is on: development addresses.
    EXPECT_TRUE(ConfigManager::debug());
    EXPECT_EQ(config().getUrl(3), "https://dev-api.korvels.example/api");
    EXPECT_EQ(config().getSocketUrl(3), "https://dev-api.korvels.example/signalr");

    config().init(json(R"({"restaurant":"Salm","debug":false,"prodServer":"https://prod",
        "devServer":"https://dev"})"));
    struct Case {
        bool debug;
        QString api1, api2, api3, socket, media;
    };
    // Numbers 1 and 2 both take the base from the Api1 settings, while 3 takes it from the loaded
    // configuration. Media keep one base for both modes and change only the folder, from media to
    // dev-media.
    const Case cases[] = {
        {false, "https://s1/api", "https://s1/api", "https://prod/api", "https://prod/signalr",
         "https://img.test/media/a.jpg?quality=80&format=jpg&mode=max&width=309"},
        {true, "https://s1-dev/api", "https://s1-dev/api", "https://dev/api", "https://dev/signalr",
         "https://img.test/dev-media/a.jpg?quality=80&format=jpg&mode=max&width=309"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.debug);
        // The switch is flipped after init and the addresses follow without another init, so they
        // are worked out when asked for.
        ConfigManager::setDebug(c.debug);
        EXPECT_EQ(config().getUrl(1), c.api1);
        EXPECT_EQ(config().getUrl(2), c.api2);
        EXPECT_EQ(config().getUrl(3), c.api3);
        EXPECT_EQ(config().getSocketUrl(3), c.socket);
        EXPECT_EQ(config().getMediaUrl("a.jpg", 309), c.media);
        // Only 1 to 3 name a server. Other numbers give an empty text and no exception, and so
        // does a socket address for 1.
        EXPECT_TRUE(config().getUrl(0).isEmpty());
        EXPECT_TRUE(config().getUrl(4).isEmpty());
        EXPECT_TRUE(config().getSocketUrl(1).isEmpty());
    }
}

// Characters with a meaning in an address are percent-encoded, so a name cannot open a query or a
// fragment of its own. In the third row the ? becomes %3F and the = becomes %3D, which leaves
// width=309 as the only width. The é turns into its two UTF-8 bytes, %C3%A9.
TEST_F(ConfigManagerTest, AMediaFileNameIsOneEncodedPathSegment) {
    context.setSetting("mediaBase", "https://img.test");
    ConfigManager::setDebug(false);
    const std::pair<const char*, const char*> cases[] = {
        {"maki-roll_2.jpg", "maki-roll_2.jpg"},
        {"a#b.jpg", "a%23b.jpg"},
        {"x.jpg?width=9000", "x.jpg%3Fwidth%3D9000"},
        {"thé vert.jpg", "th%C3%A9%20vert.jpg"},
    };
    for (const auto& [name, segment] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(config().getMediaUrl(QString::fromUtf8(name), 309),
                  QString("https://img.test/media/") + segment +
                      "?quality=80&format=jpg&mode=max&width=309");
    }
}

// The settings are made before this test's first config() call, so it does not show that a server
// set later would reach a manager that already exists.
TEST_F(ConfigManagerTest, SettingsOverrideTheBuiltInValues) {
    context.setSetting("staticBase", "http://127.0.0.1:8080/static");
    context.setSetting("prodServer", "http://127.0.0.1:8080");
    context.setSetting("socketHub", "TestHub");
    context.setSetting("applicationId", "kiosk.test");
    EXPECT_EQ(config().prodServer, "http://127.0.0.1:8080");
    EXPECT_EQ(config().socketHub, "TestHub");
    EXPECT_EQ(ConfigManager::URL_JSON_APPLICATION_MODE(),
              "http://127.0.0.1:8080/static/signal.json");
    EXPECT_EQ(ConfigManager::URL_JSON_INTRO(),
              "http://127.0.0.1:8080/static/dorv2_landscape_assets/img_intro/config.json");
    EXPECT_EQ(ConfigManager::URL_MVX_ASSETS(),
              "http://127.0.0.1:8080/static/dorv2_landscape_assets/mvx/");
    // The paths are relative: they start with the application id and do not contain the documents
    // directory.
    EXPECT_EQ(ConfigManager::PATH_CONFIG_FILE(), "kiosk.test/config_dorv.txt");
    EXPECT_EQ(ConfigManager::PATH_INTRO_CONFIG_FILE(), "kiosk.test/img_intro/config.json");
    EXPECT_EQ(ConfigManager::accessCode(), "LRLM");
    context.setSetting("documentsDir", "/tmp/docs");
    EXPECT_EQ(ConfigManager::documentsDir(), "/tmp/docs");
}

TEST_F(ConfigManagerTest, EveryDocumentedSettingHasItsDefault) {
    // Walks the whole table, so a setting added there is checked without a change here.
    for (const auto& s : platform::Settings::table())
        EXPECT_EQ(platform::Settings::text(s), QString::fromUtf8(s.defaultValue)) << s.name;
    EXPECT_EQ(config().socketHub, "RuzedazOzi");
    EXPECT_TRUE(ConfigManager::signal());
    // Until a first init succeeds there is no branch, so code that reads this pointer has to allow
    // for null.
    EXPECT_EQ(config().restaurant, nullptr);
    EXPECT_EQ(config().seatNumber, 0u);
    EXPECT_TRUE(config().issuer.isNull());
}
