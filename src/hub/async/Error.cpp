/*
 * Turns errors into fault values and back without losing their kind. currentFault() captures a
 * thrown exception as a QVariant, cloning an Error, and raiseFault() throws it again; asError()
 * tells error values from other values for both raising and collapsing.
 */
#include "hub/async/Error.h"

#include "hub/async/Value.h"

using namespace Qt::StringLiterals;

namespace hub {

Error::Error(QString message, int errorID) : _message(std::move(message)), _errorID(errorID) {}

Error::~Error() = default;

QString Error::toString() const {
    return _message.isEmpty() ? name() : name() + u": "_s + _message;
}

QString Error::getStackTrace() const {
    return toString();
}

// The bytes stay in _what so the pointer outlives the call; the next what() on this object
// replaces them.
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
    : ErrorKind(u"AggregateError: "_s + joinTexts(causes, u", "_s)), _causes(std::move(causes)) {}

QString AggregateError::toString() const {
    return u"AggregateError:\r\n"_s + joinTexts(_causes, u"\r\n"_s);
}

// An aggregate holding an aggregate of one error E yields E; with two causes, or none, the
// aggregate itself is returned.
QVariant AggregateError::collapse() const {
    if (_causes.size() != 1) return errorValue(*this);
    const QVariant& only = _causes.first();
    if (auto inner = std::dynamic_pointer_cast<AggregateError>(asError(only)))
        return inner->collapse();
    return only;
}

QString AggregateError::getStackTraces() const {
    QString out = getStackTrace() + u"\r\n"_s;
    for (const auto& cause : _causes) {
        auto error = asError(cause);
        out += u"\r\n---\r\n"_s + (error ? error->getStackTrace() : u"(none)"_s);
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

// Rethrowing lets the handlers sort by type. Error must come before std::exception, its base, or
// its kind would be lost.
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
        return errorValue(Error(u"Unknown error"_s));
    }
}

// raise() does not return, so FaultValue is thrown only for values that hold no error.
void raiseFault(const QVariant& fault) {
    if (auto error = asError(fault)) error->raise();
    throw FaultValue{fault};
}

}  // namespace hub
