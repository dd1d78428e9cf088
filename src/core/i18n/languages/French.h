#pragma once

#include "core/i18n/languages/TextTable.h"

class French : public TextTable {
public:
    French();
};
