#pragma once

#include "core/enum/ExternalMvxEnum.h"
#include "views/AbstractExternalContent.h"

// The chain's guarantee, drawn by its content module.
class GuaranteePage : public AbstractExternalContent {
public:
    GuaranteePage() : AbstractExternalContent(ExternalMvxEnum::GUARANTY) {}
    QString typeName() const override { return QStringLiteral("GuaranteePage"); }
};
