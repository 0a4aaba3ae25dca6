// The game window's commands in one table: each command's id, its menu
// text and popup, the menus that carry it, its key and toolbar place, its
// handler and its enable and check rule. Menus, keys, the toolbar's game
// part and the document's command bindings are all made from this table.
//
// A command whose handler a later version brings has none here: it stands
// in its menus, disabled, with a status tip that says so.
//
// The keys are in force while a game window's board view has focus, so a
// text pane keeps its own keys (Delete edits the comment); the frame's
// five keys (Ctrl+G, F4, F5, F6, F9) work from the panes as well.
//
// Rules only read the document: they never take the engine or wait for it.
// User-interface thread only.
#pragma once

#include <QKeySequence>

#include <vector>

#include "platform/qt/commands.h"

class QMenuBar;
class QWidget;

namespace gamewindow {

class GameDocument;

// The menu sets of the document templates.
enum MenuSet : unsigned {
  menugo = 1,       // Ishi ".go" records and new games
  menusgf = 2,      // ".sgf" records
  menuproblem = 4,  // ".prb" problem sets
  menufuseki = 8,   // ".glb" fuseki library
  menujoseki = 16,  // the joseki tutor
  menulibrary = 32, // the joseki library editor (".jlb")
  menugame = menugo | menusgf,
  menuall = menugame | menuproblem | menufuseki | menujoseki | menulibrary,
};

// The joseki library editor's Swap Children, and the first of its sixteen
// Next Move Type commands (one per node type, in type order).
inline constexpr int josekiswapcommand = 33040;
inline constexpr int josekitypecommand = 33041;

struct GameCommand {
  int id;
  const char* popup;  // "&View", or "&Computer/&Level" for a sub-popup
  const char* text;   // as the menus show it, the key after a tab
  unsigned menus;
  const char* key;    // "Ctrl+G"; null when none
  bool checkable;
  void (*run)(GameDocument&);
  void (*rule)(const GameDocument&, platform::CommandUpdate&);
  const char* pending;  // why it waits, when run is null
};

const std::vector<GameCommand>& gamecommands();
const GameCommand* gamecommand(int id);

// The game commands of the frame's toolbar in order; 0 a separator.
const std::vector<int>& toolbarcommands();

// Keys the frame binds too, so they work while a text pane has focus.
bool isframekey(int id);

// The menus of one menu set over the router's actions; marks the commands
// without handlers as waiting.
void buildmenus(QMenuBar& bar, platform::CommandRouter& router, MenuSet set);
// Marks the commands without handlers as waiting (once the router exists).
void markpending(platform::CommandRouter& router);
// Binds the table's handlers and rules to the document's commands.
void bindgamecommands(platform::CommandTarget& target, GameDocument& document);
// Gives a board view the keys of the commands (the actions the menus made).
void addkeys(QWidget& view);

}  // namespace gamewindow
