/*
 * Turns the engine's count and the end of a game into records, texts and a new rating. Plain
 * helpers map a score (White's lead with the komi rounded down) to a winner, a result string, a
 * message line and one colour's points text. newrating and gamelearnrecord feed the rating and the
 * learning steps. showscore reads the engine's block of owners, dead flags and final flag. It
 * records a final result once, then either sends dead stones to a server or writes the score and
 * marks the board. showscore and onresign both finish through gameend, which sets gameover_ so
 * later counts and resigns do not end the game again.
 */
#include "gamewindow/gameend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/board/messages.h"
#include "gamewindow/gamedocument.h"
#include "gamewindow/gameinfotexts.h"
#include "gamewindow/gamesetup.h"
#include "gamewindow/messages.h"
#include "gamewindow/remotehooks.h"
#include "records/gametree.h"

namespace gamewindow {

namespace {

// Page of the message file that holds the score lines scoreline picks from.
constexpr int scorepage = 29;

// True when the komi is not a whole number of points: 325 (6.5 points) leaves 25, while 300 leaves
// 0.
bool halfkomi(int komi) { return komi % 50 != 0; }

// Whole points of a komi rounded down (toward minus infinity), as the
// count adds it.
int komifloor(int komi) { return komi >= 0 ? komi / 50 : -((-komi + 49) / 50); }

}  // namespace

// With a half-point komi no count can tie, so s = 0 goes to White; with a whole komi 0 is a tie,
// returned as 2.
int scorewinner(int s, int komi) {
  if (halfkomi(komi)) return s >= 0 ? 1 : 0;
  return s > 0 ? 1 : s < 0 ? 0 : 2;
}

std::string scoreresult(int s, int komi) {
  const int winner = scorewinner(s, komi);
  if (winner == 2) return "0";
  double margin = std::abs(s);
  // Rebuilds the true margin |s + 1/2|: s = 3 gives 3.5 for White, s = -1 gives 0.5 and s = -4
  // gives 3.5 for Black.
  if (halfkomi(komi)) margin += s >= 0 ? 0.5 : -0.5;
  char text[32];
  if (halfkomi(komi)) {
    std::snprintf(text, sizeof text, "%c+%1.1f", winner == 1 ? 'W' : 'B', margin);
  } else {
    std::snprintf(text, sizeof text, "%c+%d", winner == 1 ? 'W' : 'B', static_cast<int>(margin));
  }
  return text;
}

gameoutcome useroutcome(int winner, int computercolour) {
  // Any value but 0 or 1 leaves no user side, so the outcome is reported as a loss.
  if (computercolour != 0 && computercolour != 1) return gameoutcome::lost;
  if (winner == 2) return gameoutcome::tie;
  // The user plays the colour the computer does not.
  return winner == 1 - computercolour ? gameoutcome::won : gameoutcome::lost;
}

ScoreLine scoreline(int s, int komi, int rules) {
  if (halfkomi(komi)) {
    if (s == -1) return {31, -1};
    if (s == 0) return {32, -1};
    if (s < -1) return {33, -1LL - s};
    return {34, s};
  }
  if (s < 0) return {35, -static_cast<long long>(s)};
  if (s > 0) return {36, s};
  return {rules == records::RULESGOE ? 38 : 37, -1};
}

std::string scoretext(int s, int komi, int rules, int handicap) {
  const ScoreLine line = scoreline(s, komi, rules);
  const std::string format = board::getstring(scorepage, line.line);
  std::string text = "\r\n";
  // An argument of -1 means the line takes no number, so the format gets an empty list.
  text += line.argument >= 0 ? board::formatmessage(format, {line.argument}) : board::formatmessage(format, {});
  if (rules == records::RULESCHINESE && handicap > 1) {
    text += "\r\n(Including " + std::to_string(handicap) + " points handicap).";
  }
  if (komi != 0) {
    char note[64];
    // Komi in fiftieths, shown with one decimal: 325 prints 6.5.
    std::snprintf(note, sizeof note, "\r\n(Including %.1f points komi).", komi / 50.0);
    text += note;
  }
  return text + "\r\n\r\n";
}

int computerstrength(int level, int boardsize) {
  static const int strengths[8] = {-1800, -1500, -1200, -900, -600, -300, 0, -500};
  // Level 6 depends on the board: 200 on 9 lines or fewer, 0 otherwise. Other levels come from the
  // table, and levels outside 0..7 take its end entries.
  if (level == 6) return boardsize <= 9 ? 200 : 0;
  return strengths[std::clamp(level, 0, 7)];
}

int newrating(const RankedGame& g, gameoutcome outcome) {
  const double r = g.rating;
  const double s = computerstrength(g.level, g.boardsize);
  // h is the handicap's worth in rating points, less a quarter of the komi setting: handicap 0
  // with komi 325 gives 100 - 81 = 19.
  double h = g.handicap == 0 ? 100 : g.handicap * 100;
  h -= g.komisetting / 4;  // integer division, toward zero
  const int n = g.boardsize;
  // Smaller boards scale the handicap's worth up: 9 lines ×4, up to 11 ×3 (boards under 9
  // included), up to 13 ×2, up to 15 ×1.5, larger boards unchanged.
  if (n == 9) {
    h *= 4;
  } else if (n <= 11) {
    h *= 3;
  } else if (n <= 13) {
    h *= 2;
  } else if (n <= 15) {
    h *= 1.5;
  }
  // e is the computer's strength as the user faced it: raised by h when the computer held Black,
  // lowered when it held White.
  const double e = g.computerblack ? s + h : s - h;
  const double d = e - r;
  // p is the user's expected score, ten times the odds per 400 points. Example: r = -1000 against
  // level 1 (-1500) on 19 lines, even game, komi 325, computer White. That gives e = -1519, d =
  // -519, p ≈ 0.952 and K = 60, so a win yields -997 and a loss -1057.
  const double p = 1.0 / (1.0 + std::pow(10.0, d * 0.0025));
  // K falls as the rating rises: 150 below -1500, 100 below -1000, 60 below -500, and 40 from
  // there up.
  const double k = r < -1500 ? 150 : r < -1000 ? 100 : r < -500 ? 60 : 40;
  double rating = r;
  switch (outcome) {
    case gameoutcome::won:
      rating += (1.0 - p) * k;
      // A win against a computer rated more than 300 above the user also adds a quarter of the
      // gap.
      if (e > r + 300) rating += d * 0.25;
      break;
    case gameoutcome::lost:
      rating -= k * p;
      break;
    case gameoutcome::tie:
      rating += k * (0.5 - p);
      break;
  }
  // Clamped before the truncation, so the returned rating stays within -3000..700.
  rating = std::clamp(rating, -3000.0, 700.0);
  return static_cast<int>(rating);  // toward zero
}

std::unique_ptr<knowledge::learnrecord> gamelearnrecord(const records::gametree& record, int winner) {
  auto game = std::make_unique<knowledge::learnrecord>();
  knowledge::setlearntext(game->blackname, record.getproperty("black"));
  knowledge::setlearntext(game->whitename, record.getproperty("white"));
  knowledge::setlearntext(game->gamefile, "None");
  knowledge::setlearntext(game->eventname, "Local game");
  // Size and handicap are clamped to the record's field ranges; a winner outside 0..2 is stored as
  // 3.
  game->gamesize = static_cast<std::int8_t>(std::clamp(record.boardsize(), 1, 19));
  game->setupcount = static_cast<std::uint8_t>(std::clamp(record.handicap, 0, 255));
  game->winner = static_cast<std::uint8_t>(winner >= 0 && winner <= 2 ? winner : 3);
  game->blackrank = -10;
  game->whiterank = -10;
  std::string year, month, day;
  // The date is stored only when it parses and its year, month and day are all in range; otherwise
  // those fields keep the new record's values.
  if (parsedate(record.getproperty("date"), year, month, day)) {
    const int y = std::atoi(year.c_str()), m = std::atoi(month.c_str()), d = std::atoi(day.c_str());
    if (y > 0 && y < 65536 && m >= 1 && m <= 12 && d >= 1 && d <= 31) {
      game->gameyear = static_cast<std::uint16_t>(y);
      game->gamemonth = static_cast<std::uint8_t>(m);
      game->gameday = static_cast<std::uint8_t>(d);
    }
  }
  game->entrycount = 0;
  return game;
}

std::string pointstext(const PointsCount& c) {
  const bool white = c.colour == 1;
  std::string text = white ? "White has:\r\n" : "Black has:\r\n";
  char line[96];
  if (c.surrounded == 1) {
    text += "One surrounded point (marked)\r\n";
  } else {
    std::snprintf(line, sizeof line, "%d surrounded points (marked)\r\n", c.surrounded);
    text += line;
  }
  int total = c.surrounded;
  // Chinese and RULESGOE rules count the colour's live stones. Other rules count its prisoners
  // plus the other colour's dead stones.
  if (c.rules == records::RULESCHINESE || c.rules == records::RULESGOE) {
    total += c.stones;
    const char* name = white ? "white" : "black";
    if (c.stones == 0) {
      std::snprintf(line, sizeof line, "No %s stones\r\n", name);
    } else if (c.stones == 1) {
      std::snprintf(line, sizeof line, "One %s stone\r\n", name);
    } else {
      std::snprintf(line, sizeof line, "%d %s stones\r\n", c.stones, name);
    }
    text += line;
  } else {
    const int prisoners = c.prisoners + c.deadother;
    total += prisoners;
    if (prisoners == 0) {
      text += "No prisoners\r\n";
    } else if (prisoners == 1) {
      text += "1 prisoner\r\n";
    } else {
      std::snprintf(line, sizeof line, "%d prisoners\r\n", prisoners);
      text += line;
    }
  }
  // Only White, and only under Chinese rules with more than one handicap stone, gets the handicap
  // back as points.
  if (white && c.rules == records::RULESCHINESE && c.handicap > 1) {
    total += c.handicap;
    std::snprintf(line, sizeof line, "%d points handicap compensation\r\n", c.handicap);
    text += line;
  }
  const bool half = white && halfkomi(c.komi);
  // Only White adds komi, rounded down: 325 adds 6 and the total prints as "N 1/2", while -325
  // adds -7, so 40 prints as 33 1/2, the true 33.5.
  if (white && c.komi != 0) {
    total += komifloor(c.komi);
    std::snprintf(line, sizeof line, "%5.1f points komi\r\n", c.komi / 50.0);
    text += line;
  }
  if (half) {
    std::snprintf(line, sizeof line, "%d 1/2 points total\r\n", total);
  } else if (total == 0) {
    std::snprintf(line, sizeof line, "No points total\r\n");
  } else {
    std::snprintf(line, sizeof line, "%d points total\r\n", total);
  }
  text += line;
  return text + "\r\n";
}

// ---- The document's steps ----------------------------------------------------------

namespace {

// The engine's block holds each point's owner from word 0, its dead flag from word blockpoints,
// and a final-count flag at word finalword. Both per-point blocks are indexed y * n + x.
constexpr int blockpoints = 362;  // owners, then dead flags, one per engine point
constexpr int finalword = 724;

}  // namespace

void GameDocument::gameend(gameoutcome outcome, int winner) {
  // Set first so that showscore's guard on gameover_ keeps later final counts from ending the game
  // again.
  gameover_ = true;
  // Every game, ranked or not, goes to the engine's learning when a record exists and the engine
  // attaches.
  if (record() && attachengine()) engine_->fuslearn(id_, gamelearnrecord(*record(), winner));
  // Only documents of kind 0 go on to the rating.
  if (kind_ != 0) return;
  GameSettings& s = gamesettings();
  if (!ranked_) {
    appendstatus("This game is not ranked, so your rank is still " + ranktext(s.rating) + ".\r\n");
  } else {
    RankedGame game;
    game.rating = s.rating;
    game.computerblack = computercolour_ == 0;
    // The level used is the one for the computer's own colour, level_[0] when it held Black.
    game.level = level_[game.computerblack ? 0 : 1];
    game.boardsize = boardsize();
    game.handicap = gamehandicap_;
    game.komisetting = s.komi;
    s.rating = newrating(game, outcome);
    appendstatus("Your new rank is " + ranktext(s.rating) + "\r\n");
    writegamesettings();
    // Cleared so that a second call reports the game as unranked instead of rating it twice.
    ranked_ = false;
  }
  // 2 is the value showscore and playersfromrecord test for as no computer opponent.
  computercolour_ = 2;
}

void GameDocument::showscore(int s, const std::vector<std::int32_t>& block) {
  // A block too short to hold word finalword is never a final count.
  const bool final = block.size() > finalword && block[finalword] != 0;
  // This runs before the skip check below, so even a skipped final count records the result and
  // ends the game.
  if (final && kind_ == 0 && record() && !gameover_) {
    const int winner = scorewinner(s, record()->komi);
    const gameoutcome outcome = useroutcome(winner, computercolour_);
    const std::string result = scoreresult(s, record()->komi);
    record()->setproperty("result", result);
    modified_ = true;
    if (window_) window_->setstatusbartext(result);
    gameend(outcome, winner);
  }
  if (scorespending_ > 0) --scorespending_;
  // A skipped score only lowers scoresskipped_ and refreshes the views.
  if (scoresskipped_ > 0) {
    --scoresskipped_;
    updateviews();
    return;
  }
  if (!record()) return;
  const int n = record()->boardsize();
  // Reads one word of the block for a point, giving 0 past its end so a short block is never
  // overrun.
  auto word = [&](int base, int x, int y) {
    const std::size_t k = static_cast<std::size_t>(base + y * n + x);
    return k < block.size() ? block[k] : 0;
  };
  if (ownservergame() && serverscoring_ && computercolour_ != 2) {
    // The computer scored for the user: one stone of each dead group goes
    // to the server, which removes the groups one by one.
    std::vector<int> marks(static_cast<std::size_t>(n * n), 0);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) marks[static_cast<std::size_t>(y * n + x)] = word(blockpoints, x, y) ? 1 : 0;
    // Nothing is written to the status pane or marked on the board on this path.
    record()->board.onepergroup(marks.data());
    if (ServerHooks* server = serverhooks()) server->senddeadstones(marks, n);
    return;
  }
  appendstatus("\r\nClick on a group to change its life/death status.\r\n");
  appendstatus(scoretext(s, record()->komi, record()->rules, record()->handicap));
  bool anydead = false, anyneutral = false;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const bool dead = word(blockpoints, x, y) != 0;
      const bool neutral = word(0, x, y) == 2;
      if (!dead && !neutral) continue;
      // Dead stones and neutral points (owner 2) get HIGHLIGHTBIT ORed into the first character of
      // their label, keeping its other bits.
      char& cell = record()->board.label(x, y)[0];
      cell = static_cast<char>(static_cast<unsigned char>(cell) | records::HIGHLIGHTBIT);
      anydead = anydead || dead;
      anyneutral = anyneutral || neutral;
    }
  }
  // Each note is added once, however many points it concerns.
  if (anydead) appendstatus(board::getstring(29, 11) + "\r\n");
  if (anyneutral) appendstatus(board::getstring(29, 12) + "\r\n");
  if (territorymode_) {
    appendstatus("\r\n\r\n");
    // White's points are listed before Black's.
    showpoints(block, 1);
    showpoints(block, 0);
  }
  updateviews();
}

void GameDocument::showpoints(const std::vector<std::int32_t>& block, int c) {
  if (!record() || (c != 0 && c != 1)) return;
  records::goboard& board = record()->board;
  const int n = board.size;
  PointsCount count;
  count.colour = c;
  count.rules = record()->rules;
  count.handicap = record()->handicap;
  count.komi = record()->komi;
  count.prisoners = board.captures[1 - c];
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const std::size_t k = static_cast<std::size_t>(y * n + x);
      // A point past the block's end counts as owned by 2, which matches neither colour.
      const int owner = k < block.size() ? block[k] : 2;
      const bool dead = k + blockpoints < block.size() && block[k + blockpoints] != 0;
      const int stone = board.stoneat(x, y);
      // A dead stone of the other colour counts both in deadother and as surrounded.
      const bool deadother = dead && stone == 1 - c;
      if (stone == c && !dead) ++count.stones;
      if (deadother) ++count.deadother;
      if ((stone == records::NOCOLOUR && owner == c) || deadother) {
        ++count.surrounded;
        // Each counted point gets a one-character label chosen by colour.
        board.setlabel(x, y, std::string(1, c == records::WHITE ? '\3' : '\4'));
      }
    }
  }
  appendstatus(pointstext(count));
  updateviews();
}

void GameDocument::onresign() {
  if (gameover_ || !record()) return;
  if (ranked_ && !askquestion("Are you sure you want to resign this ranked game?")) return;
  // The resignation goes to the server only while it is connected with a match in progress.
  if (ServerHooks* server = serverhooks(); server && server->connected() && server->matchinprogress()) {
    server->sendmatchcommand("resign");
  }
  // The computer's colour wins; with no computer opponent the record
  // has no one to name.
  int winner = 3;
  if (computercolour_ == 1) {
    record()->setproperty("result", "W+R");
    winner = 1;
  } else if (computercolour_ == 0) {
    record()->setproperty("result", "B+R");
    winner = 0;
  }
  // The record is marked modified only when a result was written; winner 3 reaches the learning
  // record as unknown.
  if (winner != 3) modified_ = true;
  appendstatus("You resign.  The game is over.\r\n\r\n");
  gameend(gameoutcome::lost, winner);
  updateviews();
}

}  // namespace gamewindow
