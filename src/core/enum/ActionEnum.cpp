#include "core/enum/ActionEnum.h"

#include "core/enum/FindRow.h"

#include "platform/runtime/Context.h"

#include <unordered_map>

namespace core {

namespace {

std::vector<const ActionEnum*>& wheelRows() {
    static std::vector<const ActionEnum*> rows;
    return rows;
}

std::vector<const ActionEnum*>& allRows() {
    static std::vector<const ActionEnum*> rows;
    return rows;
}

// The page factories of one run.
class ActionPages : public platform::Single<ActionPages> {
public:
    static constexpr const char* kSingletonError = "Singleton - use ActionPages.instance";
    std::unordered_map<const ActionEnum*, ActionEnum::PageFactory> factories;
};

}  // namespace

ActionEnum::ActionEnum(unsigned id, unsigned sortKey, const QString& label, const char* pageName,
                       bool inWheel)
    : id(id), sortKey(sortKey), label(label), pageName(QString::fromUtf8(pageName)) {
    allRows().push_back(this);
    if (inWheel) wheelRows().push_back(this);
}

const std::vector<const ActionEnum*>& ActionEnum::values() {
    return wheelRows();
}

const std::vector<const ActionEnum*>& ActionEnum::all() {
    return allRows();
}

const ActionEnum* ActionEnum::byId(unsigned id) {
    return findRow(all(), [&](const ActionEnum& r) { return r.id == id; });
}

ActionEnum::PageFactory ActionEnum::page() const {
    if (!hasPage() || !platform::Context::hasCurrent()) return {};
    auto& factories = ActionPages::instance().factories;
    auto it = factories.find(this);
    return it == factories.end() ? PageFactory{} : it->second;
}

void ActionEnum::registerPage(const ActionEnum& row, PageFactory factory) {
    if (!row.hasPage()) return;
    ActionPages::instance().factories[&row] = std::move(factory);
}

}  // namespace core
