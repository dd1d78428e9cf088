#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace backend {

// What a picture of the media service shows.
struct PictureSpec {
    enum class Kind { Dish, Category, Plate, Restaurant, Intro };
    Kind kind = Kind::Dish;
    QString key;      // the picture's name without extension, e.g. "nigiri-sake"
    QString title;    // a name to print where the picture carries text
    int colorId = 0;  // the plate colour a dish sits on (0: none)
};

// The sample data of the chain, loaded from the data folder and changed by the
// control port. Every catalogue row remembers when it last changed, for the
// master data's "If-Modified-Since".
class Store : public QObject {
    Q_OBJECT

public:
    explicit Store(QObject* parent = nullptr);

    bool load(const QString& dataDir, const QDateTime& now, QString* error);
    QString dataDir() const { return _dataDir; }

    // The master-data document; with `since`, only the rows changed after it.
    QJsonObject masterData(const std::optional<QDateTime>& since) const;
    std::optional<QJsonObject> product(const QString& id) const;
    // A product as a plate lookup answers it: with the price of its colour.
    std::optional<QJsonObject> productForSale(const QString& id) const;
    // The product a plate tag carries in a branch; none for an unknown tag.
    std::optional<QString> productForTag(int branch, const QString& tagId) const;

    bool knownBranch(int id) const { return _branches.contains(id); }
    QString branchName(int id) const { return _branches.value(id); }
    static bool knownGame(int id);

    std::optional<QJsonObject> customerForToken(const QString& token) const;
    // A guest of the sample data by "customerId" (the first guest for an empty
    // id) with the access token its login hands out.
    struct Login {
        QString accessToken;
        QJsonObject customer;
    };
    std::optional<Login> loginFor(const QString& customerId) const;

    QJsonArray highScores(int game, int branch, int top) const;
    void addHighScore(const QJsonObject& entry);

    bool signal() const { return _signal; }
    void setSignal(bool on);

    QJsonObject introConfig() const { return _introConfig; }
    std::optional<PictureSpec> picture(const QString& fileName) const;
    std::optional<PictureSpec> introPicture(const QString& fileName) const;

    // Control: changes of the catalogue. Each marks the rows it touches as changed now.
    // Merges the given keys into the product row; none when there is no such product.
    std::optional<QJsonObject> changeProduct(const QString& id, const QJsonObject& changes,
                                             const QDateTime& now);
    // Appends a new product row (a "productId" is made when missing) and links it to
    // the category, when one is named. Fails on a taken id or an unknown category.
    std::optional<QJsonObject> addProduct(QJsonObject row, const QString& categoryId,
                                          const QDateTime& now, QString* error);

    void recordOrder(const QJsonObject& order) { _orders.append(order); }
    QJsonArray orders() const { return _orders; }
    void recordServiceCall(const QJsonObject& call) { _serviceCalls.append(call); }
    QJsonArray serviceCalls() const { return _serviceCalls; }
    // The high-score entries saved since the start, as stored, oldest first.
    QJsonArray savedHighScores() const { return _savedHighScores; }

signals:
    // For live updates: a product row or a category row changed; a product's
    // availability changed.
    void productChanged(const QJsonObject& row);
    void categoryChanged(const QJsonObject& row);
    void availabilityChanged(const QString& productId, bool available);
    void signalChanged(bool on);

private:
    struct Row {
        QJsonObject json;
        QDateTime modified;
    };
    struct Table {
        QString idKey;
        QList<Row> rows;
        int indexOf(const QString& id) const;
        QJsonArray since(const std::optional<QDateTime>& since) const;
    };

    QString _dataDir;
    Table _categories{QStringLiteral("categoryId"), {}};
    Table _products{QStringLiteral("productId"), {}};
    Table _filters{QStringLiteral("filterId"), {}};
    Table _plates{QStringLiteral("plateCategoryId"), {}};
    QHash<QString, QString> _tags;  // branch id + "/" + tag id -> product id
    QHash<int, QString> _branches;
    QHash<QString, QJsonObject> _customers;  // access token -> customer
    QStringList _customerTokens;             // in the file's order
    QList<QJsonObject> _highScores;
    QJsonObject _introConfig;
    QJsonArray _orders;
    QJsonArray _serviceCalls;
    QJsonArray _savedHighScores;
    bool _signal = false;
};

// Sample data name relative dates as "{today+7d}" or "{today-30d}": midnight UTC of
// that day, written as the back-end writes dates (no zone).
QJsonValue resolveDates(const QJsonValue& value, const QDateTime& now);

}  // namespace backend
