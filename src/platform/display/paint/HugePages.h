#pragma once

#include <QImage>
#include <QSize>

namespace platform {

// Images held in huge pages. A change over the whole screen (a fade, a
// cross-fade) walks a whole frame and a whole picture every frame; in pages
// of 4 KB that walk waits on the processor's address translation, most of all
// where the pixels come from memory.
class HugePages {
public:
    // A 32-bit image of `size` (its pixels not set) in huge pages where the
    // system has them, otherwise as any image is held.
    static QImage image(QSize size, QImage::Format format);
    // `picture`, when it is large, held by nothing else and fills its pages
    // well, copied into huge pages; otherwise `picture` itself.
    static QImage hold(QImage picture);

    static constexpr qsizetype kPage = 2 * 1024 * 1024;
};

}  // namespace platform
