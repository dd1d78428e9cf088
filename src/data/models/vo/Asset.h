#pragma once

#include "data/models/interfaces/IAsset.h"

// A picture to cache that is no record of its own: the detail picture of a
// product, an intro medium.
class Asset : public IAsset {
public:
    Asset(QString id, QString imageUrl, QString imageFile)
        : id_(std::move(id)), imageUrl_(std::move(imageUrl)), imageFile_(std::move(imageFile)) {}

    QString id() const override { return id_; }
    QString imageUrl() const override { return imageUrl_; }
    QString imageFile() const override { return imageFile_; }

private:
    QString id_;
    QString imageUrl_;
    QString imageFile_;
};
