/*
 * Drives a connection to a Go server. The transport hands in bytes, receiveline cuts them into
 * lines, and parseline sorts each line by its leading code into the stats, match, game, chat and
 * error handlers. Outgoing commands go through a ring queue, where each may wait for the reply to
 * the previous one; trytosend checks the reply kinds that waitnames lists. The login is answered
 * from the server's own prompts, and after that the server is identified and switched to client
 * mode. Boxes queued while lines are parsed are shown after each read, and session_ grows with
 * every connection, so callbacks that belong to an old connection are dropped.
 */
#include "remote/serverclient.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "remote/lineparts.h"

namespace remote {

using namespace lineparts;

namespace {

// Listed in the order of the wait constants and used only to name waits in debug text.
constexpr const char* waitnames[] = {"none",      "prompt", "toggle",   "tell",    "stats",
                                     "any",       "unobserve", "who",   "match",   "tmatch",
                                     "goematch",  "tgmatch", "pmatch"};

// Puts value in place of the first %s only, without reading value as a format, so a name holding
// '%' comes out unchanged; a format without %s is returned as it is.
std::string printed(const char* format, const std::string& value) {
  std::string out(format);
  const std::size_t at = out.find("%s");
  if (at != std::string::npos) out.replace(at, 2, value);
  return out;
}

}  // namespace

// A state outside the table reads "?".
const char* waitname(int state) {
  if (state < 0 || state > waitpmatch) return "?";
  return waitnames[state];
}

// Turns a rank into an index where smaller is stronger: 9d to 1d are 0 to 8, 1k is 9 and each kyu
// adds one, and a pro rank gives 3 - n/3 (1p is 3, 9p is 0). Anything that is not digits followed
// by d, k or p, such as "NR", gives -1. Results are clamped to 0..39, so "35k" gives 39, and text
// after the letter ("3k*") is ignored.
int ranktoindex(std::string_view rank) {
  if (rank.empty() || !isdigit(rank.front())) return -1;
  std::size_t digits = 0;
  while (digits < rank.size() && isdigit(rank[digits])) ++digits;
  const int n = leadingnumber(rank, 0);
  // Digits with no letter after them are not a rank.
  if (digits >= rank.size()) return -1;
  int index;
  switch (rank[digits]) {
    case 'd': index = 9 - n; break;
    case 'k': index = n + 8; break;
    case 'p': index = 3 - n / 3; break;
    default: return -1;
  }
  return std::clamp(index, 0, 39);
}

// Registering as the transport's sink is what routes the link's connect, close and receive
// callbacks here.
srvclient::srvclient(transport& link, clientui& ui, slotcallbacks& games)
    : link_(link), ui_(ui), games_(games) {
  link_.setsink(this);
}

// The sink is removed after closing, so no callback reaches a destroyed client.
srvclient::~srvclient() {
  link_.close();
  link_.setsink(nullptr);
}

// ---------------------------------------------------------------- output

void srvclient::print(std::string_view text) { ui_.consoleprint(consolekind::console, text); }

void srvclient::debug(std::string_view text) { ui_.consoleprint(consolekind::debug, text); }

// Boxes are only queued here; flushmessages shows them once the current line's work is done.
void srvclient::box(std::string text) { messages_.push_back(std::move(text)); }

void srvclient::flushmessages() {
  // A box's own event loop may hand in the next read; its boxes join the
  // queue and this loop shows them in turn.
  if (flushing_) return;
  flushing_ = true;
  while (!messages_.empty()) {
    std::string text = std::move(messages_.front());
    messages_.pop_front();
    ui_.message(text);
  }
  flushing_ = false;
}

bool srvclient::rawsend(std::string_view text) {
  // Nothing is sent before connectserver opens the socket or after it is closed; otherwise the
  // result is the transport's.
  if (!socketopen_) return false;
  return link_.send(text);
}

// ---------------------------------------------------------------- connection

void srvclient::resetsession() {
  // Clears every per-connection flag. myrankindex -2 means the user's own rating hasn't been read
  // yet, which statsline uses to catch it once; -1 is left for an unknown rank.
  loginanswers = 0;
  scoringstate = 0;
  myrankindex = -2;
  headertimes[0] = headertimes[1] = 1000;
  autoplay = 0;
  autochallenge = 0;
  connected = 0;
  observepending = 0;
  loadstate = 0;
  matchpending = 0;
  requeststate = 0;
  passwordsent = 0;
  loggedin = false;
  for (gameslot& slot : gameslots) slot.active = 0;
  mystats.reset();
  hisstats.reset();
  kibitzslot = 0;
  filemode = false;
  errorshown = false;
  clientmode = false;
  matchkind = 0;
  kibitztext.clear();
  wholist.pickopponent = false;
  unregisteredshown_ = false;
  silenttoggles_ = 0;
  // Advancing session_ makes callbacks captured for the old connection drop their answers.
  ++session_;
}

void srvclient::emptyqueue() {
  // What an old connection left queued (a "resign", a "stats") must not
  // reach the next one.
  sendindex_ = freeindex_ = 0;
  // sendwait[i] holds what must arrive before sendtexts[i] may go; equal indexes mean the queue is
  // empty.
  sendwait.fill(waitnone);
  for (std::string& text : sendtexts) text.clear();
  promptcount = 0;
}

// Takes the account the UI chooses; if that is cancelled nothing but passwordsent and filemode
// changes. It then resets the session, makes the consoles and opens the link. Returns true unless
// the choice, the console or the open failed.
bool srvclient::connectserver(bool interactive) {
  passwordsent = 0;
  filemode = false;
  serveraccount account;
  if (!ui_.chooseaccount(interactive, account)) return false;
  resetsession();
  autoplay = account.computerplays ? 1 : 0;
  autochallenge = account.challenges ? 1 : 0;
  // One of the rows 0 to 2 of the account is used; the clamp keeps a bad row inside them.
  const int row = std::clamp(account.row, 0, 2);
  address = account.address[row];
  port = account.port[row];
  login = account.login[row];
  password = account.password[row];
  linebuffer.clear();

  if (!ui_.makeconsoles()) {
    box("Can't make internet console");
    connected = 0;
    flushmessages();
    return false;
  }
  ui_.prepareconsoles();
  char line[512];
  // %.400s caps the address so the line fits its 512 bytes.
  std::snprintf(line, sizeof line, "Attempting to connect to %.400s through port %d...\r\n",
                address.c_str(), port);
  print(line);

  // Receiving, parsing and disconnecting all test connected, so it is set before opening; a failed
  // open sets it back.
  connected = 1;
  // Any earlier link is closed and its queued commands dropped before the new one opens.
  link_.close();
  socketopen_ = false;
  emptyqueue();
  neterror error = neterror::none;
  int code = 0;
  if (link_.open(address, port, error, code)) {
    socketopen_ = true;
  } else {
    print("Connection failed.\r\n");
    if (error == neterror::hostnotfound) print("Invalid host name.\r\n");
    if (error == neterror::refused) print("Connection refused.\r\n");
    connected = 0;
  }
  igsdetected = false;
  nngsdetected = false;
  loginanswers = 0;
  ui_.showconsole();
  flushmessages();
  return connected != 0;
}

// Reports how a connection attempt ended. On any error the link is closed, the client marked
// disconnected and the queue emptied.
void srvclient::onconnect(neterror error, int code) {
  if (error == neterror::none) {
    print("Connected successfully.\r\n");
    return;
  }
  if (error == neterror::hostnotfound) {
    // The name is looked up while connecting, so a bad name ends here.
    print("Connection failed.\r\n");
    print("Invalid host name.\r\n");
  } else {
    print("Can't connect.\r\n");
    if (error == neterror::timeout) {
      print("Timeout.\r\n");
    } else if (error == neterror::refused) {
      print("Connection refused.\r\n");
    } else {
      char text[64];
      std::snprintf(text, sizeof text, "Error number %d.\r\n", code);
      print(text);
    }
  }
  link_.close();
  socketopen_ = false;
  connected = 0;
  emptyqueue();
}

// The reason is printed only to a console that still exists; disconnectserver then ends every
// running slot.
void srvclient::onclose(neterror error, int /*code*/) {
  if (ui_.consoleexists()) {
    if (error == neterror::closedbypeer) {
      print("Connection to server closed by server.\r\n");
    } else if (error == neterror::timeout) {
      print("Connection to server closed due to timeout.\r\n");
    } else {
      print("Connection to server lost.\r\n");
    }
  }
  disconnectserver();
  flushmessages();
}

// Does nothing unless connected, so a second call prints nothing. Every running slot gets a status
// line and is ended, slot 0 as the adjourned own game and the others as stopped observations.
void srvclient::disconnectserver() {
  if (!connected) return;
  link_.close();
  socketopen_ = false;
  autoplay = 0;
  for (int slot = 0; slot < slotcount; ++slot) {
    if (!gameslots[slot].active) continue;
    games_.clientstatus(slot, slot == 0 ? "Disconnected.  Game adjourned.\r\n"
                                        : "Disconnected.  Observation stopped.\r\n");
    endgameslot(slot);
  }
  print("Connection to server disconnected.\r\n");
  connected = 0;
  loggedin = false;
  emptyqueue();
}

// Queued boxes are discarded along with the windows, so none is shown afterwards.
void srvclient::closeserverwindows() {
  if (connected) disconnectserver();
  destroyallchats();
  ui_.destroyconsoles();
  messages_.clear();
}

// Boxes queued while the read's lines were handled are shown only after all of them.
void srvclient::onreceive(std::string_view bytes) {
  receiveline(bytes);
  flushmessages();
}

// ---------------------------------------------------------------- queue

void srvclient::sendenqueue(std::string_view text, bool echo, int wait) {
  // Without an open socket the command is dropped, not kept for a later connection.
  if (!socketopen_) return;
  std::string command(text);
  command += "\r\n";
  // One slot always stays free to tell a full ring from an empty one, so at most queuesize - 1
  // commands wait; another one is dropped and logged.
  if ((freeindex_ + 1) % queuesize == sendindex_) {
    debug("***QUEUE OVERFLOW, message dropped is:\r\n");
    debug(command);
    return;
  }
  sendtexts[freeindex_] = command;
  freeindex_ = (freeindex_ + 1) % queuesize;
  // The wait goes into the slot after the command. It is what the next command must wait for, and
  // with the queue empty it names the reply the last sent command still expects. For example, with
  // nothing awaited, "stats bob" goes into slot i and waitstats into slot i + 1, and trytosend
  // sends it at once because slot i's wait is none.
  sendwait[freeindex_] = wait;
  if (echo) print(command);
  // Sends right away only if the queue head is waiting for nothing.
  trytosend(waitnone);
}

// Whether the reply that arrived is the one the last sent command waits
// for. A tell's own acknowledgement ("Setting your . to NAME") comes only
// when the tell's target changes, so a second tell to the same player is
// answered by the prompt that ends every reply; that prompt releases it.
static bool answers(int awaited, int arrived) {
  return arrived == awaited || (awaited == waittell && arrived == waitprompt);
}

// Called with each reply kind that arrives: waitnone from sendenqueue, waitany to force the head
// out. It sends at most one queued command per call.
void srvclient::trytosend(int arrived) {
  // With an empty queue, a matching reply clears the wait, other prompts are counted and anything
  // else is only logged.
  if (sendindex_ == freeindex_) {
    if (answers(sendwait[sendindex_], arrived)) {
      sendwait[sendindex_] = waitnone;
      promptcount = 0;
    } else if (arrived == waitprompt) {
      ++promptcount;
    } else {
      char text[64];
      std::snprintf(text, sizeof text, "(empty trytosend failed for %d)\r\n", arrived);
      debug(text);
    }
    return;
  }
  const int head = sendwait[sendindex_];
  // The head is held while its awaited reply hasn't come, unless waitany arrives. After three
  // prompts without that reply the next call sends it anyway, so a reply that never comes holds
  // the queue for at most three prompts.
  if (promptcount < 3 && head != waitnone && !answers(head, arrived) && arrived != waitany) {
    if (arrived == waitprompt) {
      ++promptcount;
    } else {
      std::string text = "(trytosend failed for ";
      text += waitname(arrived);
      text += ", waiting for ";
      text += waitname(head);
      text += " before sending ";
      text += sendtexts[sendindex_];
      text += ")\r\n";
      debug(text);
    }
    return;
  }
  // The sent text is echoed to the debug console, and promptcount starts over for the next
  // command.
  rawsend(sendtexts[sendindex_]);
  debug(sendtexts[sendindex_]);
  sendindex_ = (sendindex_ + 1) % queuesize;
  promptcount = 0;
}

// ---------------------------------------------------------------- receiving

void srvclient::receiveline(std::string_view text) {
  // Bytes arriving after a disconnect are ignored.
  if (!connected) return;
  debug(text);
  debug("|||");
  // Zero bytes carry nothing; the rest of the read still counts.
  const std::size_t before = linebuffer.size();
  linebuffer.reserve(before + text.size());
  for (char c : text) {
    if (c != '\0') linebuffer.push_back(c);
  }

  // Only the last prompt of a read is parsed; where the last one starts is
  // found once, not looked for again after every prompt line.
  const std::size_t lastprompt = linebuffer.rfind("\n1 ");
  std::size_t pos = 0;
  while (connected) {
    const std::size_t end = linebuffer.find('\n', pos);
    if (end == std::string::npos) break;
    std::string_view raw(linebuffer.data() + pos, end - pos);
    pos = end + 1;
    while (!raw.empty() && (raw.front() == '\r' || raw.front() == '\n')) raw.remove_prefix(1);
    while (!raw.empty() && (raw.back() == '\r' || raw.back() == '\n')) raw.remove_suffix(1);
    if (raw.size() >= 3 && static_cast<unsigned char>(raw.front()) == 255) raw.remove_prefix(3);
    // The plain-mode prompt "#> " has no line end: the answer to the
    // command that follows it arrives on the same line.
    while (beginswith(raw, "#>")) {
      raw.remove_prefix(2);
      if (!raw.empty() && raw.front() == ' ') raw.remove_prefix(1);
    }
    // A prompt is "1 " at the start of the line, or "1 5" behind three leading characters, the
    // form parseline cuts down.
    const bool prompt = raw.find("1 5") == 3 || beginswith(raw, "1 ");
    // lastprompt is the newline in front of the last "1 " line. A prompt line is skipped when that
    // newline lies beyond its own line end, that is, when another prompt follows later in the
    // buffer.
    if (prompt && lastprompt != std::string::npos && lastprompt >= pos) {
      continue;  // a later prompt is already here
    }
    parseline(std::string(raw));
  }
  // Only complete lines are removed; what remains is an unfinished line kept for the next read.
  linebuffer.erase(0, std::min(pos, linebuffer.size()));
  // An unfinished line over maxunfinishedline bytes keeps its first part and loses the rest.
  if (linebuffer.size() > maxunfinishedline) {
    char note[96];
    std::snprintf(note, sizeof note, "(unfinished line too long: %zu bytes dropped)\r\n",
                  linebuffer.size() - maxunfinishedline);
    debug(note);
    linebuffer.resize(maxunfinishedline);
  }
  // A line may have ended the connection; then neither the login count nor the leftover prompt is
  // looked at.
  if (!connected) return;
  // More than four login answers means the server keeps asking, so the login has failed.
  if (loginanswers > 4) {
    print("Server login failed.\r\n");
    disconnectserver();
    return;
  }
  // Login prompts and the plain-mode prompt come without a line end, so they are answered from the
  // leftover buffer.
  answerunfinished();
}

void srvclient::answerunfinished() {
  // The buffer is cleared after an answer so that the same prompt isn't answered again on the next
  // read. The login is echoed to the console; the password never is.
  if (beginswith(linebuffer, "Login:")) {
    print(linebuffer);
    print(login);
    print("\r\n");
    debug(login + "\r\n");
    if (rawsend(login)) rawsend("\n");
    ++loginanswers;
    linebuffer.clear();
  } else if (beginswith(linebuffer, "Password:")) {
    print("Password: \r\n");
    rawsend(password);
    rawsend("\n");
    ++loginanswers;
    linebuffer.clear();
    passwordsent = 1;
    aytcountdown = 10;
  } else if (holds(linebuffer, "#>") && !clientmode) {
    // Once per connection: the server repeats the prompt after every
    // reply until client mode is on.
    if (rawsend("toggle client on\r\n")) rawsend("\n");
    clientmode = true;
  }
}

// Queues the toggles that set the server up, each waiting for the toggle answer to the one before.
// silenttoggles_ counts their "Set " answers so that infoline keeps them off the console: one for
// client mode when it is sent here, and three for quiet, verbose and bell.
void srvclient::queuetoggles() {
  // A server still in its plain mode (NNGS names itself before its first
  // prompt) is switched to client mode first, so every reply after this
  // one carries its code and the toggles' answers are recognised.
  if (!clientmode) {
    clientmode = true;
    sendenqueue("toggle client on", false, waittoggle);
    ++silenttoggles_;
  }
  sendenqueue("toggle quiet on", false, waittoggle);
  silenttoggles_ += 3;
  sendenqueue("toggle verbose off", false, waittoggle);
  sendenqueue("toggle bell off", false, waittoggle);
}

// Handles the client-mode login prompts: "1 0" asks for the login and "1 1" for the password.
// Returns true when the line was one of them. Each answer counts towards the four after which
// parseline gives up.
bool srvclient::loginline(const std::string& line) {
  // A line starting with digit, space, digit shows the server already answers in client mode.
  if (!filemode && !clientmode && line.size() >= 3 && isdigit(line[0]) && line[1] == ' ' &&
      isdigit(line[2])) {
    clientmode = true;
  }
  if (beginswith(line, "1 0")) {
    print(line);
    print(login);
    print("\r\n");
    debug(login + "\r\n");
    if (rawsend(login)) rawsend("\n");
    ++loginanswers;
    return true;
  }
  if (beginswith(line, "1 1")) {
    // The password may already have gone in answer to a plain "Password:" prompt; it isn't sent
    // twice.
    if (!passwordsent) {
      print("Password: ******\r\n");
      debug("******\r\n");
      if (rawsend(password)) rawsend("\n");
    }
    ++loginanswers;
    passwordsent = 1;
    clientmode = true;
    aytcountdown = 10;
    return true;
  }
  return false;
}

// Handles lines until the server names itself as IGS or NNGS, showing them on the console. Once it
// has, the toggles are queued and the user counts as logged in.
void srvclient::identify(const std::string& line) {
  if (holds(line, "IGS entry")) {
    igsdetected = true;
  } else if (holds(line, "NNGS")) {
    nngsdetected = true;
  }
  if (igsdetected || nngsdetected) {
    // A line with a code in front ("9 Welcome to NNGS") comes from a server
    // already in client mode.
    std::size_t digits = 0;
    while (digits < line.size() && isdigit(line[digits])) ++digits;
    if (digits > 0 && digits < line.size() && line[digits] == ' ') clientmode = true;
    queuetoggles();
    loggedin = true;
    return;
  }
  if (!line.empty()) {
    print(line);
    print("\r\n");
  }
  // The server says it twice ("not a registered name", then "This is a
  // guest account"): one box is enough.
  if ((holds(line, "not a registered name") || holds(line, "This is a guest account")) && !unregisteredshown_) {
    unregisteredshown_ = true;
    box("This account is not registered.  Do \"help register\" for instructions.");
  }
}

// Handles one complete line in this order: login prompts, prompt bookkeeping, then, once the
// server is identified, dispatch by the number in front of the text.
void srvclient::parseline(std::string line) {
  if (!connected) return;
  // Four login answers that didn't get in end the connection.
  if (loginanswers >= 4) {
    print("Server login failed.\r\n");
    disconnectserver();
    return;
  }
  if (loginline(line)) return;
  // A prompt behind three leading characters is cut to its "1 5" form.
  if (line.find("1 5") == 3) line.erase(0, 3);

  // A prompt ends a reply. It sorts a requested games list, lets the queue move on, resets file
  // mode and the one-error-per-reply rule, and handles finished stats, a finished load (state 5)
  // and a match request whose stats are in (state 2).
  if (clientmode && beginswith(line, "1 ")) {
    if (gamesrequested) {
      gamesrequested = false;
      sortgamelist();
    }
    trytosend(waitprompt);
    filemode = false;
    errorshown = false;
    showcompletestats();
    if (loadstate == 5) {
      loadstate = 0;
      loadcomplete();
    }
    if (requeststate == 2) decidematchrequest();
    // Every tenth "1 8" prompt queues an "ayt".
    if (beginswith(line, "1 8")) {
      if (--aytcountdown <= 0) {
        aytcountdown = 10;
        sendenqueue("ayt", false, waitprompt);
      }
    }
  }

  const bool identified = igsdetected || nngsdetected;
  if (line.empty()) {
    // Blank lines reach the console only in file mode or before the server is identified.
    if (filemode || !identified) print(" \r\n");
    return;
  }
  if (beginswith(line, "Invalid password")) {
    box("Invalid password for this account name.");
    disconnectserver();
    return;
  }
  if (!identified) {
    identify(line);
    return;
  }
  // A refused command releases whatever the queue head is waiting for.
  if (holds(line, "That command is currently not available")) trytosend(waitany);
  if (!isdigit(line[0])) {
    print(line);
    print("\r\n");
    return;
  }
  std::size_t digits = 0;
  while (digits < line.size() && isdigit(line[digits])) ++digits;
  // code is the leading number and text starts one character after it, so "9 Welcome" gives 9 and
  // "Welcome".
  const int code = leadingnumber(line, 0);
  const std::string_view text =
      std::string_view(line).substr(std::min(digits + 1, line.size()));

  if (code == 39) {
    igsdetected = true;
    filemode = false;
    queuetoggles();
    loggedin = true;
    return;
  }
  // In file mode lines are shown raw until a "File" line with code 6, 8, 9 or 25 closes it.
  if (filemode) {
    if ((code == 9 || code == 8 || code == 25 || code == 6) && beginswith(text, "File")) {
      filemode = false;
    } else {
      print(line);
      print("\r\n");
    }
    return;
  }
  // These code 9 answers release the queue head before the line is handled further.
  if (code == 9) {
    if (beginswith(text, "Removing game") && holds(text, "from observation list")) {
      trytosend(waitunobserve);
    } else if (beginswith(text, "Set ")) {
      trytosend(waittoggle);
    } else if (beginswith(text, "Setting your")) {
      trytosend(waittell);
    } else if (beginswith(text, "Reg date:")) {
      trytosend(waitstats);
    } else if (beginswith(text, "Unreg:")) {
      trytosend(waitstats);
    } else if (beginswith(text, "[")) {
      trytosend(waittell);
    }
  }
  // While an observe is pending, every line that isn't an error goes to observereply.
  if (code != 5 && observepending && !text.empty()) {
    observereply(code, text);
    return;
  }

  auto printtext = [this, text] {
    print(text);
    print("\r\n");
  };
  switch (code) {
    // These codes are consumed without any output.
    case 1: case 2: case 3: case 10: case 22: case 49: case 50: case 51:
      break;
    case 4: case 12: case 13: case 21: case 43: case 45: case 28:
      printtext();
      break;
    case 5:
      errorline(text);
      break;
    case 6: case 8: case 14: case 25:
      if (beginswith(text, "File")) filemode = true;
      break;
    case 7:
      gamelistline(text);
      break;
    case 9:
      infoline(text);
      break;
    case 11:
      kibitzline(text);
      break;
    case 15:
      gameline(text);
      break;
    case 18: case 23:
      printtext();
      addstoredline(text);
      break;
    // Falls through, so a code 19 line is also printed and written into the own game's record,
    // like code 20.
    case 19:
      conversationline(text);
      [[fallthrough]];
    case 20:
      printtext();
      games_.clientcomment(0, std::string(text) + "\r\n");
      break;
    case 24:
      conversationline(text);
      printtext();
      break;
    case 26:
      printtext();
      games_.clientstatus(-1, std::string(text) + "\r\n");
      break;
    case 27:
      addwholine(text);
      // The "Total Games" line ends a who reply and releases the command waiting behind it.
      if (holds(text, "Total Games")) trytosend(waitwho);
      break;
    // Text before the first colon is the sender and the rest the message, both without leading
    // blanks; with no colon the message is empty.
    case 32: {
      const std::size_t colon = text.find(':');
      const std::string_view name =
          dropleadingblanks(text.substr(0, colon == std::string_view::npos ? text.size() : colon));
      const std::string_view message = dropleadingblanks(
          colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1));
      incomingchat(name, message);
      printtext();
      break;
    }
    case 36:
      automatchoffer(text);
      break;
    case 40:
      trytosend(waittell);
      printtext();
      break;
    case 48:
      adjournrequest(text);
      break;
    default:
      debug("***unrecognized***\r\n");
      print("UNRECOGNIZED: ");
      print(line);
      print("\r\n");
      break;
  }
}

// Strips leading '*' and blanks, then takes the name up to one character before the colon, so
// "*bob*: hi" gives "bob" and " hi". A line without a colon starts no chat.
void srvclient::conversationline(std::string_view text) {
  while (!text.empty() && (text.front() == '*' || text.front() == ' ')) text.remove_prefix(1);
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return;
  // The name ends before the closing asterisk that precedes the colon.
  const std::string_view name = text.substr(0, colon == 0 ? 0 : colon - 1);
  incomingchat(name, text.substr(colon + 1));
}

// Errors release the waits their commands set: a tell to a missing player, an unobserve of a game
// that isn't watched, stats for an unknown player.
void srvclient::errorline(std::string_view text) {
  if (holds(text, "No user named")) trytosend(waittell);
  if (holds(text, "Cannot find")) trytosend(waittell);
  if (holds(text, "Invalid password")) {
    box("You entered the wrong password for this account.");
    disconnectserver();
    return;
  }
  if (holds(text, "You are not observing that game") || holds(text, "There is no such game")) {
    trytosend(waitunobserve);
  }
  if (beginswith(text, "Cannot find player")) trytosend(waitstats);
  // Only the first error before the next prompt is shown and written into the record. Pass and
  // liberty errors, and any error under autoplay, get no box.
  if (!errorshown) {
    print(text);
    print("\r\n");
    games_.clientcomment(0, std::string(text) + "\r\n");
    if (!beginswith(text, "You cannot pass now") &&
        !beginswith(text, "You cannot remove a liberty") && !autoplay) {
      box(std::string(text));
    }
  }
  // Any error except the open-for-matches notice cancels a pending observe, load, challenge or
  // request.
  if (!beginswith(text, "Setting you open for matches")) {
    observepending = 0;
    loadstate = 0;
    matchpending = 0;
    requeststate = 0;
  }
  errorshown = true;
}

// Handles code 9 lines. Stats lines are read by statsline and still printed unless a later test
// returns first.
void srvclient::infoline(std::string_view text) {
  if (holds(text, "Game is titled") || holds(text, "requests an adjournment")) return;
  if (holds(text, "would like to adjourn the game") && nngsdetected) {
    opponentadjourns(text);
    return;
  }
  if (holds(text, "<adjourn>")) return;
  if (beginswith(text, "File")) {
    filemode = true;
    return;
  }
  if (beginswith(text, "Removing") && holds(text, "@")) {
    markremoved(text);
    return;
  }
  statsline(text);
  if (holds(text, "has run out of time") || holds(text, "has resigned the game") ||
      holds(text, "Game has been adjourned") || holds(text, "game completed")) {
    owngameends(text);
  }
  if (beginswith(text, "{Game") || (beginswith(text, "Game") && holds(text, "has adjourned"))) {
    observedgameends(text);
    return;
  }
  if (holds(text, "type 'done' when finished") || holds(text, "has restarted your game")) {
    owngameline(text);
  }
  if (beginswith(text, "Use <")) {
    matchrequestline(text);
    return;
  }
  if (beginswith(text, "Board is restored to what it was when you started scoring")) {
    scoringrestarts(text);
  }
  // The answers to the toggles the client sent itself are not the user's.
  if (silenttoggles_ > 0 && beginswith(text, "Set ")) {
    --silenttoggles_;
    return;
  }
  print(text);
  print("\r\n");
}

// Statistics lines; true when the line was one of them.
bool srvclient::statsline(std::string_view text) {
  static constexpr std::string_view labels[] = {"Rating:", "Player:", "Rated Games:", "Wins:",
                                                "Losses:", "Address:", "Info:", "See also:"};
  const bool flags = beginswith(text, "    Off") || beginswith(text, "     On");
  bool labelled = flags;
  for (std::string_view label : labels) labelled = labelled || beginswith(text, label);
  if (!labelled) return false;
  // A restore in state 3 takes its Rating line first. A pending challenge or request then takes
  // the whole reply, and the first Rating line after connecting is the user's own. Only after that
  // does a requested stats record get the line.
  if (beginswith(text, "Rating:") && loadstate != 0 && restoreratingline(text)) return true;
  if (matchpending == 1 || requeststate == 1 || requeststate == 2) {
    opponentstatsline(text);
    return true;
  }
  if (myrankindex == -2 && beginswith(text, "Rating:")) {
    myrating = labelvalue(text, "Rating:");
    myrankindex = ranktoindex(myrating);
    return true;
  }
  // The user's own requested stats come before another player's. With no record the line still
  // counts as a stats line.
  statsrecord* record = mystats ? mystats.get() : hisstats.get();
  if (!record) return true;
  if (beginswith(text, "Rating:")) {
    record->info.clear();
    record->rating = labelvalue(text, "Rating:");
  } else if (beginswith(text, "Player:")) {
    record->name = labelvalue(text, "Player:");
  } else if (beginswith(text, "Rated Games:")) {
    record->ratedgames = labelvalue(text, "Rated Games:");
  } else if (beginswith(text, "Wins:")) {
    record->wins = labelvalue(text, "Wins:");
  } else if (beginswith(text, "Losses:")) {
    record->losses = labelvalue(text, "Losses:");
  } else if (beginswith(text, "Address:")) {
    record->email = labelvalue(text, "Address:");
  } else if (beginswith(text, "Info:")) {
    record->info = labelvalue(text, "Info:");
    // Another player's stats are complete with Info; the user's own wait for the flag row.
    if (!record->mine) record->datacomplete = true;
  } else if (beginswith(text, "See also:")) {
    record->datacomplete = true;
  } else if (flags && record->mine) {
    record->datacomplete = true;
    std::array<bool, 10> on{};
    std::size_t pos = 0;
    // on[i] says whether the i-th word starts with "On"; missing words count as off.
    for (bool& value : on) value = beginswith(nextword(text, pos, " "), "On");
    record->shouts = on[3];
    record->automail = on[4];
    record->open = on[5];
    record->looking = on[6];
    record->kibitz = on[8];
    record->chatter = on[9];
  }
  return true;
}

// Runs at each prompt: a finished record is shown once and then released.
void srvclient::showcompletestats() {
  if (mystats && mystats->datacomplete) {
    ui_.showstatistics(*mystats);
    mystats.reset();
  }
  if (hisstats && hisstats->datacomplete) {
    ui_.showstatistics(*hisstats);
    hisstats.reset();
  }
}

// ---------------------------------------------------------------- console commands

void srvclient::filtercommand(std::string_view typed) {
  // Only the first 1023 characters are parsed, but the full typed text is what gets sent.
  const std::string copy(typed.substr(0, 1023));
  const std::string_view line(copy);
  static constexpr std::string_view separators = " \n\r";
  std::size_t pos = 0;
  const std::string_view first = nextword(line, pos, separators);
  if (first.empty()) return;
  std::size_t after = pos;
  const std::string_view second = nextword(line, after, separators);
  int wait = waitprompt;

  if (first == "who" || first == "players") {
    // If the list window can't be shown, the command isn't sent.
    if (!ui_.showwholist()) return flushmessages();
  } else if (first == "ayt") {
    // ayt bypasses the queue and waits for nothing.
    rawsend("ayt\r\n");
    return;
  } else if (first == "stored") {
    if (!ui_.showstoredlist()) return flushmessages();
  } else if (first == "games") {
    if (!ui_.showgamelist()) return flushmessages();
  } else if (first == "stats") {
    // A name after stats fills hisstats and no name fills the user's own record; statsline fills
    // it from the reply.
    auto record = std::make_unique<statsrecord>();
    if (!second.empty()) {
      hisstats = std::move(record);
    } else {
      record->mine = true;
      mystats = std::move(record);
    }
    wait = waitstats;
  } else if (first == "unobserve") {
    if (!second.empty() && isdigit(second.front())) {
      const int number = leadingnumber(second, 0);
      // Game 0 stands for no game, so nothing is sent.
      if (number == 0) return;
      // A numbered unobserve stops whichever slot shows that game, slot 0 included.
      for (int slot = 0; slot < slotcount; ++slot) {
        if (gameslots[slot].active && gameslots[slot].gamenumber == number) stopobserve(slot);
      }
    } else {
      // Every observation, never the user's own running game.
      for (int slot = 1; slot < slotcount; ++slot) {
        if (gameslots[slot].active) stopobserve(slot);
      }
    }
    wait = waitunobserve;
  } else if (first == "load") {
    // loadstate 1 lets the restore lines in the answer be read.
    loadstate = 1;
  } else if (first == "kibitz" || first == "chatter" || first == "\"" || first == "'") {
    if (second.empty()) return;
    const bool numbered = isdigit(second.front());
    const int number = leadingnumber(second, 0);
    for (int slot = 0; slot < slotcount; ++slot) {
      if (!gameslots[slot].active) continue;
      if (numbered && gameslots[slot].gamenumber != number) continue;
      // The typed text goes into the first running slot's record, or the slot with the given game
      // number, and is still sent.
      games_.clientcomment(slot, std::string(typed) + "\r\n");
      break;
    }
  } else if (first == "match" || first == "goematch" || first == "tmatch" || first == "tgmatch" ||
             first == "pmatch") {
    // Challenges aren't sent here; typedchallenge holds them until the opponent's stats arrive.
    typedchallenge(typed, first);
    flushmessages();
    return;
  } else if (first == "observe") {
    if (second.empty() || !startobserve(second)) return flushmessages();
  } else if (first == "tell") {
    // The message is everything after the target and the separators that follow it. A tell without
    // a message is dropped, and a tell is handed to openchat rather than queued here.
    std::size_t rest = after;
    while (rest < line.size() && separators.find(line[rest]) != std::string_view::npos) ++rest;
    if (second.empty() || rest >= line.size()) return;
    openchat(second, line.substr(rest));
    return;
  }
  sendenqueue(typed, true, wait);
  flushmessages();
}

// Reads "KIND NAME COLOUR SIZE MINUTES BYO" from the typed line, and a missing word ends it with
// nothing sent. A size outside 7..19 is refused with a box. Otherwise the typed line, with a line
// end that withoutlineend strips again, becomes matchcommand and is sent once the opponent's stats
// reply reaches its Address line.
void srvclient::typedchallenge(std::string_view typed, std::string_view first) {
  if (gameslots[0].active) {
    box("You are already in a match");
    return;
  }
  static constexpr std::string_view separators = " \n\r";
  const std::string copy(typed.substr(0, 1023));
  std::size_t pos = 0;
  nextword(copy, pos, separators);
  const std::string_view name = nextword(copy, pos, separators);
  if (name.empty()) return;
  // opponent is set before the later checks, so a challenge that stops there still leaves it
  // changed.
  opponent = std::string(name);
  if (nextword(copy, pos, separators).empty()) return;  // the colour
  const std::string_view size = nextword(copy, pos, separators);
  if (size.empty()) return;
  const int boardsize = leadingnumber(size, 19);
  if (boardsize < 7 || boardsize > 19) {
    box("Board sizes from 7 to 19 only.");
    return;
  }
  gameslots[0].boardsize = boardsize;
  if (nextword(copy, pos, separators).empty()) return;  // the minutes
  const std::string_view byo = nextword(copy, pos, separators);
  if (byo.empty()) return;
  byominutes = leadingnumber(byo, 0);
  gameslots[0].handicap = 0;
  gameslots[0].komi = 6.5f;
  matchpending = 1;
  matchcommand = std::string(typed) + "\r\n";
  // filtercommand calls this only for the five match words, so whatever isn't one of the first
  // four is pmatch.
  matchkind = first == "match" ? 0 : first == "tmatch" ? 1 : first == "goematch" ? 2
            : first == "tgmatch" ? 3 : 4;
  sendenqueue("stats " + opponent, true, waitstats);
}

// The queue holds the next command until the who reply's "Total Games" line.
void srvclient::requestwho() { sendenqueue(ui_.whocommand(), false, waitwho); }

void srvclient::requestmystats() {
  mystats = std::make_unique<statsrecord>();
  mystats->mine = true;
  sendenqueue("stats", true, waitstats);
}

void srvclient::requeststats(const std::string& name) {
  hisstats = std::make_unique<statsrecord>();
  sendenqueue("stats " + name, true, waitstats);
}

void srvclient::requeststored(const std::string& name) {
  if (!ui_.showstoredlist()) return flushmessages();
  // printed inserts the name without reading it as a format.
  sendenqueue(printed("stored %s", name), false, waitprompt);
}

void srvclient::showgames() {
  if (!ui_.showgamelist()) return flushmessages();
  // The next prompt sorts the list this reply fills.
  gamesrequested = true;
  sendenqueue("games", false, waitprompt);
}

// ---------------------------------------------------------------- slots

// ---------------------------------------------------------------- the user's match

long long srvclient::nowseconds() {
  // Whole seconds of the steady clock, which wall-clock changes don't move, so only differences
  // mean anything.
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Sends a move for the own game. A none move resigns; otherwise the move, the game number and the
// seconds since clockmark go out, never a negative count.
void srvclient::sendservermove(records::packedmove move) {
  if (!gameslots[0].active) return;
  if (move.isnone()) {
    sendenqueue("resign", false, waitprompt);
    return;
  }
  const long long taken = std::max(0LL, nowseconds() - clockmark);
  sendenqueue(records::movetext(move, gameslots[0].boardsize) + " " + std::to_string(gameslots[0].gamenumber) +
                  " " + std::to_string(taken),
              false, waitprompt);
}

// Starts sending the user's dead-stone marks, stored row by row for a size x size board. At most
// size*size entries are copied and the rest cleared. scoringstate 1 then lets each removal the
// server reports pull the next stone.
void srvclient::senddeadstones(const std::vector<int>& marks, int size) {
  if (size < 2 || size > 19) return;
  games_.clientscoring(false);
  deadmarks.fill(0);
  const std::size_t count = std::min(marks.size(), static_cast<std::size_t>(size * size));
  std::copy_n(marks.begin(), count, deadmarks.begin());
  deadsize_ = size;
  scoringstate = 1;
  sendnextdeadstone();
}

// Sends the first marked point and clears its mark, so each call sends exactly one. Index i is x =
// i % size and y = i / size, so on size 19 index 40 is (2, 2). When no mark is left, "done" goes
// out.
void srvclient::sendnextdeadstone() {
  if (scoringstate == 0) return;
  const int size = deadsize_;
  for (int i = 0; i < size * size; ++i) {
    if (deadmarks[static_cast<std::size_t>(i)] == 0) continue;
    deadmarks[static_cast<std::size_t>(i)] = 0;
    const records::packedmove point = records::packedmove::point(i % size, i / size, records::NOCOLOUR);
    sendenqueue(records::movetext(point, size) + " " + std::to_string(gameslots[0].gamenumber), false, waitprompt);
    return;
  }
  if (scoringstate == 1) sendenqueue("done\r\n", false, waitprompt);
}

}  // namespace remote
