#pragma once

#include <QString>

#include <vector>

namespace core {

// The chain's branches. The settings file names one; its id goes into the
// back-end requests, the hub messages and the issuer code.
class RestaurantEnum {
public:
    static const RestaurantEnum MORVANE;
    static const RestaurantEnum TIRLWEG;
    static const RestaurantEnum ORNHALDE;
    static const RestaurantEnum DRELMOOR;
    static const RestaurantEnum LUVMARKT1;
    static const RestaurantEnum LUVMARKT2;
    static const RestaurantEnum OSTKAMP;
    static const RestaurantEnum TALLMOOS;
    static const RestaurantEnum GRENDPLATZ;
    static const RestaurantEnum VORN;
    static const RestaurantEnum KELTING;
    static const RestaurantEnum SALM;
    static const RestaurantEnum FERLWEG;
    static const RestaurantEnum HALLRAIN;
    static const RestaurantEnum BRASK_NORD;
    static const RestaurantEnum PROBENAU;

    // The 16 rows in table order.
    static const std::vector<const RestaurantEnum*>& values();
    // The first row whose lower-case name equals the lower-case `name`; blanks count.
    static const RestaurantEnum* byName(const QString& name);
    static const RestaurantEnum* byId(int id);

    const int id;
    const QString& toString() const { return _name; }

    RestaurantEnum(const RestaurantEnum&) = delete;
    RestaurantEnum& operator=(const RestaurantEnum&) = delete;

private:
    RestaurantEnum(int id, const char* name) : id(id), _name(QString::fromUtf8(name)) {}
    const QString _name;
};

inline const RestaurantEnum RestaurantEnum::MORVANE{1, "Morvane"};
inline const RestaurantEnum RestaurantEnum::TIRLWEG{2, "Tirlweg"};
inline const RestaurantEnum RestaurantEnum::ORNHALDE{3, "Ornhalde"};
inline const RestaurantEnum RestaurantEnum::DRELMOOR{4, "Drelmoor"};
inline const RestaurantEnum RestaurantEnum::LUVMARKT1{5, "Luvmarkt1"};
inline const RestaurantEnum RestaurantEnum::LUVMARKT2{6, "Luvmarkt2"};
inline const RestaurantEnum RestaurantEnum::OSTKAMP{7, "Ostkamp"};
inline const RestaurantEnum RestaurantEnum::TALLMOOS{8, "Tallmoos"};
inline const RestaurantEnum RestaurantEnum::GRENDPLATZ{9, "Grendplatz"};
inline const RestaurantEnum RestaurantEnum::VORN{10, "Vorn"};
inline const RestaurantEnum RestaurantEnum::KELTING{11, "Kelting"};
inline const RestaurantEnum RestaurantEnum::SALM{12, "Salm"};
inline const RestaurantEnum RestaurantEnum::FERLWEG{13, "Ferlweg"};
inline const RestaurantEnum RestaurantEnum::HALLRAIN{14, "Hallrain"};
inline const RestaurantEnum RestaurantEnum::BRASK_NORD{15, "Brask Nord"};
inline const RestaurantEnum RestaurantEnum::PROBENAU{98, "Probenau"};

}  // namespace core
