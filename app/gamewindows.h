// The game windows of the program: the document templates' factories for
// game documents and their windows, reaching the application's engine
// service. User-interface thread only.
#pragma once

#include "app/application.h"

namespace app {

// Game records (".go", ".sgf" and new games) open in game windows.
windowkinds gamewindowkinds();

}  // namespace app
