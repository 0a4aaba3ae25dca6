// The computer player front end and the GTP bridge, on the engine thread:
// a new game for the players, each played move told to them, the
// computer's move asked of the right one, and the exchanges with the
// outside GTP programs.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/entry/enginesetup.h"
#include "engine/board/enginetext.h"
#include "engine/evaluate/gamemove.h"
#include "engine/board/levels.h"
#include "engine/movechoice/problemsolver.h"
#include "engine/entry/computermove.h"
#include "engine/movechoice/selectmove.h"
#include "engine/evaluate/takeback.h"
#include "engine/board/tables.h"
#include "engine/board/pointnames.h"
#include "engineservice/servicestate.h"
#include "records/packedmove.h"

namespace engineservice {

namespace {

// Colour 0 gives "b"; any other value gives "w".
char colourletter(int colour) { return colour == 0 ? 'b' : 'w'; }

// Where the computer player's internal errors are to be reported.
constexpr const char* bugreportaddress = "bugs@brovan.ardenwick.org";

// The playout total a new game gets.
constexpr long long playouts = 100000000;

// Trims trailing line feeds and blanks only: "= Q16\n" becomes "= Q16", and leading text is kept.
std::string withoutlineend(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
    text.pop_back();
  }
  return text;
}

// Formats one number into a 64-byte buffer; format("komi %1.1f", 325 / 50.0) gives "komi 6.5".
std::string format(const char* pattern, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, pattern, value);
  return buffer;
}

}  // namespace

// ---- the players ----

int service::state::initplayers(const gocommand& command) {
  // Out-of-range sizes are pulled into 7..19, so 21 becomes 19 and 5 becomes 7.
  link.boardsize = std::clamp(command.boardsize, 7, 19);
  text.clear();
  // Codes 3 and 1 have their own texts and any other non-zero code gets a general one; each
  // returns 0 before the board or players are touched.
  int enginestate = link.enginestate;
  if (enginestate == 3) {
    text.add("inittuvo() was never called\r\n");
    return 0;
  }
  if (enginestate == 1) {
    text.add("go engine initialization failed\r\n");
    return 0;
  }
  if (enginestate != 0) {
    text.add("initialization error\r\n");
    return 0;
  }
  // Threads are clamped to 1..64 before the board is set up with them.
  game.threads = std::clamp(command.threads, 1, 64);
  board::initgame(link.boardsize, command.komi, game.threads, playouts);
  game.enginemode = command.testmode;
  // The mode is kept in `game` as well, so `rebuildboard` can restore it after a fresh `initgame`.
  board::enginemode = command.testmode;
  game.players = command.players;
  game.computer = command.computer;
  game.komi = command.komi;
  game.line.clear();
  link.lastgtpmove = emptymove;
  documentid document = link.resultdoc;
  for (int colour = 0; colour < 2; ++colour) {
    // A program is started only outside test modes, for a document, at level 7, and only for a
    // colour the computer plays.
    bool wanted = game.enginemode == 0 && document != nodocument && game.players[colour].level == 7 &&
                  (game.computer == colour || game.computer == computerboth);
    if (!wanted) {
      // A colour that no longer has a GTP player must not keep the
      // program of an earlier game: it would still be asked for moves.
      stopgtpcolour(document, colour);
      continue;
    }
    if (!gtpnewgame(document, colour, link.boardsize, game.komi)) {
      // If the program fails, the colour falls back to built-in level 3 for this game, and the
      // program, which may already be registered, is stopped.
      game.players[colour].level = 3;
      showmessage("Using Brovan's engine instead of GTP engine.");
      stopgtpcolour(document, colour);
    }
  }
  return 1;
}

// Returns 1 at once when there is no document, and 4 when the move names no point or has a colour
// above 1; otherwise it returns the engine board's result code.
int service::state::tellmove(std::uint16_t value, int rules) {
  documentid document = link.resultdoc;
  if (document == nodocument) {
    return 1;
  }
  records::packedmove move(value);
  int size = link.boardsize;
  int point = records::movepoint(move, size);
  int colour = move.colour();
  if (point == records::NOSQUARE || colour > 1) {
    text.add("Move " + records::movetext(move, size) + " names no point of the board; not played.\n");
    return 4;
  }
  // The programs are told before the engine's own board plays; `gtpplay` skips the program that
  // proposed this move.
  gtpplay(document, point, colour);
  // The game record has judged the move legal: no second ko test.
  int atari = 0;
  int result = board::gamemove(point, colour, rules, &atari, 1);
  // Every move goes into the line, played or not, with a flag that says whether the engine's board
  // holds it; `takeback` and `rebuildboard` depend on that flag.
  game.line.push_back({records::movefrompoint(point, size, colour).value, result == board::MOVEPLAYED});
  if (result == board::MOVELIMIT) {
    text.add("Out of memory at move " + records::movetext(move, size) + ", error " +
             std::to_string(board::limitdetail) + ".  Additional moves ignored.");
  } else if (result != board::MOVEPLAYED) {
    // The record played a move the engine's board refuses: the two boards
    // would drift apart. Say so and set the engine's board up again.
    text.add("The engine's board refused move " + records::movetext(move, size) + " (code " +
             std::to_string(result) + "); it is set up again from the game record.\n");
    rebuildboard(rules);
  }
  return result;
}

// Replays the whole line onto a fresh board and refreshes each move's flag. A move refused again
// is reported and kept in the line.
void service::state::rebuildboard(int rules) {
  board::initgame(link.boardsize, game.komi, game.threads, playouts);
  board::enginemode = game.enginemode;
  int size = link.boardsize;
  for (auto& play : game.line) {
    records::packedmove move(play.move);
    int atari = 0;
    play.onboard =
        board::gamemove(records::movepoint(move, size), move.colour(), rules, &atari, 1) == board::MOVEPLAYED;
    if (!play.onboard) {
      text.add("Move " + records::movetext(move, size) + " stays off the engine's board.\n");
    }
  }
}

void service::state::takeback(int rules) {
  documentid document = link.resultdoc;
  if (game.line.empty()) {
    return;
  }
  // Only moves the engine's board actually holds are taken back from it, which keeps the board
  // paired with the line.
  bool onboard = game.line.back().onboard;
  game.line.pop_back();
  if (onboard) {
    board::takebacklast(rules);
  }
  // Each running program gets an undo, even for a move that stayed off the engine's board, since
  // `gtpplay` told it every move.
  for (int colour = 0; colour < 2; ++colour) {
    if (program(document, colour)) {
      gtpundo(document, colour);
    }
  }
}

std::uint16_t service::state::computermove(const gocommand& command) {
  documentid document = link.resultdoc;
  if (document == nodocument) {
    return emptymove;
  }
  int colour = command.colour & 1;
  // Mode 3 answers from the problem solver using the problem's marked stones, before any GTP
  // program or level is considered.
  if (board::enginemode == 3) {
    // Problem mode: the problem solver's answer.
    const int point = movechoice::problemmove(colour, command.marked);
    return point == records::PASSPOINT ? records::packedmove::pass(colour).value
                                       : records::movefrompoint(point, link.boardsize, colour).value;
  }
  // A running program for the colour takes precedence over `command.level`.
  if (program(document, colour)) {
    return gtpgenmove(document, colour, link.boardsize, command.timems);
  }
  // Level 7 with no running program ends up here and gives the empty move.
  if (command.level < 0 || command.level > 6) {
    // A GTP player was asked for, but its program is not running.
    text.add("No move: this colour's GTP program is not running.\n");
    return emptymove;
  }
  // The built-in engine at every level: the classic move choice at 0..4,
  // the tree search at 5 and 6.
  movechoice::movechoice choice;
  const int code = entry::selectmove(command.noise, colour, command.handicap, command.rules, game.komi, choice,
                                          command.timems, command.divisor, command.level, command.display,
                                          command.resign);
  // A resignation and a choice with no point both give the empty move, which is also how a GTP
  // program's resignation arrives.
  if (code == movechoice::MOVERESIGN || choice.point == board::NOSQUARE) {
    return emptymove;
  }
  if (code != movechoice::MOVECHOSEN) {
    showmessage(std::string("The computer player has an internal error.  Please send the game record to ") +
                bugreportaddress);
    return emptymove;
  }
  return choice.point == records::PASSPOINT ? records::packedmove::pass(colour).value
                                            : records::movefrompoint(choice.point, link.boardsize, colour).value;
}

void service::state::setkomi(int komi) {
  game.komi = komi;
  board::setkomi(komi);
  documentid document = link.resultdoc;
  for (int colour = 0; colour < 2; ++colour) {
    if (program(document, colour) &&
        !gtprequest(document, colour, format("komi %3.1f", komi / 50.0))) {
      showmessage("GTP program bad response to komi command.");
    }
  }
}

// ---- the GTP bridge ----

std::shared_ptr<gtpengine> service::state::program(documentid document, int colour) {
  // Without a document there is nothing to look up, so no lock is taken.
  if (document == nodocument) {
    return nullptr;
  }
  std::lock_guard guard(programslock);
  auto found = programs.find(document);
  // A copy of the shared pointer is returned, so the engine stays alive even if `stopgtpcolour`
  // removes it from the map meanwhile.
  return found == programs.end() ? nullptr : found->second[colour & 1];
}

bool service::state::gtpnewgame(documentid document, int colour, int boardsize, int komi) {
  // Any earlier program for this colour is stopped first, so starting a new game never leaves two
  // programs for one colour.
  stopgtpcolour(document, colour);
  if (document == nodocument) {
    return false;
  }
  const gtpprogram& configuration = game.players[colour].program;
  auto engine = std::make_shared<gtpengine>();
  std::string error;
  if (!engine->start(configuration, error)) {
    showmessage(error + ".  Failed to start " + configuration.command + ".");
    return false;
  }
  {
    std::lock_guard guard(programslock);
    // The program is registered before the set-up commands, because `gtprequest` finds it by
    // document and colour.
    programs[document][colour] = engine;
  }
  if (!gtprequest(document, colour, "boardsize " + std::to_string(boardsize))) {
    showmessage("GTP program made improper response to boardsize command.");
    return false;
  }
  if (!gtprequest(document, colour, "clear_board")) {
    showmessage("GTP program made improper response to clear_board command.");
    return false;
  }
  if (!gtprequest(document, colour, format("komi %1.1f", komi / 50.0))) {
    showmessage("GTP program made improper response to komi command.");
    return false;
  }
  return true;
}

bool service::state::gtprequest(documentid document, int colour, const std::string& command, std::string* reply) {
  std::shared_ptr<gtpengine> engine = program(document, colour);
  if (!engine) {
    return false;
  }
  std::string response, error;
  gtpengine::outcome outcome = engine->request(command, response, error, options.gtpreply);
  if (reply) {
    *reply = response;
  }
  // If the map no longer holds this engine, it was stopped on purpose, so that failure is not
  // reported.
  if (outcome != gtpengine::outcome::accepted && program(document, colour) != engine) {
    return false;  // the document ended this program meanwhile: nothing to report
  }
  switch (outcome) {
    case gtpengine::outcome::accepted:
      return true;
    case gtpengine::outcome::refused:
      // Drops the leading "?" of the refusal; a refused program stays running.
      showmessage("Error from go engine: " + withoutlineend(response.substr(1)));
      return false;
    case gtpengine::outcome::writefailed:
      showmessage("GTP write failed: " + command + ".  " + error + ".");
      break;
    case gtpengine::outcome::readfailed:
      showmessage("GTP read failed: " + withoutlineend(response) + ".  " + error + ".");
      break;
  }
  // The program is gone or hung: it is ended and forgotten, so later
  // moves do not wait for it again.
  stopgtpcolour(document, colour);
  return false;
}

std::uint16_t service::state::gtpgenmove(documentid document, int colour, int boardsize, int timems) {
  std::shared_ptr<gtpengine> engine = program(document, colour);
  records::packedmove pass = records::packedmove::pass(colour);
  if (!engine) {
    return pass.value;
  }
  std::string response, error;
  // The time is sent in whole seconds: 2500 ms gives "time_left b 2 0", and no time limit gives 0.
  int seconds = timems > 0 ? timems / 1000 : 0;
  std::string timeleft = std::string("time_left ") + colourletter(colour) + " " + std::to_string(seconds) + " 0";
  gtpengine::outcome outcome = engine->request(timeleft, response, error, options.gtpreply);
  if (outcome == gtpengine::outcome::accepted || outcome == gtpengine::outcome::refused) {
    // The answer to time_left does not matter.
    auto limit = std::chrono::milliseconds(timems > 0 ? timems : 0) + options.genmovemargin;
    outcome = engine->request(std::string("genmove ") + colourletter(colour), response, error, limit);
  }
  if (outcome != gtpengine::outcome::accepted && program(document, colour) != engine) {
    return pass.value;  // the document ended this program meanwhile
  }
  if (outcome != gtpengine::outcome::accepted) {
    std::string reason = outcome == gtpengine::outcome::refused ? withoutlineend(response) : error;
    text.add("GTP genmove failed:" + reason + "\n");
    // A program that refused genmove is kept; one that failed to write or read is stopped. In both
    // cases the colour passes.
    if (outcome != gtpengine::outcome::refused) {
      stopgtpcolour(document, colour);
    }
    return pass.value;
  }
  const std::uint16_t move = gtpgenmovereply(response, boardsize, colour);
  // A resignation is passed on without being recorded as the last GTP move.
  if (move == emptymove) return emptymove;
  // Remembering the move lets `gtpplay` avoid sending the program its own move back.
  link.lastgtpmove = move;
  return move;
}

void service::state::gtpplay(documentid document, int point, int colour) {
  int size = link.boardsize;
  records::packedmove last(link.lastgtpmove.load());
  int skip = -1;
  // Matches colour and point, then clears the record to kind none, so a later identical move,
  // after a takeback, is sent to this program.
  if (!last.isnone() && last.colour() == colour && records::movepoint(last, size) == point) {
    // The move comes from this colour's own program: it knows it.
    last.setkind(records::MOVENONE);
    link.lastgtpmove = last.value;
    skip = colour;
  }
  // Each running program gets the play command except the one that proposed the move; a failure
  // stops only that program.
  std::string command = std::string("play ") + colourletter(colour) + " " + movechoice::pointname(point, size);
  for (int other = 0; other < 2; ++other) {
    if (other != skip && program(document, other)) {
      gtprequest(document, other, command);
    }
  }
}

void service::state::gtpundo(documentid document, int colour) {
  std::shared_ptr<gtpengine> engine = program(document, colour);
  if (!engine) {
    return;
  }
  std::string response, error;
  gtpengine::outcome outcome = engine->request("undo", response, error, options.gtpreply);
  if (outcome == gtpengine::outcome::accepted) {
    return;
  }
  if (outcome != gtpengine::outcome::refused) {
    text.add("GTP undo failed: " + error + "\n");
    stopgtpcolour(document, colour);
    return;
  }
  // The program cannot undo: set its board up again from the line.
  if (!gtprequest(document, colour, "clear_board")) {
    return;
  }
  int size = link.boardsize;
  for (const auto& play : game.line) {
    records::packedmove move(play.move);
    std::string command = std::string("play ") + colourletter(move.colour()) + " " +
                          movechoice::pointname(records::movepoint(move, size), size);
    // The replay stops at the first failed play; if it was a write or read failure, `gtprequest`
    // has stopped the program.
    if (!gtprequest(document, colour, command)) {
      return;
    }
  }
}

void service::state::stopgtpcolour(documentid document, int colour) {
  std::shared_ptr<gtpengine> engine;
  {
    // The engine is taken out under the lock but stopped after releasing it, because `stop` may
    // wait about `stopgrace` and other threads look up programs meanwhile.
    std::lock_guard guard(programslock);
    auto found = programs.find(document);
    if (found == programs.end()) {
      return;
    }
    engine = std::move(found->second[colour & 1]);
    // The document's entry is erased once neither colour has a program left.
    if (!found->second[0] && !found->second[1]) {
      programs.erase(found);
    }
  }
  if (engine) {
    engine->stop(options.stopgrace);
  }
}

void service::state::stopgtp(documentid document) {
  stopgtpcolour(document, 0);
  stopgtpcolour(document, 1);
}

}  // namespace engineservice
