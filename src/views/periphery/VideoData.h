#pragma once

#include <QString>

#include <optional>

namespace core {
class VideoServiceEnum;
}  // namespace core

namespace views {

// What the recogniser read from an address: the service it names and the
// video's id, when the service's rules could read one.
struct VideoData {
    std::optional<QString> id;
    const core::VideoServiceEnum* service = nullptr;
};

}  // namespace views
