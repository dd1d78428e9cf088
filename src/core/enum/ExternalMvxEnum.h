#pragma once

#include <QString>

namespace core {

// The content modules of the static-content folder: each row names the
// module's file, which `toString` gives.
class ExternalMvxEnum {
public:
    static const ExternalMvxEnum INTRO;
    static const ExternalMvxEnum GUARANTY;
    static const ExternalMvxEnum BRISAL;

    const QString& toString() const { return _fileName; }

    ExternalMvxEnum(const ExternalMvxEnum&) = delete;
    ExternalMvxEnum& operator=(const ExternalMvxEnum&) = delete;

private:
    explicit ExternalMvxEnum(const char* fileName) : _fileName(QString::fromUtf8(fileName)) {}
    const QString _fileName;
};

inline const ExternalMvxEnum ExternalMvxEnum::INTRO{"mc_intro.mvx"};
inline const ExternalMvxEnum ExternalMvxEnum::GUARANTY{"mc_guaranty.mvx"};
inline const ExternalMvxEnum ExternalMvxEnum::BRISAL{"mc_brisal.mvx"};

}  // namespace core
