#pragma once

#include "hub/async/Error.h"

#include <QJsonValue>

namespace hub {

// A hub method's exception as the server reports it.
class HubException : public ErrorKind<HubException, Error> {
public:
    static constexpr int ERROR_ID = 1901;
    HubException(QString error, QJsonValue errorData)
        : ErrorKind(std::move(error), ERROR_ID), errorData(std::move(errorData)) {}
    QString name() const override { return QStringLiteral("HubException"); }
    QJsonValue errorData;
};

}  // namespace hub
