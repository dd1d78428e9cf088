/*
 * Runs the plate price list page against records put into the shared plate model and checks what a
 * user would see: rows, prices, names, scrolling and pictures. A test fills the model first and
 * then puts the page on the stage, since the rows are built from the records held at that moment.
 * From there it acts from outside, by drags, model updates, language changes or answers to faked
 * requests, and reads the result from the page's rows. Model, language and picture loader are
 * shared by the whole program, so some tests also check what a page leaves behind when it goes.
 */
#include "support/ListPageFixture.h"

#include "core/enum/PlateCategoryEnum.h"
#include "data/AssetManager.h"
#include "data/models/PlateModel.h"
#include "platform/library/Library.h"
#include "views/components/lists/PlateItem.h"
#include "views/components/loading/LoadingBar.h"
#include "views/order/PlatePricesPage.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace core;
using namespace data;
using namespace views;
using namespace std::chrono_literals;

using platform::io::Root;

namespace {

class PlatePricesTest : public testsupport::ListPageTest {
protected:
    // A plate row as the master data send it, named in German and French.
    static QJsonObject plate(const QString& id, double price, const QString& colorCode,
                             const QString& imageFile = {}) {
        QJsonObject row{{"plateCategoryId", id},
                        {"price", price},
                        {"colorCode", colorCode},
                        {"plateCategoryLanguages",
                         QJsonArray{QJsonObject{{"languageId", 1}, {"name", "Teller " + id}},
                                    QJsonObject{{"languageId", 3}, {"name", "Assiette " + id}}}}};
        // The key is left out for a plate without a picture file; its row then falls back to the
        // built-in plate of its colour.
        if (!imageFile.isEmpty()) row["imageFile"] = imageFile;
        return row;
    }
    // The seven colours, without picture files.
    static QJsonArray sevenPlates() {
        QJsonArray rows;
        double price = 3.5;
        // Prices rise by one from 3.5 to 9.5 in the order of the colours, so plate 2 costs 4.50,
        // which the update test relies on.
        for (const PlateCategoryEnum* colour : PlateCategoryEnum::VALUES()) {
            rows.append(plate(QString::number(colour->colorId), price, colour->colorCode));
            price += 1;
        }
        return rows;
    }
    // The model must be filled before the page is opened: a record that arrives later gets no row.
    // The returned pointer keeps the page alive after it has left the stage, so a test can still
    // look at it then.
    std::shared_ptr<PlatePricesPage> open(const QJsonArray& plates) {
        PlateModel::instance().init(plates);
        auto page = std::make_shared<PlatePricesPage>();
        stage->addChild(page);
        return page;
    }
    // A point on row `i` of the list at rest, on the stage.
    static QPointF onRow(int i) { return {700, 135 + i * 100.0 + 45}; }
};

TEST_F(PlatePricesTest, SevenPlatesGiveSevenRows100ApartThatSnapToTheListTop) {
    auto page = open(sevenPlates());
    ASSERT_EQ(page->rows().size(), 7u);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(page->rows()[i]->x(), 16);
        EXPECT_DOUBLE_EQ(page->rows()[i]->y(), i * 100.0);
        EXPECT_EQ(page->rows()[i]->id(), QString::number(i + 1));
    }
    EXPECT_DOUBLE_EQ(page->mcContainer->x(), 450);
    EXPECT_DOUBLE_EQ(page->mcContainer->y(), 135);
    EXPECT_EQ(page->tfPageTitle()->text(), "Tellerpreise");
    EXPECT_TRUE(page->tfPageTitle()->visible());
    EXPECT_DOUBLE_EQ(page->tfPageTitle()->x(), 480);
    EXPECT_FALSE(page->btnBack());
    ASSERT_TRUE(page->getChildByName("bmPlatePrices"));
    EXPECT_EQ(page->getChildByName("bmPlatePrices")->x(), 0);

    // Flicks of every strength end with a row at the list top.
    std::vector<double> ends;
    // The list is not put back between flicks: each one starts where the last came to rest, so the
    // limits at both ends are tried as well.
    for (double dy : {-60.0, -150.0, -400.0, 300.0, -900.0}) {
        drag({700, 400}, dy);
        runThrow(*page);
        ends.push_back(page->mcContainer->y());
    }
    for (double y : ends) {
        SCOPED_TRACE(y);
        // The first row is at the top when y is 135 and rows are 100 apart, so y -65 gives (135 +
        // 65) / 100 = 2, the third row. A list resting between two rows gives a fraction and
        // fails.
        const double row = (135 - y) / 100;
        EXPECT_DOUBLE_EQ(row, std::round(row));
        EXPECT_GE(row, 0);
        EXPECT_LE(row, 6);
    }
    // A list that never moved would pass the checks above, because 135 is itself a row position.
    EXPECT_LT(*std::min_element(ends.begin(), ends.end()), 135) << "a flick scrolls";
}

TEST_F(PlatePricesTest, PricesInFrancsWithTwoDecimalsAndNamesInTheCurrentLanguage) {
    const std::pair<double, const char*> prices[] = {
        {4.5, "CHF 4.50"}, {12, "CHF 12.00"}, {9.9, "CHF 9.90"}, {0.05, "CHF 0.05"}};
    QJsonArray rows;
    for (const auto& [price, text] : prices)
        rows.append(plate(QString::number(rows.size() + 1), price, "Orange"));
    QJsonObject english = plate("9", 5, "Yellow");
    // Replaces both names by a single one for language id 2. The page is shown in German, so the
    // row finds no name in its language and says "unknown" rather than borrow the one it has.
    english["plateCategoryLanguages"] = QJsonArray{QJsonObject{{"languageId", 2}, {"name", "X"}}};
    rows.append(english);
    auto page = open(rows);
    for (std::size_t i = 0; i < std::size(prices); ++i) {
        SCOPED_TRACE(prices[i].second);
        EXPECT_EQ(page->rows()[i]->tfPrice()->text(), prices[i].second);
        EXPECT_EQ(page->rows()[i]->tfName()->text(), "Teller " + QString::number(i + 1));
    }
    EXPECT_EQ(page->rows().back()->tfName()->text(), "unknown");
}

TEST_F(PlatePricesTest, AnUpdateReachesItsRowAndANewPlateGetsNoRow) {
    auto page = open(sevenPlates());
    auto& model = PlateModel::instance();
    // Id 3 belongs to row index 2. The row before it must keep its 4.50, which shows that the
    // update is matched by id and does not spill over.
    model.update(plate("3", 12, "Orchid"));
    EXPECT_EQ(page->rows()[2]->tfPrice()->text(), "CHF 12.00");
    EXPECT_EQ(page->rows()[2]->plate(), model.getById("3"));
    EXPECT_EQ(page->rows()[1]->tfPrice()->text(), "CHF 4.50");
    // No row has id 8. The model may take the record, but the open page adds neither a row nor a
    // child to its container.
    model.update(plate("8", 1, "Orange"));
    EXPECT_EQ(page->rows().size(), 7u);
    EXPECT_EQ(page->mcContainer->numChildren(), 7);
}

TEST_F(PlatePricesTest, ALanguageChangeRelabelsTitleAndRowsOnceReloaded) {
    auto page = open(sevenPlates());
    QJsonArray reloaded = sevenPlates();
    // The price differs from the 3.5 of the first load, so the last check can tell a row that took
    // the new record from one that merely changed its label.
    QJsonObject changed = plate("1", 3.8, "Orange");
    reloaded[0] = changed;
    L::instance().setLocale(&LanguageEnum::FR);
    L::instance().dispatchChangeEvent();
    EXPECT_EQ(page->rows()[0]->tfName()->text(), "Teller 1") << "not before the reload";
    advance(1100ms);
    ASSERT_TRUE(last().request.url.contains("/api/MasterData"));
    answer(200, json(QJsonObject{{"plateCategories", reloaded}}));
    EXPECT_EQ(page->tfPageTitle()->text(), "Prix assiette");
    EXPECT_EQ(page->rows()[0]->tfName()->text(), "Assiette 1");
    EXPECT_EQ(page->rows()[6]->tfName()->text(), "Assiette 7");
    EXPECT_EQ(page->rows()[0]->tfPrice()->text(), "CHF 3.80") << "the reloaded record";
}

TEST_F(PlatePricesTest, APressBetweenTwoRowsDoesNotScroll) {
    auto page = open(sevenPlates());
    // This is y 230, and the second row starts at 235. A drag that begins between them has no row
    // under it, so the list stays at 135.
    drag({700, 135 + 95}, -300);  // the gap below the first row
    runThrow(*page);
    EXPECT_DOUBLE_EQ(page->mcContainer->y(), 135);
    drag(onRow(1), -300);
    // Checked before the throw runs, because the list already follows the pointer during the drag.
    // The distance is the same as before; just the starting point differs.
    EXPECT_LT(page->mcContainer->y(), 135);
    runThrow(*page);
    EXPECT_TRUE(page->tapAllowed());
}

TEST_F(PlatePricesTest, PicturesFromTheCacheOrTheirDownload) {
    // The file has to exist before the page opens: by the time open() returns, each row has chosen
    // between the stored file and a download.
    files->write(Root::Storage, "cached.jpg", png(90, 90));
    auto page = open(QJsonArray{plate("1", 4, "Orange", "cached.jpg"),
                                plate("2", 4, "Orange", "missing.jpg"),
                                plate("3", 4, "Orange", "gone.jpg")});
    const auto& rows = page->rows();
    ASSERT_TRUE(rows[0]->picture());
    EXPECT_FALSE(rows[0]->waiting());
    EXPECT_TRUE(rows[0]->picture()->smoothing());
    EXPECT_EQ(rows[0]->picture()->x(), 0);
    EXPECT_FALSE(rows[0]->builtInPicture()) << "a picture file, not the built-in plate";

    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(rows[i]->waiting());
        auto spinner = rows[i]->getChildByName("mcLoadingBar");
        ASSERT_TRUE(spinner);
        EXPECT_EQ(spinner->x(), 100);
        EXPECT_EQ(spinner->y(), 45);
    }
    const auto calls = http->running();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0]->request.url.startsWith("https://media.test/"))
        << calls[0]->request.url.toStdString();
    EXPECT_TRUE(calls[0]->request.url.contains("missing.jpg"));
    EXPECT_TRUE(calls[0]->request.url.contains("width=90"));
    // The answers come in reverse order, the failure for gone.jpg first. Each must still reach its
    // own row, and one failed download must not stop the other.
    calls[1]->respond(404);
    calls[0]->respond(200, png(90, 90));
    advance(0ms);
    EXPECT_FALSE(rows[1]->waiting());
    ASSERT_TRUE(rows[1]->picture());
    EXPECT_EQ(rows[1]->picture()->bitmapData().width(), 90);
    EXPECT_FALSE(rows[2]->waiting());
    EXPECT_FALSE(rows[2]->picture()) << "a download that failed leaves no picture";
}

TEST_F(PlatePricesTest, AFileThatDoesNotDecodeIsFetchedOnceMore) {
    struct Case {
        const char* name;
        QByteArray second;  // what the one retry brings
        bool shown;
    };
    // Both retries succeed as transfers with status 200; what decides is whether the bytes decode.
    // The second case must end without a picture instead of fetching again and again.
    const Case cases[] = {{"good.jpg", png(90, 90), true}, {"bad.jpg", "<html>", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files->write(Root::Storage, c.name, "not a picture");
        // Requests add up over the cases, so each case counts from where the one before it ended.
        const std::size_t before = http->count();
        auto page = open(QJsonArray{plate("1", 4, "Orange", c.name)});
        auto row = page->rows()[0];
        EXPECT_FALSE(files->exists(Root::Storage, c.name)) << "deleted";
        ASSERT_EQ(http->count(), before + 1);
        EXPECT_TRUE(row->waiting());
        answer(200, c.second);
        EXPECT_FALSE(row->waiting());
        EXPECT_EQ(bool(row->picture()), c.shown);
        // A retry that does not decode must not stay in storage either, or the next page would
        // find the broken file again.
        EXPECT_EQ(files->exists(Root::Storage, c.name), c.shown);
        EXPECT_EQ(http->count(), before + 1) << "no third fetch";
        stage->removeChild(page.get());
    }
}

TEST_F(PlatePricesTest, APictureNameThatWouldLeaveTheStorageFolderIsRefused) {
    files->write(Root::Documents, "config_dorv.txt", "{}");
    auto page = open(QJsonArray{plate("1", 4, "Orange", "../documents/config_dorv.txt"),
                                plate("2", 4, "Orange", "sub/plate.jpg")});
    for (const auto& row : page->rows()) {
        EXPECT_FALSE(row->waiting());
        EXPECT_FALSE(row->picture());
        // Orange has a built-in plate, yet it is not used here: a refused name is not treated like
        // a missing one. The second name is refused too, although it merely points into a
        // subfolder.
        EXPECT_FALSE(row->builtInPicture());
    }
    EXPECT_EQ(http->count(), 0u);
    // A stored file that does not decode is deleted, and this one is no picture. The name must
    // therefore be refused before the file is opened as one.
    EXPECT_TRUE(files->exists(Root::Documents, "config_dorv.txt"));
    EXPECT_TRUE(logContains("*** picture file refused: ../documents/config_dorv.txt"));
}

TEST_F(PlatePricesTest, APlateWithoutPictureFileShowsTheBuiltInPlateOfItsExactColour) {
    struct Case {
        const char* colorCode;
        const char* symbol;  // none: no picture
    };
    const Case cases[] = {{"Orange", "bmPlateOrange"},
                          {"MediumTurquoise", "bmPlateMediumTurquoise"},
                          {"Chocolate", "bmPlateChocolate"},
                          {"orange", nullptr},
                          {"ORANGE", nullptr},
                          {"Blue", nullptr},
                          {"", nullptr}};
    QJsonArray rows;
    // Ids start at 0 here, since the size is read before the row is appended; the rows are looked
    // up by position, so the ids do not matter.
    for (const Case& c : cases) rows.append(plate(QString::number(rows.size()), 4, c.colorCode));
    auto page = open(rows);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].colorCode);
        auto row = page->rows()[i];
        EXPECT_FALSE(row->picture());
        EXPECT_FALSE(row->waiting());
        auto builtIn = row->builtInPicture();
        // The colour code is matched exactly, capitals included: "Orange" finds its symbol, while
        // "orange" and "ORANGE" leave the row without a picture.
        ASSERT_EQ(bool(builtIn), cases[i].symbol != nullptr);
        if (!builtIn) continue;
        EXPECT_EQ(builtIn->bitmapData(),
                  platform::library::Library::instance().bitmapData(cases[i].symbol));
        EXPECT_TRUE(builtIn->smoothing());
        EXPECT_DOUBLE_EQ(builtIn->x(), 30);
        ASSERT_EQ(builtIn->filters().size(), 1u);
        const platform::DropShadowFilter& shadow = builtIn->filters()[0];
        EXPECT_DOUBLE_EQ(shadow.distance, 3);
        EXPECT_DOUBLE_EQ(shadow.angle, 90);
        EXPECT_EQ(shadow.color, 0x000000u);
        EXPECT_DOUBLE_EQ(shadow.alpha, 1);
        EXPECT_DOUBLE_EQ(shadow.blurX, 15);
        EXPECT_DOUBLE_EQ(shadow.blurY, 15);
        EXPECT_DOUBLE_EQ(shadow.strength, 1);
        EXPECT_EQ(shadow.quality, 3);
    }
    EXPECT_EQ(http->count(), 0u);
}

TEST_F(PlatePricesTest, LeavingWhileDownloadingCancelsTheCacheAndReleasesThePictures) {
    files->write(Root::Storage, "cached.jpg", png(90, 90));
    // One row for each source of a picture: a stored file, the built-in plate and a download still
    // under way. Leaving has to clean up all three.
    auto page = open(QJsonArray{plate("1", 4, "Orange", "cached.jpg"), plate("2", 4, "Orange"),
                                plate("3", 4, "Orange", "missing.jpg")});
    auto rows = page->rows();
    ASSERT_TRUE(AssetManager::instance().loading());
    stage->removeChild(page.get());
    EXPECT_FALSE(AssetManager::instance().loading());
    EXPECT_TRUE(http->running().empty());
    EXPECT_FALSE(rows[2]->waiting());
    EXPECT_FALSE(rows[2]->getChildByName("mcLoadingBar"));
    // The picture object is still there, but its pixels are gone: leaving releases the bitmap and
    // not just the place in the display tree.
    EXPECT_TRUE(rows[0]->picture()->bitmapData().isNull());
    EXPECT_TRUE(rows[1]->builtInPicture()->bitmapData().isNull());
    // Gone from the page's listeners too: neither an update nor a language change reaches it.
    PlateModel::instance().update(plate("1", 20, "Orange"));
    EXPECT_EQ(rows[0]->tfPrice()->text(), "CHF 4.00");
    L::instance().dispatchChangeEvent();
    advance(1100ms);
    // The one request is the cancelled download of missing.jpg, which still counts. A reload for
    // the language change would make it two.
    EXPECT_EQ(http->count(), 1u) << "no reload";
}

TEST_F(PlatePricesTest, LeavingAfterThePicturesCameLeavesOtherDownloadsRunning) {
    files->write(Root::Storage, "cached.jpg", png(90, 90));
    auto page = open(QJsonArray{plate("1", 4, "Orange", "cached.jpg")});
    // A download the page did not start. Its own picture came from storage, so it has nothing to
    // cancel when it leaves and must not stop the shared loader for others.
    AssetManager::instance().loadImage("other.jpg", "https://media.test/other.jpg");
    ASSERT_TRUE(AssetManager::instance().loading());
    stage->removeChild(page.get());
    EXPECT_TRUE(AssetManager::instance().loading());
}

}  // namespace
