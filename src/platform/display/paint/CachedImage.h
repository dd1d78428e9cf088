#pragma once

#include <QImage>

#include <cstdint>

namespace platform {

// A pixel copy kept for painting that counts against one budget of bytes shared
// by every copy of the process. Setting a copy beyond the budget drops the
// copies drawn least recently, so a long run over many screens keeps a bounded
// amount of memory; a dropped copy is simply drawn anew when it is needed.
class CachedImage {
public:
    CachedImage() = default;
    ~CachedImage();
    CachedImage(const CachedImage&) = delete;
    CachedImage& operator=(const CachedImage&) = delete;

    const QImage& image() const { return _image; }
    bool isNull() const { return _image.isNull(); }
    void set(QImage image);
    void clear();
    // Marks the copy as just drawn.
    void touch();

    // Bytes held by all copies.
    static std::int64_t bytesHeld();
    static std::int64_t budget();
    // Drops copies at once when the new budget is smaller than what is held.
    static void setBudget(std::int64_t bytes);
    static constexpr std::int64_t kDefaultBudget = 96ll * 1024 * 1024;

private:
    void link();
    void unlink();
    static void trim(const CachedImage* keep);

    QImage _image;
    // Most recently drawn first.
    CachedImage* _newer = nullptr;
    CachedImage* _older = nullptr;
    bool _linked = false;
};

}  // namespace platform
