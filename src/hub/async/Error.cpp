#include "hub/async/Error.h"

#include "hub/async/Value.h"

namespace hub {

Error::Error(QString message, int errorID) : _message(std::move(message)), _errorID(errorID) {}

Error::~Error() = default;

QString Error::toString() const {
    return _message.isEmpty() ? name() : name() + QStringLiteral(": ") + _message;
}

QString Error::getStackTrace() const {
    return toString();
}

const char* Error::what() const noexcept {
    _what = toString().toUtf8();
    return _what.constData();
}

namespace {
QString joinTexts(const QVariantList& values, const QString& separator) {
    QStringList texts;
    for (const auto& v : values) texts << valueText(v);
    return texts.join(separator);
}
}  // namespace

AggregateError::AggregateError(QVariantList causes)
    : ErrorKind(QStringLiteral("AggregateError: ") + joinTexts(causes, QStringLiteral(", "))),
      _causes(std::move(causes)) {}

QString AggregateError::toString() const {
    return QStringLiteral("AggregateError:\r\n") + joinTexts(_causes, QStringLiteral("\r\n"));
}

QVariant AggregateError::collapse() const {
    if (_causes.size() != 1) return errorValue(*this);
    const QVariant& only = _causes.first();
    if (auto inner = std::dynamic_pointer_cast<AggregateError>(asError(only)))
        return inner->collapse();
    return only;
}

QString AggregateError::getStackTraces() const {
    QString out = getStackTrace() + QStringLiteral("\r\n");
    for (const auto& cause : _causes) {
        auto error = asError(cause);
        out += QStringLiteral("\r\n---\r\n") +
               (error ? error->getStackTrace() : QStringLiteral("(none)"));
    }
    return out;
}

QVariant errorValue(const Error& error) {
    return QVariant::fromValue(error.clone());
}

ErrorPtr asError(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<ErrorPtr>()) return value.value<ErrorPtr>();
    return nullptr;
}

QVariant currentFault() {
    try {
        throw;
    } catch (const FaultValue& f) {
        return f.value;
    } catch (const Error& e) {
        return errorValue(e);
    } catch (const std::exception& e) {
        return errorValue(Error(QString::fromUtf8(e.what())));
    } catch (...) {
        return errorValue(Error(QStringLiteral("Unknown error")));
    }
}

void raiseFault(const QVariant& fault) {
    if (auto error = asError(fault)) error->raise();
    throw FaultValue{fault};
}

}  // namespace hub
