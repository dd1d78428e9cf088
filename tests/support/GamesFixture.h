#pragma once

#include "support/DataFixture.h"

#include "ScriptedGame.h"
#include "platform/display/Stage.h"

#include <QJsonArray>

namespace testsupport {

// A games run: the data fixture's branch 98 and fake HTTP, with a stage to
// show pages on and taps on named children.
class GamesTest : public DataTest {
protected:
    ~GamesTest() override {
        stage.removeChildren();
        context.dropSingles();
    }

    void tapAt(QPointF p) { stage.tap(p); }
    // Taps the centre of a display object on the stage.
    void tap(const platform::DisplayObject& object) { tapAt(object.getBounds(&stage).center()); }
    void tap(const platform::DisplayObjectContainer& parent, const QString& child) {
        auto c = parent.getChildByName(child);
        ASSERT_TRUE(c) << child.toStdString();
        tap(*c);
    }
    // A high-score list answer with these scores, highest first.
    static QByteArray scores(const QList<int>& points) {
        QJsonArray rows;
        int i = 0;
        for (int p : points)
            rows.append(QJsonObject{{"restaurantName", "Probenau"},
                                    {"userName", "Guest " + QString::number(++i)},
                                    {"score", p}});
        return json(rows);
    }
    // Whether the last request is a fetch of the list of `gameId` for branch 98.
    bool fetched(quint32 gameId) {
        return http->count() > 0 && last().request.method == "GET" &&
               last().request.url.endsWith("/api/Games/Highscore/" + QString::number(gameId) +
                                           "/98?topCounter=10");
    }

    platform::Stage stage;
};

}  // namespace testsupport
