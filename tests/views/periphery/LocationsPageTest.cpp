/*
 * Drives the list of locations and the single location opened over it, with faked replies, taps,
 * drags and time. A test usually opens the page, answers its request with a JSON document and then
 * checks rows, texts and positions. The request belongs to the ApiLocations singleton and the
 * locations outlive a page in LocationModel, so several tests look at what one page leaves for the
 * next. Positions are pixels on a 1280 by 800 screen, where the list starts at x 450, y 134 and
 * its rows are 90 apart.
 */
#include "support/ListPageFixture.h"

#include "core/FontManager.h"
#include "data/api/ApiLocations.h"
#include "data/models/LocationModel.h"
#include "platform/library/Library.h"
#include "views/components/HeaderItem.h"
#include "views/components/lists/LocationDetail.h"
#include "views/components/lists/LocationItem.h"
#include "views/components/lists/Spacer.h"
#include "views/components/loading/LoadingBar.h"
#include "views/components/loading/NoContent.h"
#include "views/periphery/LocationPage.h"
#include "views/periphery/LocationsPage.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace core;
using namespace data;
using namespace views;
using namespace std::chrono_literals;

using platform::Bitmap;
using platform::TextField;

namespace {

// Adds location documents and ways to open the page to the list fixture, whose answer(), drag(),
// tap() and advance() stand for the server, the finger and the clock.
class LocationsTest : public testsupport::ListPageTest {
protected:
    // A restaurant as the locations document holds it, with German and French texts.
    static QJsonObject location(int id, const QString& name, const QString& deInfo = "Mo–So") {
        // Address, phone, mail and picture are built from the id, so location 1 has "Gasse 1" and
        // location-1.jpg, which the single location's test expects. German lists two categories
        // and French one; the language change test relies on that difference.
        return QJsonObject{
            {"id", id},
            {"name", name},
            {"address", "Gasse " + QString::number(id)},
            {"phone", "+41 44 000 00 0" + QString::number(id)},
            {"email", "filiale" + QString::number(id) + "@korvels.ch"},
            {"imageUrl", "https://media.test/location-" + QString::number(id) + ".jpg"},
            {"imageName", "location-" + QString::number(id) + ".jpg"},
            {"sortKey", id},
            {"i18n", QJsonArray{QJsonObject{{"languageCode", "de"},
                                            {"description", "Am See"},
                                            {"categories", QJsonArray{"Terrasse", "Kinderecke"}},
                                            {"info", deInfo}},
                                QJsonObject{{"languageCode", "fr"},
                                            {"description", "Au lac"},
                                            {"categories", QJsonArray{"Terrasse"}},
                                            {"info", "Lu–Di"}}}}};
    }
    static QJsonArray three() {
        return {location(1, "Korvel's Morvane"), location(2, "Korvel's Tirlweg"),
                location(3, "Korvel's Ornhalde")};
    }
    // Returns with the request still pending, for tests that look at the spinner, let the transfer
    // fail or leave early.
    std::shared_ptr<LocationsPage> open() {
        auto page = std::make_shared<LocationsPage>();
        stage->addChild(page);
        return page;
    }
    // Opens the list and answers its request with `document`.
    std::shared_ptr<LocationsPage> openWith(const QJsonArray& document) {
        auto page = open();
        answer(200, json(document));
        return page;
    }
    // A point on the screen, not on a fixed location: 134 is the list top and 40 is near the
    // middle of a 90 px row, so onRow(2) is y 354. Once the list has scrolled, onRow(0) hits
    // whichever row is at the top.
    static QPointF onRow(int i) { return {700, 134 + i * 90.0 + 40}; }
    // A range that reports no font gives an empty string, which fails the comparison with a font
    // name.
    static QString fontAt(const TextField& field, int begin, int end) {
        return field.getTextFormat(begin, end).font.value_or(QString());
    }
};

TEST_F(LocationsTest, ThreeLocationsGiveRowsSnapPointsAndTheListEnd) {
    auto page = open();
    ASSERT_TRUE(page->spinner());
    EXPECT_EQ(page->spinner()->parent(), page.get());
    EXPECT_EQ(page->spinner()->spinner()->name(), "mcLoadingAni") << "the large spinner";
    EXPECT_EQ(page->spinner()->x(), 640);
    EXPECT_EQ(page->spinner()->y(), 400);
    EXPECT_EQ(page->tfPageTitle()->text(), "") << "written once the list stands";
    EXPECT_EQ(last().request.url, "https://static.test/dorv2_landscape_assets/locations.json");
    EXPECT_FALSE(page->btnBack());
    // The face stands at the origin, over the shop front that fills the column.
    auto face = std::dynamic_pointer_cast<Bitmap>(page->getChildByName("bmRuFace"));
    auto front = std::dynamic_pointer_cast<Bitmap>(page->getChildByName("bmShopFront"));
    ASSERT_TRUE(face);
    ASSERT_TRUE(front);
    EXPECT_EQ(QPointF(face->x(), face->y()), QPointF(0, 0));
    EXPECT_EQ(QPointF(front->x(), front->y()), QPointF(0, 0));
    // Equal cache keys mean that both share the same image data, not just the same pixels.
    EXPECT_EQ(face->bitmapData().cacheKey(),
              platform::library::Library::instance().bitmapData("bmRuFace").cacheKey());
    // The child with the higher index is drawn later and so lies on top; in the other order the
    // shop front would hide the face.
    EXPECT_GT(page->getChildIndex(face.get()), page->getChildIndex(front.get()));

    answer(200, json(three()));
    EXPECT_FALSE(page->spinner());
    ASSERT_EQ(page->rows().size(), 3u);
    // Row positions are relative to mcContainer: the third row, at 180, stands at 314 on the
    // screen, and x 30 becomes 480, in line with the page title.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(page->rows()[i]->x(), 30);
        EXPECT_DOUBLE_EQ(page->rows()[i]->y(), i * 90.0);
    }
    EXPECT_DOUBLE_EQ(page->mcContainer->x(), 450);
    EXPECT_DOUBLE_EQ(page->mcContainer->y(), 134);
    auto end = page->listEnd();
    ASSERT_TRUE(end);
    // The list end follows directly on the last row: 3 × 90 = 270.
    EXPECT_DOUBLE_EQ(end->y(), 270);
    EXPECT_DOUBLE_EQ(end->mcBackground()->height(), 1044);
    EXPECT_DOUBLE_EQ(end->mcBackground()->width(), 1280);
    EXPECT_EQ(end->mcBackground()->colorTransform(), platform::ColorTransform::tint(0x000000));
    ASSERT_TRUE(end->picture());
    EXPECT_EQ(end->picture()->bitmapData(),
              platform::library::Library::instance().bitmapData("bmListBottom"));
    // The picture's right and bottom edges meet those of the 1280 by 1044 background, whatever
    // size the picture has.
    EXPECT_DOUBLE_EQ(end->picture()->x() + end->picture()->width(), 1280);
    EXPECT_DOUBLE_EQ(end->picture()->y() + end->picture()->height(), 1044);
    EXPECT_EQ(page->tfPageTitle()->text(), "Korvel’s Standorte");
    EXPECT_DOUBLE_EQ(page->tfPageTitle()->x(), 480);

    // Every throw ends with a row at the list top: 134, 44 or -46.
    for (double dy : {-40.0, -200.0, -700.0, 250.0}) {
        // The list is not reset between rounds, so each throw starts where the last one came to
        // rest. Upward throws can go no further than -46, which is 134 - 2 × 90 with the third row
        // at the top, and the final downward one no lower than 134.
        drag({700, 600}, dy);
        runThrow(*page);
        const double y = page->mcContainer->y();
        SCOPED_TRACE(y);
        EXPECT_TRUE(y == 134 || y == 44 || y == -46);
    }
}

TEST_F(LocationsTest, TheBrandWordWithItsApostropheSIsBoldAndThePlaceRegular) {
    struct Case {
        const char* name;
        const char* shown;
        // Counted from the start of the text, not of the brand word: "Sushi Korvel's" is bold
        // through all 14 characters, and in "KORVELS Bahnhof" the space after the seven letters is
        // the eighth.
        int bold;  // leading characters in the bold cut
    };
    const Case cases[] = {
        {"Korvel's Morvane", "KORVEL'S MORVANE", 8},
        {"Korvel’s Salm", "KORVEL’S SALM", 8},
        {"KORVELS Bahnhof", "KORVELS BAHNHOF", 8},
        {" Korvel's Vorn", " KORVEL'S VORN", 8},
        {"Sushi Korvel's", "SUSHI KORVEL'S", 14},
        {"Korvel", "KORVEL", 6},
        {"Kelting", "KELTING", 7},
    };
    QJsonArray rows;
    // Ids and sort keys rise with the table, so row i belongs to case i whether the rows follow
    // the document or the sort key.
    for (const Case& c : cases) rows.append(location(rows.size() + 1, c.name));
    auto page = openWith(rows);
    ASSERT_EQ(page->rows().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const TextField& field = *page->rows()[i]->tfCategory();
        // Asserted before the fonts are read, since the ranges below are offsets into exactly this
        // text.
        ASSERT_EQ(field.text(), c.shown);
        EXPECT_EQ(fontAt(field, 0, c.bold), FontManager::META_BOLD);
        // Where the bold part is the whole name, as in "Kelting", no regular part is left to
        // check.
        if (c.bold < field.length()) {
            EXPECT_EQ(fontAt(field, c.bold, field.length()), FontManager::META_REGULAR);
        }
        // Size and colour must be the same across the bold and the regular part, so they are read
        // over the whole text.
        const platform::TextFormat all = field.getTextFormat(0, field.length());
        EXPECT_EQ(all.size, FontManager::FONT_BODY);
        EXPECT_EQ(all.color, 0x999999u);
        EXPECT_EQ(field.autoSize(), platform::TextFieldAutoSize::Left);
    }
    // The row itself is the target of a tap, not the text field inside it.
    EXPECT_EQ(page->rows()[0]->mouseChildren(), false);
}

TEST_F(LocationsTest, EveryOpeningFetchesAndAnAnswerWithoutLocationsKeepsTheEarlierOnes) {
    struct Case {
        const char* what;
        int status;
        QByteArray body;
        std::size_t rows;
    };
    // The order matters, because the cases share one LocationModel. The first fills it with three
    // locations, the next four leave those in place, and the last two replace them. An empty JSON
    // list counts as an answer and clears the rows, whereas an empty object does not.
    const Case cases[] = {
        {"a list", 200, json(three()), 3},
        {"no content", 204, {}, 3},
        {"a server error", 500, "{}", 3},
        {"not JSON", 200, "<html>", 3},
        {"not a list", 200, "{}", 3},
        {"one location", 200, json(QJsonArray{location(7, "Korvel's Salm")}), 1},
        {"an empty list", 200, "[]", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Compared with the count before the opening, so the test shows that a page asks again
        // even when the model already holds locations.
        const std::size_t before = http->count();
        auto page = open();
        ASSERT_EQ(http->count(), before + 1);
        answer(c.status, c.body);
        EXPECT_EQ(page->rows().size(), c.rows);
        EXPECT_FALSE(page->noContent());
        ASSERT_TRUE(page->listEnd());
        // With no rows the list end moves up to 0, the top of the container; with three it stands
        // at 270.
        EXPECT_DOUBLE_EQ(page->listEnd()->y(), c.rows * 90.0);
        EXPECT_EQ(page->tfPageTitle()->text(), "Korvel’s Standorte");
        stage->removeChild(page.get());
    }
}

TEST_F(LocationsTest, AFailedTransferShowsTheNoContentPanelAndNoTitle) {
    // Locations are already at hand, so the panel comes from the failed transfer and not from an
    // empty model. An answer with status 500 behaves differently: it shows the earlier rows.
    LocationModel::instance().init(three());
    auto page = open();
    failTransfer();
    EXPECT_FALSE(page->spinner());
    ASSERT_TRUE(page->noContent());
    EXPECT_EQ(page->noContent()->parent(), page.get());
    EXPECT_EQ(page->noContent()->tfMessage()->text(), "Inhalt kann leider nicht angezeigt werden.");
    // Measured in the page's coordinates; the tolerance of one pixel allows for a panel whose size
    // does not halve evenly.
    const QRectF panel = page->noContent()->getBounds(page.get());
    EXPECT_NEAR(panel.center().x(), 640, 1) << "centred on the screen";
    EXPECT_NEAR(panel.center().y(), 400, 1);
    EXPECT_TRUE(page->rows().empty());
    // The list is not built at all, so anything that uses mcContainer after a failed transfer has
    // to expect null.
    EXPECT_FALSE(page->mcContainer);
    EXPECT_EQ(page->tfPageTitle()->text(), "");
    advance(60000ms);
    EXPECT_EQ(http->count(), 1u) << "not retried";
    // Nor after a language change's reload.
    changeLanguage(LanguageEnum::FR, QJsonObject{});
    EXPECT_EQ(page->tfPageTitle()->text(), "");
}

TEST_F(LocationsTest, ATapOnARowOpensItsLocationAndBackKeepsTheScrollPosition) {
    QJsonArray rows;
    // Twenty rows take 1800 px, far more than the 666 px between the list top and the bottom of
    // the screen, so there is room to scroll.
    for (int i = 1; i <= 20; ++i) rows.append(location(i, "Korvel's Ort " + QString::number(i)));
    auto page = openWith(rows);
    // The throw has to run out before the tap, because a moving list opens nothing.
    drag({700, 600}, -250, 100ms);
    runThrow(*page);
    const double scrolled = page->mcContainer->y();
    ASSERT_LT(scrolled, 134);
    // Resting positions are 134 less a multiple of 90, so the division comes out whole: at -136 it
    // is 270 / 90 = 3, and the fourth row is at the top.
    const int first = int((134 - scrolled) / 90);  // the row now at the list top

    tap(onRow(0));
    auto single = page->locationPage();
    ASSERT_TRUE(single);
    EXPECT_EQ(single->parent(), page.get());
    EXPECT_EQ(single->location(), page->rows()[first]->location());
    // The back button is the last child and so lies above the rest of the single location, where
    // nothing can cover it and catch its tap.
    EXPECT_EQ(single->getChildIndex(single->btnBack().get()), single->numChildren() - 1);
    EXPECT_TRUE(single->btnBack()->visible());

    tap(onRow(2));  // lands on the single location, not on a row below it
    EXPECT_EQ(page->locationPage(), single);
    // The single location is the list page's last child, so it covers the list, and the second tap
    // has added nothing on top of it.
    EXPECT_EQ(page->numChildren(), page->getChildIndex(single.get()) + 1);

    // This point is on the back button. The test's own pointer keeps the closed page alive, so its
    // missing parent can still be checked.
    tap({70, 64});
    EXPECT_FALSE(single->parent());
    EXPECT_FALSE(page->locationPage());
    EXPECT_DOUBLE_EQ(page->mcContainer->y(), scrolled);
    tap(onRow(1));
    ASSERT_TRUE(page->locationPage());
    EXPECT_EQ(page->locationPage()->location(), page->rows()[first + 1]->location());
}

TEST_F(LocationsTest, ATapDuringAThrowOpensNothing) {
    QJsonArray rows;
    for (int i = 1; i <= 20; ++i) rows.append(location(i, "Korvel's Ort " + QString::number(i)));
    auto page = openWith(rows);
    // No runThrow() follows, so the list is still moving when the tap comes. The assertion on
    // tapAllowed() makes sure of that; otherwise the test could pass with a list at rest.
    drag({700, 600}, -250, 60ms);
    ASSERT_FALSE(page->tapAllowed());
    tap(onRow(1));
    EXPECT_FALSE(page->locationPage());
    runThrow(*page);
    tap(onRow(1));
    EXPECT_TRUE(page->locationPage());
}

TEST_F(LocationsTest, TheSingleLocationShowsItsPictureAddressCategoriesAndTexts) {
    auto page = openWith(three());
    tap(onRow(0));
    auto single = page->locationPage();
    ASSERT_TRUE(single);
    EXPECT_EQ(single->mcBackground()->colorTransform(), platform::ColorTransform::tint(0x000000));
    ASSERT_TRUE(single->pictureBox());
    EXPECT_EQ(single->pictureBox()->x(), 0);
    EXPECT_EQ(single->pictureBox()->y(), 0);
    // The picture's request is not answered in this test, so the box is still waiting and that
    // request is the latest one made.
    EXPECT_TRUE(single->pictureBox()->waiting());
    EXPECT_EQ(last().request.url, "https://media.test/location-1.jpg");
    EXPECT_DOUBLE_EQ(single->mcContainer->x(), 450);
    EXPECT_DOUBLE_EQ(single->mcContainer->y(), 134);

    const LocationDetail& detail = *single->detail();
    EXPECT_DOUBLE_EQ(detail.x(), 30);
    EXPECT_EQ(detail.tfName()->text(), "Korvel's Morvane") << "not in capitals";
    EXPECT_EQ(detail.tfAddress()->text(), "Gasse 1\n+41 44 000 00 01\nfiliale1@korvels.ch");
    ASSERT_EQ(detail.categories().size(), 2u);
    const double below = detail.tfAddress()->y() + detail.tfAddress()->height();
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // The first category starts 20 px under the address and the next one 36 px further down.
        // The distance is taken from the measured bottom of the address, so a longer address
        // pushes the categories down.
        EXPECT_DOUBLE_EQ(detail.categories()[i]->y(), below + 20 + 36.0 * i);
        EXPECT_EQ(detail.categories()[i]->childAs<TextField>("tfCategory")->text(),
                  i == 0 ? "Terrasse" : "Kinderecke");
    }
    const TextField& text = *detail.tfDescription();
    EXPECT_EQ(text.text(), "Am See\n\nMo–So");
    // "Am See" is six characters long, so positions 0 to 6 are the description. From 6 on, the two
    // line breaks and the opening hours have the smaller, greyer format.
    const platform::TextFormat description = text.getTextFormat(0, 6);
    EXPECT_EQ(description.font, FontManager::META_REGULAR);
    EXPECT_EQ(description.size, FontManager::FONT_BODY);
    EXPECT_EQ(description.color, 0xFFFFFFu);
    const platform::TextFormat info = text.getTextFormat(6, text.length());
    EXPECT_EQ(info.font, FontManager::META_REGULAR);
    EXPECT_EQ(info.size, FontManager::FONT_CAPTION);
    EXPECT_EQ(info.color, 0xCCCCCCu);
    for (const auto& field : {detail.tfName(), detail.tfAddress(), detail.tfDescription()})
        EXPECT_EQ(field->autoSize(), platform::TextFieldAutoSize::Left);
}

TEST_F(LocationsTest, DescriptionAloneWithoutInformationAndUnknownWithoutTheLanguage) {
    // With empty information the text must end after the description, without the blank line that
    // otherwise parts the two.
    QJsonObject noInfo = location(1, "Korvel's Kelting", "");
    QJsonObject english = location(2, "Korvel's Brask Nord");
    // Only English texts exist while the page is German. Description and information are then each
    // replaced by "unknown" and still joined by a blank line, and no categories are shown.
    english["i18n"] = QJsonArray{
        QJsonObject{{"languageCode", "en"}, {"description", "By the lake"}, {"info", "Mon–Sun"}}};
    auto page = openWith(QJsonArray{noInfo, english});
    tap(onRow(0));
    auto detail = page->locationPage()->detail();
    EXPECT_EQ(detail->tfDescription()->text(), "Am See");
    EXPECT_EQ(detail->tfDescription()->getTextFormat().size, FontManager::FONT_BODY);
    // Goes back first, since a tap at the second row would otherwise land on the open single
    // location.
    tap({70, 64});
    tap(onRow(1));
    detail = page->locationPage()->detail();
    EXPECT_EQ(detail->tfDescription()->text(), "unknown\n\nunknown");
    EXPECT_TRUE(detail->categories().empty());
}

// Mended: a throw's limits once kept the last 266 px of the block below the
// screen, and let it rest as low as y 450, below the list's top.
TEST_F(LocationsTest, TheSingleLocationThrowsToTheEndOfItsTextAndNoLowerThanItsTop) {
    QJsonObject longRead = location(1, "Korvel's Kelting");
    QStringList lines;
    for (int i = 1; i <= 60; ++i) lines << "Zeile " + QString::number(i);
    longRead["i18n"] = QJsonArray{QJsonObject{{"languageCode", "de"},
                                              {"description", lines.join("\n")},
                                              {"categories", QJsonArray{"Terrasse"}},
                                              {"info", "Ende der Beschreibung"}}};
    auto page = openWith(QJsonArray{longRead});
    tap(onRow(0));
    auto single = page->locationPage();
    ASSERT_TRUE(single);
    const auto& text = single->detail()->tfDescription();
    // Measured afresh at each call in stage coordinates, because the field moves with its
    // container.
    const auto textBottom = [&] { return text->getBounds(stage.get()).bottom(); };
    // Makes sure that the text ends at least 700 px below the screen's bottom edge at 800. The
    // drag covers 500 of that, so the throw has to do the rest and be stopped by its limit.
    ASSERT_GT(textBottom(), 1500);

    drag({700, 700}, -500);
    runThrow(*single);
    // The description's last line stands on the screen, at its bottom.
    EXPECT_LE(textBottom(), 800.5);
    EXPECT_GT(textBottom(), 790);
    // At the lower end the block's bottom meets the screen's: a block 1500 px high would rest at y
    // -700.
    EXPECT_DOUBLE_EQ(single->mcContainer->y() + single->listHeight(), 800);

    // The way back is just as long, so here too the throw goes on after the finger lifts, and the
    // list top at 134 must stop it.
    drag({700, 200}, 500);
    runThrow(*single);
    EXPECT_DOUBLE_EQ(single->mcContainer->y(), 134);
}

TEST_F(LocationsTest, ALanguageChangeWithALocationOpenReloadsTwiceAndKeepsItsCategories) {
    auto page = openWith(three());
    tap(onRow(0));
    auto single = page->locationPage();
    ASSERT_TRUE(single);
    const std::size_t before = http->count();
    // The language is changed by hand here, so that the loading bars can be counted before any
    // time passes or an answer arrives.
    L::instance().setLocale(&LanguageEnum::FR);
    L::instance().dispatchChangeEvent();
    int bars = 0;
    // The cast gives null for children of another type, so each loading bar adds 1 and anything
    // else 0.
    for (const auto& c : stage->children()) bars += bool(std::dynamic_pointer_cast<LoadingBar>(c));
    EXPECT_EQ(bars, 2) << "one reload for each page";
    advance(1100ms);
    EXPECT_EQ(http->count(), before + 2);
    answer(200, json(QJsonObject{}));
    advance(400ms);
    EXPECT_EQ(single->detail()->tfDescription()->text(), "Au lac\n\nLu–Di");
    // Both German categories remain although the French text lists only "Terrasse", while the
    // description above is already French. The categories are thus not rebuilt when the language
    // changes.
    ASSERT_EQ(single->detail()->categories().size(), 2u);
    EXPECT_EQ(single->detail()->categories()[0]->childAs<TextField>("tfCategory")->text(),
              "Terrasse");
    EXPECT_EQ(page->tfPageTitle()->text(), "Sites Korvel’s");
    for (const auto& c : stage->children()) EXPECT_FALSE(std::dynamic_pointer_cast<LoadingBar>(c));
}

TEST_F(LocationsTest, LeavingWhileTheDocumentLoadsClosesTheRequest) {
    auto page = open();
    // Taken before the page leaves, so the check below looks at this very request.
    auto& call = last();
    ASSERT_TRUE(call.running());
    stage->removeChild(page.get());
    EXPECT_TRUE(call.closed());
    // The client must be idle again, or the next page would meet a request that no page is waiting
    // for.
    EXPECT_EQ(ApiLocations::instance().status(), DorvLoaderStatus::IDLE);
    advance(10000ms);
    EXPECT_TRUE(page->rows().empty());
    EXPECT_TRUE(page->spinner()) << "nothing heard after leaving";
    // The next opening works as the first.
    auto again = openWith(three());
    EXPECT_EQ(again->rows().size(), 3u);
}

TEST_F(LocationsTest, ThePageThatFollowsKeepsItsOwnRequest) {
    // The shell builds the next page before it removes the one shown.
    auto first = open();
    auto second = std::make_shared<LocationsPage>();
    // The second page is built by now but sends its request only when added to the stage. The
    // first page's leaving therefore ends its own request and not the new one, although both go
    // through the same ApiLocations client.
    stage->removeChild(first.get());
    stage->addChild(second);
    EXPECT_FALSE(last().closed());
    EXPECT_EQ(ApiLocations::instance().status(), DorvLoaderStatus::BUSY);
    answer(200, json(three()));
    EXPECT_EQ(second->rows().size(), 3u);
    EXPECT_TRUE(first->rows().empty());
}

TEST_F(LocationsTest, LeavingAfterTheAnswerLeavesTheClientAlone) {
    auto page = openWith(three());
    // The page's own request ended with its answer, so the one now running in the shared client is
    // not the page's to close. A page that closed the client whenever it left would cut off this
    // request.
    ApiLocations::instance().fetch();  // someone else's request
    auto& call = last();
    stage->removeChild(page.get());
    EXPECT_FALSE(call.closed());
}

}  // namespace
