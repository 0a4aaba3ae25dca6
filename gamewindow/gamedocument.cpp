/*
 * Keeps one game record and ties it to a window, a shared engine link, the game clocks, sounds and
 * the optional server and modem hooks. A user click enters boardclick, which tries the analysis,
 * editing, tree-following, server and tutor checks in order before playusermove adds the move,
 * tells the engine and asks for suggestions or territory. closingsteps then refreshes the panes
 * and calls computerturn, whose request comes back through enginemove and, after a timed pause,
 * playpendingmove, which plays the reply and asks for the next move. The methods share record_,
 * busy_, kind_ and computercolour_ (0 Black, 1 White, 2 none, 3 both, as newgame maps it). Any
 * engine request must follow attachengine, because several documents share one engine and only its
 * owner() may use it.
 */
#include "gamewindow/gamedocument.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "gamewindow/boardgeometry.h"
#include "gamewindow/gamesetup.h"
#include "gamewindow/lowercase.h"
#include "gamewindow/messages.h"
#include "gamewindow/remotehooks.h"
#include "gamewindow/scoregraph.h"
#include "platform/safefile.h"
#include "records/filedispatch.h"

namespace gamewindow {

using records::packedmove;

namespace {

// A function-local static, so the hook exists before the first call; it stays empty until
// setproblemtestmode installs a source.
std::function<int()>& testmodesource() {
  static std::function<int()> source;
  return source;
}

}  // namespace

// Replaces the source for every document at once; installing an empty function brings back mode 0.
void setproblemtestmode(std::function<int()> mode) { testmodesource() = std::move(mode); }

// Gives 0 when no source is set. A nonzero mode turns off randomized engine moves, the pause
// before a computer move and that move's sounds, and is passed on in the engine setup request.
int problemtestmode() { return testmodesource() ? testmodesource()() : 0; }

// Gives an empty string when the path may be saved, otherwise the message to show. For example,
// "x.jlb" gives "Unrecognized file extension" unless library is true, in which case it gives
// empty.
std::string saveextensionproblem(const std::string& path, bool library) {
  const std::string extension = lowercaseextension(path);
  if (extension == "prb") return "Use Problems/Add to Problem File to change a .prb file";
  if (library && extension == "jlb") return {};
  if (extension != "sgf" && extension != "go" && extension != "fus") {
    return "Unrecognized file extension";
  }
  return {};
}

// The atomic counter is shared by all documents and pre-incremented, so the first id is 1. An id
// of 0 never comes from here, which is why the constructor can use 0 to mean "assign one".
documentid GameDocument::nextid() {
  static std::atomic<documentid> counter{0};
  return ++counter;
}

// Both timers are single-shot, so each start leads to exactly one playpendingmove or playtutormove
// call.
GameDocument::GameDocument(EngineLink* engine, QObject* parent, documentid id)
    : QObject(parent), id_(id != 0 ? id : nextid()), engine_(engine) {
  computercolour_ = gamesettings().computerplays;
  pendingtimer_.setSingleShot(true);
  connect(&pendingtimer_, &QTimer::timeout, this, &GameDocument::playpendingmove);
  tutortimer_.setSingleShot(true);
  connect(&tutortimer_, &QTimer::timeout, this, &GameDocument::playtutormove);
}

GameDocument::~GameDocument() {
  // A graph of a closed game has nothing left to show or to go to.
  delete scoregraph_.data();
  // A server game's slot is emptied (and the server told); the modem
  // game's port closes with its document.
  if (kind_ == 5) {
    // Kind 5 is the server game, per the comment above.
    if (ServerHooks* server = serverhooks()) server->releaseclientgame(*this);
  }
  if (ModemHooks* modem = modemhooks(); modem && modem->ismodemgame(*this)) modem->closemodemport(*this);
  if (engine_) {
    // The engine is released only if this document still owns it, so a game that another document
    // has moved onto the engine is not cut off. forget(id_) still runs in every case.
    if (attached_ && engine_->owner() == id_) engine_->releaseengine();
    engine_->forget(id_);
  }
}

// ---- Texts and views --------------------------------------------------------

void GameDocument::setwindow(DocumentWindow* window) {
  // Status text appended before any window existed was buffered in pendingstatus_; it is flushed
  // here once and then cleared.
  window_ = window;
  // A document made before its window (a new problem set) may already edit.
  if (window_ && editing_) window_->setcommentwritable(true);
  if (window_ && !pendingstatus_.empty()) {
    window_->appendstatus(pendingstatus_);
    pendingstatus_.clear();
  }
  // A record opened before the window came shows its first comment now.
  if (window_ && record_) {
    std::string comment, status;
    record_->showcomment(comment, status);
    window_->setcommenttext(comment);
  }
}

// Without a window the text is buffered rather than lost; setwindow shows it later.
void GameDocument::appendstatus(const std::string& text) {
  if (window_) {
    window_->appendstatus(text);
  } else {
    pendingstatus_ += text;
  }
}

// Clears both the buffer and the window, so buffered text cannot reappear after a clear.
void GameDocument::clearstatus() {
  pendingstatus_.clear();
  if (window_) window_->clearstatus();
}

// Copies the window's text into the current node only while editing_. Callers run it before the
// record moves, so an edit is stored on the node it was written for.
void GameDocument::savecomment() {
  if (window_ && record_ && editing_) record_->setcomment(window_->commenttext());
}

// Uses colourtomove, which is swapped when colourreverse_ is set.
void GameDocument::showtomove() {
  if (window_) window_->showtomove(colourtomove());
}

// changed() is emitted even with no window, so other listeners still hear about the update.
void GameDocument::updateviews(int hint) {
  if (window_) {
    window_->refreshpanel();
    window_->updateviews(hint);
  }
  emit changed();
}

// The node's status text is appended to the status pane and does not replace it.
void GameDocument::shownode() {
  if (!window_ || !record_) return;
  std::string comment, status;
  record_->showcomment(comment, status);
  window_->setcommenttext(comment);
  if (!status.empty()) window_->appendstatus(status);
}

// The panes are refreshed before computerturn, so the user's move is shown before busy_ is set by
// the engine request.
void GameDocument::closingsteps(bool computer) {
  showtomove();
  shownode();
  updateviews();
  if (computer) computerturn();
}

// Only sound numbers 0 to 8 are played; any other number is ignored. This file uses 0/1 for
// stones, 2/3 for captures, 4 for a pass, 5 for an illegal move, 6 for a refused guess and 8 for
// atari.
void GameDocument::playsound(int n) {
  if (sounds_ && n >= 0 && n < 9) sounds_(n);
}

void GameDocument::stonesound(packedmove move) {
  const GameSettings& s = gamesettings();
  if (move.ispass()) {
    if (s.passsound) playsound(4);
  } else if (move.ispoint() && s.stoneclick) {
    playsound(move.colour() == records::WHITE ? 1 : 0);
  }
}

// depth indexes capturedlists. At the root (depth 0) or at depth PLAYSLOTS and beyond, the result
// is false.
bool GameDocument::lastplaycaptured() const {
  const int d = record_ ? record_->depth : 0;
  return d > 0 && d < records::PLAYSLOTS && !record_->capturedlists[d].empty();
}

// Capture sounds are 2 for a Black capture and 3 for a White one, played after a delay of
// capturepause scaled by pausescale_. Because the timer is given this as its context, it is
// dropped if the document is destroyed first.
void GameDocument::capturesound(packedmove move) {
  if (!gamesettings().stonecapture || !lastplaycaptured() || !move.ispoint()) return;
  const int sound = 2 + (move.colour() == records::WHITE ? 1 : 0);
  // The capture follows the click of the stone; a timer, never a sleep.
  QTimer::singleShot(static_cast<int>(capturepause * pausescale_), this,
                     [this, sound] { playsound(sound); });
}

// The clocks count milliseconds; the record keeps whole seconds, capped at INT32_MAX. For example,
// 125500 ms is stored as 125.
void GameDocument::storeclocks() {
  if (!record_) return;
  record_->settimeleft(records::BLACK, static_cast<int>(std::min<std::int64_t>(clocks_.clock[0] / 1000, INT32_MAX)));
  record_->settimeleft(records::WHITE, static_cast<int>(std::min<std::int64_t>(clocks_.clock[1] / 1000, INT32_MAX)));
}

// ---- Board reads ------------------------------------------------------------

int GameDocument::boardsize() const {
  // Without a record, the board size comes from the settings for a new game.
  return record_ ? record_->boardsize() : gamesettings().boardsize;
}

// u and v are shown coordinates. showntoboard undoes the view's flip and rotation to give the
// record's (x, y).
packedmove GameDocument::recordpoint(int u, int v) const {
  const BoardPoint p = showntoboard(u, v, boardsize(), flip_, rotation_);
  return packedmove::point(p.x, p.y, records::NOCOLOUR);
}

// Gives 2 when there is no record. With colourreverse_ set, a stone of colour 0 reads as 1 and the
// reverse; NOCOLOUR is never swapped.
int GameDocument::stoneat(int u, int v) const {
  if (!record_) return 2;
  const packedmove p = recordpoint(u, v);
  const int stone = record_->board.stoneat(p.x(), p.y());
  if (colourreverse_ && stone != records::NOCOLOUR) return 1 - stone;
  return stone;
}

// A mark with text takes precedence. Otherwise the board label is copied byte by byte, up to 3
// bytes, stopping at the first zero.
LabelCell GameDocument::labelat(int u, int v) const {
  if (!record_) return {};
  const packedmove p = recordpoint(u, v);
  if (record_->markkindat(p) != records::MARKNONE) {
    const std::string text = record_->marktextat(p.x(), p.y());
    if (!text.empty()) return LabelCell::fromtext(text);
  }
  const records::pointlabel& cell = record_->board.label(p.x(), p.y());
  LabelCell label;
  for (int i = 0; i < 3 && cell[i] != 0; ++i) label.bytes[i] = static_cast<unsigned char>(cell[i]);
  return label;
}

// Precedence runs record mark, then board label, then move number (only for a stone with a number
// above 0, when the view setting for this kind of document is on), then 0.
int GameDocument::pointmarking(int u, int v) const {
  if (!record_) return 0;
  const packedmove p = recordpoint(u, v);
  const int kind = record_->markkindat(p);
  if (kind != records::MARKNONE) return kind;
  if (record_->board.label(p.x(), p.y())[0] != 0) return marklabel;
  const bool numbers = kind_ == 3 ? gamesettings().viewjosekimovenumbers : gamesettings().viewallmovenumbers;
  if (numbers && record_->board.stoneat(p.x(), p.y()) != records::NOCOLOUR &&
      movenumberatpoint(u, v) > 0) {
    return marknumber;
  }
  return 0;
}

int GameDocument::movenumberatpoint(int u, int v) const {
  if (!record_) return 0;
  const packedmove p = recordpoint(u, v);
  return record_->movenumberat(p.x(), p.y());
}

int GameDocument::recordcolourtomove() const { return record_ ? record_->colourtomove() : 0; }

// Only colours 0 and 1 are swapped; any other value passes through unchanged.
int GameDocument::colourtomove() const {
  const int c = recordcolourtomove();
  return colourreverse_ && (c == 0 || c == 1) ? 1 - c : c;
}

bool GameDocument::gameisover() const { return gameover_ || (record_ && record_->isgameover()); }

// The clocks run only at the end of the line, in a game that is not over and not in setup mode.
bool GameDocument::clockmayrun() const {
  // The joseki library is no game: its clocks stay still.
  return record_ && kind_ != 4 && record_->atend() && !gameisover() && !setupmode_;
}

std::string GameDocument::playername(int colour) const {
  const GameSettings& s = gamesettings();
  // level 7 means an outside GTP program. Its slot setting is clamped to 0..2, so a stored value
  // out of range still names a program.
  const bool computer = computercolour_ == 3 || computercolour_ == colour;
  if (computer) {
    if (level_[colour] == 7) {
      const int slot = std::clamp(colour == 1 ? s.gtpwhite : s.gtpblack, 0, 2);
      return "Computer: " + programname(s.gtpcommand[slot]);
    }
    return "Computer: " + leveltext(level_[colour], boardsize());
  }
  const std::string name = record_ ? record_->getproperty(colour == 1 ? "white" : "black") : "";
  return name.empty() ? s.username : name;
}

// A colour's prisoners are kept under the other colour. colour & 1 maps 0 to captures[1] and 1 to
// captures[0].
int GameDocument::taken(int colour) const {
  if (!record_) return 0;
  // Stones taken by a colour are the other colour's captured stones.
  return record_->board.captures[1 - (colour & 1)];
}

int GameDocument::movecount() const { return record_ ? record_->countmoves() : 0; }
int GameDocument::movenumber() const { return record_ ? record_->nodenumber() : 0; }

// ---- Making a game ----------------------------------------------------------

void GameDocument::deletecontents() {
  // Both timers are stopped first, so a queued computer or tutor move cannot fire into the cleared
  // document.
  pendingtimer_.stop();
  tutortimer_.stop();
  josekianswer_ = {};
  scoresskipped_ = scorespending_ = 0;
  computermoved_ = false;
  graphfeed_ = {};
  solvemode_ = false;
  solvewaiting_ = false;
  problemmovesmode_ = 0;
  // The engine is released before record_ is reset; detachengine also sets computercolour_ to 2,
  // which is set again below.
  if (attached_) detachengine();
  forgetsequence();
  record_.reset();
  computercolour_ = 2;
  busy_ = gameover_ = false;
  scoringmode_ = groupstatusshown_ = setupmode_ = addmovemode_ = editing_ = false;
  markmode_ = 0;
  swapstate_ = 0;
  kind_ = 0;
  modified_ = false;
}

void GameDocument::setrecord(std::unique_ptr<records::gametree> record) {
  // deletecontents runs first, so the previous game's timers, engine hold and modes cannot leak
  // into the new record.
  deletecontents();
  record_ = std::move(record);
  if (record_) record_->setmessagehandler([](const std::string& text) { showmessage(text); });
  updateviews(hintall);
}

// The choices are also written into the shared settings, so the next new game starts with them.
bool GameDocument::newgame(const NewGameChoices& c) {
  GameSettings& s = gamesettings();
  kind_ = 0;
  s.beepfor = c.beepfor;
  s.randomize = c.randomize;
  // The board size is clamped to 7..19, and gamehandicapfor may lower the handicap; reduced
  // reports when it did.
  s.boardsize = std::clamp(c.boardsize, 7, 19);
  bool reduced = false;
  gamehandicap_ = gamehandicapfor(s.boardsize, c.handicap, &reduced);
  if (reduced) showmessage("Handicap reduced to 9");
  s.handicap = gamehandicap_;
  s.rules = std::clamp(c.rules, 0, 3);
  s.freehandicap = c.freehandicap;
  s.whitebasetime = c.whitebasetime;
  s.blackbasetime = c.blackbasetime;
  // Base times are parsed and stored in milliseconds, both as the running clock and as the main
  // time.
  clocks_.clock[0] = clocks_.maintime[0] = parsetime(c.blackbasetime) * 1000;
  clocks_.clock[1] = clocks_.maintime[1] = parsetime(c.whitebasetime) * 1000;
  s.blackotperiods = clocks_.otperiods[0] = std::max(c.blackotperiods, 0);
  s.whiteotperiods = clocks_.otperiods[1] = std::max(c.whiteotperiods, 0);
  s.blackotstones = clocks_.otperiodstones[0] = std::max(c.blackotstones, 0);
  s.whiteotstones = clocks_.otperiodstones[1] = std::max(c.whiteotstones, 0);
  clocks_.otstones[0] = clocks_.otstones[1] = 0;
  s.blackottime = c.blackottime;
  s.whiteottime = c.whiteottime;
  clocks_.ottime[0] = parsetime(c.blackottime) * 1000;
  clocks_.ottime[1] = parsetime(c.whiteottime) * 1000;
  s.profilesetup = c.setupforrank;
  s.profileranked = c.ranked;
  // Both boxes ticked gives 3, Black only 0, White only 1, and neither 2.
  computercolour_ = c.computerblack && c.computerwhite ? 3 : c.computerblack ? 0 : c.computerwhite ? 1 : 2;
  s.computerplays = computercolour_;
  // Ranked play needs exactly one computer side and no GTP program, and it then turns off
  // lookahead, suggestions and territory display.
  ranked_ = c.ranked && (computercolour_ == 0 || computercolour_ == 1) && c.blacklevelchoice != 7 &&
            c.whitelevelchoice != 7;
  if (ranked_) {
    s.showlookahead = false;
    s.enablesugs = false;
    territorymode_ = false;
  }
  // Komi is kept in fiftieths of a point: 6.5 becomes 325.
  s.komi = static_cast<int>(c.komi * 50.0);
  // Choice 7 stays 7 (GTP). Any other choice is clamped to 0..6 and inverted, so choice 0 gives
  // level 6 and choice 6 gives level 0.
  level_[0] = c.blacklevelchoice == 7 ? 7 : 6 - std::clamp(c.blacklevelchoice, 0, 6);
  level_[1] = c.whitelevelchoice == 7 ? 7 : 6 - std::clamp(c.whitelevelchoice, 0, 6);
  s.levelblack = level_[0];
  s.levelwhite = level_[1];
  for (int colour : {0, 1}) {
    if (level_[colour] != 7) continue;
    const int slot = std::clamp(colour == 1 ? s.gtpwhite : s.gtpblack, 0, 2);
    // A bad GTP folder falls back to level 6 for that colour, both in level_ and in the settings.
    if (!checkgtpfolder(s.gtpfolder[slot])) {
      showmessage("Invalid GTP program folder.  Full path required, for example, /usr/games");
      level_[colour] = 6;
      (colour == 1 ? s.levelwhite : s.levelblack) = 6;
      showmessage("Using Brovans' monte carlo engine");
    }
  }
  kind_ = 0;
  // A game over the serial line: the port's set-up first; its Cancel
  // cancels the new game.
  if (c.modem) {
    // Returning false here leaves the settings unsaved and no new record made.
    if (ModemHooks* modem = modemhooks(); modem && !modem->startmodemgame(*this)) return false;
  }
  writegamesettings();
  // This matches the placement rule in newgamerecord: under rules 2 and 3, a user who is not the
  // computer's Black places the stones by hand.
  if (gamehandicap_ > 1 && (computercolour_ == 1 || computercolour_ == 2) &&
      (s.rules == 2 || s.rules == 3)) {
    appendstatus("Please place your handicap stones");
  }
  return newgamerecord();
}

bool GameDocument::newgamerecord() {
  GameSettings& s = gamesettings();
  forgetsequence();
  pendingtimer_.stop();
  tutortimer_.stop();
  josekianswer_ = {};
  record_.reset();
  busy_ = gameover_ = false;
  scoresskipped_ = scorespending_ = 0;
  // Tutors always use a 19-line board with rules 0 and no handicap, whatever the settings say.
  const bool tutor = kind_ == 1 || kind_ == 3;
  auto record = std::make_unique<records::gametree>(tutor ? 19 : s.boardsize, tutor ? 0 : s.rules, true,
                                                    tutor ? 0 : gamehandicap_);
  // A board size of 1 or less means the record could not be built; false is returned before
  // record_ is set.
  if (record->boardsize() <= 1) return false;
  record_ = std::move(record);
  record_->setmessagehandler([](const std::string& text) { showmessage(text); });
  record_->setrecordkomi(s.komi);
  char komi[32];
  // Turns fiftieths back into points: 325 prints as "6.5".
  std::snprintf(komi, sizeof komi, "%1.1f", s.komi / 50.0);
  record_->setproperty("komi", komi);

  if (tutor) {
    // A tutor answers only once told which colour to play.
    s.computerplays = 2;
    writegamesettings();
    modified_ = false;
    updateviews(hintall);
    showtomove();
    // The joseki tutor asks for suggestions only when showjoseki_ is set; it asks with 1 where the
    // fuseki tutor asks with 8192.
    if (kind_ == 3 ? showjoseki_ && attachengine() : attachengine()) {
      record_->board.clearlabels();
      engine_->getsuggestions(id_, kind_ == 3 ? 1 : 8192, record_->colourtomove());
    }
    return true;
  }

  const std::string rank = recordranktext(s.rating);
  // A computer side gets computername and its level text as the rank; a human side gets the user
  // name and rank.
  auto setplayer = [&](int colour, bool computer) {
    const char* name = colour == 1 ? "white" : "black";
    const char* rankkey = colour == 1 ? "WR" : "BR";
    if (computer) {
      record_->setproperty(name, computername);
      record_->setproperty(rankkey, leveltext(colour == 1 ? s.levelwhite : s.levelblack, record_->boardsize()));
    } else {
      record_->setproperty(name, s.username);
      record_->setproperty(rankkey, rank);
    }
  };
  const int plays = s.computerplays;
  setplayer(0, plays == 0 || plays == 3);
  setplayer(1, plays == 1 || plays == 3);

  // Stones are placed automatically when the computer plays Black without free handicap, or when a
  // human plays Black under rules 0 or 1. Otherwise the player places them.
  if (gamehandicap_ != 0) {
    const bool computerblack = plays == 0 || plays == 3;
    if ((computerblack && !s.freehandicap) || (!computerblack && (s.rules == 0 || s.rules == 1))) {
      placehandicap(gamehandicap_);
    }
  }
  modified_ = false;
  updateviews(hintall);
  showtomove();
  // Only games where the computer plays a side start the engine at once.
  if (plays != 2) computerturn();
  return true;
}

void GameDocument::placehandicap(int count) {
  if (!record_ || count <= 0) return;
  records::stonelist stones;
  // Stones are first collected as Black setup stones and then placed together by placesetup.
  for (const BoardPoint& p : handicappoints(record_->boardsize(), count)) {
    stones.push_back(packedmove::point(p.x, p.y, records::BLACK));
  }
  record_->addblacksetup(stones);
  record_->placesetup();
}

// ---- Engine ownership ----------------------------------------------------------

bool GameDocument::attachengine() {
  if (!record_ || !engine_) return false;
  // If this document already owns the engine, nothing is sent again.
  if (engine_->owner() == id_) return true;
  // attached_ is set before setup. The failure path below clears it again.
  attached_ = true;
  const GameSettings& s = gamesettings();
  SetupRequest request;
  request.document = id_;
  request.boardsize = record_->boardsize();
  request.komi = record_->komi;
  request.rules = record_->rules;
  request.handicap = record_->handicap;
  request.threads = s.threads;
  request.computercolour = computercolour_;
  request.testmode = problemtestmode();
  for (int colour : {0, 1}) {
    request.levels[colour] = level_[colour];
    const int slot = std::clamp(colour == 1 ? s.gtpwhite : s.gtpblack, 0, 2);
    request.programs[colour] = {s.gtpcommand[slot], s.gtpfolder[slot]};
  }
  // resendline is expected to replay the record's moves to the new sink, so the engine sees the
  // current position.
  engine_->setupengine(request);
  record_->setenginesink(&engine_->sink());
  // The engine took the game only when this document now owns it.
  if (engine_->owner() == id_ && record_->resendline()) return true;
  // On failure, the record goes back to the root with its board cleared, any hold is released and
  // the user is told.
  record_->toroot();
  record_->board.clearboard();
  if (engine_->owner() == id_) engine_->releaseengine();
  attached_ = false;
  updateviews(hintnow);
  showmessage("Error initializing computer player.");
  return false;
}

// Gives the triangle-marked points that hold stones, in the engine's numbering y * size + x. For
// example, (3, 2) on 19 lines gives 41.
std::vector<int> GameDocument::markedstones() const {
  std::vector<int> marked;
  const std::vector<records::markrecord>* marks = record_ ? record_->currentmarks() : nullptr;
  if (!marks) return marked;
  const int size = record_->boardsize();
  for (const records::markrecord& m : *marks) {
    if (m.kind != records::MARKTRIANGLE || !m.point.ispoint()) continue;
    if (record_->board.stoneat(m.point.x(), m.point.y()) == records::NOCOLOUR) continue;
    marked.push_back(m.point.y() * size + m.point.x());
  }
  return marked;
}

// Reattaches only a document that had attached before. For one that never did, it gives false, so
// moves are added without telling the engine.
bool GameDocument::ensureengine() { return attached_ && attachengine(); }

void GameDocument::detachengine() {
  if (!attached_) return;
  if (engine_ && engine_->owner() == id_) engine_->releaseengine();
  attached_ = false;
  // Turning the computer off means no further move requests go out.
  computercolour_ = 2;
}

// ---- Play ---------------------------------------------------------------------

void GameDocument::boardclick(int x, int y) {
  // x and y are record coordinates, checked against the board size below.
  if (!record_) return;
  if (busy_) {
    showmessage("Please wait for computer to move.");
    return;
  }
  if (x < 0 || y < 0 || x >= record_->boardsize() || y >= record_->boardsize()) return;
  tutortimer_.stop();
  forgetsequence();
  savecomment();
  if (kind_ != 3) clearstatus();
  const packedmove m = packedmove::point(x, y, record_->colourtomove());
  // In the joseki library (kind 4), a running swap takes the click before anything else.
  if (kind_ == 4 && swapstate_ != 0) {
    swapclick(m);
    return;
  }
  // The analysis modes come before the editing steps, except an inserted
  // move or a mark the user chose after them.
  if ((!addmovemode_ || record_->atroot()) && markmode_ == 0 && analysisclick(x, y, m)) return;
  if (editingclick(x, y)) return;

  // A move the record already has is followed.
  if (record_->firstchildis(m) ||
      (record_->haschild(m) && (record_->showchildren() || kind_ != 0))) {
    const bool tell = ensureengine();
    const bool first = record_->atroot();
    bool played = false;
    if (record_->board.islegal(m, record_->rules, record_->kopoint)) {
      played = record_->addmove(m, true, tell, true);
      stonesound(m);
      capturesound(m);
    } else {
      showmessage("Illegal move is in move tree!");
    }
    scoringmode_ = groupstatusshown_ = false;
    if (played && kind_ == 2 && judge_) judge_->followed(first);
    // Walking the library ends its editing.
    if (played && kind_ == 4 && editing_) onallowediting();
    // In a ranked plain game, following the tree does not prompt a computer move.
    closingsteps(!(kind_ == 0 && ranked_));
    return;
  }

  // A stone: the labels a status display left are cleared.
  if (record_->board.stoneat(x, y) != records::NOCOLOUR) {
    // While the server is scoring, a click on a stone marks its group dead and sends that to the
    // server instead of playing.
    if (ownservergame() && serverscoring_) {
      // A dead group, marked for the server.
      record_->board.markgroup(m);
      if (ServerHooks* server = serverhooks()) server->sendservermove(m);
      closingsteps(false);
      return;
    }
    stoneclick(m);
    closingsteps(false);
    return;
  }

  // The user's own running server game: the move goes to the server and
  // enters the record on its echo.
  if (ownservergame() && record_->atend() && !gameover_) {
    sendtoserver(m);
    closingsteps(false);
    return;
  }

  // A new move needs editing, the end of a plain game, or the tutor's approval.
  const bool allowed = editing_ || (record_->atend() && kind_ == 0) || tutorallows(m);
  if (!allowed) {
    if (gamesettings().badguesssound) playsound(6);
    if (kind_ == 2 && judge_) {
      judge_->refused(record_->atroot());
      closingsteps(false);
    }
    return;
  }
  // A ranked game refuses a move off the end of the line before it is played.
  if (kind_ == 0 && ranked_ && !record_->atend()) {
    showmessage("Adding variations is not allowed in a ranked game.");
    return;
  }
  if (kind_ == 4 && !librarytakes(m)) return;
  if (!playusermove(m)) {
    if (gamesettings().illegalsound) playsound(5);
    return;
  }
  if (kind_ == 0 && ranked_ && !record_->atend()) {
    closingsteps(false);
    return;
  }
  // Clocks are stored before closingsteps(true) asks for the computer's reply.
  storeclocks();
  closingsteps(true);
}

// Gives false, with nothing added, when the move is illegal or the record refuses it. The engine
// is told only if this document had attached.
bool GameDocument::playusermove(packedmove m) {
  if (!record_) return false;
  computermoved_ = false;
  // The joseki tutor studies the corner of the first move.
  if (kind_ == 3 && record_->atroot() && m.ispoint()) josekicorner_ = josekicornerof(m.x(), m.y());
  const bool tell = ensureengine();
  if (!record_->board.islegal(m, record_->rules, record_->kopoint)) return false;
  if (!record_->addmove(m, false, tell, true)) return false;
  scoringmode_ = groupstatusshown_ = false;
  stonesound(m);
  capturesound(m);
  relaytomodem(m);
  // A continuation added to the library is a change to keep as well.
  if (kind_ == 0 || kind_ == 2 || kind_ == 4) modified_ = true;
  const GameSettings& s = gamesettings();
  // A pass that ends the game starts scoring instead of asking for suggestions.
  if (m.ispass() && record_->isgameover()) {
    appendstatus("Game over.  Calculating the score.\r\n");
    askscore(true);
  } else if (kind_ == 3) {
    // Suggestions in the joseki tutor are asked only on the side the computer does not play.
    if (showjoseki_ && record_->colourtomove() != computercolour_ && attachengine()) {
      record_->board.clearlabels();
      engine_->getsuggestions(id_, 1, record_->colourtomove());
    }
  } else if (kind_ == 1 && attachengine()) {
    record_->board.clearlabels();
    if (record_->showchildren()) engine_->getsuggestions(id_, 8192, record_->colourtomove());
  } else if (computercolour_ == 2 && kind_ == 0 && s.enablesugs && s.suggestions != 0 && attachengine()) {
    record_->board.clearlabels();
    record_->lettervariations();
    engine_->getsuggestions(id_, s.suggestions, record_->colourtomove());
  } else if (computercolour_ == 2 && territorymode_ && !scoringmode_ && attachengine()) {
    askterritory();
  }
  // The clock's move count is updated only after the move was accepted.
  clocks_.countmove(m.colour());
  return true;
}

void GameDocument::onpass() {
  if (!record_) return;
  if (busy_) {
    showmessage("Please wait for computer to move.");
    return;
  }
  forgetsequence();
  const packedmove m = packedmove::pass(record_->colourtomove());
  // Off the end of a plain game, a pass is allowed only when the tree already has one or when
  // editing.
  if (kind_ == 0 && !record_->atend() && !record_->haschild(m) && !editing_) {
    if (gamesettings().badguesssound) playsound(6);
    return;
  }
  if (kind_ != 3) clearstatus();
  // In the user's own server game at the end of the line, the pass goes only to the server, and
  // only on the user's turn and not while scoring.
  if (ownservergame() && record_->atend()) {
    if (servercolour_ != record_->colourtomove()) {
      appendstatus("It is not your move\r\n");
    } else if (!serverscoring_) {
      sendtoserver(m);
    }
    return;
  }
  savecomment();
  playusermove(m);
  storeclocks();
  showtomove();
  shownode();
  updateviews();
  // A pass that started scoring leaves scorespending_ nonzero, so no computer move is asked for.
  if (scorespending_ == 0) computerturn();
}

void GameDocument::computerturn() {
  if (!record_) return;
  // Tutors answer through tutorturn and never reach the engine request below.
  if (kind_ == 1 || kind_ == 3) {
    tutorturn();
    return;
  }
  // If the engine cannot be attached, the computer is turned off rather than left waiting.
  if (computercolour_ != 2 && !attachengine()) {
    computercolour_ = 2;
    updateviews();
    return;
  }
  const int c = record_->colourtomove();
  const bool hasmove = computercolour_ == 3 || computercolour_ == c;
  // A finished game asks for no more moves.
  if (busy_ || !hasmove || gameisover()) return;
  busy_ = true;
  const GameSettings& s = gamesettings();
  MoveRequest request;
  request.document = id_;
  request.randomize = s.randomize && problemtestmode() == 0;
  request.colour = c;
  request.handicap = record_->handicap;
  request.rules = record_->rules;
  // Bit 1 shows search statistics and bit 2 shows lookahead.
  request.display = (s.showsearchstats ? 1 : 0) + 2 * (s.showlookahead ? 1 : 0);
  request.timems = thinkingtime(clocks_.clock[c], clocks_.otstones[c], clocks_.otperiods[c],
                                clocks_.ottime[c], clocks_.otperiodstones[c], record_->boardsize());
  // While free-handicap stones are still being placed, each move gets a quarter of the time. With
  // handicap 4, nodes 0 to 3 qualify.
  if (s.freehandicap && record_->nodenumber() < s.handicap) request.timems /= 4;
  request.otstones = clocks_.otstones[c];
  request.level = level_[c];
  request.allowresign = s.allowresign;
  if (kind_ == 2) request.marked = markedstones();
  engine_->getcompmove(request);
  updateviews();
}

void GameDocument::computerplays(int colour) {
  if (ranked_) {
    showmessage("You can't change the computer color during a ranked game.");
    return;
  }
  const int before = computercolour_;
  // Choosing no computer also stops any search already running.
  if (colour == 2) {
    computercolour_ = 2;
    if (engine_) engine_->stopsearch();
    updateviews();
    return;
  }
  // An outside program playing White starts afresh with its new colour.
  if (colour == 1 && level_[1] == 7 && engine_ && engine_->owner() == id_) {
    engine_->releaseengine();
    attached_ = false;
  }
  if (kind_ == 1 || kind_ == 3) {
    // The tutors answer for one colour; Both in the fuseki tutor swaps it.
    if (colour == 3) {
      // In the fuseki tutor, Both swaps the answered colour (1 becomes 0, anything else becomes
      // 1); in the joseki tutor it turns the computer off.
      computercolour_ = kind_ == 1 ? (computercolour_ == 1 ? 0 : 1) : 2;
    } else {
      computercolour_ = colour;
    }
  } else if (kind_ == 0 && attachengine()) {
    savecomment();
    computercolour_ = colour;
  } else {
    computercolour_ = 2;
  }
  setupmode_ = false;
  updateviews();
  // Only a change from Both to a single colour skips the call. For example, before 3 and colour 0
  // gives no computerturn.
  if (colour == 3 || before != 3) computerturn();
}

void GameDocument::enginemove(std::uint16_t value, const MoveWork& work) {
  if (!record_) {
    busy_ = false;
    return;
  }
  const packedmove m(value);
  // A none value (a resignation) is timed by the side to move. The pause is short from level 4 up
  // and zero in test mode.
  const int mover = m.isnone() ? record_->colourtomove() : m.colour();
  const int pause = problemtestmode() != 0 ? 0 : level_[mover & 1] >= 4 ? quickpause : slowpause;
  // The move is only stored here; playpendingmove takes it when the timer fires, so a later reply
  // before then replaces it.
  pendingmove_ = value;
  pendingwork_ = work;
  // The user sees the pause; the window keeps working meanwhile.
  pendingtimer_.start(static_cast<int>(pause * pausescale_));
}

void GameDocument::playpendingmove() {
  if (!record_) return;
  packedmove m(pendingmove_);
  // The slot is emptied and busy_ cleared first, so a new request can be made during the handling
  // below.
  pendingmove_ = records::EMPTYMOVE;
  busy_ = false;
  computermoved_ = true;
  scoringmode_ = groupstatusshown_ = false;
  const int n = record_->boardsize();
  // Only a pass or a point of this board is a move.
  if (m.ispoint() && !record_->board.onboard(m)) m = packedmove::none(m.colour());
  if (!m.isnone() && m.colour() != record_->colourtomove()) m.setcolour(record_->colourtomove());

  // The computer plays for the user on the server: its move goes there
  // (a resignation too) and enters the record on the server's echo.
  if (ownservergame()) {
    if (servercolour_ != record_->colourtomove()) {
      appendstatus("It is not your move\r\n");
    } else if (m.isnone()) {
      if (ServerHooks* server = serverhooks()) server->sendservermove(m);
    } else {
      sendtoserver(m);
    }
    showtomove();
    updateviews();
    return;
  }

  if (m.ispass()) {
    stonesound(m);
    savecomment();
    appendstatus("\r\nComputer PASS\r\n");
    if (record_->addmove(m, false, ensureengine(), true)) {
      storeclocks();
      shownode();
      relaytomodem(m);
      if (gameisover()) {
        appendstatus("Game over.  Calculating the score.\r\n");
        // When the computer played both sides, it is turned off once the game is over.
        if (computercolour_ == 3) computercolour_ = 2;
        askscore(true);
      }
    }
  } else if (m.ispoint()) {
    savecomment();
    const bool tell = ensureengine();
    // An illegal computer move is reported and the engine released, which also turns the computer
    // off.
    if (!record_->board.islegal(m, record_->rules, record_->kopoint) ||
        !record_->addmove(m, false, tell, true)) {
      appendstatus("Computer made illegal move!");
      appendstatus(records::movetext(m, n));
      detachengine();
    } else {
      storeclocks();
      if (problemtestmode() == 0) {
        stonesound(m);
        capturesound(m);
      }
      shownode();
      relaytomodem(m);
      const GameSettings& s = gamesettings();
      // Explaining the move takes the place of suggestions for the user's reply.
      if (showreasons_) {
        clearstatus();
        record_->board.clearlabels();
        record_->lettervariations();
        engine_->why(id_, record_->currentmove(), reasonstocomments_, m.colour());
      } else if (computercolour_ != 3 && s.enablesugs && s.suggestions != 0 && attachengine()) {
        record_->board.clearlabels();
        record_->lettervariations();
        engine_->getsuggestions(id_, s.suggestions, record_->colourtomove());
      }
      clocks_.countmove(m.colour());
    }
  } else {
    // A none move is a resignation by the side to move. The result is written only if the game was
    // not over already.
    const bool whiteresigns = record_->colourtomove() == records::WHITE;
    appendstatus(whiteresigns ? "White resigns.\r\n\r\n" : "Black resigns.\r\n\r\n");
    if (!gameisover()) {
      record_->setproperty("result", whiteresigns ? "B+R" : "W+R");
      gameend(gameoutcome::won, whiteresigns ? records::BLACK : records::WHITE);
    }
    gameover_ = true;
    showmessage("I resign.  I can't win this game.");
  }
  if (kind_ == 0) modified_ = true;
  showtomove();

  // Atari warning for the user's stones next to the computer's move.
  if (kind_ == 0 && computercolour_ != 3 && gamesettings().beepfor && m.ispoint()) {
    const int user = 1 - m.colour();
    bool atari = false;
    const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
    for (int k = 0; k < 4 && !atari; ++k) {
      const int x = m.x() + dx[k], y = m.y() + dy[k];
      if (record_->board.stoneat(x, y) == user && record_->board.boardliberties(x, y) == 1) atari = true;
    }
    if (atari) {
      playsound(8);
      appendstatus("\r\nAtari (some of your stones can be captured)\r\n\r\n");
    }
  }
  updateviews();
  // Server games (kind 5) are skipped here because the server drives their moves.
  if (!gameover_ && kind_ != 5 && !record_->isgameover() && territorymode_ && attachengine()) askterritory();
  if (kind_ == 2 && judge_) judge_->computermoved(pendingwork_);
  if (!gameover_ && kind_ != 5) computerturn();
}

void GameDocument::outoftime(int c) {
  // Only colours 0 and 1 count, and only when clocks_.runout confirms the flag for that colour.
  // Only plain games that are not yet over end this way.
  if (c < 0 || c > 1) return;
  if (!clocks_.runout(c)) return;
  if (kind_ != 0 || gameisover()) return;
  if (record_) record_->setproperty("result", c == 1 ? "B+T" : "W+T");
  const std::string text =
      c == 1 ? "White has run out of time.  The game is over." : "Black has run out of time.  The game is over.";
  appendstatus(text + "\r\n\r\n");
  // The user wins when the computer's clock ran out.
  const bool computer = computercolour_ == c || computercolour_ == 3;
  // The winner is 1 - c. For example, if the computer plays White and c is 1, the result is won
  // for Black. If both sides are computers, the result is lost.
  gameend(computer && computercolour_ != 3 ? gameoutcome::won : gameoutcome::lost, 1 - c);
  gameover_ = true;
  showmessage(text);
  updateviews();
}

// ---- Saving ---------------------------------------------------------------------

bool GameDocument::save(const std::string& path) {
  if (!record_) {
    showmessage("Can't save file: no move tree");
    return false;
  }
  savecomment();
  // The record notes whether the game was ranked.
  record_->rnflag = ranked_ ? 1 : 0;
  // The joseki library has its own save path.
  if (kind_ == 4) return savelibrary(path);
  std::string bytes, error;
  // recordtext builds the file's bytes in the format chosen from the path; it fails for an
  // extension it does not know.
  if (!record() || !records::recordtext(*record(), path, bytes)) {
    showmessage("Unrecognized file save extension");
    return false;
  }
  // The old file stays as it was unless the whole new one is written.
  if (!platform::writefilesafely(path, bytes, &error)) {
    showmessage("Can't save file " + path + ": " + error);
    return false;
  }
  // Only a full write clears modified_ and adopts the path. Plain and server games also retitle
  // the window.
  modified_ = false;
  path_ = path;
  if (window_ && (kind_ == 0 || kind_ == 5)) window_->settitle(path);
  updateviews();
  return true;
}

}  // namespace gamewindow
