#pragma once

#include "platform/device/nfc/ExtensionPort.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <vector>

namespace platform::device {

// An extension context for unit tests: records every call, answers from a table
// the test fills, and sends whatever status event the test asks for.
class FakeExtensionContext : public ExtensionContext {
public:
    struct Call {
        QString name;
        QVariantList args;
    };

    QVariant call(const QString& functionName, const QVariantList& args = {}) override {
        _calls.push_back({functionName, args});
        return _results.value(functionName);
    }
    void dispose() override { _disposed = true; }

    void setResult(const QString& functionName, const QVariant& value) {
        _results[functionName] = value;
    }
    // Dispatched at once, unless the context is disposed.
    void sendStatus(const QString& code, const QString& level) {
        if (_disposed) return;
        StatusEvent e(code, level);
        dispatchEvent(e);
    }
    const std::vector<Call>& calls() const { return _calls; }
    int countOf(const QString& functionName) const {
        int n = 0;
        for (const Call& c : _calls) n += c.name == functionName;
        return n;
    }
    bool disposed() const { return _disposed; }

private:
    QHash<QString, QVariant> _results;
    std::vector<Call> _calls;
    bool _disposed = false;
};

// Hands out one fake context for any id and type it was told about.
class FakeExtensionPort : public ExtensionPort {
public:
    std::shared_ptr<ExtensionContext> createExtensionContext(const QString& extensionId,
                                                             const QString& contextType) override {
        _requests.push_back(extensionId + "/" + contextType);
        return _contexts.value(extensionId + "/" + contextType);
    }
    std::shared_ptr<FakeExtensionContext> add(const QString& extensionId,
                                              const QString& contextType) {
        auto c = std::make_shared<FakeExtensionContext>();
        _contexts[extensionId + "/" + contextType] = c;
        return c;
    }
    const QStringList& requests() const { return _requests; }

private:
    QHash<QString, std::shared_ptr<FakeExtensionContext>> _contexts;
    QStringList _requests;
};

}  // namespace platform::device
