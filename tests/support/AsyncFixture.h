#pragma once

#include "hub/async/Error.h"
#include "hub/async/TaskSource.h"
#include "hub/async/Value.h"

#include "support/ContextFixture.h"

#include <functional>

class AsyncTest : public testsupport::ContextTest {
protected:
    int unhandledLines() const {
        int n = 0;
        for (const auto& line : context.logLines())
            if (line.startsWith(QStringLiteral("Task fault may not have been handled: "))) ++n;
        return n;
    }
};

// The message of the error a call raises.
inline QString raisedText(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const hub::Error& e) {
        return e.message();
    }
    return QStringLiteral("<nothing raised>");
}
