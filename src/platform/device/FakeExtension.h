#pragma once

#include "platform/device/NativeExtension.h"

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
        calls_.push_back({functionName, args});
        return results_.value(functionName);
    }
    void dispose() override { disposed_ = true; }

    void setResult(const QString& functionName, const QVariant& value) {
        results_[functionName] = value;
    }
    // Dispatched at once, unless the context is disposed.
    void sendStatus(const QString& code, const QString& level) {
        if (disposed_) return;
        StatusEvent e(code, level);
        dispatchEvent(e);
    }
    const std::vector<Call>& calls() const { return calls_; }
    int countOf(const QString& functionName) const {
        int n = 0;
        for (const Call& c : calls_) n += c.name == functionName;
        return n;
    }
    bool disposed() const { return disposed_; }

private:
    QHash<QString, QVariant> results_;
    std::vector<Call> calls_;
    bool disposed_ = false;
};

// Hands out one fake context for any id and type it was told about.
class FakeExtensionPort : public ExtensionPort {
public:
    std::shared_ptr<ExtensionContext> createExtensionContext(const QString& extensionId,
                                                             const QString& contextType) override {
        requests_.push_back(extensionId + "/" + contextType);
        return contexts_.value(extensionId + "/" + contextType);
    }
    std::shared_ptr<FakeExtensionContext> add(const QString& extensionId,
                                              const QString& contextType) {
        auto c = std::make_shared<FakeExtensionContext>();
        contexts_[extensionId + "/" + contextType] = c;
        return c;
    }
    const QStringList& requests() const { return requests_; }

private:
    QHash<QString, std::shared_ptr<FakeExtensionContext>> contexts_;
    QStringList requests_;
};

}  // namespace platform::device
