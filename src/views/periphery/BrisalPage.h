#pragma once

#include "core/enum/ExternalMvxEnum.h"
#include "views/periphery/AbstractExternalContent.h"

namespace views {

// The chain's tea, Brisal, drawn by its content module.
class BrisalPage : public AbstractExternalContent {
public:
    BrisalPage() : AbstractExternalContent(core::ExternalMvxEnum::BRISAL) {}
    QString typeName() const override { return QStringLiteral("BrisalPage"); }
};

}  // namespace views
