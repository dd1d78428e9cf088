#pragma once

#include "platform/runtime/Context.h"
#include "views/periphery/VideoData.h"

#include <QString>

#include <optional>

namespace views {

// Tells whether a text (an address, or an embed snippet) names a video service,
// and which video. The web view replaces every such address by the chain's own
// video page; the tests are broad on purpose, so any address that holds a
// service's name counts.
class VideoMetadata : public platform::Single<VideoMetadata> {
public:
    static constexpr const char* kSingletonError = "Singleton - use VideoMetadata.instance";

    // None when the text names no service, holds an iframe without a src, or
    // carries a search-engine redirect that is not valid URL encoding.
    std::optional<VideoData> getVideoData(const QString& text) const;

    // The services' id rules, each on the normalised text.
    static std::optional<QString> youtubeId(const QString& text);
    static std::optional<QString> vimeoId(const QString& text);
    static std::optional<QString> vineId(const QString& text);
};

}  // namespace views
