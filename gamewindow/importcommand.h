// The game database import's command ("Add Game(s) to Database ...").
// Its window lives with the knowledge editors, which stand on the game
// window; the program installs the editors' handler here at start-up so
// the command table can call it without knowing the editors.
// User-interface thread only.
#pragma once

namespace gamewindow {

class GameDocument;

using ImportHandler = void (*)(GameDocument&);

// Installs the handler; returns the one it replaces.
ImportHandler setimporthandler(ImportHandler handler);

// Runs the installed handler; without one says the import is missing.
void runimport(GameDocument& document);

}  // namespace gamewindow
