// The client of an Internet Go server that speaks the IGS or NNGS line
// protocol: connection and login, the outgoing command queue, the line
// parser, the console command filter and the statistics records.
//
// It holds no widgets and no Qt types: bytes come in through a
// `transport`, everything the user sees goes out through `clientui`, and
// the game windows of the server's games are reached through
// `slotcallbacks`. The program wires the real ones
// (remote/windows/serversession.h); tests wire a byte feeder and
// recording fakes.
//
// Nothing modal runs inside the parse: message boxes raised while a read
// is parsed are shown after the whole read has been handled, so a box's
// own event loop may deliver the next read without cutting a line in two.
//
// User-interface thread only.
#pragma once

#include "records/packedmove.h"
#include "remote/conversation.h"
#include "remote/serverlists.h"
#include "remote/transport.h"

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace remote {

// The reply a queued command waits for before the next one may go out.
enum waitstate : int {
  waitnone = 0,
  waitprompt = 1,
  waittoggle = 2,
  waittell = 3,
  waitstats = 4,
  waitany = 5,
  waitunobserve = 6,
  waitwho = 7,
  // The match kinds: never awaited; their names are the command words.
  waitmatch = 8,
  waittmatch = 9,
  waitgoematch = 10,
  waittgmatch = 11,
  waitpmatch = 12,
};
// "none", "prompt", ... "pmatch"; "?" outside the table.
const char* waitname(int state);

// Strength index 0 (9 dan) to 39 of a rank text ("3k", "1d*", "2p"), or -1.
int ranktoindex(std::string_view rank);

// The three server rows of the account dialog and the choices with them.
struct serveraccount {
  int row = 0;  // 0, 1 or 2
  std::array<std::string, 3> address;
  std::array<int, 3> port{};
  std::array<std::string, 3> login;
  std::array<std::string, 3> password;
  bool computerplays = false;  // "Computer plays and accepts all matches"
  bool reconnect = false;      // "Auto-reconnect"
  bool challenges = false;     // "Computer issues challenges"
};

// What the server said about a player ("stats" or "stats NAME").
struct statsrecord {
  bool mine = false;  // the user's own statistics, with the six switches
  bool datacomplete = false;
  std::string name, rating, ratedgames, wins, losses, email, info;
  bool open = false;      // "Open for match requests"
  bool looking = false;   // "Looking for a game"
  bool kibitz = false;    // "Enable Kibitz"
  bool chatter = false;   // "Enable chatter"
  bool automail = false;  // "Mail me my games"
  bool shouts = false;    // "See Shouts"
};

enum class consolekind { console, debug };

// The user's challenge as the Request a match dialog leaves it.
struct matchchoice {
  std::string opponent;
  int kind = 0;       // 0 match, 1 tmatch, 2 goematch, 3 tgmatch, 4 pmatch
  char colour = 'b';  // 'b' or 'w'
  int size = 19;
  int minutes = 5;
  int byominutes = 10;
  int handicap = 0;
};

// An incoming request as the Match Requested dialog shows it.
struct matchoffer {
  std::string colour, name, type, address, wins, losses, rating, info;
  int minutes = 0, byominutes = 0, size = 19, handicap = 0;
};

// The lists the client feeds, for the windows that show them.
enum class listkind { who, games, stored };

// What the user sees of the client.
class clientui {
 public:
  virtual ~clientui() = default;
  // Fills the account from the settings; in an interactive connect runs
  // the account dialog (computer plays starts cleared), otherwise uses the
  // saved computer-plays choice. On OK (or without a dialog) stores the
  // values back and writes the settings. False when cancelled.
  virtual bool chooseaccount(bool interactive, serveraccount& account) = 0;
  // Makes the console and the debug console unless they exist; false
  // when either cannot be made (both are then gone).
  virtual bool makeconsoles() = 0;
  // Titles and hides the debug console, restores the console.
  virtual void prepareconsoles() = 0;
  virtual bool consoleexists() const = 0;
  // Shows the console unless it is shown.
  virtual void showconsole() = 0;
  virtual void consoleprint(consolekind which, std::string_view text) = 0;
  virtual void destroyconsoles() = 0;
  // A message box with an OK button.
  virtual void message(const std::string& text) = 0;

  // The list and statistics windows. Until they exist the lists count as
  // made (their lines are dropped) and complete statistics are not shown.
  virtual bool showwholist() { return true; }
  virtual bool showgamelist() { return true; }
  virtual bool showstoredlist() { return true; }
  virtual void showstatistics(const statsrecord& /*record*/) {}
  // "who", or "who FROM-TO" with the who filter's strengths.
  virtual std::string whocommand() { return "who"; }
  // "Only show people available for matches".
  virtual bool whoavailable() { return false; }
  // The rows of a list changed (or a list was emptied).
  virtual void listchanged(listkind /*which*/) {}
  // Runs the who filter; true when confirmed.
  virtual bool whofilter() { return true; }

  // Runs the Request a match dialog on `choice`; false when cancelled.
  virtual bool askmatch(matchchoice& /*choice*/) { return false; }
  // Shows the Match Requested dialog; `answer` gets Accept (with the
  // handicap as left) or Decline, now or later. Without windows: Decline.
  virtual void matchrequested(const matchoffer& offer, std::function<void(bool, int)> answer) {
    answer(false, offer.handicap);
  }
  // Shows the adjournment request; `answer` gets Adjourn (true) or Decline.
  virtual void adjournasked(const std::string& /*text*/, std::function<void(bool)> answer) {
    answer(false);
  }
  // Plays a sound effect when its setting is on (7: a match request).
  virtual void playsound(int /*sound*/) {}
  // Minimises the consoles, lists and own statistics as a game opens.
  virtual void minimisewindows() {}

  // A new conversation window, or null when none can be made. The client
  // destroys it with `destroychat`; the window never deletes itself.
  virtual chatview* makechat() { return nullptr; }
  virtual void destroychat(chatview* /*window*/) {}
};

// The game windows of the server's games, by slot (0 the user's own game,
// 1 to 49 observed games).
class slotcallbacks {
 public:
  virtual ~slotcallbacks() = default;
  virtual bool newclientgame(int slot, const std::string& name, int whiteseconds,
                             int blackseconds, int byoseconds, float komi) = 0;
  virtual void closeclientgame(int slot) = 0;
  virtual void clientcomment(int slot, const std::string& text) = 0;
  // slot -1: every slot that has a window.
  virtual void clientstatus(int slot, const std::string& text) = 0;
  virtual void clientcomputermove() = 0;
  virtual void clienthandicap(int slot, int stones, int whiteseconds, int blackseconds,
                              int whitestones, int blackstones, bool live) = 0;
  virtual void clientranks(int slot, const std::string& white, const std::string& black) = 0;
  virtual void clientscoring(bool on) = 0;
  virtual void clientscore() = 0;
  virtual void clientundo(int slot) = 0;
  // A move of the slot's game: the clocks in seconds and the overtime
  // stones after it; `live` false while a stored game is replayed.
  virtual void clientmove(int slot, records::packedmove move, int whiteseconds, int blackseconds,
                          int whitestones, int blackstones, bool live) = 0;
  // The user's own game: the colour the server gives him (0 black, 1
  // white) and whether the computer plays it for him.
  virtual void clientcolour(int /*slot*/, int /*colour*/, bool /*computerplays*/) {}
  // Whether the slot has a game window.
  virtual bool hasclientgame(int /*slot*/) const { return true; }
  // The slot's game ended: the window keeps the finished game and no
  // longer belongs to the slot.
  virtual void clientgameover(int /*slot*/) {}
  // The server removed the group at the point of the user's game (scoring).
  virtual void clientmarkdead(records::packedmove /*point*/) {}
};

// Callbacks that do nothing: the program's until game windows take server
// games, and the base of those that take only some.
class noslotcallbacks : public slotcallbacks {
 public:
  bool newclientgame(int, const std::string&, int, int, int, float) override { return false; }
  void closeclientgame(int) override {}
  void clientcomment(int, const std::string&) override {}
  void clientstatus(int, const std::string&) override {}
  void clientcomputermove() override {}
  void clienthandicap(int, int, int, int, int, int, bool) override {}
  void clientranks(int, const std::string&, const std::string&) override {}
  void clientscoring(bool) override {}
  void clientscore() override {}
  void clientundo(int) override {}
  void clientmove(int, records::packedmove, int, int, int, int, bool) override {}
};

struct gameslot {
  int active = 0;
  int gamenumber = 0;
  int boardsize = 19;
  int handicap = 0;
  float komi = 0;
  char gametype = 0;
  int lastmove = -1;
  // The colour of the last move line and how many passes end the game so far.
  int lastcolour = -1;
  int passesinrow = 0;
  std::string whitename, blackname;
  chatview* kibitzwindow = nullptr;
};

inline constexpr int slotcount = 50;
inline constexpr int queuesize = 50;
inline constexpr int chatcount = 30;
// The longest unfinished line kept between reads; the excess is dropped.
inline constexpr std::size_t maxunfinishedline = 32 * 1024;

class srvclient : private transportsink {
 public:
  srvclient(transport& link, clientui& ui, slotcallbacks& games);
  ~srvclient() override;
  srvclient(const srvclient&) = delete;
  srvclient& operator=(const srvclient&) = delete;

  // Connection.
  bool connectserver(bool interactive);
  void disconnectserver();
  void closeserverwindows();
  void resetsession();

  // The send queue.
  void sendenqueue(std::string_view text, bool echo, int wait);
  void trytosend(int arrived);
  int queuedcount() const { return (freeindex_ - sendindex_ + queuesize) % queuesize; }

  // Receiving.
  void receiveline(std::string_view text);
  void parseline(std::string line);

  // The console's command line and the frame's requests.
  void filtercommand(std::string_view line);
  void requestwho();
  void requestmystats();
  void requeststats(const std::string& name);
  void requeststored(const std::string& name);
  void showgames();
  void helpregister() { sendenqueue("help register", false, waitprompt); }

  // Message boxes raised while handling a read, shown in order.
  void flushmessages();

  // State the frame window and the tests read.
  int connected = 0;
  int autoplay = 0;
  int autochallenge = 0;
  bool loggedin = false;
  bool gamesrequested = false;
  int loginanswers = 0;
  std::string login;
  std::string password;
  std::string address;
  int port = 0;
  std::string linebuffer;
  int passwordsent = 0;
  bool clientmode = false;
  bool igsdetected = false;
  bool nngsdetected = false;
  bool filemode = false;
  bool errorshown = false;
  int aytcountdown = 10;

  std::array<gameslot, slotcount> gameslots{};
  int moveslot = -1;
  std::array<int, 4> headertimes{1000, 1000, 0, 0};
  int kibitzslot = 0;
  std::string kibitztext;

  int matchkind = 0;
  std::string gameopponent, opponent, matchtypetext, matchreply, matchcommand, mycolourtext;
  int matchminutes = 0;
  int byominutes = 0;
  int matchpending = 0;
  int requeststate = 0;
  int myhandicap = 0;
  std::array<std::string, 6> opponentstats;
  int myrankindex = -2;
  std::string myrating;
  long long clockmark = 0;
  int scoringstate = 0;
  std::array<int, 361> deadmarks{};
  int loadstate = 0;
  int observepending = 0;
  int observeslot = 0;
  std::string whiterank, blackrank;

  // Statistics being filled; shown at the first prompt once complete.
  std::unique_ptr<statsrecord> mystats;
  std::unique_ptr<statsrecord> hisstats;

  // The queue, as the tests look at it.
  std::array<std::string, queuesize> sendtexts;
  std::array<int, queuesize> sendwait{};
  int sendindex() const { return sendindex_; }
  int freeindex() const { return freeindex_; }
  int promptcount = 0;

  bool socketopen() const { return socketopen_; }
  void consoleprint(std::string_view text) { print(text); }

  // Observing and the game slots.
  bool startobserve(std::string_view number);
  void stopobserve(int slot);
  void endgameslot(int slot);
  void observegame(std::string_view number);
  void observereply(int code, std::string_view text);
  void opengamewindow(int slot);
  void passservermove(int slot, records::packedmove move, bool live);
  void readgametimes(std::string_view text);
  void gameline(std::string_view text);
  void observedgameends(std::string_view text);

  // Conversations and kibitz.
  void kibitzline(std::string_view text);
  void incomingchat(std::string_view name, std::string_view message);
  // Opens (or restores) the conversation with `name`; a non-empty text is
  // sent through it. Null when no window could be had.
  chatview* openchat(std::string_view name, std::string_view text = {});
  void openkibitz(int slot);
  void sendchat(const std::string& text, chatview* window);
  void forgetchat(chatview* window);
  void setchattitle(chatview* window, const std::string& title);
  std::array<std::string, chatcount> chatnames;
  std::array<chatview*, chatcount> chatwindows{};

  // The lists.
  void gamelistline(std::string_view text);
  void addwholine(std::string_view text);
  void addstoredline(std::string_view text);
  void sortgamelist();
  // Who list and game list buttons.
  void refreshwho();
  void newwho();
  void refreshgames();
  // The stored-games window's Restore: "load WHITE-BLACK".
  void queueload(std::string_view command);
  wholistrows wholist;
  gamelistrows gamelist;
  storedlistrows storedlist;

  // The user's match.
  void requestmatch(const std::string& name);
  void quickmatch(const std::string& name);
  void sendservermove(records::packedmove move);
  // The dead stones the computer found when it scores for the user (one
  // flag per point, index y * size + x), sent one at a time, each after
  // the server confirmed the last, then "done".
  void senddeadstones(const std::vector<int>& marks, int size);
  void sendnextdeadstone();
  // Seconds on a steady clock, for the time a move took.
  static long long nowseconds();
  void automatchoffer(std::string_view text);
  void adjournrequest(std::string_view text);
  void opponentadjourns(std::string_view text);
  void markremoved(std::string_view text);
  bool restoreratingline(std::string_view text);
  void opponentstatsline(std::string_view text);
  void owngameends(std::string_view text);
  void owngameline(std::string_view text);
  void matchrequestline(std::string_view text);
  void scoringrestarts(std::string_view text);
  void decidematchrequest();
  void loadcomplete();
  // "who 4k-4k": the search for the next opponent, one rank stronger; empty
  // while the user's rank is unknown.
  static std::string searchcommand(int rankindex);

  // Random numbers (a chat window to replace, an opponent to pick).
  std::function<int()> randomdraw;

 private:
  void onconnect(neterror error, int code) override;
  void onreceive(std::string_view bytes) override;
  void onclose(neterror error, int code) override;

  void print(std::string_view text);
  void debug(std::string_view text);
  void box(std::string text);
  bool rawsend(std::string_view text);
  void emptyqueue();
  void answerunfinished();
  bool loginline(const std::string& line);
  void identify(const std::string& line);
  void queuetoggles();
  void errorline(std::string_view text);
  void infoline(std::string_view text);
  bool statsline(std::string_view text);
  void showcompletestats();
  void conversationline(std::string_view text);
  void typedchallenge(std::string_view line, std::string_view word);
  void startowngame(std::string_view text, int number);
  void restoreheader(std::string_view text, int number);
  void readgamenames(int slot, std::string_view text);
  void handicapline(int slot, std::string_view text, bool live);
  void restoregameline(std::string_view text);
  void declinerequest();
  void acceptrequest(int handicap, int hisindex);
  void answeradjourn(bool adjourn);
  chatview* newchat(std::size_t entry, std::string_view name);
  void destroyallchats();

  transport& link_;
  clientui& ui_;
  slotcallbacks& games_;
  bool socketopen_ = false;
  int sendindex_ = 0;
  int freeindex_ = 0;
  std::deque<std::string> messages_;
  bool flushing_ = false;
  int deadsize_ = 19;
  std::mt19937 random_{std::random_device{}()};
  // Bumped at every new connection, so an answer a dialog gives for an
  // old session is dropped.
  int session_ = 0;
  // The "not registered" box was shown in this connection.
  bool unregisteredshown_ = false;
  // Answers ("Set quiet to be True.") still due to the login's toggles.
  int silenttoggles_ = 0;
};

}  // namespace remote
