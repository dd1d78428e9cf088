#pragma once

#include "data/models/interfaces/IAsset.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/HttpExchange.h"
#include "platform/runtime/Context.h"

#include <QSet>
#include <QString>

#include <memory>
#include <vector>

namespace data {

// Downloads pictures into the app storage folder, where every picture shown
// comes from. A file that exists is never fetched or written again. One queue
// serves every caller: each completion of the queue is one "event_assets_loaded"
// that every listener hears, and each finished download sends the queue's
// progress in whole percent. Several downloads run at once (the setting
// "assetDownloads", 6 unless set); progress and events keep their order.
class AssetManager : public platform::EventDispatcher, public platform::Single<AssetManager> {
public:
    static constexpr const char* kSingletonError = "Singleton - use AssetManager.instance";
    // A download that receives nothing for this long fails.
    static constexpr platform::Millis IDLE_TIMEOUT{30000};

    enum class Status { IDLE, LOADING };

    AssetManager();
    ~AssetManager() override;

    // Queues each asset with a file name and an address whose file is missing
    // under `folder` of the storage folder, then runs the queue. An empty list
    // is answered with "event_assets_loaded" at once. Takes pointers,
    // shared pointers or records.
    template <class Range>
    void start(const Range& assets, const QString& folder = QString()) {
        std::vector<const IAsset*> list;
        for (const auto& a : assets) list.push_back(pointer(a));
        startAssets(list, folder);
    }
    void startAssets(const std::vector<const IAsset*>& assets, const QString& folder = QString());
    // One picture: "event_assets_loaded" at once when its file exists, else a
    // download of `url` into the file `path` of the storage folder.
    void loadImage(const QString& path, const QString& url);
    // Drops the whole queue and its downloads; no event follows for them.
    void cancel();

    Status status() const;
    bool loading() const { return status() == Status::LOADING; }
    // The size of the queue right after the last start added its items.
    quint32 totalInQueue() const { return _totalInQueue; }
    // Downloads in the queue, failed ones included.
    std::size_t queued() const { return _queue.size(); }

private:
    struct Item;

    static const IAsset* pointer(const IAsset* a) { return a; }
    static const IAsset* pointer(const IAsset& a) { return &a; }
    template <class T>
    static const IAsset* pointer(const std::shared_ptr<T>& a) {
        return a.get();
    }

    // Adds a download unless its name would leave the cache folder.
    bool enqueue(const QString& folder, const QString& file, const QString& url);
    void pump();
    void begin(const std::shared_ptr<Item>& item);
    void finished(const std::shared_ptr<Item>& item, const QByteArray& bytes);
    void failed(const std::shared_ptr<Item>& item, const QString& kind, const QString& error);
    void checkComplete();
    int parallel() const;

    std::vector<std::shared_ptr<Item>> _queue;
    QSet<QString> _queuedPaths;
    quint32 _totalInQueue = 0;
    // While the queue's end is announced, a listener's new loads that end at
    // once are announced after it, not inside it.
    bool _completing = false;
    bool _completeAgain = false;
    // The downloads' exchanges.
    platform::Scope _scope;
};

}  // namespace data
