#pragma once

#include <QString>

namespace data {

// A record with a picture to cache: its id, the address to fetch the picture
// from and the picture's file name, which is also the cache file's name.
class IAsset {
public:
    virtual ~IAsset() = default;
    virtual QString id() const = 0;
    virtual QString imageUrl() const = 0;
    virtual QString imageFile() const = 0;
};

}  // namespace data
