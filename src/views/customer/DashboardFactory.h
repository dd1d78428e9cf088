#pragma once

#include "platform/display/MovieClip.h"
#include "platform/runtime/Context.h"

#include <memory>

namespace core {
class DashboardEnum;
}  // namespace core

namespace views {

// Makes the drawn tile of an account row of the customer page.
class DashboardFactory : public platform::Single<DashboardFactory> {
public:
    static constexpr const char* kSingletonError = "Singleton... use DashboardFactory.instance";

    // A new tile of the row's symbol; none for a value that is not a row.
    std::shared_ptr<platform::MovieClip> create(const core::DashboardEnum* row) const;
};

}  // namespace views
