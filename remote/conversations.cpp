// Tells, says and kibitzes: routing incoming lines to conversation
// windows, one per partner (at most `chatcount`) and one kibitz window per
// observed game, and sending the lines typed or answered in them.
#include "remote/lineparts.h"
#include "remote/serverclient.h"

#include <cstdio>

namespace remote {

using namespace lineparts;

namespace {

// A partner's name as it may follow "tell": no blanks, no line ends.
bool tellname(std::string_view name) {
  // Accepts 1 to 64 bytes; a byte at or below a blank, or DEL, is refused, while bytes of 128 and
  // up pass.
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    if (static_cast<unsigned char>(c) <= ' ' || c == 127) return false;
  }
  return true;
}

// A line to send: line ends become blanks, so one line stays one command.
std::string oneline(std::string_view text) {
  // The text is cut to 1000 bytes before line ends are replaced, so the result never grows past
  // that.
  std::string out(text.substr(0, 1000));
  for (char& c : out) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return out;
}

}  // namespace

// Fills the given entry only when the window toolkit made a window; on failure the entry is left
// as it was.
chatview* srvclient::newchat(std::size_t entry, std::string_view name) {
  chatview* window = ui_.makechat();
  if (!window) return nullptr;
  chatwindows[entry] = window;
  chatnames[entry] = std::string(name);
  setchattitle(window, chatnames[entry]);
  return window;
}

void srvclient::setchattitle(chatview* window, const std::string& title) {
  // The name serves as both the title and the responder's partner, so the responder strips the
  // "name: " prefix from that partner's lines.
  if (window) window->settitle(title, title);
}

void srvclient::incomingchat(std::string_view name, std::string_view message) {
  if (!tellname(name)) {
    debug("(a line from a name that can't be answered was not shown in a conversation)\r\n");
    return;
  }
  const std::string line = std::string(name) + ": " + std::string(dropleadingblanks(message)) + "\r\n";
  for (std::size_t i = 0; i < chatcount; ++i) {
    if (chatwindows[i] && chatnames[i] == name) {
      chatwindows[i]->chatappend(line, autoplay != 0);
      return;
    }
  }
  std::size_t entry = chatcount;
  for (std::size_t i = 0; i < chatcount; ++i) {
    if (!chatwindows[i]) {
      entry = i;
      break;
    }
  }
  if (entry == chatcount) {
    // Every entry is in use: a new partner replaces a window at random.
    entry = static_cast<std::size_t>((randomdraw ? randomdraw() : static_cast<int>(random_() & 0x7fff)) % chatcount);
    chatview* old = chatwindows[entry];
    chatwindows[entry] = nullptr;
    ui_.destroychat(old);
  }
  // If no window can be made here, the entry stays empty and the line is dropped.
  if (chatview* window = newchat(entry, name)) window->chatappend(line, autoplay != 0);
}

chatview* srvclient::openchat(std::string_view name, std::string_view text) {
  if (!tellname(name)) return nullptr;
  chatview* window = nullptr;
  for (std::size_t i = 0; i < chatcount && !window; ++i) {
    if (chatwindows[i] && chatnames[i] == name) {
      window = chatwindows[i];
      window->restore();
    }
  }
  if (!window) {
    std::size_t entry = chatcount;
    for (std::size_t i = 0; i < chatcount; ++i) {
      if (!chatwindows[i]) {
        entry = i;
        break;
      }
    }
    // Unlike incomingchat, opening a chat by hand refuses rather than replacing a window when all
    // entries are in use.
    if (entry == chatcount) {
      box("Too many chat windows open.");
      flushmessages();
      return nullptr;
    }
    window = newchat(entry, name);
    if (!window) return nullptr;
  }
  // A given text is sent at once as the first line of the conversation.
  if (!text.empty()) sendchat(std::string(text), window);
  return window;
}

void srvclient::openkibitz(int slot) {
  if (slot < 0 || slot >= slotcount) return;
  gameslot& g = gameslots[static_cast<std::size_t>(slot)];
  if (g.kibitzwindow) {
    g.kibitzwindow->restore();
    return;
  }
  g.kibitzwindow = ui_.makechat();
  if (!g.kibitzwindow) return;
  char title[64];
  std::snprintf(title, sizeof title, "Kibitz for Game %d", g.gamenumber);
  setchattitle(g.kibitzwindow, title);
}

void srvclient::sendchat(const std::string& typed, chatview* window) {
  if (!window) return;
  const std::string text = oneline(typed);
  // The user's own line is echoed under the login name before sending, even when empty, without
  // asking the responder.
  window->chatappend(login + ": " + text + "\r\n", false);
  // An empty tell or kibitz would only draw an error line.
  if (text.empty()) return;
  // Conversation entries are searched before kibitz windows. A tell waits with waittell; a kibitz
  // waits with waitprompt and is also stored as a comment in that game.
  for (std::size_t i = 0; i < chatcount; ++i) {
    if (chatwindows[i] == window) {
      sendenqueue("tell " + chatnames[i] + " " + text, false, waittell);
      return;
    }
  }
  for (int slot = 0; slot < slotcount; ++slot) {
    if (gameslots[static_cast<std::size_t>(slot)].kibitzwindow != window) continue;
    sendenqueue("kibitz " + std::to_string(gameslots[static_cast<std::size_t>(slot)].gamenumber) + " " + text, false,
                waitprompt);
    games_.clientcomment(slot, login + ": " + text + "\r\n");
    return;
  }
  box("Chatter input not found!");
  flushmessages();
}

void srvclient::forgetchat(chatview* window) {
  // Only the first entry holding the window is cleared; the window itself is not destroyed here.
  for (chatview*& held : chatwindows) {
    if (held == window) {
      held = nullptr;
      return;
    }
  }
  for (gameslot& g : gameslots) {
    if (g.kibitzwindow == window) {
      g.kibitzwindow = nullptr;
      return;
    }
  }
  box("Chat not found!");
}

void srvclient::destroyallchats() {
  for (chatview*& held : chatwindows) {
    chatview* window = held;
    held = nullptr;
    if (window) ui_.destroychat(window);
  }
  for (gameslot& g : gameslots) {
    chatview* window = g.kibitzwindow;
    g.kibitzwindow = nullptr;
    if (window) ui_.destroychat(window);
  }
}

void srvclient::kibitzline(std::string_view text) {
  // A header such as "Kibitz alice [12]: " keeps "alice [12]:" (from offset 7 through the colon)
  // in kibitztext. It reads game number 12 from the digits after the last '[', and that number
  // picks the active slot showing the game; slot 0 stands for none.
  if (beginswith(text, "Kibitz")) {
    const std::size_t end = text.find("]: ");
    if (end == std::string_view::npos || end + 2 <= 7) {
      // A header too short to read: its text lines go nowhere.
      kibitzslot = 0;
      return;
    }
    kibitztext = std::string(text.substr(7, end + 2 - 7).substr(0, 200));
    const std::size_t open = text.rfind('[');
    const int number = open == std::string_view::npos ? -1 : leadingnumber(from(text, open + 1).substr(0, 5), -1);
    kibitzslot = 0;
    for (int slot = 1; slot < slotcount; ++slot) {
      const gameslot& g = gameslots[static_cast<std::size_t>(slot)];
      if (g.active && g.gamenumber == number) {
        kibitzslot = slot;
        break;
      }
    }
    if (kibitzslot == 0) box("Got kibitz for game not being observed");
    return;
  }
  // Text lines are dropped while no active, observed game was found for the last header.
  if (kibitzslot <= 0 || kibitzslot >= slotcount || !gameslots[static_cast<std::size_t>(kibitzslot)].active) return;
  // IGS indents the kibitz text, NNGS does not.
  kibitztext += " ";
  // The header is cleared after each text line, so a further line for the same slot goes out with
  // no speaker.
  kibitztext += std::string(dropleadingblanks(text).substr(0, 1000));
  kibitztext += "\r\n";
  games_.clientcomment(kibitzslot, kibitztext);
  // The line is stored in the game first; then the kibitz window is opened or restored and shown
  // the line.
  openkibitz(kibitzslot);
  if (chatview* window = gameslots[static_cast<std::size_t>(kibitzslot)].kibitzwindow) {
    window->chatappend(kibitztext, false);
  }
  kibitztext.clear();
}

// ---------------------------------------------------------------- lists

void srvclient::addwholine(std::string_view text) {
  // addwholine reports the end of the list, drawing from the same random source incomingchat uses.
  const bool end = wholist.addwholine(text, ui_.whoavailable(), [this] {
    return randomdraw ? randomdraw() : static_cast<int>(random_() & 0x7fff);
  });
  ui_.listchanged(listkind::who);
  if (!end) return;
  const bool picking = wholist.pickopponent;
  // The request is cleared before quickmatch, so a finished list starts at most one match.
  wholist.pickopponent = false;
  if (picking && !wholist.pickedname.empty()) quickmatch(wholist.pickedname);
}

void srvclient::gamelistline(std::string_view text) {
  // While loadstate is 2, game lines go to restoregameline and the list is left alone.
  if (loadstate == 2) return restoregameline(text);
  if (gamelist.addgameline(text)) ui_.listchanged(listkind::games);
}

void srvclient::addstoredline(std::string_view text) {
  storedlist.addstoredline(text);
  ui_.listchanged(listkind::stored);
}

void srvclient::sortgamelist() {
  gamelist.sortlist();
  ui_.listchanged(listkind::games);
}

void srvclient::refreshwho() {
  if (ui_.showwholist()) requestwho();
  flushmessages();
}

void srvclient::newwho() {
  if (ui_.whofilter() && ui_.showwholist()) requestwho();
  flushmessages();
}

void srvclient::refreshgames() { showgames(); }

}  // namespace remote
