#include "platform/runtime/Scope.h"

#include <algorithm>

namespace platform {

namespace {
constexpr std::size_t kFirstForget = 16;
}

Scope::Scope() : _state(std::make_shared<State>()), _forgetAt(kFirstForget) {}

Scope::~Scope() {
    clear();
}

void Scope::clear() {
    // A fresh state first: guards made so far expire at once. Ending one
    // registration may tie another (an owner reacting to a removal); those end
    // in a further round.
    do {
        auto ending = std::exchange(_state, std::make_shared<State>());
        _forgetAt = kFirstForget;
        for (auto it = ending->entries.rbegin(); it != ending->entries.rend(); ++it)
            if (it->end) it->end();
    } while (!_state->entries.empty());
}

void Scope::tie(End end, Done done) {
    if (_state->entries.size() >= _forgetAt) forgetDone();
    _state->entries.push_back(Entry{std::move(end), std::move(done)});
}

void Scope::forgetDone() {
    std::erase_if(_state->entries, [](const Entry& e) { return e.done && e.done(); });
    _forgetAt = std::max(kFirstForget, 2 * _state->entries.size());
}

}  // namespace platform
