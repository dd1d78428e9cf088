#pragma once

#include "core/i18n/languages/TextTable.h"

class English : public TextTable {
public:
    English();
};
