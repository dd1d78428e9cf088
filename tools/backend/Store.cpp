/*
 * Holds the catalogue, branches, plate tags, customers, high scores, intro settings and a signal
 * flag in memory, filled from JSON files by load and then read or changed through the other
 * methods. load comes first, since the lookups search what it stored. Catalogue rows carry a time
 * of change: changeProduct and addProduct stamp it with the caller's now, and masterData compares
 * it with since to return what is new. Changes stay in memory and are announced through Qt
 * signals. The picture lookups search the same rows to turn a file name into a PictureSpec.
 */
#include "backend/Store.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Rows read from the data folder count as changed long before any client asked.
const QDateTime kLoadedRowsChanged(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);

// Sets *error on failure only, so error must not be null here; load makes sure of that.
std::optional<QJsonDocument> readJson(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = u"cannot read "_s + path;
        return std::nullopt;
    }
    QJsonParseError parseError;
    QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &parseError);
    if (doc.isNull()) {
        *error = path + u": "_s + parseError.errorString();
        return std::nullopt;
    }
    return doc;
}

// Ids occur as JSON strings or numbers; both become text, so 7 and "7" compare equal. Other types,
// a missing key included, give an empty string.
QString idText(const QJsonValue& v) {
    if (v.isString()) return v.toString();
    if (v.isDouble()) return QString::number(v.toInteger());
    return {};
}

// Cuts at the first dot, not the last: "a.b.jpg" gives "a".
QString baseName(const QString& file) {
    const qsizetype dot = file.indexOf('.');
    return dot < 0 ? file : file.left(dot);
}

// The detail picture's name: "_detail" before the first dot, as the kiosk names it.
QString detailName(const QString& file) {
    const qsizetype dot = file.indexOf('.');
    return dot < 0 ? file : file.left(dot) + u"_detail"_s + file.mid(dot);
}

// Language id 1 is German. Without such an entry the text is empty, which callers pass on as it
// is.
QString germanText(const QJsonArray& languages, const QString& key) {
    for (const QJsonValue& l : languages)
        if (l.toObject().value(u"languageId"_s).toInt() == 1)
            return l.toObject().value(key).toString();
    return {};
}

}  // namespace

// Replaces date tokens at any depth of arrays and objects. The token must be the whole string and
// needs a sign, so today itself is "{today+0d}"; other strings and types come back unchanged.
QJsonValue resolveDates(const QJsonValue& value, const QDateTime& now) {
    static const QRegularExpression token(u"^\\{today([+-]\\d+)d\\}$"_s);
    if (value.isString()) {
        const auto m = token.match(value.toString());
        if (!m.hasMatch()) return value;
        // The day is counted in UTC, not local time: at 01:00 in a zone two hours ahead,
        // "{today+0d}" is still the previous local day. The result is midnight, written without a
        // zone suffix.
        const QDate day = now.toUTC().date().addDays(m.captured(1).toInt());
        return QDateTime(day, QTime(0, 0), Qt::UTC).toString(u"yyyy-MM-ddTHH:mm:ss"_s);
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& v : value.toArray()) out.append(resolveDates(v, now));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out = value.toObject();
        // Replaces values in place on a copy; keys are left alone, so the iterator stays valid.
        for (auto it = out.begin(); it != out.end(); ++it)
            it.value() = resolveDates(it.value(), now);
        return out;
    }
    return value;
}

// Scans from the front, so the first row wins if an id occurs twice; -1 means not found.
int Store::Table::indexOf(const QString& id) const {
    for (int i = 0; i < rows.size(); ++i)
        if (idText(rows[i].json.value(idKey)) == id) return i;
    return -1;
}

// Without since, the full table is returned. The comparison is inclusive, so a row changed at
// exactly that moment is sent again rather than missed.
QJsonArray Store::Table::since(const std::optional<QDateTime>& since) const {
    QJsonArray out;
    for (const Row& r : rows)
        if (!since || r.modified >= *since) out.append(r.json);
    return out;
}

Store::Store(QObject* parent) : QObject(parent) {}

// Reads the files one after another and stops at the first that fails, with its message in *error.
// Parts read before that are already replaced, while later ones keep their old content.
bool Store::load(const QString& dataDirPath, const QDateTime& now, QString* error) {
    QString ignored;
    // A caller may pass null; the dummy string lets the code below write messages without testing.
    if (!error) error = &ignored;
    const QDir dir(dataDirPath);
    _dataDir = dir.absolutePath();
    // Tokens are resolved once, against the now of the load, so stored rows hold plain dates that
    // do not move on as days pass.
    auto table = [&](Table& t, const QString& file) {
        auto doc = readJson(dir.filePath(file), error);
        if (!doc) return false;
        t.rows.clear();
        for (const QJsonValue& v : resolveDates(doc->array(), now).toArray())
            t.rows.append(Row{v.toObject(), kLoadedRowsChanged});
        return true;
    };
    if (!table(_categories, u"catalogue/categories.json"_s) ||
        !table(_products, u"catalogue/products.json"_s) ||
        !table(_filters, u"catalogue/filters.json"_s) ||
        !table(_plates, u"catalogue/plateCategories.json"_s))
        return false;

    auto locations =
        readJson(dir.filePath(u"static/dorv2_landscape_assets/locations.json"_s), error);
    if (!locations) return false;
    _branches.clear();
    for (const QJsonValue& v : locations->array())
        _branches.insert(v.toObject().value(u"id"_s).toInt(),
                         v.toObject().value(u"name"_s).toString());

    auto tags = readJson(dir.filePath(u"plates.json"_s), error);
    if (!tags) return false;
    _tags.clear();
    for (const QJsonValue& v : tags->array()) {
        const QJsonObject t = v.toObject();
        // The key joins branch and upper-case tag, e.g. "3/04AB", so the same tag can mean
        // different products in two branches. productForTag must build it in the same way.
        _tags.insert(QString::number(t.value(u"restaurantId"_s).toInt()) + '/' +
                         t.value(u"tagId"_s).toString().toUpper(),
                     t.value(u"productId"_s).toString());
    }

    auto customers = readJson(dir.filePath(u"customers.json"_s), error);
    if (!customers) return false;
    _customers.clear();
    _customerTokens.clear();
    for (const QJsonValue& v : customers->array()) {
        const QString token = v.toObject().value(u"accessToken"_s).toString();
        _customers.insert(token, v.toObject().value(u"customer"_s).toObject());
        // The list keeps the order of the file, which decides the login loginFor picks for an
        // empty customer id.
        _customerTokens << token;
    }

    auto scores = readJson(dir.filePath(u"highscores.json"_s), error);
    if (!scores) return false;
    _highScores.clear();
    for (const QJsonValue& v : scores->array()) _highScores.append(v.toObject());

    auto intro =
        readJson(dir.filePath(u"static/dorv2_landscape_assets/img_intro/config.json"_s), error);
    if (!intro) return false;
    _introConfig = intro->object();

    auto signalDoc = readJson(dir.filePath(u"static/signal.json"_s), error);
    if (!signalDoc) return false;
    // Set directly, so loading emits no signalChanged.
    _signal = signalDoc->object().value(u"signal"_s).toBool();
    return true;
}

QJsonObject Store::masterData(const std::optional<QDateTime>& since) const {
    return QJsonObject{{u"categories"_s, _categories.since(since)},
                       {u"products"_s, _products.since(since)},
                       {u"filters"_s, _filters.since(since)},
                       {u"plateCategories"_s, _plates.since(since)}};
}

// Deleted products are returned too; productForSale is the one that filters them.
std::optional<QJsonObject> Store::product(const QString& id) const {
    const int i = _products.indexOf(id);
    if (i < 0) return std::nullopt;
    return _products.rows[i].json;
}

// Gives a copy of the row with the price a guest pays. For a product with a plate colour that is
// the plate's price: own price 5, colour 3 and plate 3 at 4 give 4. The stored row keeps its 5.
std::optional<QJsonObject> Store::productForSale(const QString& id) const {
    auto row = product(id);
    if (!row || row->value(u"isDeleted"_s).toBool()) return std::nullopt;
    const int colour = row->value(u"plateCategoryid"_s).toInt();
    // Colour 0, also the result of a missing field, means the product keeps its own price, as it
    // does when no plate row has that colour.
    if (colour > 0) {
        const int p = _plates.indexOf(QString::number(colour));
        if (p >= 0) row->insert(u"price"_s, _plates.rows[p].json.value(u"price"_s));
    }
    return row;
}

std::optional<QString> Store::productForTag(int branch, const QString& tagId) const {
    const auto it = _tags.constFind(QString::number(branch) + '/' + tagId.toUpper());
    if (it == _tags.constEnd()) return std::nullopt;
    return *it;
}

// Accepts 1 and 3 to 8; 2 is not a known game.
bool Store::knownGame(int id) {
    return id == 1 || (id >= 3 && id <= 8);
}

std::optional<QJsonObject> Store::customerForToken(const QString& token) const {
    const auto it = _customers.constFind(token);
    // An empty token never matches, even if a customer entry was loaded without one.
    if (token.isEmpty() || it == _customers.constEnd()) return std::nullopt;
    return *it;
}

// An empty customerId selects the first customer of the file.
std::optional<Store::Login> Store::loginFor(const QString& customerId) const {
    for (const QString& token : _customerTokens) {
        const QJsonObject customer = _customers.value(token);
        if (customerId.isEmpty() || customer.value(u"customerId"_s).toString() == customerId)
            return Login{token, customer};
    }
    return std::nullopt;
}

QJsonArray Store::highScores(int game, int branch, int top) const {
    QList<QJsonObject> rows;
    for (const QJsonObject& s : _highScores)
        if (s.value(u"gameId"_s).toInt() == game && s.value(u"restaurantId"_s).toInt() == branch)
            rows.append(s);
    // Highest score first. The stable sort leaves equal scores in the order they were added, so an
    // earlier player stays ahead of a later one with the same score.
    std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(u"score"_s).toInteger() > b.value(u"score"_s).toInteger();
    });
    QJsonArray out;
    // With fewer than top rows, mid returns those there are.
    for (const QJsonObject& s : rows.mid(0, top))
        out.append(QJsonObject{{u"restaurantName"_s, s.value(u"restaurantName"_s)},
                               {u"userName"_s, s.value(u"userName"_s)},
                               {u"score"_s, s.value(u"score"_s)}});
    return out;
}

void Store::addHighScore(const QJsonObject& entry) {
    QJsonObject row = entry;
    // The name is looked up from the restaurant id and replaces one the entry may carry.
    row.insert(u"restaurantName"_s, branchName(entry.value(u"restaurantId"_s).toInt()));
    _highScores.append(row);
    // Kept apart from _highScores, which also holds the rows read by load.
    _savedHighScores.append(row);
}

void Store::setSignal(bool on) {
    // Setting the current value again emits nothing, so listeners hear real changes only.
    if (_signal == on) return;
    _signal = on;
    emit signalChanged(on);
}

// Finds what a picture file shows, trying plates, products, categories and then restaurants; the
// first match wins. An unknown or empty name gives nullopt.
std::optional<PictureSpec> Store::picture(const QString& fileName) const {
    if (fileName.isEmpty()) return std::nullopt;
    for (const Row& r : _plates.rows)
        if (r.json.value(u"imageFile"_s).toString() == fileName)
            return PictureSpec{
                PictureSpec::Kind::Plate, baseName(fileName),
                germanText(r.json.value(u"plateCategoryLanguages"_s).toArray(), u"name"_s),
                idText(r.json.value(u"plateCategoryId"_s)).toInt()};
    for (const Row& r : _products.rows) {
        const QString image = r.json.value(u"imageRectangular"_s).toString();
        // A product's image name matches in both forms: "soup.jpg" also answers "soup_detail.jpg".
        // The spec takes its base name from the stored image, so both requests yield the same
        // spec.
        if (image.isEmpty() || (image != fileName && detailName(image) != fileName)) continue;
        return PictureSpec{
            PictureSpec::Kind::Dish, baseName(image),
            germanText(r.json.value(u"productLanguages"_s).toArray(), u"nameShort"_s),
            r.json.value(u"plateCategoryid"_s).toInt()};
    }
    for (const Row& r : _categories.rows)
        if (r.json.value(u"imageRectangular"_s).toString() == fileName)
            return PictureSpec{
                PictureSpec::Kind::Category, baseName(fileName),
                germanText(r.json.value(u"categoryLanguages"_s).toArray(), u"name"_s), 0};
    const QString locationPrefix = u"location-"_s;
    if (fileName.startsWith(locationPrefix)) {
        for (auto it = _branches.cbegin(); it != _branches.cend(); ++it) {
            // Lower-casing has to come first, because the prefix removed next is in lower case.
            // Its trailing space goes too, so no hyphen is left in front: a remainder "old town"
            // becomes "location-old-town.jpg".
            QString slug = it.value().toLower();
            slug.remove(u"korvel's "_s);
            slug.replace(' ', '-');
            if (fileName == locationPrefix + slug + u".jpg"_s)
                return PictureSpec{PictureSpec::Kind::Restaurant, baseName(fileName), it.value(),
                                   0};
        }
    }
    return std::nullopt;
}

std::optional<PictureSpec> Store::introPicture(const QString& fileName) const {
    // Videos are files of the static folder, never drawn.
    if (fileName.endsWith(".mp4"_L1, Qt::CaseInsensitive)) return std::nullopt;
    // The name must equal an entry of the intro config's images, case included.
    for (const QJsonValue& v : _introConfig.value(u"images"_s).toArray())
        if (v.toString() == fileName)
            return PictureSpec{PictureSpec::Kind::Intro, baseName(fileName), {}, 0};
    return std::nullopt;
}

// Merges the given fields into the product and returns the whole new row, or nullopt for an
// unknown id. Fields not named in changes keep their values.
std::optional<QJsonObject> Store::changeProduct(const QString& id, const QJsonObject& changes,
                                                const QDateTime& now) {
    const int i = _products.indexOf(id);
    if (i < 0) return std::nullopt;
    Row& row = _products.rows[i];
    // Read before the merge, as the comparison at the end needs the old value.
    const bool wasAvailable = row.json.value(u"isAvailable"_s).toBool();
    // The id is skipped because lookups and category links refer to the product by it.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        if (it.key() != _products.idKey) row.json.insert(it.key(), resolveDates(it.value(), now));
    row.modified = now;
    // A price change of a colour's price product is a change of that colour's plate row too.
    const int colour = row.json.value(u"plateCategoryid"_s).toInt();
    const QString internal = row.json.value(u"internalName"_s).toString();
    // The colour is the one after the merge, so a change that sets both colour and price updates
    // the new colour's plate. Without a price in changes the plate row stays as it is.
    if (colour > 0 && internal.startsWith(u"PLATE_"_s) && changes.contains(u"price"_s)) {
        const int p = _plates.indexOf(QString::number(colour));
        if (p >= 0) {
            _plates.rows[p].json.insert(u"price"_s, changes.value(u"price"_s));
            _plates.rows[p].modified = now;
        }
    }
    // Emitted once product and plate both hold the new price, so a slot calling productForSale
    // gets it. No signal names the plate; masterData reports it through its modified time.
    emit productChanged(row.json);
    const bool available = row.json.value(u"isAvailable"_s).toBool();
    if (available != wasAvailable) emit availabilityChanged(id, available);
    return row.json;
}

// Both checks, duplicate id and unknown category, come before the first change, so a refused
// product leaves the store untouched. error must not be null here, unlike in load.
std::optional<QJsonObject> Store::addProduct(QJsonObject row, const QString& categoryId,
                                             const QDateTime& now, QString* error) {
    QString id = idText(row.value(_products.idKey));
    // A row without an id gets a random UUID; an id given as a number stays a number in the row.
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        row.insert(_products.idKey, id);
    }
    if (_products.indexOf(id) >= 0) {
        *error = u"a product with this id exists: "_s + id;
        return std::nullopt;
    }
    int c = -1;
    if (!categoryId.isEmpty()) {
        c = _categories.indexOf(categoryId);
        if (c < 0) {
            *error = u"no such category: "_s + categoryId;
            return std::nullopt;
        }
    }
    row = resolveDates(row, now).toObject();
    // Defaults fill in missing fields only; a row that says isAvailable false keeps it.
    if (!row.contains(u"isDeleted"_s)) row.insert(u"isDeleted"_s, false);
    if (!row.contains(u"isAvailable"_s)) row.insert(u"isAvailable"_s, true);
    _products.rows.append(Row{row, now});
    emit productChanged(row);
    if (c >= 0) {
        Row& category = _categories.rows[c];
        QJsonArray links = category.json.value(u"products"_s).toArray();
        // Sort keys go up in tens: with three links present, the new one gets (3 + 1) * 10 = 40 .
        links.append(QJsonObject{{u"productId"_s, id}, {u"sortKey"_s, (links.size() + 1) * 10}});
        category.json.insert(u"products"_s, links);
        // The category's row changed too, so it needs the new time for masterData to send the link
        // along with the product.
        category.modified = now;
        emit categoryChanged(category.json);
    }
    return row;
}

}  // namespace backend
