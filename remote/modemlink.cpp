/*
 * Implements the Go Modem Protocol link: move values and four-byte packets, a byte-at-a-time
 * packet reader, sequence-bit bookkeeping, command handling, resends and modem dialling. pollmodem
 * drives it all: it runs dialstep until the modem connects, then hands each complete packet from
 * getpacket to takepacket, which sorts acknowledgements, repeats and collisions before
 * handlepacket carries a command out against the document. Outgoing commands pass through
 * sendcommand, which marks one command outstanding. While one is outstanding, a command is being
 * handled or a collision pause runs, the document's moves and NEWGAME wait in pending_, and
 * sendpending releases one per poll. The settings supply board size, handicap and rules and take
 * the far end's values when the query round ends.
 */
#include "remote/modemlink.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/board/messages.h"
#include "platform/qt/gosettings.h"

namespace remote {

namespace {

// The queries sent after a NEWGAME is accepted: rules, handicap, board size,
// who are you.
constexpr int querylist[] = {7, 8, 9, 12};
// Must match querylist's length: queryindex_ equal to this means no query is left, so sendack
// sends a plain OK.
constexpr int querycount = 4;

// Where the modem texts live in the message file.
constexpr int modempage27 = 27, modempage28 = 28, modempage29 = 29, modempage31 = 31;

using header = std::array<std::uint8_t, 4>;

// Milliseconds divided by ten, so every timing of the link counts hundredths like the limits in
// ModemLink.
std::int64_t steadyhundredths() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() / 10;
}

std::string onecharacter(int byte) { return std::string(1, static_cast<char>(byte)); }

// Result lines that end a dial attempt; compared whole and case-sensitively, without the CR or LF
// that ended the line.
bool failureline(const std::string& line) {
  return line == "NO CARRIER" || line == "ERROR" || line == "NO DIALTONE" || line == "BUSY" ||
         line == "NO ANSWER";
}

// Only the first seven characters are compared, case-insensitively, so a line such as "CONNECT
// 2400" also counts.
bool connectline(const std::string& line) {
  static const char word[] = "CONNECT";
  if (line.size() < 7) return false;
  for (int i = 0; i < 7; ++i) {
    char c = line[static_cast<std::size_t>(i)];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != word[i]) return false;
  }
  return true;
}

// Any code other than 0, 1 or 2 reads as GOE.
const char* rulesname(int rules) {
  switch (rules) {
    case 0: return "Japanese";
    case 1: return "American";
    case 2: return "Chinese";
    default: return "GOE";
  }
}

}  // namespace

// ---- Packets ------------------------------------------------------------------------

int modemmovevalue(int x, int y, int colour, bool pass, int boardsize) {
  // Worked example on a 19 board: x 0, y 18 gives 1 + 0 + 19 * 0 = 1; x 18, y 0 gives 1 + 18 + 19
  // * 18 = 361, which still fits the nine point bits.
  const int point = pass ? 0 : 1 + x + boardsize * (boardsize - 1 - y);
  // White (1) at point 361 gives 361 | 512 = 873.
  return (point & 0x1ff) | ((colour & 1) << 9);
}

// The inverse of modemmovevalue: 873 on a 19 board gives colour 1, point 361, x = 360 % 19 = 18, y
// = 18 - 360 / 19 = 0.
records::packedmove modemmovefromvalue(int value, int boardsize) {
  const int colour = (value >> 9) & 1;
  const int point = value & 0x1ff;
  if (point == 0) return records::packedmove::pass(colour);
  // A board size below 1 would make the division below fail, so it yields kind none like a point
  // past n * n.
  if (boardsize < 1 || point > boardsize * boardsize) return records::packedmove::none(colour);
  const int x = (point - 1) % boardsize;
  const int y = boardsize - 1 - (point - 1) / boardsize;
  return records::packedmove::point(x, y, colour);
}

// Byte 0 keeps bit 7 clear and the other three set it; the reader relies on this to find where a
// packet starts.
std::array<std::uint8_t, 4> modempacket(int ownbit, int peerbit, int command, int value) {
  header packet{};
  packet[0] = static_cast<std::uint8_t>((ownbit & 1) | ((peerbit & 1) << 1));
  packet[2] = static_cast<std::uint8_t>(0x80 | ((command & 7) << 4) | ((value >> 7) & 7));
  packet[3] = static_cast<std::uint8_t>(0x80 | (value & 0x7f));
  // The sum is cut to its low eight bits when stored. For own bit 1, peer bit 0, MOVE, value 873:
  // bytes 0, 2, 3 are 0x01, 0xD6, 0xE9, the sum is 448 and byte 1 becomes 0xC0.
  packet[1] = static_cast<std::uint8_t>((packet[0] + packet[2] + packet[3]) | 0x80);
  return packet;
}

int packetvalue(const header& packet) { return ((packet[2] & 7) << 7) | (packet[3] & 0x7f); }
int packetcommand(const header& packet) { return (packet[2] >> 4) & 7; }
// Recomputes modempacket's checksum from bytes 0, 2 and 3 and compares it after the same eight-bit
// cut.
bool checksumgood(const header& packet) {
  return static_cast<std::uint8_t>((packet[0] + packet[2] + packet[3]) | 0x80) == packet[1];
}

// Japanese gives 1 and every other rules code 2.
int rulesanswer(int rules) { return rules == 0 ? 1 : 2; }

int rulesfromanswer(int answer, int ownrules) {
  if (answer == 1) return 0;
  // Area counting: American, Chinese and GOE all count area, so ours stands.
  if (answer == 2) return ownrules == 0 ? 2 : ownrules;
  // Any answer other than 1 or 2 leaves our rules unchanged.
  return ownrules;
}

// ---- The link ------------------------------------------------------------------------

ModemLink::ModemLink(platform::Settings& settings, Clock clock, Messages messages)
    : settings_(settings), clock_(std::move(clock)), messages_(std::move(messages)) {
  // Without an injected clock or message source the link uses the steady clock and the program's
  // message file.
  if (!clock_) clock_ = steadyhundredths;
  if (!messages_) messages_ = [](int page, int line) { return board::getstring(page, line); };
}

ModemLink::~ModemLink() {
  // The document may already be gone: do not tell it.
  document_ = nullptr;
  // The port is closed directly rather than through close(), so modemclosed is never called from
  // here.
  if (port_) port_->close();
}

std::int64_t ModemLink::now() const { return clock_(); }

std::string ModemLink::message(int page, int line) const { return messages_(page, line); }

void ModemLink::status(const std::string& text) {
  // Text is dropped when no document is attached, as after release.
  if (document_) document_->appendstatus(text);
}

void ModemLink::writemodemstring(const std::string& text) {
  if (port_) port_->write(text);
}

// The same text goes to our status pane and, raw, to the far end.
void ModemLink::sendmodemtext(const std::string& text) {
  status(text);
  writemodemstring(text);
}

// Returns 0 to range - 1; range must be positive.
int ModemLink::draw(int range) { return static_cast<int>(random_() % static_cast<unsigned>(range)); }

bool ModemLink::open(std::unique_ptr<ModemPort> port, ModemDocument* document, int mode,
                     const std::string& command, bool sendqueries) {
  // Closing first tells any earlier document through modemclosed.
  if (port_ || document_) close();
  // All per-link state is reset before the checks below, so a failed open also leaves a fresh,
  // closed link.
  linkup_ = false;
  dialstate_ = 0;
  mode_ = mode;
  command_.clear();
  replyline_.clear();
  resetqueries(sendqueries);
  ownseq_ = peerseq_ = 0;
  peerknown_ = gaveway_ = false;
  denycount_ = 0;
  retryarmed_ = false;
  outstanding_ = false;
  newgamesent_ = false;
  newgamereceived_ = false;
  handling_ = false;
  pending_.clear();
  pendingnotbefore_ = 0;
  lastquery_ = -1;
  readstate_ = headercount_ = extlength_ = extcount_ = 0;
  // The far end's values start as ours, so a query that is never answered changes nothing at the
  // end of the round.
  peerrules_ = settings_[platform::IntName("Rules")];
  peerhandicap_ = settings_[platform::IntName("Handicap")];
  peersize_ = settings_[platform::IntName("Board size")];
  // Two copies of the program started together still draw apart.
  random_.seed(static_cast<unsigned>((std::time(nullptr) * 100) % 65536) ^
               static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(this) >> 4));
  if (command.size() > maxcommand) {
    if (document)
      document->appendstatus("The modem command is longer than 299 characters; shorten the Call or Number text.\r\n");
    // The port passed in never became port_, so it is closed here.
    if (port) port->close();
    return false;
  }
  command_ = command;
  if (!port || !port->isopen()) {
    if (document) document->appendstatus("Can't connect to com port.  Is it in use by another application?\r\n");
    return false;
  }
  port_ = std::move(port);
  document_ = document;
  // A direct cable is up at once; the other modes start at dial state 0 and pollmodem dials first.
  linkup_ = mode == connectedmode;
  return true;
}

// Sequence bits and the query round stay as they are; open resets them for the next link.
void ModemLink::close() {
  if (port_) {
    port_->close();
    port_.reset();
  }
  linkup_ = false;
  outstanding_ = false;
  retryarmed_ = false;
  pending_.clear();
  // document_ is cleared before the callback, so a modemclosed that calls close or release again
  // finds no document and does not recurse.
  ModemDocument* document = document_;
  document_ = nullptr;
  if (document) document->modemclosed();
}

// Calls for any other document, or with null, change nothing.
void ModemLink::release(ModemDocument* document) {
  if (document == nullptr || document_ != document) return;
  // Clearing document_ first keeps close() from calling back into a document that is being
  // destroyed.
  document_ = nullptr;
  close();
}

// ---- Sending -----------------------------------------------------------------------------

void ModemLink::sendpacket(int command, int value) {
  // OK repeats our own bit; every command carries a new one.
  const int bit = command == OK ? ownseq_ : 1 - ownseq_;
  // The packet echoes the far end's last accepted bit; it is kept in lastpacket_ so pollmodem
  // resends exactly the same bytes.
  lastpacket_ = modempacket(bit, peerseq_, command, value);
  ownseq_ = bit;
  writemodemstring(std::string(lastpacket_.begin(), lastpacket_.end()));
  // firstsend_ starts the give-up window; resends move only lastsend_.
  lastsend_ = firstsend_ = now();
}

void ModemLink::sendcommand(int command, int value) {
  // A new command ends any wait for the far end to take the command we gave way on.
  gaveway_ = false;
  outstanding_ = true;
  outstandingcommand_ = command;
  outstandingvalue_ = value;
  sendpacket(command, value);
}

void ModemLink::resetqueries(bool sendqueries) {
  // With queries off the index jumps to the end; with them on, a finished round restarts at the
  // first query while a round under way keeps its place.
  if (!sendqueries)
    queryindex_ = querycount;
  else if (queryindex_ >= querycount)
    queryindex_ = 0;
}

void ModemLink::sendack() {
  // During a query round the next query replaces the OK: as a command carrying the far end's bit
  // it acknowledges too. Example: index 0 sends query 7.
  if (queryindex_ >= 0 && queryindex_ < querycount)
    sendquery(querylist[queryindex_]);
  else
    sendpacket(OK, 1023);
}

// DENY goes as a command, so it is outstanding and resent until acknowledged.
void ModemLink::senddeny() { sendcommand(DENY, 0); }

void ModemLink::sendquery(int query) {
  if (!linkup_) return;
  // A query refused here is dropped and queryindex_ stays, so the same query is asked on a later
  // acknowledgement.
  if (outstanding_) {
    status(message(modempage28, 38));
    return;
  }
  // handleanswer uses lastquery_ to know which question an ANSWER replies to.
  lastquery_ = query;
  status("Sending a query\r\n");
  sendcommand(QUERY, query);
}

void ModemLink::answerquery(int query) {
  const int rules = settings_[platform::IntName("Rules")];
  const int handicap = settings_[platform::IntName("Handicap")];
  int answer = 0;
  switch (query) {
    case 0: answer = 1; break;
    case 1: answer = 2; break;
    case 2: answer = 0; break;
    case 6: answer = 1; break;
    case 7: answer = rulesanswer(rules); break;
    // No handicap is sent as 1; handleanswer reads 1 back as 0.
    case 8: answer = handicap == 0 ? 1 : handicap; break;
    case 9: answer = settings_[platform::IntName("Board size")]; break;
    case 11: {
      // Our side's colour. With neither computer box ticked the user
      // plays our side by hand, as Black (the first mover, and the side
      // that takes a handicap); the far end must know it has White or it
      // cannot start. With both ticked we play both and say nothing.
      const int colour = document_ ? document_->computercolour() : 2;
      // Example: computer White (1) answers 1; computer Black (0) or neither (2) answers 2; both
      // (3) answers 0.
      answer = colour == 1 ? 1 : colour == 0 || colour == 2 ? 2 : 0;
      break;
    }
    case 12: answer = 0; break;  // this program has no code in the protocol's list
    case 527: answer = 15; break;
    default: answer = 0; break;
  }
  status("Responding to query\r\n");
  // The answer is cut to seven bits; a board size of 19 passes unchanged.
  sendcommand(ANSWER, answer & 0x7f);
}

void ModemLink::sendmodemmove(int x, int y, int colour, bool pass) {
  // A move made while the link is down is not kept, unlike NEWGAME.
  if (!port_ || !linkup_) return;
  // The value uses the board size at the time of the move, not when it is sent.
  const int value = modemmovevalue(x, y, colour, pass, settings_[platform::IntName("Board size")]);
  // Any queued item also holds the move back, so moves leave in the order they were played.
  if (outstanding_ || handling_ || retryarmed_ || !pending_.empty() || now() < pendingnotbefore_) {
    if (outstanding_) status(message(modempage28, 39));
    pending_.push_back({MOVE, value});
    return;
  }
  sendcommand(MOVE, value);
}

void ModemLink::sendmodemnewgame() {
  if (!document_ || !port_) return;
  // NEWGAME is held even before the link is up; a second request is not queued when one already
  // waits.
  if (!linkup_ || outstanding_ || handling_ || !pending_.empty() || now() < pendingnotbefore_) {
    if (outstanding_) status(message(modempage28, 39));
    for (const Pending& waiting : pending_)
      if (waiting.command == NEWGAME) return;
    pending_.push_back({NEWGAME, 0});
    return;
  }
  status(message(modempage31, 8));
  status("Sending New Game\r\n");
  // newgamesent_ makes a collision arm a timed NEWGAME retry instead of queueing the command.
  newgamesent_ = true;
  sendcommand(NEWGAME, 0);
}

void ModemLink::sendpending() {
  // The same guards as a direct send; one command per call, and once it is outstanding the next
  // waits for its acknowledgement.
  if (!port_ || !linkup_ || outstanding_ || handling_ || retryarmed_ || pending_.empty()) return;
  if (now() < pendingnotbefore_) return;
  const Pending next = pending_.front();
  pending_.pop_front();
  if (next.command == NEWGAME) {
    status(message(modempage31, 8));
    status("Sending New Game\r\n");
    newgamesent_ = true;
  }
  sendcommand(next.command, next.value);
}

// ---- Reading -------------------------------------------------------------------------------

int ModemLink::getpacket() {
  // Reader states: 0 waits for a start byte (0 to 3), 1 collects header bytes with bit 7 set, 2
  // collects extended data. The state lives in members, so a packet split across polls completes
  // on a later call. Returns 1 with header_ (and extdata_) holding one packet, 0 when input runs
  // out.
  while (port_) {
    const int byte = port_->readbyte();
    if (byte == ModemPort::nobyte) return 0;
    if (byte == ModemPort::readerror || byte < 0) {
      status("Error in getmodem\r\n");
      return 0;
    }
    switch (readstate_) {
      case 0:
        // Bytes without bit 7 that are not start bytes, such as modem chatter, go to the status
        // pane as text.
        if (byte <= 3) {
          header_[0] = static_cast<std::uint8_t>(byte);
          headercount_ = 1;
          readstate_ = 1;
        } else if (byte & 0x80) {
          status("Bad first byte ignored\r\n");
        } else {
          status(onecharacter(byte));
        }
        break;
      case 1:
        if (byte & 0x80) {
          header_[static_cast<std::size_t>(headercount_++)] = static_cast<std::uint8_t>(byte);
          if (headercount_ < 4) break;
          // For EXTENDED the value counts the data bytes that follow the header.
          if (packetcommand(header_) == EXTENDED && packetvalue(header_) > 0) {
            extlength_ = packetvalue(header_);
            extcount_ = 0;
            readstate_ = 2;
            break;
          }
          readstate_ = 0;
          extlength_ = 0;
          // A packet with a bad checksum is dropped unanswered; the far end resends it after its
          // silence limit.
          if (checksumgood(header_)) return 1;
          status("Checksum error on incoming packet\r\n");
        } else {
          status("error - no sign bit in packet\r\n");
          // A start byte inside a header begins a new packet and the partial one is lost.
          if (byte <= 3) {
            header_[0] = static_cast<std::uint8_t>(byte);
            headercount_ = 1;
          } else {
            status(onecharacter(byte));
            readstate_ = 0;
          }
        }
        break;
      default:
        if (byte & 0x80) {
          // Bytes past the 32 kept are counted but not stored.
          if (extcount_ < static_cast<int>(extdata_.size()))
            extdata_[static_cast<std::size_t>(extcount_)] = static_cast<std::uint8_t>(byte);
          ++extcount_;
          if (extcount_ >= extlength_) {
            readstate_ = 0;
            // A list longer than we keep is read to its end and dropped.
            if (extlength_ <= static_cast<int>(extdata_.size()) && checksumgood(header_)) return 1;
          }
        } else if (byte <= 3) {
          header_[0] = static_cast<std::uint8_t>(byte);
          headercount_ = 1;
          readstate_ = 1;
        } else {
          status(onecharacter(byte));
          status("bad extended data\r\n");
          readstate_ = 0;
        }
        break;
    }
  }
  return 0;
}

void ModemLink::takepacket() {
  // sender is the far end's own bit; mine is its copy of ours.
  const int sender = header_[0] & 1;
  const int mine = (header_[0] >> 1) & 1;
  const int command = packetcommand(header_);
  if (!outstanding_) {
    // After a collision both ends may give way: a far end that took the
    // command we gave up answers with our bit of that command. Then our
    // command did arrive (it must not go again), and the far end's own
    // collided command is dropped on its side, so its next one is new
    // whatever its bit.
    bool fresh = !peerknown_;
    if (gaveway_ && mine == gavewayseq_ && mine != ownseq_) {
      takengiveway();
      fresh = true;
    }
    // Stray OKs and packets whose copy of our bit differs from our current bit are ignored.
    if (command == OK || mine != ownseq_) return;
    // A command with the same bit as the last accepted one is acknowledged again so the far end
    // stops resending, but is not carried out twice.
    if (sender == peerseq_ && !fresh) {
      sendack();  // a repeat of what we already carried out
      return;
    }
    acceptpeer(sender);
    handlepacket();
    return;
  }
  if (command == OK) {
    // An OK ends our command only when it echoes our current bit and the far end's bit we know, or
    // when no far-end bit is known yet.
    if (mine == ownseq_ && (sender == peerseq_ || !peerknown_)) {
      denycount_ = 0;
      newgamesent_ = false;
      outstanding_ = false;
    }
    return;
  }
  if (mine == ownseq_) {
    // The far end took our command and sends one of its own. (A repeat of
    // an older command of its own carries our older bit, so this is new.)
    outstanding_ = false;
    newgamesent_ = false;
    acceptpeer(sender);
    handlepacket();
    return;
  }
  if (sender == peerseq_ && peerknown_) return;  // an old repeat
  // Both ends sent a command at once: we give way and take theirs when it
  // comes again. Our NEWGAME goes again after a random pause; our move
  // waits in the pending queue for the same kind of pause.
  const std::int64_t pause = retrybase + draw(retryspread);
  // Only NEWGAME and MOVE are remembered for takengiveway; a collided query, answer or DENY is
  // simply dropped.
  gaveway_ = outstandingcommand_ == NEWGAME || outstandingcommand_ == MOVE;
  gavewayseq_ = ownseq_;
  gavewaycommand_ = outstandingcommand_;
  if (newgamesent_) {
    newgamesent_ = false;
    retryat_ = now() + pause;
    retryarmed_ = true;
  } else {
    status(message(modempage28, 40));
    if (outstandingcommand_ == MOVE) {
      // The move goes to the front, so it leaves before anything queued after it.
      pending_.push_front({MOVE, outstandingvalue_});
      pendingnotbefore_ = now() + pause;
    }
  }
  // Returning to the bit before the dropped command makes our next command reuse that bit.
  ownseq_ = 1 - ownseq_;
  outstanding_ = false;
}

void ModemLink::acceptpeer(int sender) {
  peerseq_ = sender;
  peerknown_ = true;
  gaveway_ = false;
}

void ModemLink::takengiveway() {
  gaveway_ = false;
  // Taking back the given-up command's bit marks it as delivered, so its retry goes too: a
  // NEWGAME's timer and queued copies, or the move at the front of the queue and its pause.
  ownseq_ = gavewayseq_;
  if (gavewaycommand_ == NEWGAME) {
    retryarmed_ = false;
    for (auto it = pending_.begin(); it != pending_.end();)
      it = it->command == NEWGAME ? pending_.erase(it) : it + 1;
  } else if (gavewaycommand_ == MOVE && !pending_.empty() && pending_.front().command == MOVE) {
    pending_.pop_front();
    pendingnotbefore_ = 0;
  }
}

// ---- Carrying out a command --------------------------------------------------------------

void ModemLink::handlepacket() {
  if (!document_) return;
  // While set, moves and NEWGAMEs the document sends from its callbacks (the computer's reply to
  // playmodemmove) are queued, so they follow this packet's acknowledgement.
  handling_ = true;
  const int value = packetvalue(header_);
  // modempacket never sets bit 3 of byte 2; any packet that has it is refused.
  if (header_[2] & 0x08) {
    senddeny();
  } else {
    switch (packetcommand(header_)) {
      case DENY:
        sendack();
        // denycount_ is cleared by each accepted OK; the fourth DENY in a row detaches the engine.
        if (++denycount_ > 3) {
          document_->detachengine();
          status(message(modempage28, 42));
        }
        break;
      case NEWGAME:
        // While the computer thinks about its first move the new game
        // changes nothing it knows: a far end that opens with NEWGAME
        // (GNU Go does) is answered, not refused.
        if (document_->busy() && !document_->atroot()) {
          senddeny();
          writemodemstring(message(modempage29, 62));
        } else {
          // The far end's new game stands for ours too.
          retryarmed_ = false;
          // Queued NEWGAMEs are dropped, as in takengiveway.
          for (auto it = pending_.begin(); it != pending_.end();)
            it = it->command == NEWGAME ? pending_.erase(it) : it + 1;
          // Restarting the round makes the acknowledgement below the first query when queries are
          // on.
          resetqueries(settings_.sendqueries != 0);
          sendack();
          // Forces a fresh record at the end of the query round, if the record has left its root,
          // even when the settings agree.
          newgamereceived_ = true;
          status(message(modempage29, 44));
        }
        break;
      case QUERY:
        answerquery(value);
        // The far end asks its questions one after another; a move of
        // ours sent between two of them would cut its start-up short.
        pendingnotbefore_ = std::max(pendingnotbefore_, now() + queryquiet);
        break;
      case ANSWER:
        handleanswer(value);
        break;
      case MOVE:
        if (document_->busy()) {
          status("denying since computer is thinking\r\n");
          senddeny();
          writemodemstring(message(modempage28, 43));
        } else {
          handlemove(value);
        }
        break;
      case UNDO:
        if (document_->busy()) {
          senddeny();
          writemodemstring(message(modempage29, 45));
        } else if (value == 0) {
          sendack();
        } else {
          // We take no move back, so the far end must not either.
          senddeny();
          status(message(modempage29, 46));
          status(message(modempage27, 7));
        }
        break;
      case EXTENDED:
        handleextended();
        break;
      default:
        senddeny();
        break;
    }
  }
  handling_ = false;
}

void ModemLink::handlemove(int value) {
  const int size = settings_[platform::IntName("Board size")];
  const int colour = (value >> 9) & 1;
  const int point = value & 0x1ff;
  // A pass is acknowledged whatever the document does with it, as long as the document is still
  // attached.
  if (point == 0) {
    document_->playmodemmove(records::packedmove::pass(colour));
    if (document_) sendack();
    return;
  }
  const records::packedmove move = modemmovefromvalue(value, size);
  // A value beyond the board never reaches the document and is denied below.
  const bool played = move.ispoint() && document_->playmodemmove(move);
  // playmodemmove may release the link, leaving no document to answer for.
  if (!document_) return;
  if (played) {
    sendack();
    return;
  }
  // The guard keeps a board size of 0 from dividing by zero.
  const int x = size > 0 ? (point - 1) % size : 0;
  const int y = size > 0 ? size - 1 - (point - 1) / size : 0;
  status(board::formatmessage("Denying illegal move at x:%d, y:%d, color:%d\r\n", {x, y, colour}));
  senddeny();
  sendmodemtext(message(modempage29, 53));
}

// Only code 15 is handled. Moves follow from extdata_ index 2 as pairs of command byte and value
// byte: a length of 6 gives pairs at 2-3 and 4-5. getpacket returns only when extlength_ is at
// most 32, so the indices stay inside extdata_.
void ModemLink::handleextended() {
  const int code = extdata_[0] & 0x7f;
  if (code != 15) {
    senddeny();
    return;
  }
  if (document_->busy()) {
    senddeny();
    writemodemstring(message(modempage29, 43));
    return;
  }
  const int size = settings_[platform::IntName("Board size")];
  for (int i = 2; i + 1 < extlength_ && document_; i += 2) {
    const int first = extdata_[static_cast<std::size_t>(i)];
    const int second = extdata_[static_cast<std::size_t>(i + 1)];
    if (((first >> 4) & 7) != MOVE) {
      senddeny();
      return;
    }
    const int value = ((first & 7) << 7) | (second & 0x7f);
    const records::packedmove move = modemmovefromvalue(value, size);
    const bool played = move.isnone() ? false : document_->playmodemmove(move);
    // A refused pass still counts as played; any other refusal denies and stops, and moves played
    // before it stay played.
    if (!played && !move.ispass()) {
      senddeny();
      return;
    }
  }
  if (document_) sendack();
}

void ModemLink::handleanswer(int value) {
  // Moving the index on makes the acknowledgement below ask the next query.
  if (queryindex_ < querycount) ++queryindex_;
  const int rules = settings_[platform::IntName("Rules")];
  const int handicap = settings_[platform::IntName("Handicap")];
  const int size = settings_[platform::IntName("Board size")];
  switch (lastquery_) {
    case 7:
      // An answer of 0 keeps our rules.
      peerrules_ = value == 0 ? rules : rulesfromanswer(value, rules);
      if (peerrules_ != rules)
        status(board::formatmessage(message(modempage29, 51), {std::string(rulesname(peerrules_))}));
      break;
    case 8: {
      int h = value == 0 ? handicap : value;
      // 1 means no handicap, the reverse of answerquery's coding.
      if (h == 1) h = 0;
      if (h != handicap) status(board::formatmessage(message(modempage29, 49), {h}));
      if (h > 9) {
        status(board::formatmessage("That handicap is more than 9 stones; the game keeps %d.\r\n", {handicap}));
        h = handicap;
      }
      peerhandicap_ = h;
      break;
    }
    case 9: {
      int s = value == 0 ? size : value;
      // 1 becomes 0 and fails the range check, so our size stays. Example: 13 is taken with a
      // notice; 25 gives a notice and then keeps ours.
      if (s == 1) s = 0;
      if (s != size) status(board::formatmessage(message(modempage29, 50), {s}));
      if (s < 7 || s > 19) {
        status(board::formatmessage("That board size is not 7 to 19; the game keeps %d.\r\n", {size}));
        s = size;
      }
      peersize_ = s;
      break;
    }
    case 12:
      // The last query ends the round: a differing value, or a new game received off the root,
      // writes all three settings and starts a fresh record.
      if (peerhandicap_ != handicap || peersize_ != size || peerrules_ != rules ||
          (newgamereceived_ && !document_->atroot())) {
        settings_[platform::IntName("Board size")] = peersize_;
        settings_[platform::IntName("Handicap")] = peerhandicap_;
        settings_[platform::IntName("Rules")] = peerrules_;
        document_->newgamerecord();
        // newgamerecord may release the link.
        if (!document_) return;
      }
      newgamereceived_ = false;
      status(message(modempage29, 47));
      if (value >= 1 && value <= 9)
        status(board::formatmessage("program code %d.\r\n", {value}));
      else
        status(message(modempage29, 48));
      break;
    default:
      break;
  }
  // With queries left this sends the next one instead of an OK.
  sendack();
}

// ---- Polling --------------------------------------------------------------------------------

void ModemLink::pollmodem() {
  // Order matters: dial, read every packet, resend or give up, fire the NEWGAME retry, then send
  // what waits; reading first lets an acknowledgement that arrived this poll prevent a needless
  // resend.
  if (!port_) return;
  if (!linkup_ && !dialstep()) return;
  while (port_ && getpacket()) takepacket();
  if (!port_) return;
  const std::int64_t t = now();
  // Resends and the give-up run whatever the NEWGAME retry: a command
  // left outstanding must never stall the link.
  if (outstanding_ && t - lastsend_ > resendafter) {
    if (t - firstsend_ > giveupafter) {
      status(message(modempage28, 41));
      outstanding_ = false;
      status("Too many retries, modem diabled.\r\n");
      close();
      return;
    }
    lastsend_ = t;
    status("resending command\r\n");
    writemodemstring(std::string(lastpacket_.begin(), lastpacket_.end()));
  }
  if (retryarmed_ && !outstanding_ && t > retryat_) {
    retryarmed_ = false;
    sendmodemnewgame();
  }
  sendpending();
}

// ---- Dialling ---------------------------------------------------------------------------------

bool ModemLink::takedialbyte(int byte) {
  // Any reply byte moves state 1 to 2: the modem is answering.
  if (dialstate_ == 1) dialstate_ = 2;
  status(onecharacter(byte));
  // Returns true only on a line that ends dialling: a failure or CONNECT.
  if (byte != '\r' && byte != '\n') {
    // A longer reply line is cut: only its start can be a result code.
    if (replyline_.size() < maxreplyline) replyline_ += static_cast<char>(byte);
    return false;
  }
  const std::string line = replyline_;
  replyline_.clear();
  if (failureline(line)) {
    dialstate_ = 4;
    dialstart_ = now();
    // Hangs up after a failure; dialstep then waits before closing.
    writemodemstring("ATH\r");
    return true;
  }
  if (connectline(line)) {
    dialstate_ = 3;
    dialstart_ = now();
    status("modem connected\r\n");
    return true;
  }
  return false;
}

void ModemLink::dialfailed(const std::string& text) {
  status(text);
  close();
}

// States: 0 writes the command, 1 waits for the modem's first byte, 2 waits for the call's result,
// 3 waits for the line to settle, 4 waits after hanging up. Returns true only once the link is up.
bool ModemLink::dialstep() {
  const std::int64_t t = now();
  if (dialstate_ == 0) {
    dialstate_ = 1;
    replyline_.clear();
    status(mode_ == dialmode ? "Dialing modem\r\n" : "Waiting for phone to ring\r\n");
    // What the modem said before we spoke is not an answer to us.
    for (int drained = 0; drained < 65536 && port_->readbyte() >= 0; ++drained) {
    }
    dialstart_ = t;
    writemodemstring(command_ + "\r");
    return false;
  }
  if (dialstate_ != 3 && dialstate_ != 4) {
    for (;;) {
      const int byte = port_->readbyte();
      if (byte < 0) break;
      if (takedialbyte(byte)) break;
    }
  }
  // Ten seconds without a byte from the modem ends the attempt.
  if (dialstate_ == 1 && t - dialstart_ > modemsilence) {
    dialfailed("\r\nTimeout, connection to modem not working.\r\nModem diabled.\r\n");
    return false;
  }
  if (dialstate_ == 2) {
    // Answering waits for a call with no time limit.
    if (mode_ == answermode) return false;
    // A dialled call gets 30 seconds to connect before it is hung up.
    if (t - dialstart_ > callunanswered) {
      status("\r\nTimeout, call was not answered\r\n");
      replyline_.clear();
      writemodemstring("ATH\r");
      dialstate_ = 4;
      dialstart_ = t;
    }
    return false;
  }
  if (dialstate_ == 4) {
    // 3 seconds after ATH the link closes.
    if (t - dialstart_ > hangupwait) dialfailed("\r\nmodem disabled\r\n");
    return false;
  }
  if (dialstate_ == 3) {
    for (;;) {
      const int byte = port_->readbyte();
      if (byte < 0) break;
      // Bytes 10 to 122 are shown as text; the link comes up 2 seconds after CONNECT.
      if (byte >= 10 && byte <= 122) status(onecharacter(byte));
    }
    if (now() - dialstart_ > settleafterconnect) {
      linkup_ = true;
      return true;
    }
  }
  return false;
}

}  // namespace remote
