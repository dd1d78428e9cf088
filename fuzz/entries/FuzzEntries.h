#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The inputs from outside that the kiosk must take whatever they hold. Each
// entry runs one input through the real code on a fresh Context with fake
// ports and virtual time, and reads back what the screens would read. The
// fuzz targets and the regression test (tests/fuzz-regressions/) share them.
namespace fuzz {

using Entry = void (*)(const QByteArray& input);

struct Target {
    const char* name;
    Entry run;
};

// The master-data document through ApiMasterData into the models and the
// image cache, applied as a full load and again as changes.
void masterData(const QByteArray& input);
// Hub text frames, one per line, through the socket's intake, the receive
// queue and the hub layer into SignalRManager.
void hubFrames(const QByteArray& input);
// The settings object through ConfigManager::init.
void settings(const QByteArray& input);
// The locations document through ApiLocations into LocationModel.
void locations(const QByteArray& input);
// The favourites document through ApiFavorites into AccordionModel.
void favorites(const QByteArray& input);
// The intro configuration through ApiIntroConfig into the intro folder's sync.
void intro(const QByteArray& input);
// An address or an embed snippet (UTF-8) through the video-link recogniser.
void videoLinks(const QByteArray& input);

// A content module's document through ContentModule::read, shown in every
// language and played to the end of its timeline (as if its signature held).
void contentModule(const QByteArray& input);

const std::vector<Target>& targets();
// None for an unknown name.
Entry find(const QString& name);

}  // namespace fuzz
