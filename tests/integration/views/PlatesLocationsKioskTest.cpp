// The plate price list and the restaurant locations of the kiosk binary
// against the stand-in back-end: both opened from the wheel, filled from the
// sample data with the media service's pictures. Run with DORV_SCREENS_DIR
// set, the test writes their snapshots there.
#include "support/KioskFixture.h"

#include <QFile>

using namespace std::chrono_literals;

namespace {

// Compares what the running kiosk shows with the sample files on disk. The helpers work on the
// JSON of the control channel's tree, so what they return is a snapshot that does not follow later
// changes.
class PlatesLocationsKioskTest : public testsupport::KioskTest {
protected:
    // An unreadable file or one that holds no JSON array gives an empty array, not an error.
    static QJsonArray sample(const QString& path) {
        QFile f(testsupport::BackendProcess::sampleDataDir() + "/" + path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(f.readAll()).array();
    }
    // The nodes of the tree of one type, in tree order.
    static void collect(const QJsonObject& node, const QString& type, QList<QJsonObject>& out) {
        // A node is added before its children and siblings keep their order, so the position in
        // the list can be matched with a position in the sample data. The search also goes on
        // below a match.
        if (node.value("type").toString() == type) out << node;
        for (const QJsonValue& c : node.value("children").toArray())
            collect(c.toObject(), type, out);
    }
    // Asks for a fresh tree on each call, which makes it fit for polling.
    QList<QJsonObject> nodes(const QString& type) {
        QList<QJsonObject> out;
        collect(ask("tree").value("tree").toObject(), type, out);
        return out;
    }
    // Looks at direct children only and takes the first of that name. A missing child and a child
    // without text both give an empty string; hasChild tells them apart.
    static QString textOf(const QJsonObject& node, const QString& child) {
        for (const QJsonValue& c : node.value("children").toArray())
            if (c.toObject().value("name").toString() == child)
                return c.toObject().value("text").toString();
        return {};
    }
    static bool hasChild(const QJsonObject& node, const QString& child) {
        for (const QJsonValue& c : node.value("children").toArray())
            if (c.toObject().value("name").toString() == child) return true;
        return false;
    }
};

TEST_F(PlatesLocationsKioskTest, ThePlatePriceListShowsEveryColourWithItsPictureAndPrice) {
    writeGoodSettings();
    startKiosk();
    ASSERT_TRUE(waitForTree("EntryPage", 90000ms).contains("EntryPage"));
    ASSERT_TRUE(chooseFromWheel(1));
    ASSERT_TRUE(waitForNode(named("PlatePricesPage")));

    const QJsonArray plates = sample("catalogue/plateCategories.json");
    // The fixed count makes an unreadable sample file fail here, instead of letting zero rows
    // match zero plates.
    ASSERT_EQ(plates.size(), 7);
    QList<QJsonObject> rows;
    // Every row shows its picture once the media service has sent it.
    waitFor([&] {
        // Kept outside the lambda, so the checks after the wait work on the last tree that was
        // polled.
        rows = nodes("PlateItem");
        if (rows.size() != plates.size()) return false;
        for (const QJsonObject& row : rows)
            if (!hasChild(row, "picture")) return false;
        return true;
    });
    // The result of the wait is not used; this check reports a timeout and also guards the
    // indexing below.
    ASSERT_EQ(rows.size(), plates.size());
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // Row and plate are paired by index, so the page has to list the plates in the order of
        // the file.
        const QJsonObject plate = plates[i].toObject();
        EXPECT_TRUE(hasChild(rows[i], "picture"));
        // Two decimals with a point whatever the locale: a price of 3.5 is expected as "CHF 3.50".
        EXPECT_EQ(textOf(rows[i], "tfPrice"),
                  "CHF " + QString::number(plate.value("price").toDouble(), 'f', 2));
        // Relies on the German entry being the first in the plate's list of languages.
        const QJsonObject german =
            plate.value("plateCategoryLanguages").toArray().first().toObject();
        EXPECT_EQ(textOf(rows[i], "tfName"), german.value("name").toString());
    }
    auto title = waitForNode(named("tfPageTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->node.value("text").toString(), "Tellerpreise");
    snapTo("plate-prices.png");
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(PlatesLocationsKioskTest, TheLocationsListOpensARestaurantAndGoesBack) {
    writeGoodSettings();
    startKiosk();
    ASSERT_TRUE(waitForTree("EntryPage", 90000ms).contains("EntryPage"));
    ASSERT_TRUE(chooseFromWheel(4));

    const QJsonArray locations = sample("static/dorv2_landscape_assets/locations.json");
    QList<QJsonObject> rows;
    // The rows are compared by number alone here; their pictures are not waited for, unlike on the
    // price list.
    waitFor([&] {
        rows = nodes("LocationItem");
        return rows.size() == locations.size();
    });
    ASSERT_EQ(rows.size(), locations.size());
    // Listed by sort key compared as text: 1, 10, 11, ...
    EXPECT_EQ(textOf(rows[0], "tfCategory"), "KORVEL'S MORVANE");
    auto title = waitForNode(named("tfPageTitle"));
    ASSERT_TRUE(title);
    // The title has the typographic apostrophe, the restaurant names a straight one; the
    // comparison is exact, so the two must not be swapped.
    EXPECT_EQ(title->node.value("text").toString(), "Korvel’s Standorte");
    snapTo("locations.png");

    ASSERT_TRUE(tap(QPointF(700, 134 + 40)));  // the first row
    auto page = waitForNode(named("LocationPage"));
    ASSERT_TRUE(page);
    // The restaurant's picture from the media service.
    ASSERT_TRUE(waitForNode([](const QJsonObject& o) {
        // The box may be in the tree before its picture is, so the wait goes on until it has a
        // Bitmap child.
        if (o.value("name").toString() != "pictureBox") return false;
        for (const QJsonValue& c : o.value("children").toArray())
            if (c.toObject().value("type").toString() == "Bitmap") return true;
        return false;
    }));
    // Name and text must match on the same node. The detail page writes the name in mixed case,
    // while the list row showed it in capitals.
    auto name = waitForNode([](const QJsonObject& o) {
        return o.value("name").toString() == "tfName" &&
               o.value("text").toString() == "Korvel's Morvane";
    });
    EXPECT_TRUE(name);
    snapTo("location.png");

    ASSERT_TRUE(tap(QPointF(70, 64)));  // the back button
    // Each poll reads a new tree. As the outcome of the wait is dropped, the next line looks once
    // more and does the actual check.
    waitFor([&] { return !find(ask("tree").value("tree").toObject(), named("LocationPage")); });
    EXPECT_FALSE(find(ask("tree").value("tree").toObject(), named("LocationPage")));
    // Going back must leave the list with all its rows, not just remove the detail page.
    EXPECT_EQ(nodes("LocationItem").size(), locations.size());
    EXPECT_TRUE(alerts().isEmpty());
}

}  // namespace
