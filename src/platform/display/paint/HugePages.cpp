#include "platform/display/paint/HugePages.h"

#include <QColorSpace>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include <cstdlib>
#include <cstring>

namespace platform {

QImage HugePages::image(QSize size, QImage::Format format) {
#ifdef __linux__
    const auto line = qsizetype(size.width()) * 4;
    const std::size_t bytes = std::size_t(line) * std::size_t(size.height());
    const std::size_t rounded = (bytes + kPage - 1) / kPage * kPage;
    if (bytes > 0 && QImage::toPixelFormat(format).bitsPerPixel() == 32) {
        if (void* data = std::aligned_alloc(kPage, rounded)) {
            // Only a hint: without huge pages the memory serves as it is.
            madvise(data, rounded, MADV_HUGEPAGE);
            return QImage(
                static_cast<uchar*>(data), size.width(), size.height(), line, format,
                [](void* d) { std::free(d); }, data);
        }
    }
#endif
    return QImage(size, format);
}

QImage HugePages::hold(QImage picture) {
#ifndef __linux__
    // No huge pages to be had: a copy would gain nothing.
    return picture;
#else
    const qsizetype bytes = picture.sizeInBytes();
    // A picture shared stays shared: a copy would hold its pixels twice. Past
    // its last whole page it may leave an eighth of its size unused, at most.
    const qsizetype rounded = (bytes + kPage - 1) / kPage * kPage;
    if (bytes < kPage || !picture.isDetached() || picture.depth() != 32 ||
        8 * (rounded - bytes) > bytes)
        return picture;
    QImage held = image(picture.size(), picture.format());
    if (held.bytesPerLine() != picture.bytesPerLine()) return picture;
    std::memcpy(held.bits(), picture.constBits(), std::size_t(bytes));
    held.setDevicePixelRatio(picture.devicePixelRatio());
    held.setDotsPerMeterX(picture.dotsPerMeterX());
    held.setDotsPerMeterY(picture.dotsPerMeterY());
    held.setColorSpace(picture.colorSpace());
    return held;
#endif
}

}  // namespace platform
