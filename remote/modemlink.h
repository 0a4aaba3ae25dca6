// The modem link: play against another program at the far end of a serial
// line (a modem that dialled or answered a call, or a direct cable) with
// the Go Modem Protocol.
//
// What travels: four-byte packets. Byte 0 holds the sender's own sequence
// bit (bit 0) and its copy of the other side's (bit 1); byte 1 the checksum
// (bytes 0, 2 and 3 summed, bit 7 set); byte 2 the command in bits 4-6 and
// the value's bits 7-9 in bits 0-2; byte 3 the value's bits 0-6. Every
// command waits for an acknowledgement (an OK, or the far end's next
// command carrying our bit) and is resent unchanged after 3 seconds of
// silence; after 30 seconds the link gives up and closes. A command that
// arrives twice with one sequence bit is carried out once.
//
// What this file holds:
//   ModemPort      the byte port the link reads and writes (the serial port
//                  in the program, a script or a pseudo-terminal in tests);
//   ModemDocument  what the link asks of the game window that plays the
//                  modem game; the game window implements it;
//   ModemLink      the link: packets, reader, sequence bits, collisions,
//                  queries and answers, resends, giving up, dialling.
// The serial port and the program's one link are in modemserial.h.
//
// Nothing here blocks or sleeps. The owner polls the link when bytes
// arrive and on a short timer (modemserial.h's ModemPoller); time comes
// from an injectable steady clock in hundredths of a second, so tests step
// time instead of waiting. A command the document hands over while another
// is unacknowledged (the computer's move above all) waits in the link's
// pending queue and goes out as soon as the link is free: the document
// never waits in a loop.
//
// How a game window plays a modem game: it implements ModemDocument; its
// new-game set-up calls runmodemsetup (windows/modemdialog.h), which opens
// the program's link (modemlink(), modemserial.h) for it; every move played
// in the game, the user's and the computer's, goes to sendmodemmove; the
// far end's moves arrive through playmodemmove; its destructor calls
// release(this).
//
// User-interface thread only.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "records/packedmove.h"

namespace platform {
class Settings;
}

namespace remote {

// A byte port: non-blocking reads of one byte, writes of a few bytes.
class ModemPort {
 public:
  static constexpr int nobyte = -1;    // nothing waiting
  static constexpr int readerror = -2;  // the read failed

  virtual ~ModemPort() = default;
  virtual bool isopen() const = 0;
  // The next waiting byte (0..255), nobyte or readerror. Never waits.
  virtual int readbyte() = 0;
  // Writes the bytes; false when the port refused them.
  virtual bool write(const std::string& bytes) = 0;
  virtual void close() = 0;
};

// What the link uses of the modem-game document.
class ModemDocument {
 public:
  virtual ~ModemDocument() = default;
  // Appends a text to the status pane.
  virtual void appendstatus(const std::string& text) = 0;
  // The engine is computing a move for this document.
  virtual bool busy() const = 0;
  // 0 black, 1 white, 2 neither, 3 both.
  virtual int computercolour() const = 0;
  // The computer stops playing in this document.
  virtual void detachengine() = 0;
  // The far end's move (a point or a pass of its colour) played into the
  // record; false when refused (off the board, occupied, illegal). The
  // document may hand the computer's answer to sendmodemmove at once or
  // later; the link keeps it until it can be sent.
  virtual bool playmodemmove(records::packedmove move) = 0;
  // A fresh record from the settings "Board size", "Handicap" and
  // "Rules", all views updated.
  virtual bool newgamerecord() = 0;
  // The record's current node is its root.
  virtual bool atroot() const = 0;
  // The link has closed (given up, failed to dial, or closed by its owner).
  virtual void modemclosed() {}
};

// Commands of the protocol.
enum ModemCommand : int { OK = 0, DENY = 1, NEWGAME = 2, QUERY = 3, ANSWER = 4, MOVE = 5, UNDO = 6, EXTENDED = 7 };

// Dialling modes and the "Modem Action" setting.
enum ModemMode : int { dialmode = 0, answermode = 1, connectedmode = 2 };

// ---- Packets ------------------------------------------------------------------

// The move value of a MOVE packet: bit 9 the colour (1 white); bits 0-8 the
// point, 0 for a pass, else 1 + x + n * (n - 1 - y), so 1 is the lower left
// corner and the count runs along the rows upwards.
int modemmovevalue(int x, int y, int colour, bool pass, int boardsize);
// The move a value names on an n x n board: a point, a pass, or kind none
// when the point lies beyond n * n.
records::packedmove modemmovefromvalue(int value, int boardsize);
// A whole packet: byte 0 from the two sequence bits, the command and the
// ten-bit value in bytes 2 and 3, the checksum in byte 1.
std::array<std::uint8_t, 4> modempacket(int ownbit, int peerbit, int command, int value);
// The ten-bit value and the command of a header.
int packetvalue(const std::array<std::uint8_t, 4>& header);
int packetcommand(const std::array<std::uint8_t, 4>& header);
bool checksumgood(const std::array<std::uint8_t, 4>& header);

// The rules code ("Rules": 0 Japanese, 1 American, 2 Chinese, 3 GOE) as
// the protocol's rules answer (1 Japanese, 2 Chinese, i.e. area counting),
// and back: 1 is Japanese, 2 Chinese unless ours already counts area; any
// other answer keeps ours.
int rulesanswer(int rules);
int rulesfromanswer(int answer, int ownrules);

class ModemLink {
 public:
  // Hundredths of a second on a steady clock.
  using Clock = std::function<std::int64_t()>;
  // A line of the message file by page and line.
  using Messages = std::function<std::string(int page, int line)>;

  // The limits of the link, in hundredths of a second.
  static constexpr std::int64_t resendafter = 300;   // silence before a resend
  static constexpr std::int64_t giveupafter = 3000;  // since the first write
  static constexpr std::int64_t retrybase = 300;     // a NEWGAME after a collision
  static constexpr int retryspread = 200;            // ... plus up to this, less one
  static constexpr std::int64_t queryquiet = 150;    // no move of ours this soon after a query
  // Dialling limits, in hundredths.
  static constexpr std::int64_t modemsilence = 1000;  // no reply from the modem
  static constexpr std::int64_t callunanswered = 3000;
  static constexpr std::int64_t hangupwait = 300;
  static constexpr std::int64_t settleafterconnect = 200;
  // A modem command and a reply line hold at most this many characters.
  static constexpr std::size_t maxcommand = 299;
  static constexpr std::size_t maxreplyline = 79;

  // `settings` gives "Board size", "Handicap", "Rules" and the Send
  // Queries choice, and takes the far end's values.
  explicit ModemLink(platform::Settings& settings, Clock clock = {}, Messages messages = {});
  ~ModemLink();
  ModemLink(const ModemLink&) = delete;
  ModemLink& operator=(const ModemLink&) = delete;

  // Starts a link on an open port for the document. Mode and command as
  // the "Modem Action" and the modem string (Call followed by Number to
  // dial, Answer to answer, empty for a direct cable). False, with a
  // message in the status pane and no link, when the command is too long
  // or the port is not open. An existing link is closed first.
  bool open(std::unique_ptr<ModemPort> port, ModemDocument* document, int mode,
            const std::string& command, bool sendqueries);
  // Ends the link: closes the port and forgets the document (which is
  // told through modemclosed). Nothing is outstanding afterwards.
  void close();
  // The document is going away: when the link is its, the link closes
  // without calling back into it.
  void release(ModemDocument* document);

  // ---- Entry points of the document ---------------------------------------------
  // A move played in the modem game (the user's or the computer's). Goes
  // out at once when the link is free, otherwise waits its turn.
  void sendmodemmove(int x, int y, int colour, bool pass);
  // Asks the far end for a new game. Held until the link is up.
  void sendmodemnewgame();
  // Reads and handles what has arrived, dials, resends, gives up, fires
  // the NEWGAME retry and sends what waits.
  void pollmodem();

  // ---- State ----------------------------------------------------------------------
  bool portopen() const { return port_ != nullptr; }
  ModemPort* port() const { return port_.get(); }
  bool linkup() const { return linkup_; }
  bool outstanding() const { return outstanding_; }
  int pendingcount() const { return static_cast<int>(pending_.size()); }
  int pendingcommand(int index) const { return pending_.at(static_cast<std::size_t>(index)).command; }
  ModemDocument* document() const { return document_; }
  int dialstate() const { return dialstate_; }
  bool retryarmed() const { return retryarmed_; }
  std::int64_t retryat() const { return retryat_; }
  int denycount() const { return denycount_; }
  int ownseq() const { return ownseq_; }
  int peerseq() const { return peerseq_; }
  int peerrules() const { return peerrules_; }
  int peerhandicap() const { return peerhandicap_; }
  int peersize() const { return peersize_; }
  int lastquery() const { return lastquery_; }
  const std::array<std::uint8_t, 4>& lastpacket() const { return lastpacket_; }
  // Seeds the link's own random draw (opening seeds it from the clock).
  void seed(unsigned value) { random_.seed(value); }

 private:
  struct Pending {
    int command;
    int value;
  };

  std::int64_t now() const;
  std::string message(int page, int line) const;
  void status(const std::string& text);
  void writemodemstring(const std::string& text);
  void sendmodemtext(const std::string& text);
  void sendpacket(int command, int value);
  void sendcommand(int command, int value);
  void sendack();
  void senddeny();
  void sendquery(int query);
  void answerquery(int query);
  void resetqueries(bool sendqueries);
  void sendpending();
  int getpacket();
  void takepacket();
  // A command of the far end accepted: its bit, and no collision pending.
  void acceptpeer(int sender);
  // The far end took the command we gave way on: it does not go again.
  void takengiveway();
  void handlepacket();
  void handlemove(int value);
  void handleanswer(int value);
  void handleextended();
  bool dialstep();
  void dialfailed(const std::string& text);
  bool takedialbyte(int byte);
  int draw(int range);

  platform::Settings& settings_;
  Clock clock_;
  Messages messages_;
  std::minstd_rand random_;

  std::unique_ptr<ModemPort> port_;
  ModemDocument* document_ = nullptr;
  bool linkup_ = false;
  int ownseq_ = 0;
  int peerseq_ = 0;
  // No command of the far end accepted yet on this link: its bit cannot
  // mark a repeat (its first command may have been lost as the port opened).
  bool peerknown_ = false;
  // The command we gave way on in a collision, while the far end may still
  // take it: its sequence bit and kind (NEWGAME or MOVE).
  bool gaveway_ = false;
  int gavewayseq_ = 0;
  int gavewaycommand_ = OK;
  bool outstanding_ = false;
  int outstandingcommand_ = OK;
  int outstandingvalue_ = 0;
  std::array<std::uint8_t, 4> lastpacket_{};
  std::int64_t lastsend_ = 0;
  std::int64_t firstsend_ = 0;
  bool newgamesent_ = false;
  bool retryarmed_ = false;
  std::int64_t retryat_ = 0;
  int denycount_ = 0;
  bool newgamereceived_ = false;
  int queryindex_ = 0;
  int lastquery_ = -1;
  int peerrules_ = 0, peerhandicap_ = 0, peersize_ = 0;
  bool handling_ = false;  // inside handlepacket: the document's sends wait

  // Commands that wait for the link: at most a move or two and a NEWGAME.
  std::deque<Pending> pending_;
  std::int64_t pendingnotbefore_ = 0;  // a collision's pause before trying again

  // The packet reader.
  int readstate_ = 0;
  int headercount_ = 0;
  std::array<std::uint8_t, 4> header_{};
  int extlength_ = 0;
  int extcount_ = 0;
  std::array<std::uint8_t, 32> extdata_{};

  // Dialling.
  int mode_ = connectedmode;
  int dialstate_ = 0;  // 0 not started, 1 command written, 2 modem replied, 3 CONNECT, 4 hanging up
  std::string command_;
  std::string replyline_;
  std::int64_t dialstart_ = 0;
};

}  // namespace remote
