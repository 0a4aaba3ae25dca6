// The document of one game window: its game record, clocks, players and
// modes, and the play controller of a game against the computer or
// between two people.
//
// The document owns its record; the board view and the status panel read
// it through BoardViewDocument and StatusDocument and never hold game
// state. It reaches the engine only through an EngineLink, by its own id;
// results come back through engineresult. The window around it
// (DocumentWindow) shows its texts and repaints its views.
//
// Pauses the user sees (before the computer's move is played, before the
// capture sound) are single-shot timers: the user-interface thread never
// sleeps. While the computer's move is asked for or waits for its pause,
// `busy` is set and clicks, passes and navigation are refused.
//
// The commands are spread over one file per group: gamedocument.cpp
// (making a game, play, saving), navigation.cpp, gotocommands.cpp,
// gameinfo.cpp, levelcommands.cpp and viewcommands.cpp; commandtable.cpp
// binds them to their ids, menus, keys and rules.
//
// User-interface thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engineservice/enginehost.h"
#include "gamewindow/boardview.h"
#include "gamewindow/clocks.h"
#include "gamewindow/enginelink.h"
#include "gamewindow/gameend.h"
#include "gamewindow/gamesettings.h"
#include "gamewindow/statuspanel.h"
#include "records/gametree.h"

namespace records {
class jostree;
}

namespace gamewindow {

class ScoreGraph;

// The window around a document: its panes and views.
class DocumentWindow {
 public:
  virtual ~DocumentWindow() = default;
  virtual void appendstatus(const std::string& text) = 0;
  virtual void clearstatus() = 0;
  virtual std::string commenttext() const = 0;
  virtual void setcommenttext(const std::string& text) = 0;
  virtual void showtomove(int colour) = 0;
  virtual void refreshpanel() = 0;
  virtual void updateviews(int hint) = 0;
  virtual void settitle(const std::string& title) = 0;
  // Whether the board view exists yet, and rebuilding it for new margins
  // (the coordinates turned on or off).
  virtual bool hasview() const { return true; }
  virtual void rebuildboard() {}
  // The window of the first view, or a parent of it, is minimized.
  virtual bool isminimized() const { return false; }
  // The comment pane takes typing only while editing is on.
  virtual void setcommentwritable(bool) {}
  // A line in the main window's status bar (a game's result).
  virtual void setstatusbartext(const std::string&) {}
};

// Sound effects by number: 0 black stone, 1 white stone, 2 black captures,
// 3 white captures, 4 pass, 5 illegal move, 6 bad guess, 8 atari.
using SoundPlayer = std::function<void(int)>;

// What the engine spent on one computer move (the move result's block):
// evaluation passes, tactical reading nodes, and the problem solver's
// positions up to its last change of mind.
struct MoveWork {
  int evals = 0;
  long long tacticalnodes = 0;
  int stablenodes = 0;
};

// The judge of a problem set's answers (kind 2): told of every move the
// user clicks that the problem's tree holds, and of every click it refuses.
class ProblemJudge {
 public:
  virtual ~ProblemJudge() = default;
  // `first`: the move was the problem's first.
  virtual void followed(bool first) = 0;
  virtual void refused(bool atroot) = 0;
  // The computer's move was played (the problem-test modes), with what
  // the engine spent on it.
  virtual void computermoved(const MoveWork&) {}
};

// The program's problem-test mode from its command line: 0 none, 1
// "problem", 2 "fullproblem", 3 "ldproblem". In a test mode the computer
// plays the side to move of each problem without pauses or random
// choice, and the result goes to a log.
void setproblemtestmode(std::function<int()> mode);
int problemtestmode();

// The corner (0 upper left, 1 upper right, 2 lower left, 3 lower right)
// a joseki move at (x, y) of the 19x19 board belongs to; the centre lines
// belong with the lower-numbered corner.
int josekicornerof(int x, int y);
// Whether (x, y) of a board of `size` lies in the 15 x 15 points of the
// corner where the joseki library keeps that corner's moves.
bool injosekicorner(int x, int y, int corner, int size);
// Whether (x, y) lies in the corner's quadrant: the 10 x 10 points next to
// it, where the library's answers to the corner's stones lie (on 19x19 the
// centre lines belong to both neighbouring quadrants).
bool injosekiquadrant(int x, int y, int corner, int size);

// The tutors' choices, drawn uniformly from [0, total) by `random`:
// - of the library's letters (one per point, 361 entries) a point by weight,
//   "J" 5, "F" and "T" 1, others 0; -1 when the weights add to 0;
// - of the learned moves (point, times seen) a point in proportion to how
//   often it was seen; -1 when none was.
int pickjosekipoint(const std::vector<std::uint8_t>& labels, std::mt19937& random);
int pickseenpoint(const std::vector<std::pair<int, int>>& seen, std::mt19937& random);

// The joseki tutor's legend, shown when it opens and when its library's
// moves are turned on.
inline constexpr const char* josekilegend[4] = {"J-Joseki move\r\n", "X-Bad move\r\n", "T-Trick move\r\n",
                                                "F-Follow up move\r\n"};

// What the New Game dialog hands back.
struct NewGameChoices {
  int boardsize = 9;
  int handicap = 0;  // as typed; 1 means an even game
  int rules = 0;
  bool freehandicap = false;
  bool randomize = true;
  bool beepfor = false;
  std::string blackbasetime = "0:15", whitebasetime = "0:15";
  std::string blackottime = "0:05", whiteottime = "0:05";
  int blackotperiods = 1, whiteotperiods = 1;
  int blackotstones = 25, whiteotstones = 25;
  double komi = 6.5;
  bool computerblack = false, computerwhite = true;
  int blacklevelchoice = 0, whitelevelchoice = 0;  // 0 "1 Dan" .. 6 "18 Kyu", 7 "GTP Player"
  bool ranked = false;
  bool setupforrank = false;
  bool modem = false;
};

// The message for a file name the Save As dialog may not use; empty when
// the name is fine ("sgf", "go" and "fus", in any case; the joseki library
// editor also takes "jlb", its own text).
std::string saveextensionproblem(const std::string& path, bool library = false);

class GameDocument : public QObject, public BoardViewDocument, public StatusDocument {
  Q_OBJECT
 public:
  // The computer's player name in new records.
  static constexpr const char* computername = "The Brovan 12.024 font test";
  // Pauses before the computer's move is played.
  static constexpr int slowpause = 1000, quickpause = 300;
  static constexpr int capturepause = 200;

  // `id` addresses the engine's results to this document; 0 takes a new one.
  explicit GameDocument(EngineLink* engine = nullptr, QObject* parent = nullptr, documentid id = 0);
  ~GameDocument() override;

  documentid id() const { return id_; }
  // Status text written before the window exists (an open's summary)
  // reaches its pane when the window comes.
  void setwindow(DocumentWindow* window);
  void setsoundplayer(SoundPlayer player) { sounds_ = std::move(player); }
  void setengine(EngineLink* engine) { engine_ = engine; }
  EngineLink* engine() const { return engine_; }
  // Who takes the engine's "game added" answers (the game import); none
  // by default.
  void setgameaddedhandler(std::function<void()> handler) { gameadded_ = std::move(handler); }
  // Who also reads the engine's text lines for this window (the game
  // import lists the engine's lines about each game); none by default.
  void setenginetexthandler(std::function<void(const std::string&)> handler) {
    enginetext_ = std::move(handler);
  }
  // Pauses of the computer's moves (tests and problem runs use 0).
  void setpausescale(double scale) { pausescale_ = scale; }
  void setproblemjudge(ProblemJudge* judge) { judge_ = judge; }
  ProblemJudge* problemjudge() const { return judge_; }
  DocumentWindow* window() const { return window_; }
  // Redraws the views and the panel after a change made from outside.
  void refreshviews() { closingsteps(false); }
  // The status pane, for the problem set's judgements.
  void addstatus(const std::string& text) { appendstatus(text); }
  void emptystatus() { clearstatus(); }

  // ---- Making a game -------------------------------------------------------
  // Stores the dialog's choices in the settings and the document and makes
  // the record (false when none can be made). Messages go to showmessage.
  bool newgame(const NewGameChoices& choices);
  // A fresh record from the settings; starts the computer's turn.
  bool newgamerecord();
  void placehandicap(int count);
  // Takes a record read from a file (the document owns it from now on).
  void setrecord(std::unique_ptr<records::gametree> record);
  void deletecontents();
  // The tutors (tutors.cpp): kind 1 the fuseki tutor, 3 the joseki tutor,
  // on an empty 19x19 board; false when no record could be made.
  bool newtutor(int kind);
  // An empty problem set (newproblemset.cpp): a 13x13 board in setup mode
  // with editing on, problem 1 of the file at `path`.
  bool startproblemset(const std::string& path);
  // Opens a game record file by its extension (openbykind.cpp): the
  // record, the summary in the status pane and the clocks of its time
  // limit. False, after saying why, when the file is refused or unread.
  bool opengamefile(const std::string& path);

  // ---- Engine ownership ------------------------------------------------------
  bool attachengine();
  bool ensureengine();
  void detachengine();

  // ---- Play -----------------------------------------------------------------
  void boardclick(int x, int y) override;
  void onpass();
  bool playusermove(records::packedmove move);
  void computerturn();
  void computerplays(int colour) override;
  // The engine's computer move arrived (a packed move), with its work.
  void enginemove(std::uint16_t move, const MoveWork& work = {});
  // An engine result addressed to this document.
  void engineresult(const engineservice::resultmessage& message);
  void outoftime(int colour) override;

  // ---- Saving ----------------------------------------------------------------
  // Writes the record safely to the path; an existing file is replaced only
  // by a complete new one and is never deleted. Failures are shown.
  bool save(const std::string& path);
  const std::string& path() const { return path_; }
  bool modified() const { return modified_; }
  void setmodified(bool on) { modified_ = on; }

  // ---- State the window and the tests read ------------------------------------
  // The game record; null in the joseki library editor, whose tree is
  // not a game record (tree() answers for every kind).
  records::gametree* record() const { return dynamic_cast<records::gametree*>(record_.get()); }
  records::movetree* tree() const { return record_.get(); }
  GameClocks& clocks() override { return clocks_; }
  int level(int colour) const { return level_[colour & 1]; }
  void setlevel(int colour, int level) { level_[colour & 1] = level; }
  int computercolour() const override { return computercolour_; }
  bool busy() const override { return busy_; }
  bool gameover() const { return gameover_; }
  bool attached() const { return attached_; }
  bool gameisover() const override;
  int gamehandicap() const { return gamehandicap_; }
  bool ranked() const override { return ranked_; }
  void setediting(bool on) { editing_ = on; }
  void setflip(bool on) { flip_ = on; }
  void setrotation(int r) { rotation_ = r & 3; }
  void setcolourreverse(bool on) { colourreverse_ = on; }
  int kind() const override { return kind_; }
  int colourtomove() const;
  // The computer's move waits for its pause.
  bool movepending() const { return pendingtimer_.isActive(); }

  // ---- BoardViewDocument ------------------------------------------------------
  bool hasrecord() const override { return record_ != nullptr; }
  int boardsize() const override;
  bool flip() const override { return flip_; }
  int rotation() const override { return rotation_; }
  int stoneat(int u, int v) const override;
  int pointmarking(int u, int v) const override;
  LabelCell labelat(int u, int v) const override;
  int movenumberatpoint(int u, int v) const override;
  bool editing() const override { return editing_; }
  int markmode() const override { return markmode_; }
  bool setupmode() const override { return setupmode_; }
  bool addmovemode() const override { return addmovemode_; }
  bool atend() const override { return record_ && record_->atend(); }
  int showncolourtomove() const override { return colourtomove(); }
  bool wheelblocked() const override { return false; }
  void jumptopoint(int x, int y) override;
  void movestone(int x1, int y1, int x2, int y2) override;
  // The wheel: one step, or ten with the middle button held.
  void forward(int steps) override;
  void back(int steps) override;
  void setwindowactive(bool active) override { windowactive_ = active; }

  // ---- StatusDocument -----------------------------------------------------------
  bool clockmayrun() const override;
  bool scoreswaiting() const override { return scoresskipped_ < scorespending_; }
  int recordcolourtomove() const override;
  std::string playername(int colour) const override;
  int taken(int colour) const override;
  int movecount() const override;
  int movenumber() const override;
  void gotomovenumber(int number) override { gotomove(number < 0 ? 0 : static_cast<unsigned>(number)); }

  // ---- Navigation (navigation.cpp) ---------------------------------------------
  // The check before every navigation: false (after "Please wait for
  // computer to move.") while the computer thinks for this window.
  bool prepnavigate();
  // One step forward or back along the current line, keeping the engine in
  // step when this window owns it; false when no step was made.
  bool forwardonemove();
  bool backonemove();
  void backtostart();
  void refreshaftermove();
  void ongotostart();
  void onback10();
  void onback1();
  void onforward1();
  void onforward10();
  void ongotoend();
  void onvariation();
  void onnextvariation();
  // Enable rules of the navigation commands.
  bool canback() const;
  bool canforward() const;
  bool canvariation() const;
  bool cannextvariation() const;

  // ---- Go to (gotocommands.cpp) ----------------------------------------------------
  // To node number n along the current line (0 the root; past the end the
  // end); false when the navigation check refused.
  bool gotomove(unsigned n);
  void onmovenumber();
  // On to the next (or back to the previous) node with a comment or
  // variations; the ends of the line stop the walk.
  void tocomment(bool forward);
  void onnextcomment();
  void onpreviouscomment();

  // ---- Game information (gameinfo.cpp) -----------------------------------------------
  void ongameinformation();
  // A game read to be continued: clocks, ranked mark and the computer's
  // colours and levels from the players named in the record.
  void playersfromrecord();

  // ---- Tutors (tutors.cpp) --------------------------------------------------------
  // Joseki Moves: the library's moves shown as letters on the board.
  void onjosekimoves();
  int josekicorner() const { return josekicorner_; }
  // Tests: a fixed seed for the tutors' choices.
  void seedtutor(unsigned value) { tutorrandom_.seed(value); }
  // The tutor's move waits for its pause.
  bool tutorpending() const { return tutortimer_.isActive(); }

  // ---- Level, rules and computer settings (levelcommands.cpp) -------------------------
  void onlevel(int level);
  void onrules(int rules);
  void onmontecarlo();
  void onsettime();
  // The level the Level menu ticks: that of the computer's colour.
  int computerlevel() const { return level_[computercolour_ == 1 ? 1 : 0]; }

  // ---- Board transforms and view toggles (viewcommands.cpp) ----------------------------
  void onrotate(int value);
  void onflip();
  void oncolourreverse();
  void oncoordinates();
  void onallmovenumbers();
  void onjosekimovenumbers();
  void onmarknextmoves();
  void onmarkalternatemoves();
  bool colourreverse() const { return colourreverse_; }

  // ---- Editing the record (editing.cpp) -------------------------------------------------
  void onallowediting();
  void onsetupposition();
  // The mark commands: a click then places or removes a mark of this kind.
  void onmarkmode(int kind);
  void onmarkallnumbers();
  void onmarknumbersfrom();
  void marknumbersfrom(int first);
  void ondeleteallmarks();
  void onaddmove();
  // Delete Last Move and Delete Current move.
  void ondeletelastmove();
  void ondeletetoend();
  void onpromote();
  void onchangecolour();
  void onmakemove();
  // The Move command's text, handed on as a click on its point.
  void playtypedmove(const std::string& text);

  // ---- The joseki library editor (josekieditor.cpp) --------------------------------
  // Opens a library text in this window (kind 4): the legend in the status
  // pane, the root's continuations lettered. False, after saying why, when
  // the text cannot be read.
  bool openjosekilibrary(const std::string& path);
  // The library of a kind-4 window, else null.
  records::jostree* library() const;
  // Swap Children: the next two clicks name the continuations to exchange.
  void onswapchildren();
  // The node type the next continuation added gets (0..15).
  void onnexttype(int type);
  int nexttype() const;
  // 0 no swap, 1 waiting for the first child, 2 for the second.
  int swapstate() const { return swapstate_; }

  // ---- State the command rules read ---------------------------------------------------
  bool scoringmode() const { return scoringmode_; }
  bool territorymode() const { return territorymode_; }
  bool computermoved() const { return computermoved_; }
  bool showreasons() const { return showreasons_; }
  bool reasonstocomments() const { return reasonstocomments_; }
  bool showjoseki() const { return showjoseki_; }
  int clientslot() const { return clientslot_; }
  bool serverscoring() const { return serverscoring_; }
  bool levelproblems() const { return levelproblems_; }
  bool answered() const { return answered_; }
  int problemnumber() const { return problemnumber_; }
  bool scoregraphopen() const { return scoregraphopen_ || !scoregraph_.isNull(); }
  // The user's own server match is running (its kinds 1 and 3); the
  // server client answers it once it is wired in.
  bool istmatch() const { return istmatch_; }
  bool isminimized() const { return window_ && window_->isminimized(); }
  // Setters for the states other windows and later commands bring.
  void setkind(int kind) { kind_ = kind; }
  void setranked(bool on) { ranked_ = on; }
  void setgameover(bool on) { gameover_ = on; }
  void setbusy(bool on) { busy_ = on; }
  void setcomputercolour(int colour) { computercolour_ = colour; }
  void setclientslot(int slot) { clientslot_ = slot; }
  void setlevelproblems(bool on) { levelproblems_ = on; }
  void setanswered(bool on) { answered_ = on; }
  void setproblemnumber(int n) { problemnumber_ = n; }
  void setscoregraphopen(bool on) { scoregraphopen_ = on; }
  void setistmatch(bool on) { istmatch_ = on; }
  void setmarkmode(int mode) { markmode_ = mode; }
  void setterritorymode(bool on) { territorymode_ = on; }

  // The window's status pane (the game import writes its lines there).
  void appendstatus(const std::string& text);
  void clearstatus();

  // ---- Server and modem games (serverplay.cpp) ------------------------------------
  // The colour the user plays in the own server game (2 none).
  int servercolour() const { return servercolour_; }
  void setservercolour(int colour) { servercolour_ = colour; }
  // The user's own server game (slot 0), whether running or not.
  bool ownservergame() const { return kind_ == 5 && clientslot_ == 0; }
  // A move from the server, tested against the record's last position:
  // appended at the end (and played when the user looks at the end),
  // the view staying where the user reviews. False when refused.
  bool playservermove(records::packedmove move, int whiteseconds, int blackseconds, int whitestones,
                      int blackstones, bool live);
  void setserverhandicap(int count, int whiteseconds, int blackseconds, int whitestones, int blackstones,
                         bool live);
  // Clocks and main times from seconds, both byo-yomi periods likewise.
  void setgameclocks(int whiteseconds, int blackseconds, int byoseconds);
  // The far end's move in the modem game; false when refused.
  bool playmodemmove(records::packedmove move);
  // The server took back the last move.
  void undolastmove();
  // The server's scoring phase starts or ends.
  void setscoringmode(bool on);
  // A score of the own server game during scoring.
  void requestscore();
  // Appended to the comment of the record's last node (server comments).
  void appendcomment(const std::string& text);
  // The Internet menu's commands.
  void onmatchcommand(const char* text);
  void onaddtime();
  void ontalk();
  void onkibitz();
  // Whether the window may close: the user's running server game asks
  // "Are you sure you want to resign now?" first.
  bool mayclose();

  // ---- Game end and scoring (gameend.cpp) -------------------------------------------
  // The game is over: it goes to the learning database and, in a game
  // against the computer, a ranked game moves the user's rating.
  // `winner`: the colour that won, 0 Black, 1 White, 2 a draw, 3 unknown.
  void gameend(gameoutcome outcome, int winner);
  // The engine's count: White's lead and the block of owners, dead flags
  // and the final flag. A final count ends the game with its result.
  void showscore(int score, const std::vector<std::int32_t>& block);
  // One colour's points from a block of owners and dead flags.
  void showpoints(const std::vector<std::int32_t>& block, int colour);
  // The Game menu's Resign: the user gives the game up.
  void onresign();
  int scorespending() const { return scorespending_; }
  int scoresskipped() const { return scoresskipped_; }

  // ---- Analysis commands (analysiscommands.cpp) -------------------------------------
  // Asks for the count; `final` when two passes ended the game.
  void askscore(bool final);
  void onscore();
  void onpoints(int colour);
  void onterritory();
  void onhint();
  void onwhy();
  void onmovereasons() { showreasons_ = !showreasons_; }
  void onreasonstocomments() { reasonstocomments_ = !reasonstocomments_; }
  void onmoveideas();
  void onanalyze();
  void onsolve();
  void onproblemmoves();
  // The score graph (mode 0) or the win-rate graph (mode 1).
  void ongraph(int mode);
  ScoreGraph* scoregraph() const;
  // Evaluations asked for and not yet answered while a graph is fed.
  int graphoutstanding() const { return graphfeed_.outstanding; }
  bool graphfeeding() const { return graphfeed_.running; }
  bool solvemode() const { return solvemode_; }
  // A Solve asked and its solution tree not yet come back.
  bool solvewaiting() const { return solvewaiting_; }
  // Adds a solution tree to the record in one step, at the node Solve was
  // asked from; dropped with a status line when the record has moved on.
  void addsolution(const engineservice::resultmessage& message);
  int problemmovesmode() const { return problemmovesmode_; }
  bool groupstatusshown() const { return groupstatusshown_; }

 signals:
  // The record changed (a move, a new record); the window refreshes.
  void changed();

 private:
  records::packedmove recordpoint(int u, int v) const;
  // The stones the current node marks with a triangle (y * size + x): a
  // problem's target for problem mode.
  std::vector<int> markedstones() const;
  void savecomment();
  void showtomove();
  void updateviews(int hint = hintlater);
  void shownode();
  void closingsteps(bool computer);
  void stonesound(records::packedmove move);
  void capturesound(records::packedmove move);
  void playsound(int n);
  void storeclocks();
  void playpendingmove();
  // The own running server game takes the move (a click, a pass or the
  // computer's move for the user): sent to the server, entered on its
  // echo; true when the move was the server's business.
  bool sendtoserver(records::packedmove move);
  // The move goes to the modem link when this is the modem game.
  void relaytomodem(records::packedmove move);
  // Whether the move is legal after the record's last node.
  bool legalatend(records::packedmove move) const;
  void applysequence(const std::vector<std::uint16_t>& points);
  void forgetsequence();
  bool lastplaycaptured() const;
  // The editing steps of a click (an inserted move, a mark, a setup
  // stone); true when the click was one of them.
  bool editingclick(int x, int y);
  // The library editor's Swap Children clicks.
  void swapclick(records::packedmove m);
  // Whether the library can keep a new continuation m here; says why not.
  bool librarytakes(records::packedmove m);
  // Saves the library: its own text for ".fus" and ".jlb", a game record
  // of its whole tree for ".sgf" and ".go".
  bool savelibrary(const std::string& path);
  // Stops the engine when this document owns it, without changing the
  // computer's colours.
  void releaseownedengine();
  // An empty record from the board size and rules settings.
  std::unique_ptr<records::gametree> emptyrecord(bool showchildren) const;
  // The clocks from the record's "timelimit" and "OT" properties.
  void readtimes();
  // The territory refresh after a step when territory is shown.
  void refreshterritory();
  // Both colours' points, asked with the record's rules.
  void askterritory();
  // The analysis steps of a board click (solve, problem moves, a click on
  // a stone); true when the click was one of them.
  bool analysisclick(int x, int y, records::packedmove m);
  // A click on a stone: a new count with its group's status changed, the
  // group's status, or the status hidden again.
  void stoneclick(records::packedmove m);
  // The graph's next steps while fewer than graphwindow evaluations wait.
  void feedgraph();
  void graphvalue(int value, bool redraw);
  void stopgraphfeed();
  // The tutors' steps (tutors.cpp).
  bool tutorforward();
  bool playtutorpoint(int point);
  bool tutorallows(records::packedmove m);
  void tutorturn();
  void playtutormove();
  void aftertutormove(records::packedmove m);
  // Whether the joseki library has a move in this position; asked once
  // per position while this window owns an idle engine, -1 when unknown.
  int josekiforward() const;
  // One step back that also deletes the move left (the tutors keep no
  // lines); false at the root.
  bool backanddelete();
  // Back 10 and Start's step: the fuseki tutor deletes what it leaves.
  bool backstep();

  static documentid nextid();

  documentid id_;
  EngineLink* engine_ = nullptr;
  ProblemJudge* judge_ = nullptr;
  std::function<void()> gameadded_;
  std::function<void(const std::string&)> enginetext_;
  DocumentWindow* window_ = nullptr;
  SoundPlayer sounds_;
  std::unique_ptr<records::movetree> record_;
  GameClocks clocks_;
  int level_[2] = {6, 6};
  int computercolour_ = 2;
  int kind_ = 0;
  int ranked_ = 0;
  int gamehandicap_ = 0;
  bool busy_ = false;
  bool attached_ = false;
  bool gameover_ = false;
  bool computermoved_ = false;
  bool scoringmode_ = false;
  bool groupstatusshown_ = false;
  bool editing_ = false;
  bool setupmode_ = false;
  bool addmovemode_ = false;
  int markmode_ = 0;
  int swapstate_ = 0;
  records::packedmove firstclick_;
  bool flip_ = false;
  int rotation_ = 0;
  bool colourreverse_ = false;
  bool windowactive_ = false;
  bool territorymode_ = false;
  bool showreasons_ = false;
  bool reasonstocomments_ = false;
  bool showjoseki_ = false;
  int josekicorner_ = 0;
  std::mt19937 tutorrandom_{std::random_device{}()};
  QTimer tutortimer_;
  struct JosekiAnswer {
    bool known = false;
    std::uint64_t node = 0;
    int number = -1, corner = -1, colour = -1;
    bool hasmove = false;
  };
  mutable JosekiAnswer josekianswer_;
  int clientslot_ = -1;
  int servercolour_ = 2;
  bool serverscoring_ = false;
  bool levelproblems_ = false;
  bool answered_ = false;
  int problemnumber_ = 0;
  bool scoregraphopen_ = false;
  bool istmatch_ = false;
  bool solvemode_ = false;
  bool solvewaiting_ = false;
  records::nodehandle solvenode_ = 0;
  int problemmovesmode_ = 0;
  // The graph window and the walk that feeds it: a few evaluations are
  // kept waiting at a time, the next step sent as each comes back, so
  // the engine's queue stays short on games of any length.
  static constexpr int graphwindow = 4;
  QPointer<ScoreGraph> scoregraph_;
  struct GraphFeed {
    bool running = false;
    int mode = 0;
    int count = 0;
    int outstanding = 0;
    std::uint64_t node = 0;  // where the walk last stood
  } graphfeed_;
  int scorespending_ = 0;
  int scoresskipped_ = 0;
  bool modified_ = false;
  std::string path_;
  std::string pendingstatus_;
  double pausescale_ = 1.0;
  QTimer pendingtimer_;
  std::uint16_t pendingmove_ = 0x2800;
  MoveWork pendingwork_;
  // The numbered sequence on the board: the nodes it added, newest last,
  // and the node it started from; forgotten when the user moves on.
  std::vector<records::nodehandle> sequencenodes_;
  std::uint64_t sequenceadded_ = 0;  // bit i: step i added its node
  int sequencecount_ = 0;
};

}  // namespace gamewindow
