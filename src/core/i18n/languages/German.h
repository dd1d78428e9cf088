#pragma once

#include "core/i18n/languages/TextTable.h"

namespace core {

class German : public TextTable {
public:
    German();
};

}  // namespace core
