#pragma once

#include <QString>

namespace core {

// The load modes of the master-data client.
class MasterDataModeEnum {
public:
    static const MasterDataModeEnum LOAD_ALL;
    static const MasterDataModeEnum LOAD_PARTIAL;
    static const MasterDataModeEnum LOAD_SILENT;

    const QString name;

    MasterDataModeEnum(const MasterDataModeEnum&) = delete;
    MasterDataModeEnum& operator=(const MasterDataModeEnum&) = delete;

private:
    explicit MasterDataModeEnum(const char* name) : name(QString::fromUtf8(name)) {}
};

inline const MasterDataModeEnum MasterDataModeEnum::LOAD_ALL{"load-all"};
inline const MasterDataModeEnum MasterDataModeEnum::LOAD_PARTIAL{"load-partial"};
inline const MasterDataModeEnum MasterDataModeEnum::LOAD_SILENT{"load-silent"};

}  // namespace core
