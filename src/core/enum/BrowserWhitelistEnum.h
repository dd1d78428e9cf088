#pragma once

#include <QString>

#include <vector>

namespace core {

// Three built-in favourites: the chain's web site, a search engine's start page
// and the maker's web site. Kept as the table stands; nothing consults it, so
// the web view opens any address.
class BrowserWhitelistEnum {
public:
    static const BrowserWhitelistEnum KORVELS;
    static const BrowserWhitelistEnum SEARCH;
    static const BrowserWhitelistEnum MAKER;

    static const std::vector<const BrowserWhitelistEnum*>& values();

    const QString label;
    const QString url;
    const unsigned sortKey;

    BrowserWhitelistEnum(const BrowserWhitelistEnum&) = delete;
    BrowserWhitelistEnum& operator=(const BrowserWhitelistEnum&) = delete;

private:
    BrowserWhitelistEnum(const char* l, const char* u, unsigned key)
        : label(QString::fromUtf8(l)), url(QString::fromLatin1(u)), sortKey(key) {}
};

inline const BrowserWhitelistEnum BrowserWhitelistEnum::KORVELS{"Korvel's",
                                                                "https://www.korvels.example/", 1};
inline const BrowserWhitelistEnum BrowserWhitelistEnum::SEARCH{"Google", "https://www.google.ch/",
                                                               2};
inline const BrowserWhitelistEnum BrowserWhitelistEnum::MAKER{"DORV",
                                                              "https://www.dorv-kiosk.example/", 3};

inline const std::vector<const BrowserWhitelistEnum*>& BrowserWhitelistEnum::values() {
    static const std::vector<const BrowserWhitelistEnum*> rows{&KORVELS, &SEARCH, &MAKER};
    return rows;
}

}  // namespace core
