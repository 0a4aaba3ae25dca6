/*
 * Holds the game window's command table and turns it into Qt menus, keys and handlers.
 * gamecommands() is built once and gives each command its id, popup path, text, menu-set mask,
 * key, checkability, run function and enabling rule. buildmenus reads the table for one menu set,
 * applies the per-set variants, creates the actions through the router and nests submenus from
 * "A/B" paths. Keys that act only on the board are gathered in a shared list, which addkeys
 * attaches to each board view together with an Alt-key filter. bindgamecommands ties each runnable
 * command to one document.
 */
#include "gamewindow/commandtable.h"
#include "gamewindow/problemcommands.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <map>
#include <string>

#include "gamewindow/boardview.h"
#include "gamewindow/gamedocument.h"
#include "gamewindow/importcommand.h"
#include "gamewindow/graphicsdialog.h"
#include "gamewindow/printing.h"
#include "gamewindow/remotehooks.h"
#include "platform/qt/gosettings.h"

namespace gamewindow {

namespace {

using Update = platform::CommandUpdate;
using Doc = GameDocument;

// One-letter aliases for the menu-set bits keep each table row's mask short. A row appears in a
// set when its mask has that set's bit or a variant adds it.
constexpr unsigned G = menugame, P = menuproblem, F = menufuseki, J = menujoseki, L = menulibrary;

// A tree means there is a record to move through. The Go To and editing rules test this before
// they call tree().
bool hasrecord(const Doc& d) { return d.tree() != nullptr; }
// A game record (the joseki library is not one).
bool hasgame(const Doc& d) { return d.record() != nullptr; }
// False without a tree, so commands that need a move before the current one stay disabled when
// there is no record.
bool atroot(const Doc& d) { return d.tree() && d.tree()->atroot(); }
bool notranked(const Doc& d) { return !d.ranked(); }
// The user's own running server match (its kinds 1 and 3).
bool servermatch(const Doc& d) { return d.kind() == 5 && d.istmatch(); }
// Scoring is open in an unranked kind-0 game, in any kind-1 document, and in a kind-5 window that
// is not the user's own match.
bool scorerule(const Doc& d) {
  return (d.kind() == 0 && !d.ranked()) || d.kind() == 1 || (d.kind() == 5 && !d.istmatch());
}
// Graphs need the score graph closed, and either an unranked kind-0 game or a finished kind-5
// game. While one graph is open, both graph commands are disabled.
bool graphrule(const Doc& d) {
  return !d.scoregraphopen() && ((d.kind() == 0 && !d.ranked()) || (d.kind() == 5 && d.gameover()));
}
// Back, Start and Previous stay still while the computer plays the user's
// running server game.
bool serverlocked(const Doc& d) { return d.kind() == 5 && d.computercolour() != 2 && !d.gameover(); }

// Toggles one bool of the shared game settings through a member pointer and writes the settings at
// once, so every window's check marks read the new value.
void flipsetting(bool GameSettings::*member) {
  GameSettings& s = gamesettings();
  s.*member = !(s.*member);
  writegamesettings();
}

// Each mark command's mark kind.
template <int Mode>
void markrule(const Doc& d, Update& u) {
  // A mark command is only usable while editing. Tying checked to editing as well clears the check
  // when editing stops, even though markmode() keeps its value.
  u.enabled = d.editing();
  u.checked = d.editing() && d.markmode() == Mode;
}

// Levels 0 and 6 use this rule. It sets only the check and leaves the enabled state as the updater
// passed it in.
template <int Level>
void levelcheck(const Doc& d, Update& u) {
  u.checked = d.computerlevel() == Level;
}

// Levels 1 to 5 use this rule, which also disables them while the game is ranked.
template <int Level>
void rankedlevel(const Doc& d, Update& u) {
  u.enabled = notranked(d);
  u.checked = d.computerlevel() == Level;
}

template <int Rules>
void rulescheck(const Doc& d, Update& u) {
  // Without a tree no rules item is checked. Otherwise the item whose number equals the tree's
  // rules field is checked.
  u.checked = hasrecord(d) && d.tree()->rules == Rules;
}

template <int Value>
void rotationcheck(const Doc& d, Update& u) {
  // Checks the rotate item whose value matches. Rotation 0 checks none of the three items, which
  // use 1, 2 and 3.
  u.checked = d.rotation() == Value;
}

// Start, Back 10 and Back 1 share this rule: there must be a record, a move before the current
// one, and no locked server game.
void backrule(const Doc& d, Update& u) { u.enabled = hasrecord(d) && !atroot(d) && !serverlocked(d); }
// Forward 1, Forward 10 and End all follow the document's canforward().
void forwardrule(const Doc& d, Update& u) { u.enabled = d.canforward(); }
void gamekind(const Doc& d, Update& u) { u.enabled = d.kind() == 0; }
void problemkind(const Doc& d, Update& u) { u.enabled = d.kind() == 2; }

// Runs a problem-set command on the window's problem set, when it has one.
template <typename R>
void onset(Doc& d, R (ProblemSet::*command)()) {
  // Does nothing when the window has no problem set. The command's result is dropped.
  if (ProblemSet* set = problemsetof(d)) (set->*command)();
}
void editingrule(const Doc& d, Update& u) { u.enabled = d.editing(); }

// The library editor's choice of the next continuation's node type.
template <int Type>
void nexttype(Doc& d) {
  // Row josekitypecommand + Type passes Type on as the next node type. The rows run from 0 to 15.
  d.onnexttype(Type);
}
template <int Type>
void typerule(const Doc& d, Update& u) {
  // Only the kind-4 library editor enables these items. The one matching nexttype() is checked, so
  // at most one item of the group shows a check.
  u.enabled = d.kind() == 4;
  u.checked = d.kind() == 4 && d.nexttype() == Type;
}
// Own-match commands need kind 5, slot 0 and a game still running. Slot 0 is the user's own match
// as setupclientgame lays out slots.
void ownmatchrule(const Doc& d, Update& u) { u.enabled = d.kind() == 5 && d.clientslot() == 0 && !d.gameover(); }

}  // namespace

// Built once on the first call and shared by every window. A slash in a row's popup nests a
// submenu under a top-level popup. A row with no run function gets no handler from
// bindgamecommands.
const std::vector<GameCommand>& gamecommands() {
  static const std::vector<GameCommand> table{
      // File
      {57600, "&File", "&New Game...\tCtrl+N", menuall, nullptr, false, nullptr, nullptr, nullptr},
      {57601, "&File", "&Open...\tCtrl+O", menuall, nullptr, false, nullptr, nullptr, nullptr},
      {57603, "&File", "&Save\tCtrl+S", menuall, nullptr, false, nullptr, nullptr, nullptr},
      {57604, "&File", "Save &As...", menuall, nullptr, false, nullptr, nullptr, nullptr},
      {32996, "&File", "Save As Problem...", G | J, nullptr, false, [](Doc& d) { saveasproblem(d); }, nullptr,
       nullptr},
      {32778, "&File", "Add Game(s) to Database ...", menuall, nullptr, false, runimport, nullptr, nullptr},
      {57607, "&File", "&Print...\tCtrl+P", menuall, nullptr, false,
       [](Doc& d) { onprint(d, windowwidget(d)); }, [](const Doc& d, Update& u) { u.enabled = hasgame(d); },
       nullptr},
      {57608, "&File", "Print at once", 0, nullptr, false, [](Doc& d) { onprintdirect(d, windowwidget(d)); },
       [](const Doc& d, Update& u) { u.enabled = hasgame(d); }, nullptr},
      {57609, "&File", "Print Pre&view", menuall, nullptr, false,
       [](Doc& d) { onprintpreview(d, windowwidget(d)); },
       [](const Doc& d, Update& u) { u.enabled = hasgame(d); }, nullptr},

      // Edit
      {32806, "&Edit", "Allow &Editing\tF2", G | P | L, "F2", true, [](Doc& d) { d.onallowediting(); },
       [](const Doc& d, Update& u) {
         // Editing is open in kinds 0 and 4, in a problem window unless it serves level problems,
         // and in a kind-5 window whose game is over or only observed (slot not 0).
         const int k = d.kind();
         u.enabled = k == 0 || (k == 2 && !d.levelproblems()) || k == 4 ||
                     (k == 5 && (d.gameover() || d.clientslot() != 0));
         u.checked = d.editing();
       },
       nullptr},
      {32861, "&Edit", "&Setup Position\tCtrl-F2", G | P, "Ctrl+F2", true, [](Doc& d) { d.onsetupposition(); },
       [](const Doc& d, Update& u) {
         // Setting up a position is offered only at the root while editing. Its check shows the
         // document's own setup mode.
         u.enabled = d.editing() && atroot(d);
         u.checked = d.setupmode();
       },
       nullptr},
      {32918, "&Edit", "Change Color to &Move", G | P, nullptr, false, [](Doc& d) { d.onchangecolour(); },
       [](const Doc& d, Update& u) { u.enabled = hasrecord(d) && d.editing(); }, nullptr},
      {32922, "&Edit", "&Delete Current move", G | P, nullptr, false, [](Doc& d) { d.ondeletelastmove(); },
       [](const Doc& d, Update& u) { u.enabled = d.editing() && hasrecord(d) && !atroot(d); }, nullptr},
      {32968, "&Edit", "De&lete This Move to End", G | P, nullptr, false, [](Doc& d) { d.ondeletetoend(); },
       [](const Doc& d, Update& u) { u.enabled = d.editing() && hasrecord(d) && !atroot(d); }, nullptr},
      {32924, "&Edit", "&Add a Move", G | P, nullptr, true, [](Doc& d) { d.onaddmove(); },
       [](const Doc& d, Update& u) {
         // Adding needs a record whose current node is not at the tree's end, and editing must be
         // on.
         u.enabled = hasrecord(d) && !d.tree()->atend() && d.editing();
         u.checked = d.addmovemode();
       },
       nullptr},
      {32990, "&Edit", "Promote Move to &First Child", G, nullptr, false, [](Doc& d) { d.onpromote(); },
       [](const Doc& d, Update& u) { u.enabled = hasrecord(d) && !atroot(d) && !d.tree()->isfirstchild(); },
       nullptr},

      // The joseki library editor's own: the order of two continuations and
      // the type of the next one added.
      {josekiswapcommand, "&Edit", "S&wap Children", L, nullptr, true, [](Doc& d) { d.onswapchildren(); },
       [](const Doc& d, Update& u) {
         // Usable only in the library editor. The item is checked while swapstate() is not 0.
         u.enabled = d.kind() == 4;
         u.checked = d.swapstate() != 0;
       },
       nullptr},
      {josekitypecommand + 0, "&Edit/Next Move &Type", "&J  Normal", L, nullptr, true, nexttype<0>, typerule<0>, nullptr},
      {josekitypecommand + 1, "&Edit/Next Move &Type", "&U  Urgent", L, nullptr, true, nexttype<1>, typerule<1>, nullptr},
      {josekitypecommand + 2, "&Edit/Next Move &Type", "&B  Bad", L, nullptr, true, nexttype<2>, typerule<2>, nullptr},
      {josekitypecommand + 3, "&Edit/Next Move &Type", "&C  Complex", L, nullptr, true, nexttype<3>, typerule<3>, nullptr},
      {josekitypecommand + 4, "&Edit/Next Move &Type", "J  Type 4", L, nullptr, true, nexttype<4>, typerule<4>, nullptr},
      {josekitypecommand + 5, "&Edit/Next Move &Type", "J  Type 5", L, nullptr, true, nexttype<5>, typerule<5>, nullptr},
      {josekitypecommand + 6, "&Edit/Next Move &Type", "&S  Shimari", L, nullptr, true, nexttype<6>, typerule<6>, nullptr},
      {josekitypecommand + 7, "&Edit/Next Move &Type", "&F  Follow up", L, nullptr, true, nexttype<7>, typerule<7>, nullptr},
      {josekitypecommand + 8, "&Edit/Next Move &Type", "&T  Trick", L, nullptr, true, nexttype<8>, typerule<8>, nullptr},
      {josekitypecommand + 9, "&Edit/Next Move &Type", "&I  Ignore", L, nullptr, true, nexttype<9>, typerule<9>, nullptr},
      {josekitypecommand + 10, "&Edit/Next Move &Type", "&K  Kakari", L, nullptr, true, nexttype<10>, typerule<10>, nullptr},
      {josekitypecommand + 11, "&Edit/Next Move &Type", "J  Type 11", L, nullptr, true, nexttype<11>, typerule<11>, nullptr},
      {josekitypecommand + 12, "&Edit/Next Move &Type", "K  Type 12", L, nullptr, true, nexttype<12>, typerule<12>, nullptr},
      {josekitypecommand + 13, "&Edit/Next Move &Type", "&P  Pincer move", L, nullptr, true, nexttype<13>, typerule<13>, nullptr},
      {josekitypecommand + 14, "&Edit/Next Move &Type", "J  Type 14", L, nullptr, true, nexttype<14>, typerule<14>, nullptr},
      {josekitypecommand + 15, "&Edit/Next Move &Type", "No letter (type 15)", L, nullptr, true, nexttype<15>, typerule<15>, nullptr},

      // Marks
      {32892, "&Marks", "Mark Move N&umber\tCtrl-u", G | P, "Ctrl+U", true, [](Doc& d) { d.onmarkmode(1); }, markrule<1>, nullptr},
      {32900, "&Marks", "Mark &All Move Numbers", G | P, nullptr, false, [](Doc& d) { d.onmarkallnumbers(); }, editingrule, nullptr},
      {32928, "&Marks", "Mark Move Numbers &From ...", G | P, nullptr, false, [](Doc& d) { d.onmarknumbersfrom(); },
       [](const Doc& d, Update& u) { u.enabled = d.editing() && d.kind() == 0; }, nullptr},
      {32893, "&Marks", "Mark T&ext\tCtrl-e", G | P, "Ctrl+E", true, [](Doc& d) { d.onmarkmode(3); }, markrule<3>, nullptr},
      {32894, "&Marks", "Mark &Triangle\tCtrl-t", G | P, "Ctrl+T", true, [](Doc& d) { d.onmarkmode(4); }, markrule<4>, nullptr},
      {32895, "&Marks", "Mark S&quare\tCtrl-q", G | P, "Ctrl+Q", true, [](Doc& d) { d.onmarkmode(5); }, markrule<5>, nullptr},
      {32908, "&Marks", "Mark &X", G | P, nullptr, true, [](Doc& d) { d.onmarkmode(9); }, markrule<9>, nullptr},
      {32896, "&Marks", "Mark &Circle (.sgf only)", G | P, nullptr, true, [](Doc& d) { d.onmarkmode(6); }, markrule<6>, nullptr},
      {32898, "&Marks", "Mark &Diamond (.go only)", G | P, nullptr, true, [](Doc& d) { d.onmarkmode(8); }, markrule<8>, nullptr},
      {32899, "&Marks", "Mark Chec&k (.go only)", G | P, nullptr, true, [](Doc& d) { d.onmarkmode(7); }, markrule<7>, nullptr},
      {32921, "&Marks", "&Delete All Marks\tCtrl-d", G | P, "Ctrl+D", false, [](Doc& d) { d.ondeleteallmarks(); }, editingrule, nullptr},

      // View
      {32768, "&View", "Game &Information...\tF3", G, "F3", false, [](Doc& d) { d.ongameinformation(); },
       [](const Doc& d, Update& u) { u.enabled = d.kind() == 0 || d.kind() == 1 || d.kind() == 5; }, nullptr},
      {32975, "&View", "Ad&just Graphics...", menuall, nullptr, false, [](Doc& d) { onadjustgraphics(d); },
       [](const Doc& d, Update& u) { u.enabled = d.window() != nullptr; }, nullptr},
      {32814, "&View", "Why&?\tF4", G, "F4", false, [](Doc& d) { d.onwhy(); },
       [](const Doc& d, Update& u) { u.enabled = d.computermoved() && !d.ranked(); }, nullptr},
      {32813, "&View", "&Hint\tF5", G, "F5", false, [](Doc& d) { d.onhint(); },
       [](const Doc& d, Update& u) { u.enabled = d.kind() == 0 && !d.ranked(); }, nullptr},
      {32807, "&View", "&Score\tF9", G, "F9", true, [](Doc& d) { d.onscore(); },
       [](const Doc& d, Update& u) {
         // F9 is a frame key (see isframekey), so Score works anywhere in the window and not only
         // on the board.
         u.enabled = scorerule(d);
         u.checked = d.scoringmode();
       },
       nullptr},
      {32977, "&View", "Game Score &Graph...", G, nullptr, false, [](Doc& d) { d.ongraph(0); },
       [](const Doc& d, Update& u) { u.enabled = graphrule(d); }, nullptr},
      {33012, "&View", "Game Win Rate Graph...", G, nullptr, false, [](Doc& d) { d.ongraph(1); },
       [](const Doc& d, Update& u) { u.enabled = graphrule(d); }, nullptr},
      {32818, "&View", "&White Points", G, nullptr, false, [](Doc& d) { d.onpoints(1); },
       [](const Doc& d, Update& u) { u.enabled = scorerule(d); }, nullptr},
      {32819, "&View", "&Black Points", G, nullptr, false, [](Doc& d) { d.onpoints(0); },
       [](const Doc& d, Update& u) { u.enabled = scorerule(d); }, nullptr},
      {32920, "&View", "Te&rritory\tF11", G, "F11", true, [](Doc& d) { d.onterritory(); },
       [](const Doc& d, Update& u) {
         // Territory is off for kinds 2 and 3, for the user's own server match and for ranked
         // games. The check follows the document's territory mode.
         u.enabled = d.kind() != 2 && d.kind() != 3 && !servermatch(d) && !d.ranked();
         u.checked = d.territorymode();
       },
       nullptr},
      {32816, "&View", "Move I&deas...\tF6", G, "F6", true, [](Doc& d) { d.onmoveideas(); },
       [](const Doc& d, Update& u) {
         // The check reads the global enablesugs setting, so it looks the same in every window,
         // while enabling depends on this document.
         u.enabled = d.kind() == 0 && !d.ranked();
         u.checked = gamesettings().enablesugs;
       },
       nullptr},
      {32870, "&View", "Move &Reasons", G, nullptr, true, [](Doc& d) { d.onmovereasons(); },
       [](const Doc& d, Update& u) {
         u.enabled = d.kind() == 0 || d.kind() == 5;
         u.checked = d.showreasons();
       },
       nullptr},
      {32936, "&View", "All Mo&ve Numbers", G | P | F, nullptr, true, [](Doc& d) { d.onallmovenumbers(); },
       [](const Doc& d, Update& u) {
         const int k = d.kind();
         // Enabled for kinds 0, 1, 2 and 5. The check comes from the shared viewallmovenumbers
         // setting rather than the document.
         u.enabled = k == 0 || k == 1 || k == 2 || k == 5;
         u.checked = gamesettings().viewallmovenumbers;
       },
       nullptr},
      {32872, "&View", "Mark &Next Move(s) (.sgf style)", G | P | F, nullptr, true,
       [](Doc& d) { d.onmarknextmoves(); },
       [](const Doc& d, Update& u) { u.checked = hasrecord(d) && d.tree()->showchildren(); }, nullptr},
      {32916, "&View", "Mark &Alternate Move(s) (.go style)", G, nullptr, true,
       [](Doc& d) { d.onmarkalternatemoves(); },
       [](const Doc& d, Update& u) {
         u.enabled = d.kind() == 0 || d.kind() == 1 || d.kind() == 5;
         // The check is false without a tree, because showsiblings() is read from the record's
         // tree.
         u.checked = hasrecord(d) && d.tree()->showsiblings();
       },
       nullptr},
      {32871, "&View", "Lookahead/Reasons to Co&mments", G, nullptr, true, [](Doc& d) { d.onreasonstocomments(); },
       [](const Doc& d, Update& u) {
         u.enabled = d.kind() == 0;
         u.checked = d.reasonstocomments();
       },
       nullptr},
      {32907, "&View", "Board &Coordinates", menuall, nullptr, true, [](Doc& d) { d.oncoordinates(); },
       [](const Doc&, Update& u) { u.checked = gamesettings().viewcoords; }, nullptr},
      {32935, "&View", "Rotate 1&80\tF12", G | P | F, "F12", true, [](Doc& d) { d.onrotate(2); },
       rotationcheck<2>, nullptr},
      {32933, "&View", "Rotate Le&ft 90", G | P | F, nullptr, true, [](Doc& d) { d.onrotate(1); },
       rotationcheck<1>, nullptr},
      {32934, "&View", "Rotate Right &90", G | P | F, nullptr, true, [](Doc& d) { d.onrotate(3); },
       rotationcheck<3>, nullptr},
      {32937, "&View", "Flip Diagonall&y", G | P | F, nullptr, true, [](Doc& d) { d.onflip(); },
       [](const Doc& d, Update& u) { u.checked = d.flip(); }, nullptr},
      {32943, "&View", "Color R&everse", G | P | F, nullptr, true, [](Doc& d) { d.oncolourreverse(); },
       [](const Doc& d, Update& u) { u.checked = d.colourreverse(); }, nullptr},
      {32915, "&View", "Joseki &Moves", J, nullptr, true, [](Doc& d) { d.onjosekimoves(); },
       [](const Doc& d, Update& u) { u.checked = d.showjoseki(); }, nullptr},
      {32989, "&View", "Mo&ve Numbers", J, nullptr, true, [](Doc& d) { d.onjosekimovenumbers(); },
       [](const Doc&, Update& u) { u.checked = gamesettings().viewjosekimovenumbers; }, nullptr},
      {32963, "&View", "Game Status &Windows", menuall, nullptr, true, nullptr, nullptr, nullptr},

      // Go To
      {32829, "Go &To", "&Move Number...\tCtrl+G", menuall, "Ctrl+G", false, [](Doc& d) { d.onmovenumber(); },
       [](const Doc& d, Update& u) { u.enabled = d.kind() != 5 || d.computercolour() == 2; }, nullptr},
      {32873, "Go &To", "Next &Comment/Variation\tShift+Down", G | P | F, "Shift+Down", false,
       [](Doc& d) { d.onnextcomment(); }, nullptr, nullptr},
      {32986, "Go &To", "Previous Comment/Variation\tShift+Up", G, "Shift+Up", false,
       [](Doc& d) { d.onpreviouscomment(); },
       [](const Doc& d, Update& u) {
         // The same test as backrule, written out: a record, not at the root, and not a kind-5
         // window whose computercolour() is other than 2.
         u.enabled = hasrecord(d) && !atroot(d) && !(d.kind() == 5 && d.computercolour() != 2);
       },
       nullptr},
      {32771, "Go &To", "&Start\tHome", menuall, "Home", false, [](Doc& d) { d.ongotostart(); }, backrule,
       nullptr},
      {32772, "Go &To", "Bac&k 10 Moves\tPage up", menuall, "PgUp", false, [](Doc& d) { d.onback10(); },
       backrule, nullptr},
      {32773, "Go &To", "&Back 1 Move\tLeft Arrow", menuall, "Left", false, [](Doc& d) { d.onback1(); },
       backrule, nullptr},
      {32909, "Go &To", "&Next Variation\tUp Arrow", menuall, "Up", false, [](Doc& d) { d.onnextvariation(); },
       [](const Doc& d, Update& u) { u.enabled = d.cannextvariation(); }, nullptr},
      {32775, "Go &To", "&Variation\tDown Arrow", menuall, "Down", false, [](Doc& d) { d.onvariation(); },
       [](const Doc& d, Update& u) { u.enabled = d.canvariation(); }, nullptr},
      {32774, "Go &To", "&Forward 1 Move\tRight Arrow", menuall, "Right", false, [](Doc& d) { d.onforward1(); },
       forwardrule, nullptr},
      {32776, "Go &To", "For&ward 10 Moves\tPage Down", menuall, "PgDown", false,
       [](Doc& d) { d.onforward10(); }, forwardrule, nullptr},
      {32777, "Go &To", "&End\tEnd", menuall, "End", false, [](Doc& d) { d.ongotoend(); }, forwardrule, nullptr},

      // Game
      {32804, "&Game", "&Pass\tF7", G | P, "F7", false, [](Doc& d) { d.onpass(); },
       [](const Doc& d, Update& u) { u.enabled = hasrecord(d) && d.kind() != 1; }, nullptr},
      {32998, "&Game", "Move\tAlt-M", G | P, "Alt+M", false, [](Doc& d) { d.onmakemove(); }, nullptr, nullptr},
      {32827, "&Game", "&Delete Last Move", G | P, "Del", false, [](Doc& d) { d.ondeletelastmove(); },
       [](const Doc& d, Update& u) {
         // Deleting the last move needs either an unranked kind-0 game or editing on. It also
         // needs a current node that is neither the root nor followed by more moves.
         u.enabled = ((d.kind() == 0 && !d.ranked()) || d.editing()) && hasrecord(d) && !atroot(d) &&
                     d.tree()->atend();
       },
       nullptr},
      {32808, "&Game/&Rules", "&Japanese", G, nullptr, true, [](Doc& d) { d.onrules(0); }, rulescheck<0>,
       nullptr},
      {32811, "&Game/&Rules", "&American", G, nullptr, true, [](Doc& d) { d.onrules(1); }, rulescheck<1>,
       nullptr},
      {32809, "&Game/&Rules", "&Chinese", G, nullptr, true, [](Doc& d) { d.onrules(2); }, rulescheck<2>,
       nullptr},
      {32810, "&Game/&Rules", "&GOE", G, nullptr, true, [](Doc& d) { d.onrules(3); }, rulescheck<3>, nullptr},
      {33004, "&Game", "Resig&n", G, nullptr, false, [](Doc& d) { d.onresign(); }, nullptr, nullptr},

      // Computer
      {32782, "&Computer/C&olor", "Neither", G, nullptr, true, nullptr, nullptr, nullptr},
      {32783, "&Computer/C&olor", "Black", G, nullptr, true, nullptr, nullptr, nullptr},
      {32784, "&Computer/C&olor", "White", G, nullptr, true, nullptr, nullptr, nullptr},
      {32785, "&Computer/C&olor", "Both", G, nullptr, true, nullptr, nullptr, nullptr},
      {33000, "&Computer/&Level", "18 Kyu", G, nullptr, true, [](Doc& d) { d.onlevel(0); }, levelcheck<0>,
       nullptr},
      {32786, "&Computer/&Level", "15 Kyu", G, nullptr, true, [](Doc& d) { d.onlevel(1); }, rankedlevel<1>,
       nullptr},
      {32787, "&Computer/&Level", "12 Kyu", G, nullptr, true, [](Doc& d) { d.onlevel(2); }, rankedlevel<2>,
       nullptr},
      {32788, "&Computer/&Level", "9 Kyu", G, nullptr, true, [](Doc& d) { d.onlevel(3); }, rankedlevel<3>,
       nullptr},
      {32789, "&Computer/&Level", "6 Kyu", G, nullptr, true, [](Doc& d) { d.onlevel(4); }, rankedlevel<4>,
       nullptr},
      {32790, "&Computer/&Level", "3 Kyu", G, nullptr, true, [](Doc& d) { d.onlevel(5); }, rankedlevel<5>,
       nullptr},
      {33002, "&Computer/&Level", "1 Dan", G, nullptr, true, [](Doc& d) { d.onlevel(6); }, levelcheck<6>,
       nullptr},
      {32997, "&Computer", "Set &Time ...", G, nullptr, false, [](Doc& d) { d.onsettime(); }, nullptr, nullptr},
      {32824, "&Computer", "&Randomize", G, nullptr, true, [](Doc&) { flipsetting(&GameSettings::randomize); },
       [](const Doc&, Update& u) { u.checked = gamesettings().randomize; }, nullptr},
      {32826, "&Computer", "&Show Atari", G, nullptr, true, [](Doc&) { flipsetting(&GameSettings::beepfor); },
       [](const Doc&, Update& u) { u.checked = gamesettings().beepfor; }, nullptr},
      {33010, "&Computer", "Show Search Status", G, nullptr, true,
       [](Doc&) { flipsetting(&GameSettings::showsearchstats); },
       [](const Doc&, Update& u) { u.checked = gamesettings().showsearchstats; }, nullptr},
      {32817, "&Computer", "Show Loo&kahead", G | P, nullptr, true,
       [](Doc&) { flipsetting(&GameSettings::showlookahead); },
       [](const Doc& d, Update& u) {
         // Disabled in ranked games. The check still shows the shared setting even while the item
         // is disabled.
         u.enabled = notranked(d);
         u.checked = gamesettings().showlookahead;
       },
       nullptr},
      {33011, "&Computer", "Configure &Monte Carlo Engine ...", G, nullptr, false,
       [](Doc& d) { d.onmontecarlo(); }, nullptr, nullptr},
      {33009, "&Computer", "Computer Can Resig&n", G, nullptr, true,
       [](Doc&) { flipsetting(&GameSettings::allowresign); },
       [](const Doc&, Update& u) { u.checked = gamesettings().allowresign; }, nullptr},
      {32862, "&Computer", "&Computer Solves Problem", G | P, nullptr, false, [](Doc& d) { d.onsolve(); }, gamekind,
       nullptr},
      {32863, "&Computer", "Show Computer Problem &Moves", G | P, nullptr, false, [](Doc& d) { d.onproblemmoves(); },
       [](const Doc& d, Update& u) { u.enabled = d.kind() == 0 || (d.kind() == 5 && !d.istmatch()); },
       nullptr},
      {32926, "&Computer", "&Analyze Last Move Played", G, nullptr, false, [](Doc& d) { d.onanalyze(); },
       [](const Doc& d, Update& u) { u.enabled = d.kind() == 0 || (d.kind() == 5 && !d.istmatch()); },
       nullptr},
      {33007, "&Computer", "Chat ...", G, nullptr, false,
       [](Doc&) {
         // Opens the local chat only when server hooks exist. Otherwise the command does nothing.
         if (ServerHooks* server = serverhooks()) server->openlocalchat();
       },
       nullptr, nullptr},

      // Problems
      {32866, "&Problems", "Ne&xt Problem\tF8", P, "F8", false, [](Doc& d) { onset(d, &ProblemSet::nextproblem); }, problemkind, nullptr},
      {32867, "&Problems", "&Previous Problem", P, nullptr, false, [](Doc& d) { onset(d, &ProblemSet::previousproblem); },
       [](const Doc& d, Update& u) {
         // Previous Problem needs a problem before this one (a number above 1) and no level
         // problems.
         u.enabled = d.kind() == 2 && d.problemnumber() > 1 && !d.levelproblems();
       },
       nullptr},
      {32868, "&Problems", "&Go to Problem ...", P, nullptr, false, [](Doc& d) { onset(d, &ProblemSet::gotoproblem); },
       [](const Doc& d, Update& u) { u.enabled = d.kind() == 2 && !d.levelproblems(); }, nullptr},
      {32983, "&Problems", "Show &Correct Answer\tF10", P, "F10", false,
       [](Doc& d) { onset(d, &ProblemSet::showcorrectanswer); }, problemkind, nullptr},
      {32944, "&Problems", "&Random Orientation/Color", P, nullptr, true,
       [](Doc&) {
         // The setting is a shared int looked up by name. Any nonzero value becomes 0 and 0
         // becomes 1, and the settings are written at once.
         int& value = platform::gosettings()[platform::IntName("Random Problem Orientation/Color")];
         value = value ? 0 : 1;
         platform::writesettings();
       },
       [](const Doc& d, Update& u) {
         u.enabled = d.kind() == 2 && !d.levelproblems();
         // Shown checked whenever the window serves level problems, even though the item is then
         // disabled.
         u.checked = platform::gosettings()[platform::IntName("Random Problem Orientation/Color")] != 0 ||
                     d.levelproblems();
       },
       nullptr},
      {32971, "&Problems", "C&hange Difficulty ...", P, nullptr, false, [](Doc& d) { onset(d, &ProblemSet::changedifficulty); },
       [](const Doc& d, Update& u) { u.enabled = d.kind() == 2 && d.levelproblems(); }, nullptr},
      {32946, "&Problems", "&Save Problem File Changes", P, nullptr, false, [](Doc& d) { onset(d, &ProblemSet::saveproblemchanges); },
       [](const Doc& d, Update& u) { u.enabled = d.kind() == 2 && d.editing(); }, nullptr},
      {32947, "&Problems", "Add &New Problem to File\tCtrl+F8", P, "Ctrl+F8", false, [](Doc& d) { onset(d, &ProblemSet::addnewproblem); },
       [](const Doc& d, Update& u) { u.enabled = d.kind() == 2 && !d.levelproblems(); }, nullptr},
      {32948, "&Problems", "&Delete This Problem From File", P, nullptr, false,
       [](Doc& d) { onset(d, &ProblemSet::deleteproblem); }, editingrule, nullptr},
      {32919, "&Problems", "&Mark Correct Answer\tCtrl+M", P, "Ctrl+M", true, [](Doc& d) { onset(d, &ProblemSet::markcorrect); },
       [](const Doc& d, Update& u) {
         // Marking a correct answer needs a problem window in editing with a move below the root.
         // The check shows whether the current node is marked correct.
         u.enabled = d.kind() == 2 && d.editing() && hasrecord(d) && !atroot(d);
         u.checked = hasrecord(d) && d.tree()->iscorrect();
       },
       nullptr},
      {32869, "&Problems", "&Add to Problem File...", P, nullptr, false,
       [](Doc& d) { onset(d, &ProblemSet::onaddtoproblemfile); }, problemkind, nullptr},
      {32992, "&Problems", "Mo&ve to Problem File...", P, nullptr, false,
       [](Doc& d) { onset(d, &ProblemSet::onmovetoproblemfile); }, editingrule, nullptr},

      // Internet
      {32961, "&Internet", "&Talk to Opponent ...", menuall, nullptr, false, [](Doc& d) { d.ontalk(); },
       [](const Doc& d, Update& u) { u.enabled = d.kind() == 5 && d.clientslot() == 0; }, nullptr},
      {32959, "&Internet", "Give Opponent &1 Minute More", menuall, nullptr, false, [](Doc& d) { d.onaddtime(); },
       ownmatchrule, nullptr},
      {32956, "&Internet", "&Undo Opponent's Last Move", menuall, nullptr, false,
       [](Doc& d) { d.onmatchcommand("undo"); }, ownmatchrule, nullptr},
      {32951, "&Internet", "Request &Adjournment", menuall, nullptr, false,
       [](Doc& d) { d.onmatchcommand("adjourn"); }, ownmatchrule, nullptr},
      {32952, "&Internet", "&Resign", menuall, nullptr, false, [](Doc& d) { d.onmatchcommand("resign"); },
       ownmatchrule, nullptr},
      {32953, "&Internet", "Done With &Scoring", menuall, nullptr, false, [](Doc& d) { d.onmatchcommand("done"); },
       [](const Doc& d, Update& u) { u.enabled = d.serverscoring(); }, nullptr},
      {32969, "&Internet", "&Kibitz", menuall, nullptr, false, [](Doc& d) { d.onkibitz(); },
       [](const Doc& d, Update& u) { u.enabled = d.kind() == 5 && d.clientslot() != 0 && !d.gameover(); },
       nullptr},
  };
  return table;
}

// A linear search of the table in which the first row with this id wins, and nullptr means no such
// command. The pointer refers into the static table, so it stays valid after the call.
const GameCommand* gamecommand(int id) {
  for (const GameCommand& c : gamecommands()) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

const std::vector<int>& toolbarcommands() {
  // Toolbar ids in order. The Go To moves come first, then Delete Last Move, Pass, Game
  // Information, Allow Editing, four mark commands and Next Problem. The 0 entries match no row
  // and stand between the groups.
  static const std::vector<int> order{32771, 32772, 32773, 32909, 32775, 32774, 32776, 32777, 0, 32827, 0,
                                      32804, 0,     32768, 0,     32806, 0,     32892, 32893, 32894, 32895,
                                      0,     32866};
  return order;
}

// These five keys (Move Number, Why, Hint, Move Ideas, Score) keep their default shortcut context
// in buildmenus, so they act in the whole window rather than only on the board.
bool isframekey(int id) { return id == 32829 || id == 32814 || id == 32813 || id == 32816 || id == 32807; }

namespace {

// Where one menu set differs from the table.
struct MenuVariant {
  // The table row this override belongs to.
  int id;
  // The menu sets in which the override applies.
  unsigned sets;
  const char* popup;  // null: the table's
  const char* text;   // null: the table's
};

// Per-set overrides. A variant with a popup also adds the command to that set, while one with only
// text renames the command where its row already appears.
const MenuVariant variants[] = {
    {32924, menusgf, nullptr, "&Insert a Move"},
    {32861, menusgf, nullptr, "&Setup Position\tCtrl+F2"},
    {32873, menuproblem | menufuseki, nullptr, "Next &Comment\tShift+Down"},
    {32817, menuproblem, "&View", "Show &Lookahead"},
    {32804, menuproblem, nullptr, "&Pass"},
};

// The popup order of each menu set.
std::vector<const char*> popupsof(MenuSet set) {
  // The top-level popups made for a set, in menu-bar order. Only these can hold commands or
  // submenus, so rows whose popup is missing here are left out of that set.
  switch (set) {
    case menuproblem:
      return {"&File", "&Edit", "&Marks", "&View", "Go &To", "&Game", "&Computer", "&Problems", "&Internet"};
    case menufuseki:
    case menujoseki:
      return {"&File", "&View", "Go &To", "&Internet"};
    case menulibrary:
      return {"&File", "&Edit", "&View", "Go &To"};
    // The plain game set, and any set not listed above, gets the full bar without Problems.
    default:
      return {"&File", "&Edit", "&Marks", "&View", "Go &To", "&Game", "&Computer", "&Internet"};
  }
}

// Every action with a board-only key, kept across builds. A QPointer becomes null once its action
// is deleted, and addkeys skips those.
std::vector<QPointer<QAction>>& keyactions() {
  static std::vector<QPointer<QAction>> actions;
  return actions;
}

}  // namespace

void markpending(platform::CommandRouter& router) {
  for (const GameCommand& c : gamecommands()) {
    // Only rows without a run function are marked, each with its pending text. Rows that run
    // something get their handler from bindgamecommands instead.
    if (!c.run && c.pending) router.setpending(c.id, QString::fromLatin1(c.pending));
  }
}

// Popups are made first and rows follow in table order, so items inside each popup keep the
// table's order.
void buildmenus(QMenuBar& bar, platform::CommandRouter& router, MenuSet set) {
  markpending(router);
  std::map<std::string, QMenu*> menus;
  for (const char* title : popupsof(set)) {
    QMenu* menu = bar.addMenu(QString::fromLatin1(title));
    router.watchmenu(menu);
    menus[title] = menu;
  }
  // Finds the menu for a path and makes a submenu on first use. "&Game/&Rules" looks up "&Game",
  // adds "&Rules" under it and stores the result under the full path for later rows.
  auto menufor = [&](const std::string& path) -> QMenu* {
    if (const auto found = menus.find(path); found != menus.end()) return found->second;
    const std::size_t slash = path.find('/');
    // A plain title that isn't a popup of this set gives nullptr.
    if (slash == std::string::npos) return nullptr;
    // Without the parent popup in this set the submenu is not made. For example, the Next Move
    // Type rows need "&Edit", which the fuseki and joseki sets lack.
    QMenu* parent = menus.count(path.substr(0, slash)) ? menus[path.substr(0, slash)] : nullptr;
    if (!parent) return nullptr;
    QMenu* sub = parent->addMenu(QString::fromStdString(path.substr(slash + 1)));
    router.watchmenu(sub);
    menus[path] = sub;
    return sub;
  };
  for (const GameCommand& c : gamecommands()) {
    std::string popup = c.popup;
    const char* text = c.text;
    unsigned sets = c.menus;
    // Every variant for this id whose sets include the current one is applied in array order, so a
    // later match overrides an earlier one.
    for (const MenuVariant& v : variants) {
      if (v.id != c.id || !(v.sets & set)) continue;
      if (v.popup) {
        popup = v.popup;
        // Show Lookahead (32817, mask G | P) moves to "&View" in the problem set, and the added
        // bit keeps the row listed there whatever the table's mask says.
        sets |= set;
      }
      if (v.text) text = v.text;
    }
    if (!(sets & set)) continue;
    QMenu* menu = menufor(popup);
    // Rows whose popup or submenu can't be made get no action at all.
    if (!menu) continue;
    const QKeySequence key = c.key ? QKeySequence(QString::fromLatin1(c.key)) : QKeySequence();
    QAction* action = router.addaction(c.id, QString::fromLatin1(text), key, c.checkable);
    // Frame commands keep the window-wide context. All other keyed actions are narrowed to their
    // widget and collected for the board views.
    if (c.key && !isframekey(c.id)) {
      // In force only where the board view has focus.
      action->setShortcutContext(Qt::WidgetShortcut);
      bool known = false;
      // The list holds each action at most once, however often buildmenus runs.
      for (const QPointer<QAction>& k : keyactions()) known = known || k == action;
      if (!known) keyactions().push_back(action);
    }
    menu->addAction(action);
  }
  // Board views made before these actions take their keys now.
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* view = qobject_cast<BoardView*>(widget)) addkeys(*view);
  }
}

namespace {

// The board's command whose key this is, when it is enabled.
QAction* keyaction(const QWidget& view, const QKeyEvent& event) {
  // Turns the pressed key and its modifiers into one sequence and returns the widget's first
  // enabled action that lists it. A disabled command gives nullptr, so the key goes on as usual.
  const QKeySequence pressed(event.keyCombination());
  for (QAction* action : view.actions()) {
    if (action->isEnabled() && action->shortcuts().contains(pressed)) return action;
  }
  return nullptr;
}

// A key of the board (Alt+M, Move) may also be a menu's mnemonic (Alt+M,
// Marks); Qt then runs neither. While the board has the focus its own
// command wins.
class altkeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only shortcut overrides and key presses are looked at; every other event passes through.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    auto* view = qobject_cast<QWidget*>(watched);
    // Only Alt combinations clash with mnemonics. Other keys go through Qt's normal shortcut
    // handling.
    if (!view || !(key->modifiers() & Qt::AltModifier)) return false;
    QAction* action = keyaction(*view, *key);
    if (!action) return false;
    event->accept();
    // The accepted override makes the key arrive as a key press, which
    // runs the command.
    if (event->type() == QEvent::KeyPress) action->trigger();
    // Returning true stops further handling, so the menu bar never sees the key as a mnemonic.
    return true;
  }
};

}  // namespace

// Adds each live collected action to the view once and installs one altkeys filter owned by the
// view. Calling it again adds nothing twice.
void addkeys(QWidget& view) {
  for (const QPointer<QAction>& action : keyactions()) {
    if (action && !view.actions().contains(action.data())) view.addAction(action.data());
  }
  // The filter is made a direct child of the view, which is how a second call finds it and skips
  // installing another.
  if (!view.findChild<altkeys*>(QString(), Qt::FindDirectChildrenOnly)) view.installEventFilter(new altkeys(&view));
}

// Connects every row that has a run function to this document through the target. Rows with no
// rule get an empty updater.
void bindgamecommands(platform::CommandTarget& target, GameDocument& document) {
  for (const GameCommand& c : gamecommands()) {
    if (!c.run) continue;
    auto run = c.run;
    auto rule = c.rule;
    platform::CommandTarget::Updater update;
    // The handlers hold the document by reference, so the document has to outlive the target's
    // handlers.
    if (rule) update = [&document, rule](Update& u) { rule(document, u); };
    target.oncommand(c.id, [&document, run] { run(document); }, std::move(update));
  }
}

}  // namespace gamewindow
