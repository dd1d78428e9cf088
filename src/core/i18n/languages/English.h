/*
 * Declares the English text table, whose constructor does all the filling.
 */
#pragma once

#include "core/i18n/languages/TextTable.h"

namespace core {

class English : public TextTable {
public:
    English();
};

}  // namespace core
