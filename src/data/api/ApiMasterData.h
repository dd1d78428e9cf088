#pragma once

#include "data/api/AbstractApi.h"
#include "platform/runtime/Context.h"

#include <QDateTime>

#include <optional>

namespace core {
class MasterDataModeEnum;
}  // namespace core

namespace data {

// The master data of the branch: a full load fills the four models, a partial
// load applies the rows that changed since the last handled answer.
class ApiMasterData : public AbstractApi, public platform::Single<ApiMasterData> {
public:
    static constexpr const char* kSingletonError = "Singleton... use ApiMasterData.instance";
    // The "If-Modified-Since" of a load that asks for everything.
    static inline const QString ALL_SINCE = QStringLiteral("1900-01");
    static inline const QString PARSE_ERROR = QStringLiteral("Fehler beim parsen der MasterData");

    ApiMasterData();

    // Without a branch no request is made and nothing is announced.
    void fetch(const core::MasterDataModeEnum& mode);

    // The device time of the last handled answer below 400; none before it
    // and from the start of every full load.
    const std::optional<QDateTime>& modifiedSince() const { return _modifiedSince; }

    // Local time as the header carries it: 2024-03-05T07:04:09.
    static QString sinceText(const QDateTime& time);

protected:
    void onLoaded(platform::Event& event) override;
    bool processResponse() override;
    void onError() override;
    void beforeAnnounce() override;

private:
    std::optional<QDateTime> _modifiedSince;
};

}  // namespace data
