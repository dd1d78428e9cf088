#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The logged-in guest. The access token comes with the login and is only ever
// sent as the bearer token of the customer request; nothing prints it.
class Customer {
public:
    explicit Customer(QString accessToken) : accessToken_(std::move(accessToken)) {}

    // Takes every field from the back-end's customer object.
    void init(const QJsonObject& json);

    const QString& accessToken() const { return accessToken_; }
    const QString& userId() const { return userId_; }
    const QString& customerId() const { return customerId_; }
    const QString& birthDate() const { return birthDate_; }
    quint32 language() const { return language_; }
    const QString& languageCode() const { return languageCode_; }
    const QString& company() const { return company_; }
    const QJsonArray& companies() const { return companies_; }
    const QString& firstName() const { return firstName_; }
    const QString& lastName() const { return lastName_; }
    const QString& phone() const { return phone_; }
    quint32 sex() const { return sex_; }
    const QString& zip() const { return zip_; }
    const QString& city() const { return city_; }
    const QString& email() const { return email_; }
    const QString& street() const { return street_; }
    quint32 hasCreditCard() const { return hasCreditCard_; }
    bool isB2B() const { return isB2B_; }
    bool newsletter() const { return newsletter_; }
    bool infoMailAllowed() const { return infoMailAllowed_; }
    bool infoPushAllowed() const { return infoPushAllowed_; }

private:
    QString accessToken_;
    QString userId_, customerId_, birthDate_;
    quint32 language_ = 0;
    QString languageCode_, company_;
    QJsonArray companies_;
    QString firstName_, lastName_, phone_;
    quint32 sex_ = 0;
    QString zip_, city_, email_, street_;
    quint32 hasCreditCard_ = 0;
    bool isB2B_ = false, newsletter_ = false, infoMailAllowed_ = false, infoPushAllowed_ = false;
};
