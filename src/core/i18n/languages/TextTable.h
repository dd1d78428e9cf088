#pragma once

#include <QHash>
#include <QString>

namespace core {

// The texts of one language by text id.
class TextTable {
public:
    virtual ~TextTable() = default;

    // The text of `id`; a null QString when the table has none.
    QString text(const QString& id) const { return _entries.value(id); }
    bool contains(const QString& id) const { return _entries.contains(id); }
    const QHash<QString, QString>& entries() const { return _entries; }

protected:
    void add(const QString& id, const QString& text) { _entries.insert(id, text); }
    // The texts that read the same in all three languages.
    void addCommon();
    // The English texts that the French table shares with the English one.
    void addSharedEnglish();

private:
    QHash<QString, QString> _entries;
};

}  // namespace core
