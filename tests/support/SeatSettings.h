#pragma once

#include <QJsonObject>
#include <QString>

namespace testsupport {

// The settings file of seat 5 at branch 98 ("Probenau") against the fake
// back-end at `server`, in German, with the hub named as the chain names it.
inline QJsonObject seatSettings(const QString& server = QStringLiteral("https://main.test")) {
    return QJsonObject{{"debug", false},           {"prodServer", server},
                       {"devServer", server},      {"socketHub", "RuzedazOzi"},
                       {"restaurant", "Probenau"}, {"seatNumber", "5"},
                       {"language", "de"}};
}

}  // namespace testsupport
