#pragma once

namespace core {

// The video services whose addresses the web view replaces by the chain's own
// video page. The rows carry nothing; they are compared by identity.
class VideoServiceEnum {
public:
    static const VideoServiceEnum YOUTUBE;
    static const VideoServiceEnum VIMEO;
    static const VideoServiceEnum VINE;

    VideoServiceEnum(const VideoServiceEnum&) = delete;
    VideoServiceEnum& operator=(const VideoServiceEnum&) = delete;

private:
    VideoServiceEnum() = default;
};

inline const VideoServiceEnum VideoServiceEnum::YOUTUBE{};
inline const VideoServiceEnum VideoServiceEnum::VIMEO{};
inline const VideoServiceEnum VideoServiceEnum::VINE{};

}  // namespace core
