/*
 * Loads the menu from the backend, hands all its pictures to AssetManager and compares the storage
 * folder with the file names the models gave. The master data must be loaded first, because the
 * picture list is built from the product and category models. A second run with the same list then
 * has to finish from the cache, without a request to the media service.
 */
#include "support/ContentFixture.h"

#include "core/enum/MasterDataModeEnum.h"
#include "core/event/AppEvent.h"
#include "core/event/AssetEvent.h"
#include "data/AssetManager.h"
#include "data/api/ApiMasterData.h"
#include "data/models/CategoryModel.h"
#include "data/models/ProductModel.h"
#include "data/models/vo/Asset.h"
#include "data/models/vo/Category.h"
#include "data/models/vo/Product.h"

#include <QImage>

#include <set>

using namespace core;
using namespace data;
using namespace std::chrono_literals;

namespace {

using platform::io::Root;

class ImageCacheIntegrationTest : public testsupport::ContentIntegrationTest {
protected:
    // The start-up's list: every product in list and detail size, every category.
    std::vector<std::shared_ptr<IAsset>> menuPictures() {
        std::vector<std::shared_ptr<IAsset>> out;
        for (const auto& p : ProductModel::instance().products()) {
            out.push_back(p);
            out.push_back(
                std::make_shared<Asset>(p->id(), p->getDetailFileUrl(), p->getDetailFileName()));
        }
        for (const auto& c : CategoryModel::instance().categories()) out.push_back(c);
        return out;
    }
    // The listener is added before fetch() so the event cannot be missed, and its scope ends with
    // the function. Returns false when the wait times out.
    bool loadMenu() {
        bool loaded = false;
        platform::Scope scope;
        ApiMasterData::instance().addEventListener(scope, AppEvent::LOADING_COMPLETE,
                                                   [&](platform::Event&) { loaded = true; });
        ApiMasterData::instance().fetch(MasterDataModeEnum::LOAD_ALL);
        return waitFor([&] { return loaded; });
    }
};

TEST_F(ImageCacheIntegrationTest, DownloadsTheMenusPicturesIntoTheStorageFolder) {
    ASSERT_TRUE(loadMenu());
    const auto pictures = menuPictures();
    // A set, because a file name may occur more than once while the folder holds it once. Pictures
    // without a file name or URL are not expected on disk.
    std::set<QString> expected;
    for (const auto& a : pictures)
        if (!a->imageFile().isEmpty() && !a->imageUrl().isEmpty()) expected.insert(a->imageFile());
    ASSERT_GT(expected.size(), 100u);

    QList<double> progress;
    int loaded = 0;
    platform::Scope scope;
    auto& cache = AssetManager::instance();
    cache.on<AssetEvent>(scope, AssetEvent::ASSETS_PROGRESS,
                         [&](AssetEvent& e) { progress << e.progress(); });
    cache.addEventListener(scope, AssetEvent::ASSETS_LOADED, [&](platform::Event&) { ++loaded; });
    cache.start(pictures);
    ASSERT_TRUE(waitFor([&] { return loaded > 0; }, 120000ms));
    EXPECT_EQ(loaded, 1);

    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.first(), 0);
    // Progress stays below 100; the end is told by ASSETS_LOADED instead.
    EXPECT_LT(progress.last(), 100);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FALSE(logContains("loading asset"));

    const QStringList names = files->list(Root::Storage, "");
    EXPECT_EQ(std::set<QString>(names.begin(), names.end()), expected);
    // The first and last names in sort order serve as samples: they must decode as JPEG, not
    // merely exist.
    for (const QString& sample : {*expected.begin(), *expected.rbegin()}) {
        const auto bytes = files->read(Root::Storage, sample);
        ASSERT_TRUE(bytes) << sample.toStdString();
        EXPECT_FALSE(QImage::fromData(*bytes, "JPG").isNull()) << sample.toStdString();
    }

    // A second run finds everything cached and asks the media service nothing.
    backend.clearRequests();
    progress.clear();
    cache.start(pictures);
    // There is no wait here: with everything cached, ASSETS_LOADED has to come before start()
    // returns.
    EXPECT_EQ(loaded, 2);
    EXPECT_TRUE(progress.isEmpty());
    EXPECT_EQ(backend.requestsOf("media").size(), 0);
}

}  // namespace
