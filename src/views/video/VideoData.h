#pragma once

#include <QString>

#include <optional>

class VideoServiceEnum;

// What the recogniser read from an address: the service it names and the
// video's id, when the service's rules could read one.
struct VideoData {
    std::optional<QString> id;
    const VideoServiceEnum* service = nullptr;
};
