// enginematch: plays one game between two players through the engine
// service (command queue, engine thread, GTP bridge), refereed by the
// game record's own board, and writes the game as SGF; or a series of
// games, a few at a time, with a table of the results.
//
//   enginematch --black CMD|LEVEL --white CMD|LEVEL [--size N] [--komi K]
//               [--handicap H] [--rules NAME] [--time SECONDS]
//               [--max-moves N] [--sgf FILE] [--threads N]
//               [--games N [--jobs J] [--seed K] [--out FOLDER]]
//
// A player is a GTP command line (split at blanks, no shell) or a level
// 0..6 of the built-in engine; levels 0..4 play the classic move choice,
// 5 and 6 by tree search (level 6 with --threads workers, default 1). The
// time is the time of one move; a classic level plans with a third of it
// (divisor 3), a tree-search level with all of it (divisor 1: the search
// keeps 7/8 of it, less 300 ms), and a built-in level fails the game when
// it takes longer than the whole. A
// built-in level that passes before move (board points / 2) while the
// opponent's last move was no pass fails the game too. Two passes end the
// game; GNU Go at full strength then counts it by the game's rules (area
// under the Chinese, GOE and CGOS rules, territory otherwise). Before the
// last line, each side's average and slowest milliseconds per move, and
// for a built-in level the level it played at and how many moves went
// past its hard limit. The last line is "result: B+R (N moves)",
// "result: W+12.5 (N moves)", "result: Draw (N moves)" or
// "result: unfinished: REASON (N moves)". Exit status 0 for a finished
// game, 1 for an unfinished one, 2 for bad arguments.
//
// With --games the program plays N games as child runs of itself, J at a
// time: the colours alternate (the player named by --black takes black in
// games 1, 3, ...), a GNU Go player gets --seed K, K+1, ... (one a game);
// the records go to FOLDER/gameNN.sgf. It prints a line a game, then the
// table (wins by colour, mean and slowest ms a move per player, the level
// played, how the games ended) and "result: PLAYER won W of N".
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/board/pointnames.h"
#include "engine/movechoice/selectmove.h"
#include "tools/enginematch/match.h"
#include "engineservice/gtpengine.h"
#include "engineservice/queuedhost.h"
#include "engineservice/recordsink.h"
#include "engineservice/service.h"
#include "platform/safefile.h"
#include "records/gametree.h"
#include "records/sgf.h"

namespace es = engineservice;
using records::packedmove;
using enginematch::matchoptions;

namespace {


int usage(const std::string& problem) {
  std::cerr << "enginematch: " << problem << "\n"
            << "usage: enginematch --black CMD|LEVEL --white CMD|LEVEL [--size 7..19] [--komi K]\n"
            << "                   [--handicap 0..9] [--rules japanese|american|chinese|goe|cgos]\n"
            << "                   [--time SECONDS] [--max-moves N] [--sgf FILE] [--threads 1..64]\n"
            << "                   [--games N [--jobs 1..8] [--seed K] [--out FOLDER]]\n"
            << enginematch::timehelp();
  return 2;
}

std::optional<double> number(const std::string& text) {
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  if (text.empty() || end == nullptr || *end != '\0') {
    return std::nullopt;
  }
  return value;
}

bool isinteger(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::optional<int> rulescode(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  for (int code = 0; code < 5; ++code) {
    std::string known = records::rulesnames[code];
    std::transform(known.begin(), known.end(), known.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name == known || name == std::to_string(code)) {
      return code;
    }
  }
  return std::nullopt;
}

// The fixed handicap points, in the order they are placed.
std::vector<packedmove> handicapstones(int size, int count) {
  int edge = size >= 13 ? 3 : 2;
  int far = size - 1 - edge;
  int mid = size / 2;
  auto at = [](int x, int y) { return packedmove::point(x, y, records::BLACK); };
  std::vector<packedmove> corners = {at(far, edge), at(edge, far), at(far, far), at(edge, edge)};
  std::vector<packedmove> stones(corners.begin(), corners.begin() + std::min(count, 4));
  if (count >= 6) {
    stones.push_back(at(edge, mid));
    stones.push_back(at(far, mid));
  }
  if (count >= 8) {
    stones.push_back(at(mid, edge));
    stones.push_back(at(mid, far));
  }
  if (count == 5 || count == 7 || count == 9) {
    stones.push_back(at(mid, mid));
  }
  return stones;
}

// The built-in level of a player, or 7 for a GTP program.
int levelof(const std::string& player) { return isinteger(player) ? std::atoi(player.c_str()) : 7; }

std::string komitext(int komi) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", komi / 50.0);
  return buffer;
}

// The referee's count: GNU Go at its full strength judges which stones
// are dead and counts by the game's rules (area counting under the
// Chinese, GOE and CGOS rules, territory and prisoners otherwise); a
// fresh copy is given the position move by move.
std::string finalscore(const matchoptions& options, const std::vector<packedmove>& plays, std::string& error) {
  const bool area = options.rules == records::RULESCHINESE || options.rules == records::RULESGOE ||
                    options.rules == records::RULESCGOS;
  const std::string command =
      std::string("/usr/games/gnugo --mode gtp ") + (area ? "--chinese-rules" : "--japanese-rules");
  es::gtpengine scorer;
  if (!scorer.start({command, std::filesystem::current_path().string()}, error)) {
    return {};
  }
  std::vector<std::string> commands = {"boardsize " + std::to_string(options.size), "clear_board",
                                       "komi " + komitext(options.komi)};
  for (packedmove move : plays) {
    commands.push_back(std::string("play ") + (move.colour() == records::BLACK ? "b " : "w ") +
                       movechoice::pointname(records::movepoint(move, options.size), options.size));
  }
  commands.push_back("final_score");
  std::string response;
  for (const std::string& line : commands) {
    if (scorer.request(line, response, error, std::chrono::seconds(300)) != es::gtpengine::outcome::accepted) {
      error = "final_score failed at \"" + line + "\": " + (response.empty() ? error : response);
      return {};
    }
  }
  scorer.stop();
  std::string result = response.size() > 2 ? response.substr(2) : std::string();
  while (!result.empty() && std::isspace(static_cast<unsigned char>(result.back()))) {
    result.pop_back();
  }
  if (result == "0" || result == "Draw" || result == "Jigo") {
    return "Draw";
  }
  return result;
}

// Starts a GTP player once on its own before the game, so a program that
// cannot start or does not speak GTP is named by its colour. Empty when
// it answered.
std::string checkplayer(const std::string& command) {
  es::gtpengine player;
  std::string error, response;
  if (!player.start({command, std::filesystem::current_path().string()}, error)) {
    return error;
  }
  if (player.request("protocol_version", response, error, std::chrono::seconds(30)) ==
      es::gtpengine::outcome::readfailed) {
    return "no GTP answer: " + error;
  }
  player.stop();
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  matchoptions options;
  bool given[2] = {false, false};
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    if (i + 1 >= argc) {
      return usage("missing value after " + flag);
    }
    std::string value = argv[++i];
    std::optional<double> n = number(value);
    if (flag == "--black" || flag == "--white") {
      int colour = flag == "--black" ? 0 : 1;
      options.players[colour] = value;
      given[colour] = true;
    } else if (flag == "--size" && n && *n >= 7 && *n <= 19 && *n == static_cast<int>(*n)) {
      options.size = static_cast<int>(*n);
    } else if (flag == "--komi" && n && *n > -1000 && *n < 1000) {
      options.komi = static_cast<int>(*n * 50 + (*n < 0 ? -0.5 : 0.5));
    } else if (flag == "--handicap" && n && *n >= 0 && *n <= 9 && *n == static_cast<int>(*n)) {
      options.handicap = static_cast<int>(*n);
    } else if (flag == "--rules" && rulescode(value)) {
      options.rules = *rulescode(value);
    } else if (flag == "--time" && n && *n > 0 && *n <= 3600) {
      options.timems = static_cast<int>(*n * 1000);
    } else if (flag == "--max-moves" && n && *n >= 1 && *n <= records::MAXPLAYDEPTH - 10 &&
               *n == static_cast<int>(*n)) {
      options.maxmoves = static_cast<int>(*n);
    } else if (flag == "--threads" && n && *n >= 1 && *n <= 64 && *n == static_cast<int>(*n)) {
      options.threads = static_cast<int>(*n);
    } else if (flag == "--sgf") {
      options.sgf = value;
    } else if (flag == "--games" && n && *n >= 1 && *n <= 1000 && *n == static_cast<int>(*n)) {
      options.games = static_cast<int>(*n);
    } else if (flag == "--jobs" && n && *n >= 1 && *n <= 8 && *n == static_cast<int>(*n)) {
      options.jobs = static_cast<int>(*n);
    } else if (flag == "--seed" && n && *n >= 0 && *n < 1e9 && *n == static_cast<int>(*n)) {
      options.seed = static_cast<int>(*n);
    } else if (flag == "--out") {
      options.out = value;
    } else {
      return usage("bad option " + flag + " " + value);
    }
  }
  if (!given[0] || !given[1]) {
    return usage("both --black and --white are needed");
  }
  if (options.handicap > 4 && options.size % 2 == 0) {
    return usage("more than 4 handicap stones need a board with a centre line");
  }
  if (options.handicap == 1) {
    options.handicap = 0;
  }
  if (options.games > 0) {
    if (!options.sgf.empty()) {
      return usage("a series writes its records with --out FOLDER, not --sgf");
    }
    std::error_code code;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", code);
    return enginematch::runseries(options, code ? std::string(argv[0]) : self.string());
  }

  int moves = 0;
  std::string result;
  auto finish = [&](const std::string& outcome) {
    if (result.empty()) {
      result = outcome;
    }
  };
  const char* names[2] = {"black", "white"};
  for (int colour = 0; colour < 2; ++colour) {
    const int level = levelof(options.players[colour]);
    if (isinteger(options.players[colour])) {
      if (level > 6) finish("unfinished: there is no built-in level " + options.players[colour]);
    } else {
      std::string error = checkplayer(options.players[colour]);
      if (!error.empty()) {
        finish(std::string("unfinished: ") + names[colour] + ": " + error);
      }
    }
  }

  records::gametree tree(options.size, options.rules, true, options.handicap);
  std::string treemessage;
  tree.setmessagehandler([&](const std::string& text) { treemessage = text; });
  tree.komi = options.komi;
  tree.setproperty("PB", options.players[0]);
  tree.setproperty("PW", options.players[1]);
  tree.setproperty("KM", komitext(options.komi));
  tree.setproperty("RU", records::rulesnames[options.rules]);

  es::queuedhost host;
  // The built-in engine reads its compiled patterns and joseki from the
  // source tree's data folder; its learning files stay where they are.
  host.setfolders(BROVAN_DATA_DIR, host.datafolder());
  es::settingssnapshot settings;
  settings.maxmemory = 300;  // the program's default tree memory
  settings.threads = options.threads;
  std::string folder = std::filesystem::current_path().string();
  settings.gtp[0] = {options.players[0], folder};
  settings.gtp[1] = {options.players[1], folder};
  settings.gtpblack = 0;
  settings.gtpwhite = 1;
  host.setsettings(settings);
  es::service engine(host);
  es::recordsink sink(engine);
  tree.setenginesink(&sink);
  const es::documentid game = 1;
  std::vector<packedmove> plays;  // for the count: handicap stones, then moves

  if (result.empty()) {
    engine.start();
    es::setupplayers players;
    players.levels = {levelof(options.players[0]), levelof(options.players[1])};
    players.computer = es::computerboth;
    engine.Setupengine(game, options.size, options.komi, options.rules, options.handicap, options.threads, players);
    if (options.handicap >= 2) {
      std::vector<packedmove> stones = handicapstones(options.size, options.handicap);
      tree.addblacksetup(stones);
      tree.placesetup();
      for (packedmove stone : stones) {
        sink.queuesetup(stone, options.rules);
        plays.push_back(stone);
      }
    }
  }

  int colour = options.handicap >= 2 ? records::WHITE : records::BLACK;
  int passes = 0;
  long long spent[2] = {0, 0}, slowest[2] = {0, 0}, slowestchoice[2] = {0, 0};
  int played[2] = {0, 0}, pasthard[2] = {0, 0};
  // A built-in classic level plans with a third of the time (divisor 3):
  // the level it plays at and the hard limit its moves must keep.
  int levelused[2] = {-1, -1};
  long long hardlimit[2] = {0, 0};
  for (int side = 0; side < 2; ++side) {
    const int level = levelof(options.players[side]);
    if (level > 6) continue;
    levelused[side] = enginematch::levelplayed(level, options.timems, options.size);
    if (level <= 4) hardlimit[side] = movechoice::timetarget(options.timems, 3, options.size * options.size, 0,
                                                             options.size, level).hard;
  }
  while (result.empty()) {
    if (moves >= options.maxmoves) {
      finish("unfinished: move limit " + std::to_string(options.maxmoves) + " reached");
      break;
    }
    std::size_t from = host.results().size();
    std::size_t shown = host.messages().size();
    const int level = levelof(options.players[colour]);
    // The engine thread first plays the moves queued before this request
    // on its board (both players' last moves, with their evaluation); a
    // short query waits for that, so the clock times the choice alone.
    engine.Isjoseki(game, packedmove::pass(colour).value, colour);
    // A built-in level gets the whole time for this one move. The classic
    // levels plan with a third of it; the tree-search levels see the clock
    // of one stone a period (divisor 1), as the game window hands over a
    // byo-yomi of one move in the time, and think for most of it.
    const auto asked = std::chrono::steady_clock::now();
    engine.Getcompmove(game, 0, colour, options.handicap, options.rules, 0, options.timems, level >= 5 ? 1 : 3, level,
                       0);
    auto ismove = [&](const es::queuedhost::delivery& d) { return d.message.kind == es::resultkind::move; };
    int index = host.waitresult(from, ismove, std::chrono::milliseconds(options.timems) + std::chrono::seconds(150));
    const long long took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked).count();
    spent[colour] += took;
    slowest[colour] = std::max(slowest[colour], took);
    if (hardlimit[colour] > 0 && took > hardlimit[colour]) ++pasthard[colour];
    // The choice's own clock (the engine thread has posted the move and
    // waits for the next command): what the time rule itself spent.
    if (hardlimit[colour] > 0) slowestchoice[colour] = std::max(slowestchoice[colour], movechoice::lastchoice.spent);
    ++played[colour];
    std::vector<std::string> messages = host.messages();
    if (messages.size() > shown) {
      finish(std::string("unfinished: ") + names[colour] + ": " + messages[shown]);
      break;
    }
    if (index < 0) {
      finish(std::string("unfinished: no move from ") + names[colour]);
      break;
    }
    packedmove move(static_cast<std::uint16_t>(host.results()[static_cast<std::size_t>(index)].message.number));
    if (move.ispass() || move.isnone()) {
      // A failed exchange also comes back as a pass or as no move; the
      // engine text that follows the move says which.
      auto istext = [&](const es::queuedhost::delivery& d) { return d.message.kind == es::resultkind::text; };
      int text = host.waitresult(static_cast<std::size_t>(index), istext, std::chrono::milliseconds(300));
      if (text >= 0) {
        std::string said = host.results()[static_cast<std::size_t>(text)].message.text;
        while (!said.empty() && std::isspace(static_cast<unsigned char>(said.back()))) {
          said.pop_back();
        }
        finish(std::string("unfinished: ") + names[colour] + ": " + said);
        break;
      }
    }
    if (level != 7 && took > options.timems) {
      finish(std::string("unfinished: ") + names[colour] + " took " + std::to_string(took) + " ms for move " +
             std::to_string(moves + 1) + ", more than the " + std::to_string(options.timems) + " ms granted");
      break;
    }
    if (move.isnone()) {
      finish(colour == records::BLACK ? "W+R" : "B+R");
      break;
    }
    if (level != 7 && move.ispass() && moves < options.size * options.size / 2 && !plays.empty() &&
        !plays.back().ispass() && moves > 0) {
      finish(std::string("unfinished: ") + names[colour] + " passed at move " + std::to_string(moves + 1) +
             " before move " + std::to_string(options.size * options.size / 2) + " in mid-game");
      break;
    }
    if (move.colour() != colour) {
      finish(std::string("unfinished: ") + names[colour] + " answered with a move of the other colour");
      break;
    }
    if (!tree.addmove(move, false, true, false)) {
      finish(std::string("unfinished: illegal move ") + records::movetext(move, options.size) + " by " +
             names[colour] + (treemessage.empty() ? "" : " (" + treemessage + ")"));
      break;
    }
    plays.push_back(move);
    ++moves;
    passes = move.ispass() ? passes + 1 : 0;
    if (passes == 2) {
      std::string error;
      std::string score = finalscore(options, plays, error);
      finish(score.empty() ? "unfinished: cannot count the game: " + error : score);
      break;
    }
    colour ^= 1;
  }

  engine.quit(std::chrono::seconds(10));
  bool finished = result.rfind("unfinished", 0) != 0;
  if (finished) {
    tree.setproperty("RE", result == "Draw" ? "0" : result);
  } else {
    tree.setproperty("GC", result);
  }
  if (!options.sgf.empty()) {
    std::string text;
    records::writesgf(tree, text);
    std::string error;
    if (!platform::writefilesafely(options.sgf, text, &error)) {
      std::cerr << "enginematch: cannot write " << options.sgf << ": " << error << "\n";
    }
  }
  for (int side = 0; side < 2; ++side) {
    std::cout << names[side] << ": " << (played[side] > 0 ? spent[side] / played[side] : 0) << " ms per move ("
              << played[side] << " moves), slowest " << slowest[side] << " ms";
    if (levelused[side] >= 0) {
      std::cout << ", level " << levelused[side];
      if (hardlimit[side] > 0)
        std::cout << ", " << pasthard[side] << " past the " << hardlimit[side] << " ms limit, slowest choice "
                  << slowestchoice[side] << " ms";
    }
    std::cout << "\n";
  }
  std::cout << "result: " << result << " (" << moves << " moves)" << std::endl;
  return finished ? 0 : 1;
}
