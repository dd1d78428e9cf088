// The stand-in back-end answers every endpoint the kiosk uses, over HTTPS with its
// test CA, as a plain Qt client sees it.
#include "support/Https.h"
#include "support/IntegrationFixture.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

using testsupport::Https;
using testsupport::Reply;

// These ids and the tag have to match the sample data of the back-end.
const QString kSakeNigiri = u"7181de3b-3e97-9259-2b60-3e3a9a1549f7"_s;
const QString kSakeNigiriTag = u"043A0000190380"_s;
const QString kMisoRamen = u"0b661b07-0199-a78d-dd48-38e6e913a7dc"_s;
const QString kDesserts = u"00ed71da-ca47-a0ab-a823-ac06ce9e4f0f"_s;
const QByteArray kToken = "demo-7f3c9a1e5b2d4c6f8a0e1b3d5f7a9c2e";
// The full load must contain each of these products.
const QStringList kPlatePriceProducts{
    "15b29b49-8f0a-4b60-a73e-6ba8d9445a3f", "5d608c23-3874-4c06-b3c4-3c5e48d26a23",
    "df11f25b-33c0-4892-a397-431ad3928277", "2e5e9dc4-4dad-4817-a1f1-59c3b9467e0b",
    "d90c1595-c06f-4236-8cdf-f1635eddebe7", "c62ad33e-ce77-4022-b9ce-5b152fa57a6b",
    "1d57ece3-9307-4afa-9dff-b802c547de47"};

class BackendApiTest : public testsupport::IntegrationTest {
protected:
    // Runs before each test, and a failed start skips the test body.
    void SetUp() override { ASSERT_TRUE(startBackend()); }

    QString api(const QString& path) const { return backend.serverBase() + "/api" + path; }
    // Branch 98 is the one the tests work with. The error cases pass 77, which the back-end does
    // not know.
    QString masterDataUrl(int branch = 98) const {
        return api("/MasterData?clienttypeid=1&restaurantid=" + QString::number(branch));
    }
    // The date goes out exactly as given: "1900-01" asks for everything, a recent local time for
    // just the later changes.
    Reply masterData(const QByteArray& since) {
        return https.get(masterDataUrl(), {{"Accept", "application/json"},
                                           {"If-Modified-Since", since},
                                           {"Accept-Language", "de"}});
    }
    // Local time in whole seconds and without a zone, the form in which the partial load sends its
    // date.
    static QString localNow() {
        return QDateTime::currentDateTime().toString(u"yyyy-MM-ddTHH:mm:ss"_s);
    }
    // Returns the first match. A miss gives an empty object, so callers can test it with
    // isEmpty().
    static QJsonObject byId(const QJsonArray& rows, const QString& key, const QString& id) {
        for (const QJsonValue& v : rows)
            if (v.toObject().value(key).toString() == id) return v.toObject();
        return {};
    }

    Https https;
};

TEST_F(BackendApiTest, FullLoadHoldsTheWholeSampleMenu) {
    // A date before any change, so the answer is the complete menu.
    const Reply r = masterData("1900-01");
    ASSERT_EQ(r.status, 200) << r.body.constData();
    EXPECT_TRUE(r.header("Content-Type").startsWith("application/json"));
    const QJsonObject doc = r.json().object();
    const QJsonArray products = doc.value("products").toArray();
    const QJsonArray categories = doc.value("categories").toArray();
    EXPECT_GE(products.size(), 140);
    EXPECT_EQ(doc.value("plateCategories").toArray().size(), 7);
    EXPECT_FALSE(doc.value("filters").toArray().isEmpty());

    // One pass over the products fills these sets and flags, and the checks on the menu as a whole
    // follow after the loop.
    QSet<QString> ids;
    QSet<int> colours;
    QSet<int> promotionTypes;
    bool someUnavailable = false, someDeleted = false;
    for (const QJsonValue& v : products) {
        const QJsonObject p = v.toObject();
        ids.insert(p.value("productId").toString());
        // toInt() gives 0 for a missing or null value, so colour 0 also covers products without a
        // plate colour.
        colours.insert(p.value("plateCategoryid").toInt());
        // A missing "isAvailable" would count as unavailable here, as toBool() falls back to
        // false.
        someUnavailable |= !p.value("isAvailable").toBool();
        someDeleted |= p.value("isDeleted").toBool();
        // Only the presence of the keys is checked, so a null value passes.
        for (const char* key :
             {"imageRectangular", "price", "isVegeterian", "isVegan", "isLactoseFree",
              "isGlutenFree", "promotions", "productLanguages", "amountLanguages", "sortKey"})
            EXPECT_TRUE(p.contains(key))
                << key << " missing in " << p.value("internalName").toString().toStdString();
        QSet<int> languages;
        for (const QJsonValue& l : p.value("productLanguages").toArray())
            languages.insert(l.toObject().value("languageId").toInt());
        // Each product needs texts in exactly the languages 1, 2 and 3. A fourth language fails as
        // well as a missing one.
        EXPECT_EQ(languages, (QSet<int>{1, 2, 3}));
        for (const QJsonValue& promo : p.value("promotions").toArray())
            promotionTypes.insert(promo.toObject().value("promotionType").toInt());
    }
    for (const QString& id : kPlatePriceProducts) EXPECT_TRUE(ids.contains(id)) << id.toStdString();
    // Eight values for seven plate categories, because 0 is included.
    for (int c = 0; c <= 7; ++c) EXPECT_TRUE(colours.contains(c)) << "no product on colour " << c;
    // An exact comparison, so a new promotion type in the sample data has to be added here too.
    EXPECT_EQ(promotionTypes, (QSet<int>{0, 1, 2, 3, 25, 30, 40}));
    EXPECT_TRUE(someUnavailable);
    EXPECT_TRUE(someDeleted);

    int topLevel = 0;
    for (const QJsonValue& v : categories) {
        const QJsonObject c = v.toObject();
        // isNull() is false for a key that is absent, so a top-level category must carry an
        // explicit null as its parent. Deleted categories do not count.
        if (c.value("parentCategoryId").isNull() && !c.value("isDeleted").toBool()) ++topLevel;
    }
    EXPECT_GE(topLevel, 10);
}

TEST_F(BackendApiTest, PartialLoadSendsOnlyRowsChangedSince) {
    // Taken after the back-end has started and before anything is changed, so the first load with
    // it must be empty and the second holds just the changes made below.
    const QByteArray since = localNow().toLatin1();
    Reply r = masterData(since);
    ASSERT_EQ(r.status, 200);
    for (const char* list : {"categories", "products", "filters", "plateCategories"})
        EXPECT_TRUE(r.json().object().value(list).toArray().isEmpty()) << list;

    // Starts at 0, so a call that sets no status fails the check after it.
    int status = 0;
    // Sends two fields of an existing product. The row must then show up in the partial load with
    // both new values.
    backend.control("POST", "/data/products/" + kMisoRamen,
                    QJsonDocument(QJsonObject{{"price", 23.9}, {"isAvailable", false}}), &status);
    ASSERT_EQ(status, 200);
    // The reply is kept because the back-end chooses the id of the new product, which is looked up
    // further down.
    const QJsonObject added =
        backend
            .control("POST", "/data/products",
                     QJsonDocument(QJsonObject{
                         {"categoryId", kDesserts},
                         {"product", QJsonObject{{"internalName", "DESSERT_TAIYAKI"},
                                                 {"imageRectangular", "dessert-taiyaki.jpg"},
                                                 {"price", 5.5},
                                                 {"sortKey", 9999}}}}),
                     &status)
            .object();
    // Creating a product answers 201, while changing one above answered 200.
    ASSERT_EQ(status, 201);

    // The same date as in the empty load, so any row that appears now comes from the two calls in
    // between.
    r = masterData(since);
    const QJsonObject doc = r.json().object();
    const QJsonArray products = doc.value("products").toArray();
    // The changed ramen and the new dessert, and no other product.
    ASSERT_EQ(products.size(), 2);
    const QJsonObject ramen = byId(products, "productId", kMisoRamen);
    EXPECT_EQ(ramen.value("price").toDouble(), 23.9);
    EXPECT_FALSE(ramen.value("isAvailable").toBool());
    EXPECT_FALSE(byId(products, "productId", added.value("productId").toString()).isEmpty());
    const QJsonArray categories = doc.value("categories").toArray();
    // Adding a product also marks its category as changed. The new price of the ramen brings no
    // category with it, so the desserts stand alone.
    ASSERT_EQ(categories.size(), 1);
    EXPECT_EQ(categories[0].toObject().value("categoryId").toString(), kDesserts);

    // the full load carries the changes as well
    const QJsonObject full = masterData("1900-01").json().object();
    EXPECT_EQ(
        byId(full.value("products").toArray(), "productId", kMisoRamen).value("price").toDouble(),
        23.9);
    // and a picture of the new product exists
    EXPECT_EQ(https
                  .get(backend.mediaBase() +
                       "media/dessert-taiyaki.jpg?quality=80&format=jpg&mode=max&width=309")
                  .image()
                  .width(),
              309);
}

TEST_F(BackendApiTest, EndpointsAnswerWithTheirStatusAndBody) {
    // One request with its expected status. The check is optional and left empty where the status
    // says enough.
    struct Case {
        const char* name;
        QByteArray method;
        QString url;
        Https::Headers headers;
        QByteArray body;
        int status;
        std::function<void(const QJsonDocument&)> check;
    };
    const Https::Headers accept{{"Accept", "application/json"}};
    const Https::Headers json{{"Content-Type", "application/json"}};
    // Two pieces of one product. At 4.5 each, the price its plate reports, the total checked
    // further down is 2 x 4.5 = 9.0.
    const QString order =
        QString(
            R"({"orderItems":[{"productId":"%1","quantity":2}],"clientTypeId":1,"restaurantId":98,)"
            R"("seatNumber":5,"languageId":1,"paymentMethodId":1})")
            .arg(kSakeNigiri);
    // The rows run in this order against one back-end, and the checks after the loop count on what
    // the saving rows leave behind. The statuses keep the cases apart: 204 for a plate or product
    // not found in a known branch, 404 for an unknown branch, game, file or path, 400 for unusable
    // input, 401 for a missing or wrong token and 405 for a wrong method.
    const std::vector<Case> cases = {
        {"plate of a known tag",
         "GET",
         api("/KaitenProducts/98/" + kSakeNigiriTag),
         accept,
         {},
         200,
         [](const QJsonDocument& d) {
             // The tag in the address must lead to this product.
             EXPECT_EQ(d.object().value("productId").toString(), kSakeNigiri);
             EXPECT_EQ(d.object().value("price").toDouble(), 4.5);  // its colour's price
         }},
        {"plate tag in lower case",
         "GET",
         api("/KaitenProducts/98/" + kSakeNigiriTag.toLower()),
         accept,
         {},
         200,
         {}},
        {"plate of an unknown tag",
         "GET",
         api("/KaitenProducts/98/04DEADBEEF0000"),
         accept,
         {},
         204,
         {}},
        {"plate of a retired dish",
         "GET",
         api("/KaitenProducts/98/04FFEE0000DEAD"),
         accept,
         {},
         204,
         {}},
        {"plate tag of another branch",
         "GET",
         api("/KaitenProducts/2/" + kSakeNigiriTag),
         accept,
         {},
         204,
         {}},
        {"plate in an unknown branch",
         "GET",
         api("/KaitenProducts/77/" + kSakeNigiriTag),
         accept,
         {},
         404,
         {}},
        {"single product",
         "GET",
         api("/Products?clienttypeid=1&restaurantId=98&productid=" + kSakeNigiri),
         accept,
         {},
         200,
         [](const QJsonDocument& d) {
             // The answer is an array even for a single product. The ASSERT leaves the lambda
             // before an empty array is indexed.
             ASSERT_EQ(d.array().size(), 1);
             EXPECT_EQ(d.array()[0].toObject().value("productId").toString(), kSakeNigiri);
         }},
        {"unknown product",
         "GET",
         api("/Products?clienttypeid=1&restaurantId=98&productid=nope"),
         accept,
         {},
         204,
         {}},
        {"master data of an unknown branch", "GET", masterDataUrl(77), accept, {}, 404, {}},
        {"master data of another client type",
         "GET",
         api("/MasterData?clienttypeid=2&restaurantid=98"),
         accept,
         {},
         400,
         {}},
        {"login code",
         "GET",
         api("/DORV/98/5/QRCode"),
         accept,
         {},
         200,
         [](const QJsonDocument& d) {
             // The issuer joins the branch and the seat of the address, each padded to three
             // digits: 98 and 5 give 098005.
             EXPECT_TRUE(d.object().value("qrCode").toString().contains("issuer=098005"));
         }},
        {"customer with a token",
         "GET",
         api("/Customers"),
         {{"Authorization", "bearer " + kToken}, {"Accept", "application/json"}},
         {},
         200,
         [](const QJsonDocument& d) {
             EXPECT_EQ(d.object().value("firstName").toString(), "Anna");
             EXPECT_EQ(d.object().value("lastName").toString(), "Muster");
             // Looks just for the key, as the value does not matter to this test.
             EXPECT_TRUE(d.object().contains("infoPushAllowed"));
         }},
        {"customer without a token", "GET", api("/Customers"), accept, {}, 401, {}},
        {"customer with a wrong token",
         "GET",
         api("/Customers"),
         {{"Authorization", "bearer nope"}},
         {},
         401,
         {}},
        {"high scores",
         "GET",
         api("/Games/Highscore/1/98?topCounter=10"),
         accept,
         {},
         200,
         [](const QJsonDocument& d) {
             const QJsonArray rows = d.array();
             // As many rows as topCounter asked for, so the sample data has to hold at least ten
             // scores.
             ASSERT_EQ(rows.size(), 10);
             // Each score is compared with the one after it. Equal neighbours are allowed, so the
             // order must be falling but not strictly.
             for (int i = 1; i < rows.size(); ++i)
                 EXPECT_GE(rows[i - 1].toObject().value("score").toInt(),
                           rows[i].toObject().value("score").toInt());
             EXPECT_EQ(rows[0].toObject().value("restaurantName").toString(), "Korvel's Probenau");
             EXPECT_TRUE(rows[0].toObject().contains("userName"));
         }},
        {"high scores of game 2",
         "GET",
         api("/Games/Highscore/2/98?topCounter=10"),
         accept,
         {},
         404,
         {}},
        {"high score save",
         "POST",
         api("/Games/Highscore"),
         json,
         R"({"gameId":6,"restaurantId":98,"userName":"Tester","score":31,"languageId":2})",
         200,
         {}},
        {"high score save with an empty name",
         "POST",
         api("/Games/Highscore"),
         json,
         R"({"gameId":6,"restaurantId":98,"userName":"","score":31,"languageId":2})",
         200,
         {}},
        {"high score save without a name",
         "POST",
         api("/Games/Highscore"),
         json,
         R"({"gameId":6,"restaurantId":98,"score":31,"languageId":2})",
         400,
         {}},
        {"order", "POST", api("/Orders"), json, order.toUtf8(), 200,
         [](const QJsonDocument& d) { EXPECT_EQ(d.object().value("total").toDouble(), 9.0); }},
        {"order without lines",
         "POST",
         api("/Orders"),
         json,
         R"({"orderItems":[],"clientTypeId":1,"restaurantId":98,"seatNumber":5,"languageId":1,"paymentMethodId":1})",
         400,
         {}},
        {"order body not JSON", "POST", api("/Orders"), json, "orderItems=1", 400, {}},
        {"service call", "PUT", api("/ServiceCalls"), json,
         R"({"seatnumber":5,"Restaurantid":98,"OpenCall":true})", 200,
         [](const QJsonDocument& d) { EXPECT_TRUE(d.object().value("open").toBool()); }},
        {"service call without OpenCall",
         "PUT",
         api("/ServiceCalls"),
         json,
         R"({"seatnumber":5,"Restaurantid":98})",
         400,
         {}},
        {"application mode",
         "GET",
         backend.staticBase() + "signal.json",
         accept,
         {},
         200,
         [](const QJsonDocument& d) { EXPECT_TRUE(d.object().value("signal").isBool()); }},
        {"locations",
         "GET",
         backend.staticBase() + "dorv2_landscape_assets/locations.json",
         accept,
         {},
         200,
         [this](const QJsonDocument& d) {
             // Collected as a set, so the order of the locations is free, but a missing or
             // additional id fails.
             QSet<int> ids;
             for (const QJsonValue& v : d.array()) {
                 ids.insert(v.toObject().value("id").toInt());
                 // The picture address must be absolute and point at the media service of this
                 // run, not at a fixed host.
                 EXPECT_TRUE(
                     v.toObject().value("imageUrl").toString().startsWith(backend.mediaBase()));
             }
             EXPECT_EQ(ids, (QSet<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 98}));
         }},
        {"favourites",
         "GET",
         backend.staticBase() + "dorv2_landscape_assets/favorites.json",
         accept,
         {},
         200,
         [](const QJsonDocument& d) {
             // Each language needs at least one entry with a single item and one with several, so
             // that both forms occur in the data. A missing language gives an empty array and
             // fails too.
             for (const char* lang : {"de", "fr", "en"}) {
                 bool single = false, several = false;
                 for (const QJsonValue& s : d.object().value(lang).toArray()) {
                     const qsizetype n = s.toObject().value("data").toArray().size();
                     single |= n == 1;
                     several |= n > 1;
                 }
                 EXPECT_TRUE(single && several) << lang;
             }
         }},
        {"intro configuration",
         "GET",
         backend.staticBase() + "dorv2_landscape_assets/img_intro/config.json",
         accept,
         {},
         200,
         [](const QJsonDocument& d) {
             // isDouble() is true for any JSON number, so a date written as a string would fail.
             EXPECT_TRUE(d.object().value("lastUpdate").isDouble());
             EXPECT_FALSE(d.object().value("images").toArray().isEmpty());
         }},
        {"unknown static file", "GET", backend.staticBase() + "nope.json", accept, {}, 404, {}},
        {"static path out of its folder",
         "GET",
         backend.staticBase() + "..%2F..%2Fcustomers.json",
         accept,
         {},
         404,
         {}},
        {"unknown api path", "GET", api("/Nothing"), accept, {}, 404, {}},
        {"wrong method", "GET", api("/Orders"), accept, {}, 405, {}},
    };
    for (const Case& c : cases) {
        // Adds the name of the row to each failure, including those raised inside its check.
        SCOPED_TRACE(c.name);
        const Reply r = https.send(c.method, c.url, c.headers, c.body);
        // Without a finished reply the status means nothing, so the whole test stops. A wrong
        // status below lets the other rows run on.
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.status, c.status) << r.body.constData();
        // An empty std::function is false and must not be called, as that would throw.
        if (c.check) c.check(r.json());
    }
    // what was saved shows up
    bool found = false;
    // Asks for 100 rows of game 6, because a score of 31 may lie outside a short list. The save
    // row above used the same game and branch.
    for (const QJsonValue& v :
         https.get(api("/Games/Highscore/6/98?topCounter=100")).json().array())
        found |= v.toObject().value("userName").toString() == "Tester";
    EXPECT_TRUE(found);
    // Three rows posted to the orders, but the one without lines and the one that is not JSON were
    // refused, so a single order is stored.
    EXPECT_EQ(backend.control("GET", "/orders").array().size(), 1);
}

TEST_F(BackendApiTest, StaticPagesAndTheProbe) {
    const Reply video = https.get(backend.staticBase() + "dorv-video-page.html");
    EXPECT_EQ(video.status, 200);
    EXPECT_TRUE(video.header("Content-Type").startsWith("text/html"));
    // The page has to carry the media address of this run, so it cannot be a fixed text with
    // another host.
    EXPECT_TRUE(video.body.contains(backend.mediaBase().toUtf8()));

    const Reply probe = https.get(backend.probeUrl());
    EXPECT_EQ(probe.status, 200);
    // The probe is answered over plain HTTP, unlike the addresses that need the test CA.
    EXPECT_TRUE(backend.probeUrl().startsWith("http://"));
}

TEST_F(BackendApiTest, MediaServiceDrawsEveryPictureAtTheAskedWidth) {
    // Uses the full load, so pictures of deleted and unavailable products have to exist as well.
    const QJsonObject doc = masterData("1900-01").json().object();
    struct Case {
        QString file;
        int width;
    };
    std::vector<Case> cases;
    // every product and category picture at the tile width, and a sample at the other widths
    for (const QJsonValue& v : doc.value("products").toArray())
        cases.push_back({v.toObject().value("imageRectangular").toString(), 309});
    // Categories keep their picture under the same key as products. Plate categories use
    // "imageFile" and are asked for at width 90.
    for (const QJsonValue& v : doc.value("categories").toArray())
        cases.push_back({v.toObject().value("imageRectangular").toString(), 309});
    for (const QJsonValue& v : doc.value("plateCategories").toArray())
        cases.push_back({v.toObject().value("imageFile").toString(), 90});
    cases.push_back({"nigiri-sake_detail.jpg", 500});
    // The one file that is fetched from both folders further down.
    cases.push_back({"nigiri-sake.jpg", 500});
    cases.push_back({"location-brask-nord.jpg", 450});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Both folders are to serve the same pictures. To save requests, the loop leaves after
        // "media/" for every file but one.
        for (const char* folder : {"media/", "dev-media/"}) {
            const Reply r =
                https.get(backend.mediaBase() + folder + c.file +
                          "?quality=80&format=jpg&mode=max&width=" + QString::number(c.width));
            // Stops the test at the first picture that fails, as its header and size would say
            // nothing more.
            ASSERT_EQ(r.status, 200);
            EXPECT_EQ(r.header("Content-Type"), "image/jpeg");
            EXPECT_TRUE(r.body.startsWith("\xFF\xD8"));  // a JPEG
            // The drawn picture must have exactly the asked width, so the service may not answer
            // with a smaller one.
            EXPECT_EQ(r.image().width(), c.width);
            if (c.file != "nigiri-sake.jpg"_L1) break;
        }
    }
    for (const QJsonValue& v :
         https.get(backend.staticBase() + "dorv2_landscape_assets/img_intro/config.json")
             .json()
             .object()
             .value("images")
             .toArray()) {
        const Reply r =
            https.get(backend.staticBase() + "dorv2_landscape_assets/img_intro/" + v.toString());
        if (v.toString().endsWith(".mp4")) {
            // An MP4 file begins with a four-byte length followed by the box type "ftyp", so the
            // bytes 4 to 7 identify it.
            EXPECT_EQ(r.body.mid(4, 4), "ftyp") << "the video file as it lies in the folder";
            // A video cannot be read as an image, so the size check is left out for it.
            continue;
        }
        // The same size as the kiosk's own snapshots, so the intro pictures fill the screen
        // without scaling.
        EXPECT_EQ(r.image().size(), QSize(1280, 800)) << v.toString().toStdString();
    }
    // An unknown picture gives 404. For a known one, a width of 0 or a format other than jpg is
    // refused with 400.
    EXPECT_EQ(https.get(backend.mediaBase() + "media/nope.jpg?width=309").status, 404);
    EXPECT_EQ(https.get(backend.mediaBase() + "media/nigiri-sake.jpg?width=0").status, 400);
    EXPECT_EQ(https.get(backend.mediaBase() + "media/nigiri-sake.jpg?width=309&format=png").status,
              400);
}

TEST_F(BackendApiTest, RequestLogKeepsHeadersInOrderAndBodies) {
    // Removes whatever was logged before, so that the counts of exactly one call below hold.
    backend.clearRequests();
    const QByteArray body = R"({"seatnumber":7,"Restaurantid":98,"OpenCall":false})";
    // The own header is sent before Accept on purpose, as the test looks at that order later.
    https.send("PUT", api("/ServiceCalls"),
               {{"X-Dorv-Version", "2"},
                {"Accept", "application/json"},
                {"Content-Type", "application/json"}},
               body);
    masterData("1900-01");
    const QJsonArray calls = backend.requestsOf("ServiceCalls");
    ASSERT_EQ(calls.size(), 1);
    const QJsonObject call = calls[0].toObject();
    EXPECT_EQ(call.value("method").toString(), "PUT");
    EXPECT_EQ(call.value("url").toString(), api("/ServiceCalls"));
    // Compared as text and not as JSON, so the log must keep the body unchanged, down to the mixed
    // case of its keys.
    EXPECT_EQ(call.value("body").toString().toUtf8(), body);
    EXPECT_EQ(call.value("status").toInt(), 200);
    QStringList names;
    // Each header is logged as an array with the name first, which keeps the order that a JSON
    // object would lose.
    for (const QJsonValue& h : call.value("headers").toArray()) names << h.toArray()[0].toString();
    // indexOf() gives -1 for a missing name and compares letter case, so the names must be logged
    // as they were sent. The check for 0 or more rules out a missing version header before the
    // positions are compared.
    const qsizetype version = names.indexOf("X-Dorv-Version"), accept = names.indexOf("Accept");
    ASSERT_GE(version, 0);
    EXPECT_GT(accept, version);

    const QJsonArray master = backend.requestsOf("MasterData");
    ASSERT_EQ(master.size(), 1);
    // The target is the path with its query, while "url" above is the full address.
    EXPECT_EQ(master[0].toObject().value("target").toString(),
              "/api/MasterData?clienttypeid=1&restaurantid=98");

    backend.clearRequests();
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(BackendApiTest, SignalCanBeSwitched) {
    // Whatever the signal is at the start, at least one of the two rounds really changes it.
    for (bool on : {true, false}) {
        int status = 0;
        backend.control("PUT", "/signal", QJsonDocument(QJsonObject{{"signal", on}}), &status);
        ASSERT_EQ(status, 200);
        // Read from the static file and not from the control call, so the switch must reach what a
        // kiosk would load.
        EXPECT_EQ(https.get(backend.staticBase() + "signal.json")
                      .json()
                      .object()
                      .value("signal")
                      .toBool(),
                  on);
    }
}

}  // namespace
