#pragma once

#include "data/models/interfaces/IAsset.h"

namespace data {

// A picture to cache that is no record of its own: the detail picture of a
// product, an intro medium.
class Asset : public IAsset {
public:
    Asset(QString id, QString imageUrl, QString imageFile)
        : _id(std::move(id)), _imageUrl(std::move(imageUrl)), _imageFile(std::move(imageFile)) {}

    QString id() const override { return _id; }
    QString imageUrl() const override { return _imageUrl; }
    QString imageFile() const override { return _imageFile; }

private:
    QString _id;
    QString _imageUrl;
    QString _imageFile;
};

}  // namespace data
