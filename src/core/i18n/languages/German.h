#pragma once

#include "core/i18n/languages/TextTable.h"

class German : public TextTable {
public:
    German();
};
