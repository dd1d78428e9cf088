#pragma once

#include "core/enum/ExternalMvxEnum.h"
#include "views/periphery/AbstractExternalContent.h"

namespace views {

// The chain's guarantee, drawn by its content module.
class GuaranteePage : public AbstractExternalContent {
public:
    GuaranteePage() : AbstractExternalContent(core::ExternalMvxEnum::GUARANTY) {}
    QString typeName() const override { return QStringLiteral("GuaranteePage"); }
};

}  // namespace views
