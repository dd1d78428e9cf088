/*
 * Holds the guest's data in memory behind read-only accessors. The object starts with just the
 * access token; the other fields stay empty, 0 or false until init has run on the customer object.
 * Running init again overwrites them all but keeps the token, so the same object can be refreshed.
 */
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace data {

// The logged-in guest. The access token comes with the login and is only ever
// sent as the bearer token of the customer request; nothing prints it.
class Customer {
public:
    explicit Customer(QString accessToken) : _accessToken(std::move(accessToken)) {}

    // Takes every field from the back-end's customer object.
    void init(const QJsonObject& json);

    // The text accessors return references into this object: they are valid only while it lives,
    // and they show new values after another init.
    const QString& accessToken() const { return _accessToken; }
    const QString& userId() const { return _userId; }
    const QString& customerId() const { return _customerId; }
    const QString& birthDate() const { return _birthDate; }
    quint32 language() const { return _language; }
    const QString& languageCode() const { return _languageCode; }
    const QString& company() const { return _company; }
    const QJsonArray& companies() const { return _companies; }
    const QString& firstName() const { return _firstName; }
    const QString& lastName() const { return _lastName; }
    const QString& phone() const { return _phone; }
    quint32 sex() const { return _sex; }
    const QString& zip() const { return _zip; }
    const QString& city() const { return _city; }
    const QString& email() const { return _email; }
    const QString& street() const { return _street; }
    // A number, not a flag: it is read as an unsigned integer, so a JSON true would give 0.
    quint32 hasCreditCard() const { return _hasCreditCard; }
    bool isB2B() const { return _isB2B; }
    bool newsletter() const { return _newsletter; }
    bool infoMailAllowed() const { return _infoMailAllowed; }
    bool infoPushAllowed() const { return _infoPushAllowed; }

private:
    // Set by the constructor alone; init neither reads nor clears it.
    QString _accessToken;
    QString _userId, _customerId, _birthDate;
    quint32 _language = 0;
    QString _languageCode, _company;
    QJsonArray _companies;
    QString _firstName, _lastName, _phone;
    quint32 _sex = 0;
    QString _zip, _city, _email, _street;
    quint32 _hasCreditCard = 0;
    bool _isB2B = false, _newsletter = false, _infoMailAllowed = false, _infoPushAllowed = false;
};

}  // namespace data
