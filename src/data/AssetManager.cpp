#include "data/AssetManager.h"

#include "core/Log.h"
#include "core/event/AssetEvent.h"
#include "platform/io/FileSystem.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Settings.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace core;

namespace data {

using platform::io::FileSystem;
using platform::io::Root;

struct AssetManager::Item {
    enum class State { Waiting, Running, Failed };
    QString url;
    QString path;
    State state = State::Waiting;
    int status = 0;
    std::shared_ptr<platform::net::HttpExchange> exchange;
    // False once the item has left the queue (done or cancelled).
    bool queued = true;
};

namespace {

FileSystem& files() {
    return platform::Context::current().port<FileSystem>();
}

// Makes a name from outside readable in a log line.
QString shown(const QString& name) {
    return platform::printable(name);
}

}  // namespace

AssetManager::AssetManager() = default;

AssetManager::~AssetManager() {
    for (auto& item : _queue) {
        item->queued = false;
        if (item->exchange) item->exchange->close();
    }
}

int AssetManager::parallel() const {
    return platform::Settings::assetDownloads();
}

AssetManager::Status AssetManager::status() const {
    for (const auto& item : _queue)
        if (item->state != Item::State::Failed) return Status::LOADING;
    return Status::IDLE;
}

bool AssetManager::enqueue(const QString& folder, const QString& file, const QString& url) {
    if (!platform::io::isPlainFileName(file)) {
        Log::log(u"refused picture file name, it would leave the cache folder: "_s + shown(file));
        return false;
    }
    const QString path = folder.isEmpty() ? file : folder + QLatin1Char('/') + file;
    // One file, one download: a second request for a queued file joins it.
    if (_queuedPaths.contains(path) || files().exists(Root::Storage, path)) return false;
    _queuedPaths.insert(path);
    auto item = std::make_shared<Item>();
    item->url = url;
    item->path = path;
    _queue.push_back(std::move(item));
    return true;
}

void AssetManager::startAssets(const std::vector<const IAsset*>& assets, const QString& folder) {
    if (assets.empty()) {
        AssetEvent e(AssetEvent::ASSETS_LOADED);
        dispatchEvent(e);
        return;
    }
    const auto confined = platform::io::confinedPath(folder);
    if (!confined) {
        Log::log(u"refused cache folder: "_s + shown(folder));
    } else {
        for (const IAsset* asset : assets) {
            if (!asset) continue;
            const QString file = asset->imageFile();
            const QString url = asset->imageUrl();
            if (file.isEmpty() || url.isEmpty()) continue;
            enqueue(*confined, file, url);
        }
    }
    _totalInQueue = static_cast<quint32>(_queue.size());
    pump();
    checkComplete();
}

void AssetManager::loadImage(const QString& path, const QString& url) {
    if (platform::io::isPlainFileName(path) && files().exists(Root::Storage, path)) {
        AssetEvent e(AssetEvent::ASSETS_LOADED);
        dispatchEvent(e);
        return;
    }
    if (url.isEmpty() || !enqueue(QString(), path, url)) return;
    pump();
}

void AssetManager::cancel() {
    auto dropped = std::move(_queue);
    _queue.clear();
    _queuedPaths.clear();
    _totalInQueue = 0;
    for (auto& item : dropped) {
        item->queued = false;
        if (item->exchange) item->exchange->close();
    }
}

void AssetManager::pump() {
    const int limit = parallel();
    int running = 0;
    for (const auto& item : _queue) running += item->state == Item::State::Running;
    // Copied: starting a download never changes the queue, but stay safe.
    const auto snapshot = _queue;
    for (const auto& item : snapshot) {
        if (running >= limit) break;
        if (item->state != Item::State::Waiting || !item->queued) continue;
        ++running;
        begin(item);
    }
}

void AssetManager::begin(const std::shared_ptr<Item>& item) {
    item->state = Item::State::Running;
    platform::net::HttpRequest request;
    request.url = item->url;
    request.idleTimeout = IDLE_TIMEOUT;
    std::weak_ptr<Item> weak = item;
    platform::net::HttpHandlers handlers;
    handlers.onStatus = [weak](int status, const platform::net::HttpHeaderList&) {
        if (auto i = weak.lock()) i->status = status;
    };
    handlers.onComplete = [this, weak](const QByteArray& body) {
        auto i = weak.lock();
        if (!i || !i->queued) return;
        if (i->status >= 200 && i->status < 300)
            finished(i, body);
        else
            failed(i, u"FAIL loading asset"_s, u"http status"_s);
    };
    handlers.onFailure = [this, weak](const QString& error) {
        auto i = weak.lock();
        if (i && i->queued) failed(i, u"ERROR loading asset"_s, error);
    };
    item->exchange = platform::Context::current().port<platform::net::HttpPort>().start(
        _scope, request, std::move(handlers));
}

void AssetManager::finished(const std::shared_ptr<Item>& item, const QByteArray& bytes) {
    item->exchange.reset();
    // The item that has just completed still counts as in the queue.
    const double n = static_cast<double>(_queue.size());
    const double total = static_cast<double>(_totalInQueue);
    double percent = total > 0 ? std::floor((total - n) / total * 100.0) : 0;
    percent = std::max(0.0, percent);
    AssetEvent progress(AssetEvent::ASSETS_PROGRESS, percent);
    dispatchEvent(progress);
    if (!item->queued) return;  // a listener cancelled the queue

    if (!files().exists(Root::Storage, item->path) &&
        !files().write(Root::Storage, item->path, bytes))
        Log::log(u"ERROR writing asset "_s + item->path);
    item->queued = false;
    _queue.erase(std::remove(_queue.begin(), _queue.end(), item), _queue.end());
    _queuedPaths.remove(item->path);
    pump();
    checkComplete();
}

void AssetManager::failed(const std::shared_ptr<Item>& item, const QString& kind,
                          const QString& error) {
    item->exchange.reset();
    item->state = Item::State::Failed;
    const QJsonObject failure{
        {"url", item->url}, {"file", item->path}, {"status", item->status}, {"error", error}};
    Log::log(kind);
    Log::log(QString::fromUtf8(QJsonDocument(failure).toJson(QJsonDocument::Compact)));
    pump();
    checkComplete();
}

void AssetManager::checkComplete() {
    if (_completing) {
        // A listener of the end started loads; answered once it has returned.
        _completeAgain = true;
        return;
    }
    _completing = true;
    do {
        _completeAgain = false;
        if (status() == Status::LOADING) break;
        // Failed items leave with the queue's end; their files are still
        // missing, so the next load that asks for them fetches them again.
        for (auto& item : _queue) item->queued = false;
        _queue.clear();
        _queuedPaths.clear();
        _totalInQueue = 0;
        AssetEvent e(AssetEvent::ASSETS_LOADED);
        dispatchEvent(e);
    } while (_completeAgain);
    _completing = false;
}

}  // namespace data
