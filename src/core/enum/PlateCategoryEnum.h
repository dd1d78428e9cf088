#pragma once

#include <QString>

#include <vector>

namespace core {

// The plate colours: the id products carry, the colour name plates carry, the
// plate's picture in the library and the price product of the colour.
class PlateCategoryEnum {
public:
    static const PlateCategoryEnum ORANGE;
    static const PlateCategoryEnum MEDIUM_TURQUIOSE;
    static const PlateCategoryEnum ORCHID;
    static const PlateCategoryEnum CRIMSON;
    static const PlateCategoryEnum YELLOW;
    static const PlateCategoryEnum WHITE;
    static const PlateCategoryEnum CHOCOLATE;

    static const std::vector<const PlateCategoryEnum*>& VALUES();
    // None for 0 and for an id no row has.
    static const PlateCategoryEnum* byColorId(unsigned colorId);
    static const PlateCategoryEnum* byColorCode(const QString& colorCode);
    static const PlateCategoryEnum* byProductId(const QString& productId);

    const unsigned colorId;
    const QString colorCode;
    const QString image;
    const QString productId;

    PlateCategoryEnum(const PlateCategoryEnum&) = delete;
    PlateCategoryEnum& operator=(const PlateCategoryEnum&) = delete;

private:
    PlateCategoryEnum(unsigned colorId, const char* colorCode, const char* image,
                      const char* productId)
        : colorId(colorId),
          colorCode(QString::fromUtf8(colorCode)),
          image(QString::fromUtf8(image)),
          productId(QString::fromUtf8(productId)) {}
};

inline const PlateCategoryEnum PlateCategoryEnum::ORANGE{1, "Orange", "bmPlateOrange",
                                                         "15b29b49-8f0a-4b60-a73e-6ba8d9445a3f"};
inline const PlateCategoryEnum PlateCategoryEnum::MEDIUM_TURQUIOSE{
    2, "MediumTurquoise", "bmPlateMediumTurquoise", "5d608c23-3874-4c06-b3c4-3c5e48d26a23"};
inline const PlateCategoryEnum PlateCategoryEnum::ORCHID{3, "Orchid", "bmPlateOrchid",
                                                         "df11f25b-33c0-4892-a397-431ad3928277"};
inline const PlateCategoryEnum PlateCategoryEnum::CRIMSON{4, "Crimson", "bmPlateCrimson",
                                                          "2e5e9dc4-4dad-4817-a1f1-59c3b9467e0b"};
inline const PlateCategoryEnum PlateCategoryEnum::YELLOW{5, "Yellow", "bmPlateYellow",
                                                         "d90c1595-c06f-4236-8cdf-f1635eddebe7"};
inline const PlateCategoryEnum PlateCategoryEnum::WHITE{6, "White", "bmPlateWhite",
                                                        "c62ad33e-ce77-4022-b9ce-5b152fa57a6b"};
inline const PlateCategoryEnum PlateCategoryEnum::CHOCOLATE{7, "Chocolate", "bmPlateChocolate",
                                                            "1d57ece3-9307-4afa-9dff-b802c547de47"};

}  // namespace core
