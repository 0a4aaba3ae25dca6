/*
 * Gives a new record its date, rules name, komi and markup mode, works out the default komi from
 * the rules and handicap, and decides whose turn it is when the current node does not say.
 */
#include "records/movetree.h"

#include <cstdio>
#include <ctime>

namespace records {

namespace {

std::string todaytext() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::snprintf(text, sizeof text, "%4d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return text;
}

}  // namespace

movetree::movetree(int boardsize, int rulescode, bool showchildrenflag, int handicapstones)
    : board(boardsize), handicap(handicapstones), rules(rulescode) {
  setproperty("date", todaytext());
  // Only codes from RULESJAPANESE to RULESCGOS have a name to store; any other code leaves the
  // property unset.
  if (rules >= RULESJAPANESE && rules <= RULESCGOS)
    setproperty("rules", rulesnames[rules]);
  defaultkomi();
  if (showchildrenflag)
    setshowchildren(true);
  else
    setshowsiblings(true);
}

movetree::~movetree() = default;

// Turning one mode on turns the other off; turning it off leaves both off.
void movetree::setshowchildren(bool on) {
  showchildren_ = on;
  if (on)
    showsiblings_ = false;
}

void movetree::setshowsiblings(bool on) {
  showsiblings_ = on;
  if (on)
    showchildren_ = false;
}

// Komi in fiftieths: 400 is 8.0, 325 is 6.5, 375 is 7.5, and 25 (0.5) in a handicap game except
// under RULESGOE, which gives 0 there.
int movetree::komifor(int rulescode, int handicapstones) {
  if (rulescode == RULESGOE)
    return handicapstones ? 0 : 400;
  if (handicapstones)
    return 25;
  return rulescode == RULESJAPANESE ? 325 : 375;
}

void movetree::setrecordkomi(int fiftieths) {
  komi = fiftieths;
  char text[32];
  std::snprintf(text, sizeof text, "%1.1f", fiftieths * 0.02);
  setproperty("komi", text);
}

void movetree::defaultkomi() { setrecordkomi(komifor(rules, handicap)); }

void movetree::showmessage(const std::string &text) {
  lastmessage_ = text;
  if (messagehandler_)
    messagehandler_(text);
}

bool movetree::readfile(const std::string &, int, bool) { return false; }

bool movetree::savefile(const std::string &) {
  showmessage("Unrecognized file save extension");
  return false;
}

const stonelist &movetree::rootblacksetup() const {
  static const stonelist none;
  return none;
}

// A player the node names comes first; at the root, a handicap with black setup stones gives
// White, otherwise the next move's colour counts as White or Black, and Black at the end.
int movetree::colourtomove() {
  int player = nodeplayer();
  if (player == BLACK || player == WHITE)
    return player;
  if (atroot()) {
    if (handicap > 0 && !rootblacksetup().empty())
      return WHITE;
    if (!atend()) {
      int colour = nextmove().colour();
      return colour == WHITE ? WHITE : BLACK;
    }
    return BLACK;
  }
  // Example: handicap 3 and no root stones: after black moves numbered 1 and 2 Black moves again,
  // after move 3 White does.
  if (currentmove().colour() == WHITE)
    return BLACK;
  // Free handicap stones are placed as black moves until the count is reached.
  if (!rootblacksetup().empty() || nodenumber() >= handicap)
    return WHITE;
  return BLACK;
}

}  // namespace records
