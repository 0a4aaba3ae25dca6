// fightcheck: asks the capturing-race verdict of the race questions of a
// regression table and compares it with the table's answer.
//
//   fightcheck [--show] [TABLE [RECORD-FOLDER]]
//
// TABLE defaults to the shared data's regression/semeai.tsv and the record
// folder to its sgf/ folder. Each analyze_semeai row names two strings, A
// and B; its answer gives two results for A's owner moving first: whether
// A lives (the defence of A) and whether B dies (the attack on B), each 0
// for no, 1 for yes and 2 or 3 for yes by a ko, then a move. The position's
// stones are played as game moves, a full evaluation pass runs at the
// strongest level, and the verdict semeairesult(army of A, army of B) is
// turned into the same two results:
//
//   0 A wins, 1 A likely wins, 5 A captures B, 2 close (A moves first)
//                                       -> A lives, B dies      (1 1)
//   3 B likely wins, 4 B wins           -> A dies, B lives      (0 0)
//   6 both safe, 7 seki                 -> A lives, B lives     (1 0)
//
// A ko answer counts as yes. Rows whose two strings are one army, or whose
// position cannot be set up, are counted and reported as not asked. One
// line per disagreement (with the race liberties p q r of both armies), and
// the last line "agree N of M". With --show each disagreement is followed
// by the position. The exit status is 0 when the table could be read.
//
// Moves are compared too. For a race row whose answer names moves, the
// first move of fightmoves(A, B) is looked for among them ("PASS" included);
// for a life row (owl_attack, owl_defend, as in owl.tsv and ld_owl.tsv)
// whose answer says the attack or defence works and names moves, the first
// move of killmoves or lifemoves of the string's group. The lines "race
// moves agree N of M" and "life moves agree N of M" come before the last
// line; with --show each row whose first move misses prints a line with
// "first move".
//
//   fightcheck --search [--budget N] [--depth D] [--level L] [--records DIR] [--show] [TABLE...]
//
// answers the life rows (owl_attack, owl_defend) of the tables (owl.tsv
// and ld_owl.tsv of the shared regression data by default) with the
// life-and-death search: an attack row by a kill search with the attacker
// moving first, a defence row by a life search with the owner moving
// first, searched afresh with the budget of positions (500), the depth
// limit (15) and the level (4). The search's result counts as success
// for codes 4 and 5, ko for 3 and failure for 0 to 2; the table's answer
// as failure for 0, success for 1 and ko for 2 or 3. One line per
// disagreement (with the row's note, e.g. known-hard), then the summary
// lines: the disagreements by kind, "first moves agree N of M" (rows whose
// answer names moves: is our best first move among them), and last
// "agree N of M".

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/board/board.h"
#include "engine/board/enginelink.h"
#include "engine/board/listpool.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/patternmatch.h"
#include "engine/movechoice/fightmoves.h"
#include "engine/movechoice/killlife.h"
#include "engine/movechoice/problemsolver.h"
#include "engine/movechoice/racefights.h"
#include "engine/evaluate/racemeasures.h"
#include "platform/safefile.h"
#include "tools/readingcheck/readingquestions.h"

namespace fs = std::filesystem;

namespace {

struct verdict {
  bool alive = false;  // the first string lives
  bool dies = false;   // the second string dies
};

verdict fromcode(int code) {
  switch (code) {
    case movechoice::RACEWIN:
    case movechoice::RACELIKELYWIN:
    case movechoice::RACECLOSE:
    case movechoice::RACECAPTURES: return {true, true};
    case movechoice::RACENONE:
    case movechoice::RACESEKI: return {true, false};
    default: return {false, false};
  }
}

bool parseexpected(const std::string& text, verdict& out) {
  std::istringstream in(text);
  int first = -1, second = -1;
  if (!(in >> first >> second)) return false;
  out.alive = first != 0;
  out.dies = second != 0;
  return true;
}

// The first move of a fight move list (freed), or NOSQUARE when empty.
int firstmove(uint16_t list) {
  const int p = list == board::ENDLIST ? board::NOSQUARE : movechoice::fightpoint(board::listvalue[list]);
  board::freelist(list);
  return p;
}

// Whether the answer's moves name p ("PASS" for the pass); false when the
// answer names no move at all, which named() tells.
bool named(const readingcheck::question& q) {
  return !readingcheck::expectedmoves(q).empty() || q.expected.find("PASS") != std::string::npos;
}
bool among(const readingcheck::question& q, int p) {
  if (p == board::PASS) return q.expected.find("PASS") != std::string::npos;
  for (int m : readingcheck::expectedmoves(q))
    if (m == p) return true;
  return false;
}

struct tally {
  int agree = 0, asked = 0;
  void add(bool yes) {
    ++asked;
    agree += yes ? 1 : 0;
  }
};

// ---- the life rows answered by the search ----

struct searchsettings {
  int budget = 500, depth = 15, level = 4;
};

// 0 failure, 1 ko, 2 success.
int searchclass(int code) { return code >= 4 ? 2 : code == 3 ? 1 : 0; }
using readingcheck::classname;
int tableclasses(const std::string& expected) { return readingcheck::answerclasses(expected); }
int tableclass(int accepted) { return readingcheck::answerclass(accepted); }

int searchrows(const std::vector<fs::path>& tables, const fs::path& records, const searchsettings& settings,
               bool show) {
  board::enginebusy = 1;
  board::resultowner = 1;
  int agree = 0, asked = 0, hardasked = 0, hardagree = 0;
  tally first;
  int kinds[3][3] = {};  // [expected][ours], the rows not marked known-hard
  for (const fs::path& table : tables) {
    std::string text, error;
    if (!platform::readwholefile(table, text, &error)) {
      std::fprintf(stderr, "fightcheck: %s\n", error.c_str());
      return 2;
    }
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
      readingcheck::question q;
      if (!readingcheck::questionfromrow(line, q) || !readingcheck::islife(q)) continue;
      const std::string where = table.filename().string() + " " + q.id + " " + q.sgf + " " + q.command + " " + q.vertex;
      readingcheck::position p;
      if (!readingcheck::loadposition(records, q, p, error) || !readingcheck::setupgameposition(p)) {
        std::printf("%s: not asked: %s\n", where.c_str(), error.empty() ? "the position does not replay" : error.c_str());
        continue;
      }
      const int point = board::pointat(p.x, p.y);
      const int g = board::pointgroup[point];
      if (g == board::NOGROUP) {
        std::printf("%s: not asked: no stone there\n", where.c_str());
        continue;
      }
      const bool attack = q.command == "owl_attack";
      const int colour = attack ? 1 - board::groupcolor[g] : board::groupcolor[g];
      const movechoice::problemanswer answer =
          movechoice::solveproblem(point, colour, settings.budget, settings.depth, settings.level);
      const int accepted = tableclasses(q.expected), ours = searchclass(answer.code);
      const int expected = tableclass(accepted);
      const bool same = (accepted >> ours) & 1;
      const bool hard = q.note.find("known-hard") != std::string::npos;
      ++asked;
      agree += same ? 1 : 0;
      if (hard) {
        ++hardasked;
        hardagree += same ? 1 : 0;
      } else if (!same) {
        ++kinds[expected][ours];
      }
      if ((accepted & 6) != 0 && q.expected[0] != '!' && named(q)) {
        first.add(among(q, answer.best));
        if (show && !among(q, answer.best))
          std::printf("%s: expected %s, first move %s\n", where.c_str(), q.expected.c_str(),
                      readingcheck::vertexname(answer.best).c_str());
      }
      if (!same)
        std::printf("%s: expected %s (%s), search %s (code %d, %d%%, %d positions, first move %s)%s%s\n",
                    where.c_str(), q.expected.c_str(), classname(expected), classname(ours), answer.code,
                    answer.confidence, answer.positions, readingcheck::vertexname(answer.best).c_str(),
                    q.note.empty() ? "" : " ", q.note.c_str());
    }
  }
  std::printf("settings: %d positions, depth %d, level %d\n", settings.budget, settings.depth, settings.level);
  for (int e = 0; e < 3; ++e)
    for (int o = 0; o < 3; ++o)
      if (kinds[e][o] > 0)
        std::printf("disagreements: expected %s, search %s: %d\n", classname(e), classname(o), kinds[e][o]);
  std::printf("known-hard rows: agree %d of %d\n", hardagree, hardasked);
  std::printf("first moves agree %d of %d\n", first.agree, first.asked);
  std::printf("agree %d of %d\n", agree, asked);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool show = false, search = false;
  searchsettings settings;
  std::string recordfolder;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--show")
      show = true;
    else if (arg == "--search")
      search = true;
    else if (arg == "--records" && i + 1 < argc)
      recordfolder = argv[++i];
    else if ((arg == "--budget" || arg == "--depth" || arg == "--level") && i + 1 < argc)
      (arg == "--budget" ? settings.budget : arg == "--depth" ? settings.depth : settings.level) = std::atoi(argv[++i]);
    else
      args.emplace_back(argv[i]);
  }
  const fs::path shared = BROVAN_SHARED_DATA_DIR;
  if (search) {
    std::string error;
    const std::string patterns = std::string(BROVAN_DATA_DIR) + "/patterns.dat";
    if (!knowledge::loadpatternfile(patterns, error)) {
      std::fprintf(stderr, "fightcheck: %s\n", error.c_str());
      return 2;
    }
    std::vector<fs::path> tables;
    for (const std::string& a : args) tables.emplace_back(a);
    if (tables.empty()) tables = {shared / "regression" / "owl.tsv", shared / "regression" / "ld_owl.tsv"};
    return searchrows(tables, recordfolder.empty() ? shared / "sgf" : fs::path(recordfolder), settings, show);
  }
  const fs::path table = args.size() > 0 ? fs::path(args[0]) : shared / "regression" / "semeai.tsv";
  const fs::path records = args.size() > 1 ? fs::path(args[1]) : shared / "sgf";

  std::string error;
  const std::string patterns = std::string(BROVAN_DATA_DIR) + "/patterns.dat";
  if (!knowledge::loadpatternfile(patterns, error)) {
    std::fprintf(stderr, "fightcheck: %s\n", error.c_str());
    return 2;
  }
  std::string text;
  if (!platform::readwholefile(table, text, &error)) {
    std::fprintf(stderr, "fightcheck: %s\n", error.c_str());
    return 2;
  }
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);  // the header
  int agree = 0, asked = 0;
  tally racemoves, lifemoves;
  while (std::getline(in, line)) {
    readingcheck::question q;
    if (!readingcheck::questionfromrow(line, q)) continue;
    if (readingcheck::islife(q)) {
      if (!readingcheck::expectedsuccess(q)) continue;
      readingcheck::position p;
      const std::string where = q.id + " " + q.sgf + " " + std::to_string(q.move) + " " + q.command + " " + q.vertex;
      if (!readingcheck::loadposition(records, q, p, error) || !readingcheck::setupgameposition(p)) continue;
      if (!named(q)) continue;
      const int g = board::pointgroup[board::pointat(p.x, p.y)];
      if (g == board::NOGROUP) continue;
      const int first = firstmove(q.command == "owl_attack" ? movechoice::killmoves(g) : movechoice::lifemoves(g));
      lifemoves.add(among(q, first));
      if (show && !among(q, first))
        std::printf("%s: expected %s, first move %s\n", where.c_str(), q.expected.c_str(),
                    readingcheck::vertexname(first).c_str());
      continue;
    }
    if (q.command != "analyze_semeai") continue;
    const std::string where = q.id + " " + q.sgf + " " + std::to_string(q.move) + " " + q.vertex + " " + q.vertex2;
    ++asked;
    verdict expected;
    readingcheck::position p;
    if (!parseexpected(q.expected, expected)) {
      std::printf("%s: not asked: bad answer %s\n", where.c_str(), q.expected.c_str());
      continue;
    }
    if (!readingcheck::loadposition(records, q, p, error)) {
      std::printf("%s: not asked: %s\n", where.c_str(), error.c_str());
      continue;
    }
    int x2, y2;
    if (!readingcheck::parsevertex(q.vertex2, p.size, x2, y2)) {
      std::printf("%s: not asked: bad vertex %s\n", where.c_str(), q.vertex2.c_str());
      continue;
    }
    if (!readingcheck::setupgameposition(p)) {
      std::printf("%s: not asked: the position does not replay\n", where.c_str());
      continue;
    }
    // The armies' liberty lists are built here as the army stage builds
    // them in every pass.
    for (int a = 0; a < board::NOARMY; ++a)
      if (evaluate::armygroups[a] != board::ENDLIST) evaluate::armyliberties(a);
    const int g1 = board::pointgroup[board::pointat(p.x, p.y)];
    const int g2 = board::pointgroup[board::pointat(x2, y2)];
    if (g1 == board::NOGROUP || g2 == board::NOGROUP) {
      std::printf("%s: not asked: no stones there\n", where.c_str());
      continue;
    }
    const int a = board::grouparmy[g1], b = board::grouparmy[g2];
    if (a == b || a >= board::NOARMY || b >= board::NOARMY) {
      std::printf("%s: not asked: one army\n", where.c_str());
      continue;
    }
    if (named(q)) {
      const int first = firstmove(movechoice::fightmoves(g1, g2));
      racemoves.add(among(q, first));
      if (show && !among(q, first))
        std::printf("%s: expected %s, first move %s\n", where.c_str(), q.expected.c_str(),
                    readingcheck::vertexname(first).c_str());
    }
    const int code = movechoice::semeairesult(a, b);
    const verdict ours = fromcode(code);
    if (ours.alive == expected.alive && ours.dies == expected.dies) {
      ++agree;
      continue;
    }
    const movechoice::racelibs ra = movechoice::raceliberties(a, b), rb = movechoice::raceliberties(b, a);
    std::printf("%s: expected %s, verdict %d (%d %d), liberties %d %d %d against %d %d %d%s%s\n", where.c_str(),
                q.expected.c_str(), code, ours.alive ? 1 : 0, ours.dies ? 1 : 0, ra.p, ra.q, ra.r, rb.p, rb.q, rb.r,
                q.note.empty() ? "" : " ", q.note.c_str());
    if (show) readingcheck::showposition(p, [&](int g) { return board::grouparmy[g] == a || board::grouparmy[g] == b; });
  }
  if (racemoves.asked > 0) std::printf("race moves agree %d of %d\n", racemoves.agree, racemoves.asked);
  if (lifemoves.asked > 0) std::printf("life moves agree %d of %d\n", lifemoves.agree, lifemoves.asked);
  std::printf("agree %d of %d\n", agree, asked);
  return 0;
}
