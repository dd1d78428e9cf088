#pragma once

#include "core/i18n/languages/TextTable.h"

namespace core {

class French : public TextTable {
public:
    French();
};

}  // namespace core
