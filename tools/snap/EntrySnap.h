#pragma once

#include "platform/display/Stage.h"

#include <memory>

namespace views {
class EntryPage;
}  // namespace views

namespace snap {

// Lays an entry page on the stage, on fake ports with one intro picture in its
// folder and the configuration not reachable, and runs it 1 s into its show.
// The setting "introPicture" names a picture file to show instead of a drawn one.
std::shared_ptr<views::EntryPage> addEntryPage(platform::Stage& stage);

}  // namespace snap
