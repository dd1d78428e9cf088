#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace hub {

// A base for value tables of named constants. Ordinals follow the
// alphabetical order of the names, whatever order the constants are declared in.
class AbstractEnumerable {
public:
    virtual ~AbstractEnumerable();

    const QString& name() const { return _name; }
    int ordinal() const { return _ordinal; }
    int valueOf() const { return _ordinal; }
    // The name in lower case, "_" as a blank, trimmed, each word capitalised.
    QString toString() const;

    // Gives each constant its name and, when asked, its place in the
    // alphabetical order as ordinal; returns them ordered by ordinal.
    // Names beginning with "_" are left out.
    static std::vector<AbstractEnumerable*> initEnum(
        std::vector<std::pair<QString, AbstractEnumerable*>> constants, bool assignOrdinals = true);

    // The constant whose text form equals the text (trimmed, words capitalised).
    template <class T>
    static const T* stringRetrieveValue(const QString& text, const std::vector<const T*>& values) {
        const QString wanted = capitalise(text.trimmed());
        for (const T* v : values)
            if (v->toString() == wanted) return v;
        return nullptr;
    }
    template <class T>
    static const T* retrieveValue(int ordinal, const std::vector<const T*>& values) {
        for (const T* v : values)
            if (v->ordinal() == ordinal) return v;
        return nullptr;
    }

protected:
    static QString capitalise(const QString& words);

private:
    QString _name;
    int _ordinal = -1;
};

}  // namespace hub
