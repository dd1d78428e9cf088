/*
 * Fixes the surroundings of a data-layer test: server addresses, branch, seat, time zone and clock
 * are set before the test body runs. A test then lets the code send a request, inspects it through
 * last(), and answers or fails it by hand, after which the scheduler delivers the outcome.
 */
#pragma once

#include "core/ConfigManager.h"
#include "platform/device/alert/AlertPort.h"
#include "platform/net/FakeHttp.h"
#include "support/ContextFixture.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <cstdlib>
#include <ctime>

#include <ostream>

namespace testsupport {

using namespace std::chrono_literals;

// A run with the fake HTTP port, branch 98 ("Probenau") at seat 5 on the
// production servers, local time in Zurich and a fixed date.
class DataTest : public ContextTest {
protected:
    DataTest() {
        // The zone belongs to the whole process and must be set before setLocalNow() builds a
        // local QDateTime. With Zurich on winter time, 07:04:09 on 5 March 2024 is 06:04:09 UTC.
        setenv("TZ", "Europe/Zurich", 1);
        tzset();
        context.setSetting("prodServerApi1", "https://api1.test");
        context.setSetting("staticBase", "https://static.test/");
        context.setSetting("mediaBase", "https://media.test/");
        context.setSetting("probeUrl", "http://probe.test/");
        auto& config = core::ConfigManager::instance();
        config.init(QJsonObject{{"debug", false},
                                {"restaurant", "Probenau"},
                                {"seatNumber", 5},
                                {"prodServer", "https://main.test"},
                                {"devServer", "https://dev.test"},
                                {"socketHub", "hub"}});
        config.prodServerApi1 = "https://api1.test";
        setLocalNow(2024, 3, 5, 7, 4, 9);
    }

    void setLocalNow(int y, int mo, int d, int h, int mi, int s) {
        scheduler().setWallNow(QDateTime(QDate(y, mo, d), QTime(h, mi, s)));
    }

    platform::net::FakeHttpCall& last() { return http->last(); }
    // Answers the last request and lets the answer arrive.
    void answer(int status, const QByteArray& body = {}) {
        last().respond(status, body);
        // A zero step runs what is due now without moving the clock, so the answer arrives at the
        // same virtual time.
        advance(0ms);
    }
    void failTransfer() {
        last().fail();
        advance(0ms);
    }
    static QByteArray json(const QJsonValue& v) {
        // Anything that is not an array goes through toObject(), so a bare string or number
        // becomes an empty object.
        return v.isArray() ? QJsonDocument(v.toArray()).toJson()
                           : QJsonDocument(v.toObject()).toJson();
    }
    const std::vector<platform::device::ShownAlert>& alerts() {
        return platform::device::AlertRecorder::instance().shownAlerts();
    }
    int countLines(const QString& needle) const {
        int n = 0;
        // Counts lines, not occurrences: a line holding the needle twice adds one.
        for (const auto& line : context.logLines())
            if (line.contains(needle)) ++n;
        return n;
    }

    std::shared_ptr<platform::net::FakeHttpPort> http = fakes.http;
};

}  // namespace testsupport
