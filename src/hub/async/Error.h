#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <exception>
#include <memory>

namespace hub {

// Errors that tasks fault with and that the hub client raises. Each kind can
// copy itself, so an error caught by its base keeps its kind when it becomes a
// task's fault, and can be raised again with its kind.
class Error : public std::exception {
public:
    explicit Error(QString message = {}, int errorID = 0);
    ~Error() override;

    const QString& message() const { return _message; }
    int errorID() const { return _errorID; }
    // The kind of the error ("Error", "ArgumentError", ...).
    virtual QString name() const { return QStringLiteral("Error"); }
    // "<name>: <message>", or the name alone for an empty message.
    virtual QString toString() const;
    // Where the error was made: the kind and message, then the frames the
    // thrower recorded (none are recorded on this platform).
    virtual QString getStackTrace() const;

    virtual std::shared_ptr<Error> clone() const { return std::make_shared<Error>(*this); }
    [[noreturn]] virtual void raise() const { throw *this; }

    const char* what() const noexcept override;

private:
    QString _message;
    int _errorID;
    mutable QByteArray _what;
};

using ErrorPtr = std::shared_ptr<Error>;

// Copying and raising for the kinds below.
template <class Self, class Base>
class ErrorKind : public Base {
public:
    using Base::Base;
    ErrorPtr clone() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }
    [[noreturn]] void raise() const override { throw static_cast<const Self&>(*this); }
};

class ArgumentError : public ErrorKind<ArgumentError, Error> {
public:
    using ErrorKind::ErrorKind;
    QString name() const override { return QStringLiteral("ArgumentError"); }
};

class IllegalOperationError : public ErrorKind<IllegalOperationError, Error> {
public:
    using ErrorKind::ErrorKind;
    QString name() const override { return QStringLiteral("IllegalOperationError"); }
};

class TaskCancelledError : public ErrorKind<TaskCancelledError, Error> {
public:
    TaskCancelledError() : ErrorKind(QStringLiteral("Task Cancelled")) {}
    QString name() const override { return QStringLiteral("TaskCancelledError"); }
};

// Several faults at once; `causes` are any values.
class AggregateError : public ErrorKind<AggregateError, Error> {
public:
    explicit AggregateError(QVariantList causes);
    const QVariantList& causes() const { return _causes; }
    QString name() const override { return QStringLiteral("AggregateError"); }
    QString toString() const override;
    // The single cause (itself collapsed) when there is exactly one, else this error.
    QVariant collapse() const;
    QString getStackTraces() const;

private:
    QVariantList _causes;
};

// A fault value for an error; the error is copied with its kind.
QVariant errorValue(const Error& error);
// The error held by a value, or none.
ErrorPtr asError(const QVariant& value);

// Thrown to fault a continuation with any value, not only an error.
struct FaultValue {
    QVariant value;
};

// The fault value for the exception being handled (call inside a catch).
QVariant currentFault();
// Raises a value as an exception: an error with its kind, anything else as FaultValue.
[[noreturn]] void raiseFault(const QVariant& fault);

}  // namespace hub

Q_DECLARE_METATYPE(hub::ErrorPtr)
