// The game slots: opening a slot's window, moves for it, the end of its
// game, and observing a game from the server's replies.
#include "remote/lineparts.h"
#include "remote/serverclient.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace remote {

using namespace lineparts;

namespace {

// Slot 0 holds the user's own game. Observed games use slots 1 and up, which is why startobserve
// and observedgameends search from 1.
bool validslot(int slot) { return slot >= 0 && slot < slotcount; }

// A komi from the server: a decimal number within any sensible game's range.
float readkomi(std::string_view word) {
  // At most 16 characters are parsed. Text with no number, infinity, NaN or a magnitude above 1000
  // gives 0, so "6.5" yields 6.5 and "x" yields 0.
  const std::string text(word.substr(0, 16));
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  if (end == text.c_str() || !std::isfinite(value) || std::fabs(value) > 1000.0f) return 0.0f;
  return value;
}

// The number that starts at the first digit of the text, -1 without one.
int firstnumber(std::string_view text) {
  // For example, "Game 42 I: ..." skips to the '4' and yields 42.
  std::size_t at = 0;
  while (at < text.size() && !isdigit(text[at])) ++at;
  return leadingnumber(from(text, at), -1);
}

// A point of the board, or kind none (with nothing read off the board).
records::packedmove boardmove(std::string_view text, int size, int colour) {
  const records::packedmove move = records::parsemove(size, colour, text);
  // An empty word gives none rather than a pass.
  if (move.ispass()) return text.empty() ? records::packedmove::none(colour) : move;
  // A point whose coordinate reaches size is rejected, so on a board of size 9 an x or y of 9 or
  // more gives none.
  if (move.isnone() || move.x() >= size || move.y() >= size) return records::packedmove::none(colour);
  return move;
}

}  // namespace

// headertimes holds White's seconds at 0, Black's seconds at 1, White's stones at 2 and Black's
// stones at 3. The first word of each group, the captures, is skipped, so "(2 600 25)" for White
// sets entry 0 to 600 and entry 2 to 25. A missing word stops the reading and leaves the remaining
// entries unchanged. Text that is not a number reads as 0.
void srvclient::readgametimes(std::string_view text) {
  // "(captures seconds stones)" for White, then the same for Black.
  std::size_t pos = text.find('(');
  for (int colour = 0; colour < 2 && pos != std::string_view::npos; ++colour) {
    std::size_t at = pos + 1;
    nextword(text, at, " ()");
    const std::string_view secondsword = nextword(text, at, " ()");
    const std::string_view stonesword = nextword(text, at, " ()");
    if (secondsword.empty() || stonesword.empty()) return;
    const long seconds = std::strtol(std::string(secondsword.substr(0, 12)).c_str(), nullptr, 10);
    const long stones = std::strtol(std::string(stonesword.substr(0, 12)).c_str(), nullptr, 10);
    headertimes[static_cast<std::size_t>(colour)] = static_cast<int>(std::clamp(seconds, -1000000L, 1000000L));
    headertimes[static_cast<std::size_t>(colour + 2)] = static_cast<int>(std::clamp(stones, 0L, 1000L));
    pos = text.find('(', at);
  }
}

// The type letter is the character just before the first colon, or 'I' when there is no colon or
// it is not a letter. White is the word after ": " and Black the word after "vs ", each cut to 64
// characters, so "Game 7 I: ann (...) vs bo (...)" gives 'I', "ann" and "bo".
void srvclient::readgamenames(int slot, std::string_view text) {
  gameslot& g = gameslots[static_cast<std::size_t>(slot)];
  const std::size_t colon = text.find(':');
  const char letter = colon != std::string_view::npos && colon > 0 ? text[colon - 1] : 'I';
  g.gametype = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z') ? letter : 'I';
  const std::size_t white = text.find(": ");
  std::size_t pos = white == std::string_view::npos ? text.size() : white + 2;
  g.whitename = std::string(nextword(text, pos, " ").substr(0, 64));
  const std::size_t vs = text.find("vs ");
  pos = vs == std::string_view::npos ? text.size() : vs + 3;
  g.blackname = std::string(nextword(text, pos, " ").substr(0, 64));
}

void srvclient::opengamewindow(int slot) {
  if (!validslot(slot)) return;
  gameslot& g = gameslots[static_cast<std::size_t>(slot)];
  if (g.kibitzwindow) {
    chatview* old = g.kibitzwindow;
    // The pointer is cleared before destroychat so the slot never refers to a window that is being
    // destroyed.
    g.kibitzwindow = nullptr;
    ui_.destroychat(old);
  }
  // A value of -1 makes any move numbered 0 or more count as new in gameline.
  g.lastmove = -1;
  g.lastcolour = -1;
  g.passesinrow = 0;
  char name[200];
  std::snprintf(name, sizeof name, "%d-%c-%d-%s-%s.client", g.boardsize, g.gametype ? g.gametype : 'I',
                g.gamenumber, plainname(g.whitename).c_str(), plainname(g.blackname).c_str());
  // The clocks come from headertimes, so readgametimes must run for this game first, as it does in
  // observereply's Game step. Byo-yomi minutes are turned into seconds.
  games_.newclientgame(slot, name, headertimes[0], headertimes[1], byominutes * 60, g.komi);
  clockmark = nowseconds();
  if (slot != 0) {
    games_.clientranks(slot, whiterank, blackrank);
  } else if (games_.hasclientgame(0)) {
    // In the user's own game, the user is White exactly when the white name equals login.
    // clientcolour then receives 1 for White, and the ranks are always passed White first.
    const bool white = g.whitename == login;
    gameopponent = white ? g.blackname : g.whitename;
    games_.clientcolour(0, white ? 1 : 0, autoplay != 0);
    if (white) {
      games_.clientranks(0, myrating, opponentstats[0]);
    } else {
      games_.clientranks(0, opponentstats[0], myrating);
    }
    if (autoplay && loadstate == 0) {
      sendenqueue("tell " + opponent + " You are playing The Brovan computer program.", true, waittell);
    }
  }
  ui_.minimisewindows();
}

void srvclient::passservermove(int slot, records::packedmove move, bool live) {
  if (!validslot(slot)) return;
  if (!games_.hasclientgame(slot)) {
    box("App got move for nonexistent client game");
  } else {
    // A move counts as live only when the caller says so and loadstate is 0.
    games_.clientmove(slot, move, headertimes[0], headertimes[1], headertimes[2], headertimes[3],
                      live && loadstate == 0);
  }
  // For slot 0 the clock mark is reset even when no client game exists.
  if (slot == 0) clockmark = nowseconds();
}

void srvclient::endgameslot(int slot) {
  if (!validslot(slot)) return;
  // The slot goes inactive before the game is reported over. The steps that follow apply only to
  // slot 0, the user's own game.
  gameslots[static_cast<std::size_t>(slot)].active = 0;
  games_.clientgameover(slot);
  if (slot != 0) return;
  scoringstate = 0;
  if (autoplay) sendenqueue("tell " + opponent + " Thanks for the game.", true, waittell);
  // A new opponent is sought only with the socket open, a non-empty search command for the user's
  // rank, and a shown who list. The list is cleared and flagged before the search is queued, so
  // the replies fill a fresh list.
  if (autochallenge && socketopen_) {
    const std::string command = searchcommand(myrankindex);
    if (!command.empty() && ui_.showwholist()) {
      wholist.clear();
      wholist.pickopponent = true;
      sendenqueue(command, true, waitprompt);
    }
  }
}

void srvclient::stopobserve(int slot) {
  if (!validslot(slot)) return;
  games_.closeclientgame(slot);
  gameslots[static_cast<std::size_t>(slot)].active = 0;
}

bool srvclient::startobserve(std::string_view text) {
  const int number = leadingnumber(dropleadingblanks(text), -1);
  if (number < 0) {
    print("Init Observe error\r\n");
    return false;
  }
  // Asking again for a game already observed in slot 1 or up stops observing it, and true is
  // returned.
  for (int slot = 1; slot < slotcount; ++slot) {
    if (gameslots[static_cast<std::size_t>(slot)].active && gameslots[static_cast<std::size_t>(slot)].gamenumber == number) {
      stopobserve(slot);
      return true;
    }
  }
  // The first free slot from 1 is reserved, and observepending 1 starts observereply's sequence.
  // The slot turns active only when that sequence finishes.
  for (int slot = 1; slot < slotcount; ++slot) {
    gameslot& g = gameslots[static_cast<std::size_t>(slot)];
    if (g.active) continue;
    observepending = 1;
    g.boardsize = 19;
    g.gamenumber = number;
    observeslot = slot;
    return true;
  }
  box("Can't observe any more games.\n");
  return false;
}

void srvclient::observegame(std::string_view text) {
  const int number = leadingnumber(dropleadingblanks(text), -1);
  if (number < 0) return;
  // Nothing is requested when the game is already in any slot, slot 0 included, or while another
  // observe is under way, so only one observe sequence runs at a time.
  for (const gameslot& g : gameslots) {
    if (g.active && g.gamenumber == number) return;
  }
  if (observepending) return;
  filtercommand("observe " + std::to_string(number));
}

void srvclient::handicapline(int slot, std::string_view text, bool live) {
  const std::size_t at = text.find("Handicap");
  // Reading starts 9 characters after "Handicap", past the word and the character that follows it.
  const int stones = leadingnumber(dropleadingblanks(from(text, at + 9)), 0);
  if (stones < 0 || stones > 9) {
    debug("(handicap " + std::to_string(stones) + " ignored)\r\n");
    return;
  }
  // Only a count of 1 to 9 changes the slot: komi becomes 0.5 and the stones are placed.
  if (stones == 0) return;
  gameslot& g = gameslots[static_cast<std::size_t>(slot)];
  g.komi = 0.5f;
  games_.clienthandicap(slot, stones, headertimes[0], headertimes[1], headertimes[2], headertimes[3], live);
  g.handicap = stones;
}

// A sequence of states driven by successive replies. State 1 waits for code 1 and asks "games N".
// State 2 reads the code 7 line for that game. State 25 waits for code 1 and asks "moves N". State
// 3 reads the Game header and opens the window. States 35 and 4 replay moves until a code 1 line
// makes the slot active.
void srvclient::observereply(int code, std::string_view whole) {
  // Only the first 194 characters are parsed.
  const std::string_view text = whole.substr(0, 194);
  static constexpr std::string_view separators = " []():\n\r";
  std::size_t pos = 0;
  const std::string_view first = nextword(text, pos, separators);
  if (first.empty()) return;
  if (observeslot < 1 || observeslot >= slotcount) {
    // An out-of-range slot cancels the sequence.
    observepending = 0;
    return;
  }
  gameslot& g = gameslots[static_cast<std::size_t>(observeslot)];
  char command[64];
  switch (observepending) {
    case 1:
      if (code != 1) return;
      std::snprintf(command, sizeof command, "games %d", g.gamenumber);
      sendenqueue(command, false, waitprompt);
      g.boardsize = 19;
      observepending = 2;
      return;
    case 2: {
      // Words are read in this order: game number, White's name, White's rank, one skipped word,
      // Black's name, Black's rank, move count, board size, handicap and komi. A missing word
      // leaves the state at 2, so a later line can try again.
      if (code != 7 || leadingnumber(first, -1) != g.gamenumber) return;
      const std::string_view white = nextword(text, pos, separators);
      if (white.empty()) return;
      g.whitename = std::string(white.substr(0, 64));
      const std::string_view wrank = nextword(text, pos, separators);
      if (wrank.empty()) return;
      whiterank = std::string(wrank.substr(0, 16));
      if (nextword(text, pos, separators).empty()) return;  // "vs."
      const std::string_view black = nextword(text, pos, separators);
      if (black.empty()) return;
      g.blackname = std::string(black.substr(0, 64));
      const std::string_view brank = nextword(text, pos, separators);
      if (brank.empty()) return;
      blackrank = std::string(brank.substr(0, 16));
      if (nextword(text, pos, " ](").empty()) return;  // the move count
      const std::string_view size = nextword(text, pos, " ");
      if (size.empty()) return;
      const int boardsize = leadingnumber(size, 0);
      // A size outside 7 to 19 abandons the observe, and the slot is never made active.
      if (boardsize < 7 || boardsize > 19) {
        box("I can't observe this size game\n");
        observepending = 0;
        return;
      }
      g.boardsize = boardsize;
      if (nextword(text, pos, " ").empty()) return;  // the handicap
      const std::string_view komi = nextword(text, pos, " ");
      if (komi.empty()) return;
      g.komi = readkomi(komi);
      observepending = 25;
      return;
    }
    case 25:
      if (code != 1) return;
      observepending = 3;
      std::snprintf(command, sizeof command, "moves %d", g.gamenumber);
      sendenqueue(command, false, waitprompt);
      // The handicap is reset so that a Handicap line among the replayed moves sets it afresh.
      g.handicap = 0;
      return;
    case 3: {
      if (first != "Game") return;
      nextword(text, pos, separators);
      const std::string_view type = nextword(text, pos, separators);
      const char letter = type.empty() ? 'I' : type.front();
      g.gametype = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z') ? letter : 'I';
      observepending = 35;
      // The times are read before opengamewindow, which uses them for the clocks.
      readgametimes(text);
      opengamewindow(observeslot);
      return;
    }
    case 35:
    case 4: {
      if (code == 1) {
        observepending = 0;
        g.active = 1;
        return;
      }
      // In state 35, a line whose first word begins with 1 to 9 is skipped. The first other line
      // moves the state to 4, after which every line is read as a move or a handicap.
      if (observepending == 35 && isdigit(first.front()) && first.front() != '0') return;
      observepending = 4;
      if (holds(text, "Handicap")) {
        handicapline(observeslot, text, false);
        return;
      }
      const int number = leadingnumber(first, -1);
      static constexpr std::string_view moveseparators = " ():\n\r";
      const std::string_view colour = nextword(text, pos, moveseparators);
      if (colour != "B" && colour != "W") return;
      const int c = colour == "B" ? records::BLACK : records::WHITE;
      const records::packedmove move = boardmove(nextword(text, pos, moveseparators), g.boardsize, c);
      if (move.isnone()) {
        debug("(a replayed move off the board was ignored)\r\n");
        return;
      }
      // lastmove keeps the highest number replayed, so a live line repeating that number is later
      // dropped by gameline.
      if (number > g.lastmove) g.lastmove = number;
      passservermove(observeslot, move, false);
      return;
    }
    default:
      return;
  }
}

void srvclient::gameline(std::string_view text) {
  // A Game header chooses the active slot with that game number as moveslot, and the move lines
  // that follow go to that slot.
  if (beginswith(text, "Game")) {
    if (loadstate == 4) loadstate = 5;
    const int number = firstnumber(text);
    readgametimes(text);
    moveslot = -1;
    for (int slot = 0; slot < slotcount; ++slot) {
      const gameslot& g = gameslots[static_cast<std::size_t>(slot)];
      if (g.active && g.gamenumber == number) {
        moveslot = slot;
        break;
      }
    }
    // With no slot found and a valid number, the outcome depends on state. During loadstate 1 the
    // header is restored. With matchpending 2 the user's game is started, and with matchpending 1
    // nothing is done. Otherwise "unobserve" is queued and observegame is asked to start
    // observing.
    if (moveslot != -1 || number < 0) return;
    if (loadstate == 1) return restoreheader(text, number);
    if (matchpending == 2) return startowngame(text, number);
    if (matchpending == 1) return;
    char command[48];
    std::snprintf(command, sizeof command, "unobserve %d", number);
    sendenqueue(command, false, waitunobserve);
    observegame(std::to_string(number));
    debug("Got move for game not being observed\r\n");
    moveslot = -1;
    return;
  }
  // Move lines are used only after a header has chosen a slot that is still active.
  if (moveslot < 0 || moveslot >= slotcount || !gameslots[static_cast<std::size_t>(moveslot)].active) return;
  const int slot = moveslot;
  gameslot& g = gameslots[static_cast<std::size_t>(slot)];
  if (holds(text, "Handicap")) {
    handicapline(slot, text, loadstate == 0);
    return;
  }
  const std::string_view line = dropleadingblanks(text);
  const int number = leadingnumber(line, -1);
  if (number < 0) return;
  if (number == g.lastmove) return;  // the same line again
  if (number < g.lastmove) {
    g.lastmove = number;
    games_.clientundo(slot);
    games_.clientstatus(slot, "A move is taken back (undo).\r\n");
    return;
  }
  const std::size_t open = line.find('(');
  if (open == std::string_view::npos || open + 1 >= line.size()) return;
  // The colour is taken from the character after the first '(': 'B' means Black and anything else
  // White. The point is the word after the first blank following that '('.
  const int colour = line[open + 1] == 'B' ? records::BLACK : records::WHITE;
  const std::size_t blank = line.find(' ', open);
  if (blank == std::string_view::npos) return;
  std::size_t pos = blank;
  const records::packedmove move = boardmove(nextword(line, pos, " \r\n"), g.boardsize, colour);
  if (move.isnone()) {
    debug("(a move off the board was ignored)\r\n");
    return;
  }
  g.lastmove = number;
  g.lastcolour = colour;
  // Counts consecutive passes; any board move resets it to 0.
  g.passesinrow = move.ispass() ? g.passesinrow + 1 : 0;
  passservermove(slot, move, true);
}

void srvclient::observedgameends(std::string_view text) {
  const std::size_t blank = text.find(' ');
  // The game number is read from at most five characters after the first blank.
  const int number =
      blank == std::string_view::npos ? -1 : leadingnumber(dropleadingblanks(from(text, blank + 1).substr(0, 5)), -1);
  int slot = -1;
  for (int s = 1; s < slotcount && number >= 0; ++s) {
    if (gameslots[static_cast<std::size_t>(s)].active && gameslots[static_cast<std::size_t>(s)].gamenumber == number) {
      slot = s;
      break;
    }
  }
  if (beginswith(text, "{Game")) {
    // Slot 0 is matched only for a "{Game" line when NNGS was detected.
    if (slot < 0 && nngsdetected && gameslots[0].active && gameslots[0].gamenumber == number) slot = 0;
    if (slot < 0) {
      debug("Game end for game not valid (OK on NNGS)\r\n");
      return;
    }
    moveslot = slot;
    const std::size_t colon = text.find(": ");
    // The result is the text after ": ", with a trailing '}' removed.
    std::string result(colon == std::string_view::npos ? std::string_view() : text.substr(colon + 2));
    if (!result.empty() && result.back() == '}') result.pop_back();
    games_.clientcomment(slot, "Game over.\r\n" + result + "\r\n");
    endgameslot(slot);
    return;
  }
  // Any other line is taken as an adjournment. An unknown game is reported only when the server is
  // not NNGS.
  if (slot >= 0) {
    games_.clientcomment(slot, "Game adjourned\r\n");
    endgameslot(slot);
  } else if (!nngsdetected) {
    box("Got game adjourned message for game not being observed");
  }
}

}  // namespace remote
