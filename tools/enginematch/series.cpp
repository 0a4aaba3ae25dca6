// A series of games: each game is a child run of this program with one
// game's options; the children's last lines make the table.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "engine/movechoice/selectmove.h"
#include "platform/process.h"
#include "records/gameproperties.h"
#include "tools/enginematch/match.h"

namespace enginematch {

namespace {

// True for a non-empty name of digits only, which the match takes as a built-in level; such a
// player gets no seed.
bool builtin(const std::string& player) {
  return !player.empty() && std::all_of(player.begin(), player.end(), [](unsigned char c) { return std::isdigit(c); });
}

// What one side's line of a finished child says.
struct sidefigures {
  // Mean and slowest milliseconds a move, as the child printed them.
  long long mean = 0, slowest = 0;
  // Level stays -1 and pasthard 0 when the line has no level part, as for a GTP player.
  int moves = 0, level = -1, pasthard = 0;
  long long hard = 0;
  // Zero when the line has no "slowest choice" part.
  long long slowestchoice = 0;  // by the engine's own clock
};

// "black: 4312 ms per move (31 moves), slowest 6012 ms, level 4, 0 past the 6666 ms limit, slowest choice
// 6001 ms"
bool readside(const std::string& line, sidefigures& side) {
  long long mean = 0, slowest = 0, hard = 0;
  int moves = 0, level = -1, past = 0;
  // Skips the "black: " or "white: " prefix; a line with no ": " is refused.
  const std::size_t colon = line.find(": ");
  if (colon == std::string::npos) return false;
  const char* text = line.c_str() + colon + 2;
  // Three conversions (mean, moves, slowest) are enough: a GTP player's line ends after "slowest N
  // ms", so "white: 120 ms per move (40 moves), slowest 300 ms" gives 3 and leaves level -1, past
  // 0 and hard 0.
  if (std::sscanf(text, "%lld ms per move (%d moves), slowest %lld ms, level %d, %d past the %lld ms limit", &mean,
                  &moves, &slowest, &level, &past, &hard) >= 3) {
    // The braces follow the field order of sidefigures, which differs from the order sscanf fills.
    side = {mean, slowest, moves, level, past, hard};
    const std::size_t choice = line.find("slowest choice ");
    // 15 is the length of "slowest choice ".
    if (choice != std::string::npos) side.slowestchoice = std::atoll(line.c_str() + choice + 15);
    return true;
  }
  return false;
}

// One child game as the table needs it: both arrays are indexed by colour, not by the series'
// player.
struct gamerun {
  std::string players[2];  // by colour
  int firstcolour = 0;     // the colour the series' first player had
  std::string result;      // "W+12.0", "B+R", "Draw", "unfinished: ..."
  int moves = 0;
  sidefigures sides[2];    // by colour
};

gamerun playone(const matchoptions& options, const std::string& self, int game) {
  gamerun run;
  // Game is counted from 0, so game 0 (printed as game 1) gives the first player black and game 1
  // gives them white.
  run.firstcolour = game % 2;
  for (int player = 0; player < 2; ++player) {
    // Player 0 lands on colour firstcolour and player 1 on the other.
    const int colour = player ^ run.firstcolour;
    run.players[colour] = builtin(options.players[player]) ? options.players[player]
                                                           : seededcommand(options.players[player], options.seed + game);
  }
  // Komi goes back from fiftieths (325 gives "6.500000") and rules as its digit; the child's
  // parser takes both.
  std::vector<std::string> arguments = {self,
                                        "--black", run.players[0],
                                        "--white", run.players[1],
                                        "--size", std::to_string(options.size),
                                        "--komi", std::to_string(options.komi / 50.0),
                                        "--handicap", std::to_string(options.handicap),
                                        "--rules", std::to_string(options.rules),
                                        "--time", std::to_string(options.timems / 1000.0),
                                        "--max-moves", std::to_string(options.maxmoves),
                                        "--threads", std::to_string(options.threads)};
  if (!options.out.empty()) {
    char name[32];
    // Game 0 writes game01.sgf.
    std::snprintf(name, sizeof name, "game%02d.sgf", game + 1);
    arguments.push_back("--sgf");
    arguments.push_back((std::filesystem::path(options.out) / name).string());
  }
  platform::childprocess child;
  std::string error;
  // A child that cannot start still fills its slot, as an unfinished game.
  if (!child.start(arguments, std::filesystem::current_path(), &error, 0)) {
    run.result = "unfinished: cannot start a game: " + error;
    return run;
  }
  // A game ends well inside this: every move is bounded by the move time.
  const auto deadline = platform::childprocess::clock::now() +
                        std::chrono::milliseconds(static_cast<long long>(options.timems) * (options.maxmoves + 20)) +
                        std::chrono::minutes(10);
  std::string line;
  std::vector<std::string> lines;
  char c;
  // Reading stops on anything but a byte: the end of output, the deadline or a failure. Only lines
  // that end in a newline are kept.
  while (child.readbyte(c, deadline) == platform::childprocess::readstatus::byte) {
    if (c != '\n') {
      line += c;
      continue;
    }
    lines.push_back(line);
    line.clear();
  }
  child.stop(std::chrono::milliseconds(2000));
  // Stands unless a "result: " line is found below.
  run.result = "unfinished: the game gave no result";
  for (const std::string& text : lines) {
    if (text.rfind("black: ", 0) == 0) readside(text, run.sides[0]);
    if (text.rfind("white: ", 0) == 0) readside(text, run.sides[1]);
    if (text.rfind("result: ", 0) == 0) {
      // The last " (" splits "result: W+12.5 (212 moves)" into the result "W+12.5" (from index 8,
      // past "result: ") and the move count 212.
      const std::size_t open = text.rfind(" (");
      run.result = text.substr(8, open == std::string::npos ? std::string::npos : open - 8);
      if (open != std::string::npos) run.moves = std::atoi(text.c_str() + open + 2);
    }
  }
  return run;
}

// 0 black won, 1 white won, 2 a draw, -1 unfinished.
int winner(const std::string& result) {
  // The child prints "Draw" for a drawn count; "W+12.5" gives 1 and "B+R" gives 0. Any
  // "unfinished: ..." text gives -1, since its second character is not '+'.
  if (result == "Draw") return 2;
  if (result.size() > 2 && result[1] == '+') return result[0] == 'B' ? 0 : result[0] == 'W' ? 1 : -1;
  return -1;
}

std::string howended(const std::string& result) {
  // 12 is the length of "unfinished: ". The kinds are tried in list order, so the first substring
  // found names the ending.
  if (result.rfind("unfinished: ", 0) == 0) {
    std::string reason = result.substr(12);
    // "illegal move B1 by black (...)" -> "illegal move"; keep the kind of ending.
    for (const char* kind : {"illegal move", "passed at move", "took", "no move", "move limit", "cannot count"})
      if (reason.find(kind) != std::string::npos) return std::string("unfinished, ") + kind;
    // A reason matching no kind is kept whole, so each distinct reason gets its own count.
    return "unfinished, " + reason;
  }
  if (result == "B+R" || result == "W+R") return "resigned";
  // Every other result, "Draw" included, lands here.
  return "counted";
}

}  // namespace

std::string seededcommand(const std::string& command, int seed) {
  // Both tests are plain substring searches anywhere in the command line.
  if (command.find("gnugo") == std::string::npos || command.find("--seed") != std::string::npos) return command;
  return command + " --seed " + std::to_string(seed);
}

int levelplayed(int level, int timems, int size) {
  // Levels 5 and 6, and 7 for a GTP player, come back unchanged; only the classic levels ask the
  // time rule, with divisor 3.
  if (level < 0 || level > 4) return level;
  return movechoice::timetarget(timems, 3, size * size, 0, size, level).level;
}

std::string timehelp() {
  std::ostringstream text;
  text << "--time is the time of one move. A built-in level 0..4 plans with a third of it (target T = 4/5 of\n"
          "the time / 3, hard limit 5T/4) and plays at a lower level when T is short:\n";
  for (int level = 4; level >= 1; --level) {
    int need = 0;
    while (need < 3600000 && levelplayed(level, need, 9) != level) ++need;
    text << (level == 4 ? " " : ", ") << "level " << level << " from --time " << need / 1000.0;
  }
  text << ". Levels 5 and 6 see one move in the time (divisor 1): the search thinks for 7/8 of it, less 300 ms.\n";
  return text.str();
}

int runseries(const matchoptions& options, const std::string& self) {
  if (!options.out.empty()) {
    std::error_code code;
    // Made before any child starts, so each child can write its record into the folder.
    std::filesystem::create_directories(options.out, code);
  }
  std::vector<gamerun> runs(static_cast<std::size_t>(options.games));
  std::atomic<int> next{0};
  std::mutex printing;
  auto worker = [&] {
    // The post-increment on the atomic hands each game index to exactly one worker. Runs is sized
    // up front, so each game has its own slot.
    for (int game = next++; game < options.games; game = next++) {
      gamerun run = playone(options, self, game);
      // The lock keeps the game lines whole and covers the store into runs.
      std::lock_guard guard(printing);
      std::cout << "game " << game + 1 << ": black " << run.players[0] << ", white " << run.players[1] << ": "
                << run.result << " (" << run.moves << " moves)" << std::endl;
      runs[static_cast<std::size_t>(game)] = std::move(run);
    }
  };
  std::vector<std::thread> workers;
  for (int j = 0; j < std::clamp(options.jobs, 1, 8); ++j) workers.emplace_back(worker);
  for (std::thread& t : workers) t.join();

  // Per player (0 the first, 1 the second): wins as black, as white, games
  // as each colour, time figures and levels played.
  int wins[2][2] = {{0, 0}, {0, 0}}, played[2][2] = {{0, 0}, {0, 0}}, draws = 0, unfinished = 0;
  long long spent[2] = {0, 0}, slowest[2] = {0, 0}, hard[2] = {0, 0}, slowestchoice[2] = {0, 0};
  int moves[2] = {0, 0}, pasthard[2] = {0, 0};
  std::map<int, int> levels[2];
  std::map<std::string, int> endings;
  for (const gamerun& run : runs) {
    ++endings[howended(run.result)];
    const int w = winner(run.result);
    for (int player = 0; player < 2; ++player) {
      const int colour = player ^ run.firstcolour;
      const sidefigures& side = run.sides[colour];
      ++played[player][colour];
      if (w == colour) ++wins[player][colour];
      // Rebuilt from the rounded mean, so the total can fall a little short: a mean of 4312 over
      // 31 moves adds 133672.
      spent[player] += side.mean * side.moves;
      moves[player] += side.moves;
      slowest[player] = std::max(slowest[player], side.slowest);
      pasthard[player] += side.pasthard;
      hard[player] = std::max(hard[player], side.hard);
      slowestchoice[player] = std::max(slowestchoice[player], side.slowestchoice);
      // A side with level -1, a GTP player or a game with no figures, is not counted.
      if (side.level >= 0) ++levels[player][side.level];
    }
    if (w == 2) ++draws;
    // Games that failed to start or gave no result line count here too.
    if (w < 0) ++unfinished;
  }
  std::cout << "\n" << options.games << " games, " << options.size << "x" << options.size << ", komi "
            << options.komi / 50.0 << ", " << records::rulesnames[options.rules] << " rules, " << options.timems / 1000.0
            << " s a move\n";
  std::printf("%-48s %9s %9s %9s %9s %9s\n", "player", "as black", "as white", "total", "ms/move", "slowest");
  for (int player = 0; player < 2; ++player) {
    std::string name = options.players[player];
    // 45 characters plus "..." fill the 48-wide column.
    if (name.size() > 48) name = name.substr(0, 45) + "...";
    char black[16], white[16], total[24];
    std::snprintf(black, sizeof black, "%d/%d", wins[player][0], played[player][0]);
    std::snprintf(white, sizeof white, "%d/%d", wins[player][1], played[player][1]);
    const int all = wins[player][0] + wins[player][1];
    // Integer percent of all games: 7 wins of 10 gives 70%.
    std::snprintf(total, sizeof total, "%d (%d%%)", all, options.games > 0 ? 100 * all / options.games : 0);
    std::printf("%-48s %9s %9s %9s %9lld %9lld\n", name.c_str(), black, white, total,
                moves[player] > 0 ? spent[player] / moves[player] : 0, slowest[player]);
  }
  // Only players that reported a built-in level get this line.
  for (int player = 0; player < 2; ++player) {
    if (levels[player].empty()) continue;
    std::cout << "player " << player + 1 << " (" << options.players[player] << ") played at level";
    for (const auto& [level, count] : levels[player]) std::cout << " " << level << " in " << count << " games";
    std::cout << "; " << pasthard[player] << " moves past the hard limit of " << hard[player]
              << " ms; slowest choice by the engine's own clock " << slowestchoice[player] << " ms\n";
  }
  std::cout << "draws " << draws << ", unfinished " << unfinished << "; ended:";
  bool first = true;
  // The map lists the endings in alphabetical order.
  for (const auto& [ending, count] : endings) {
    std::cout << (first ? " " : ", ") << ending << " " << count;
    first = false;
  }
  std::cout << "\n";
  std::cout << "result: " << options.players[0] << " won " << wins[0][0] + wins[0][1] << " of " << options.games
            << std::endl;
  // Any unfinished game makes the series exit 1.
  return unfinished > 0 ? 1 : 0;
}

}  // namespace enginematch
