// The abstract base of the trees of moves a game window shows: the game
// record (gametree) and the joseki library.
//
// The window works on either only through the virtual operations below:
// a current-node cursor, the current node's move, comment, setup stones and
// marks, and playing and taking back moves on the tree's own board. The base
// keeps what does not depend on how nodes are stored: the board model, the
// game properties, rules, komi, handicap and ranks, the undo information of
// the board, and the markup mode of the board view.
//
// Board invariant: board shows the position reached from the root's setup
// (placed by placesetup) by playing the move and then the black, white and
// empty-point setup entries of every node on the path to the current node,
// each as one play. depth counts those plays, capturedlists[d] and
// kohistory[d - 1] hold what play d needs to be taken back. The play and
// navigation operations keep this invariant; the bare cursor operations
// (toparent, tofirstchild, ...) do not touch the board.
//
// Capacity: MAXPLAYDEPTH plays. Every operation that plays checks that all
// the plays of its step fit before it changes anything, and refuses the
// step otherwise.
//
// Failures are reported through showmessage with the program's fixed texts
// and a false answer; nothing is thrown. User-interface thread only; the
// engine sink (when one is set) is called on that thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/enginesink.h"
#include "records/gameproperties.h"
#include "records/goboard.h"
#include "records/markrecord.h"
#include "records/packedmove.h"

namespace records {

// What currentnode answers and tonode takes; each tree kind decides what it
// holds (the game record: the node's address).
using nodehandle = std::uintptr_t;

inline constexpr int PLAYSLOTS = 1000;
inline constexpr int MAXPLAYDEPTH = PLAYSLOTS - 1;
inline constexpr int NORANK = -100;
inline constexpr int NORESULT = -127;
inline constexpr int NOKOMI = -1;  // only while a file is being read

class movetree {
 public:
  // Board size, rules code, markup flag (true: letter the children, false:
  // the siblings), handicap stones.
  movetree(int boardsize, int rules, bool showchildren, int handicap);
  virtual ~movetree();
  movetree(const movetree &) = delete;
  movetree &operator=(const movetree &) = delete;

  // ---- State the window reads and sets directly -------------------------
  goboard board;
  gameproperties properties;
  stonelist capturedlists[PLAYSLOTS];  // per play depth 1..999: what to take back
  packedmove kopoint;                  // kind none when there is no ko
  packedmove kohistory[PLAYSLOTS];     // ko point before the play from depth d
  int handicap = 0;
  int rules = RULESJAPANESE;
  int blackrank = NORANK;  // 1..10 dan, 11..19 professional dan, kyu negative
  int whiterank = NORANK;
  int resultmarker = NORESULT;
  int depth = 0;
  int rnflag = 0;  // the record carries RN[1]
  int komi = 0;    // fiftieths of a point

  int boardsize() const { return board.size; }
  void setboardsize(int size) { board.setsize(size); }

  // ---- Markup mode ---------------------------------------------------------
  bool showchildren() const { return showchildren_; }
  bool showsiblings() const { return showsiblings_; }
  void setshowchildren(bool on);
  void setshowsiblings(bool on);

  // ---- Game properties ---------------------------------------------------
  bool setproperty(std::string_view name, std::string_view text) { return properties.set(name, text); }
  bool propertyset(std::string_view name) const { return properties.isset(name); }
  void clearproperties() { properties.clear(); }
  void setrecordkomi(int fiftieths);
  void defaultkomi();
  // The komi a new record gets under these rules and handicap.
  static int komifor(int rules, int handicap);

  // ---- Messages and the engine ----------------------------------------------
  // Failures are shown through the handler; the last one is kept for callers
  // that show it themselves.
  void setmessagehandler(std::function<void(const std::string &)> handler) { messagehandler_ = std::move(handler); }
  void showmessage(const std::string &text);
  const std::string &lastmessage() const { return lastmessage_; }
  void setenginesink(enginesink *sink) { engine_ = sink; }
  enginesink *engine() const { return engine_; }

  // ---- Play and navigation -------------------------------------------------
  // tell: keep the engine's board in step through the sink. nocheck / force:
  // skip the legality test. relabel: clear the labels and letter the
  // variations at the end.
  bool stepforward(bool tell, bool nocheck);
  void stepback(bool tell, bool relabel);
  // To the next variation (the next sibling; after the last comes the
  // first). False, with the cursor on the parent, when its move is illegal.
  bool replaynode(bool nocheck, bool tell);
  // Plays a move at the current node and goes to the child that has it,
  // adding one (numbered with the depth after the play) when none does.
  bool addmove(packedmove move, bool force, bool tell, bool relabel);
  // Sends the engine the line from the root to the current node, every
  // node as stepping forward plays it (the root's setup included); the
  // cursor ends where it started.
  bool resendline();
  // Puts the root's setup on the board as the base position, outside the
  // plays (stones on empty points; empty-point entries clear theirs). Used
  // at the root only, when a record is opened or handicap stones are set.
  // True when entries exist and all fit.
  bool placesetup();
  // Two passes end the line (under American rules only with White last).
  bool isgameover();
  // One past the highest single capital letter of the text labels, "A" at first.
  std::string nextlabelletter() const;
  // Number of the node on the path back to the root that played at (x, y).
  int movenumberat(int x, int y);
  // The move of the node numbered so on the path back to the root.
  packedmove movenumbered(int number);
  // The nodes of the main line below the root.
  int countmoves();
  // A setup entry as one play (no captures, no ko), and its take-back.
  bool playsetup(packedmove entry, bool tell);
  void takebacksetup(bool tell);

  // ---- Virtual operations --------------------------------------------------
  // Reads record number index (from 1) of a file; problem asks for a
  // problem file. The base reads nothing and answers false; the readers of
  // the record formats supply the game record's version.
  virtual bool readfile(const std::string &path, int index, bool problem);
  virtual bool atrecordend() const { return true; }
  virtual void dropendmove() {}
  virtual int addtype() const { return 0; }
  virtual void setaddtype(int) {}
  virtual packedmove suggestedmove() { return nextmove(); }
  // Appends the current node's kept properties in SGF form.
  virtual void writekept(std::string &) const {}
  virtual void setplayer(int) {}
  virtual int variationlevel() const { return 1; }
  virtual const std::vector<markrecord> *currentmarks() const { return nullptr; }
  virtual int colourtomove();
  virtual int nodeplayer() const { return NOCOLOUR; }
  virtual packedmove currentmove() const = 0;
  virtual packedmove movechild(int x, int y, int newx, int newy) = 0;
  virtual nodehandle currentnode() const = 0;
  virtual packedmove nextmove() const = 0;
  virtual bool atroot() const = 0;
  virtual bool atend() const = 0;
  virtual bool islastchild() const = 0;
  virtual bool isfirstchild() const = 0;
  virtual bool firstchildis(packedmove move) const = 0;
  virtual bool haschild(packedmove move) const = 0;
  virtual std::string getcomment() const = 0;
  virtual bool hasnote() const = 0;
  virtual void setcomment(std::string_view text) = 0;
  virtual void addtocomment(std::string_view text) = 0;
  virtual void addtoendcomment(std::string_view text) { addtocomment(text); }
  // comment receives the comment pane's text; notes are appended to status.
  virtual void showcomment(std::string &comment, std::string &status) const = 0;
  virtual int nodenumber() const = 0;
  virtual void togglesetup(int, int) {}
  virtual void addblacksetup(const stonelist &) {}
  virtual void addwhitesetup(const stonelist &) {}
  virtual void addemptysetup(const stonelist &) {}
  virtual bool iscorrect() const { return false; }
  virtual bool anycorrect() const { return false; }
  virtual void setcorrect(bool) {}
  virtual const stonelist &blacksetup() const = 0;
  virtual const stonelist &rootblacksetup() const;
  virtual const stonelist &whitesetup() const = 0;
  virtual const stonelist &emptysetup() const = 0;
  virtual void addmark(packedmove, int, std::string_view) {}
  virtual void marknumbers(int) {}
  virtual int markkindat(packedmove) const { return MARKNONE; }
  virtual std::string marktextat(int, int) const { return {}; }
  virtual void removemark(packedmove) {}
  virtual void clearmarks() {}
  virtual int timeleft(int) const { return -1; }
  virtual void settimeleft(int, int) {}
  virtual void pushposition() = 0;
  virtual void popposition() = 0;
  virtual void toparent() = 0;
  virtual void recordmove(packedmove) {}
  virtual void insertnode(packedmove) {}
  virtual void promote() {}
  virtual void removechild(packedmove move) = 0;
  virtual void deletechildren() {}
  virtual void swapchildren(packedmove, packedmove) {}
  virtual void lettervariations();
  virtual void setvalue(int) {}
  virtual std::string getproperty(std::string_view name) const { return properties.get(name); }
  virtual void toroot() = 0;
  virtual void tofirstchild() = 0;
  virtual void tonextsibling() = 0;
  virtual bool tonode(nodehandle node) = 0;
  virtual bool followmove(packedmove move) = 0;
  virtual void addchild(packedmove move, int number) = 0;
  virtual void setnesting(int) {}
  virtual int nesting() const { return 1; }
  // Plays the move on the board (no legality test) and queues it when tell
  // is set. False, nothing changed, when the play does not fit or the board
  // cannot take it (kind none, an occupied point).
  virtual bool playmove(packedmove move, bool tell);
  // Takes back the last play, a move, with the stones it took.
  virtual void takebackmove(packedmove move, bool tell, const stonelist &taken);
  // Saving in the tree's own format; the base has none ("Unrecognized file
  // save extension", false).
  virtual bool savefile(const std::string &path);

 protected:
  // The current node's setup entries as the plays that enter it, in play
  // order: black, white, then empty-point entries, each in list order, with
  // the colour of its list; entries that name no board point are left out.
  stonelist setupplays() const;
  // Plays the current node's setup entries / takes them back.
  void playnodesetup(bool tell);
  void takebacknodesetup(bool tell);
  // Takes back the current node's setup entries and move.
  void takebacknode(bool tell);
  // How many plays entering the current node takes.
  int nodeplays() const;
  void relabel();

 private:

  bool showchildren_ = true;
  bool showsiblings_ = false;
  std::function<void(const std::string &)> messagehandler_;
  std::string lastmessage_;
  enginesink *engine_ = nullptr;
};

}  // namespace records
