// readingcheck: asks the tactical reader the questions of a regression
// table and compares its answers with the table's.
//
//   readingcheck [--show] [TABLE [RECORD-FOLDER]]
//
// TABLE defaults to the shared data's regression/reading.tsv and the
// record folder to its sgf/ folder. Each attack or defend question loads
// its record up to the move, reads the string at the vertex with the
// attacker (attack) or its owner (defend) to move, and prints one line per
// disagreement or unusable question; the last line is "agree N of M".
// A table of connect and disconnect questions (connection.tsv) is asked
// through the link records: the position's stones are played as game
// moves, a full evaluation pass runs, and two strings in one group or one
// army are connected, else the link between their groups decides (0 when
// there is none): connect succeeds at strength 2 or more, disconnect at 5
// or less (5 is a ko).
// A table of life questions (owl.tsv, ld_owl.tsv) is asked the same way
// and answered from the army figures of that pass: on the rows whose
// answer names moves, the army's best killing move (owl_attack) or best
// eye-making move (owl_defend) agrees when it is one of them ("moves agree
// N of M"). Every life row is also answered by the status code of the
// string's group: an attack succeeds at code 8 or above (unsettled, dead or
// captured), a defence at 17 or below, codes 10 and 15 answering by ko; a
// row agrees when the table accepts that answer, a row that cannot be asked
// does not (a status line per row that does not agree, the disagreements by
// kind, then the last line "agree N of M").
// The shipped "patterns.dat" of the source tree is installed first, so the
// link judge asks the same one-point-jump patterns the program plays with.
// With --show each disagreement is followed by the position (the string
// asked about in lower case). The exit status is 0 when the table could be
// read.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/board/board.h"
#include "engine/knowledge/patternmatch.h"
#include "tools/readingcheck/readingquestions.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  bool show = false;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--show")
      show = true;
    else
      args.emplace_back(argv[i]);
  }
  const fs::path shared = BROVAN_SHARED_DATA_DIR;
  const fs::path table = args.size() > 0 ? fs::path(args[0]) : shared / "regression" / "reading.tsv";
  const fs::path records = args.size() > 1 ? fs::path(args[1]) : shared / "sgf";

  std::string error;
  const std::string patterns = std::string(BROVAN_DATA_DIR) + "/patterns.dat";
  if (!knowledge::loadpatternfile(patterns, error)) {
    std::fprintf(stderr, "readingcheck: %s\n", error.c_str());
    return 2;
  }
  std::vector<readingcheck::question> questions;
  if (!readingcheck::loadquestions(table, questions, error)) {
    std::fprintf(stderr, "readingcheck: %s\n", error.c_str());
    return 2;
  }
  int agree = 0, asked = 0;
  int statusagree = 0, statusasked = 0;
  int statuskinds[3][3] = {};  // life rows: [the table's class][ours]
  for (const readingcheck::question& q : questions) {
    readingcheck::position p;
    const std::string where = q.id + " " + q.sgf + " " + std::to_string(q.move) + " " + q.command + " " + q.vertex;
    if (!readingcheck::loadposition(records, q, p, error)) {
      std::printf("%s: not asked: %s\n", where.c_str(), error.c_str());
      ++asked;
      continue;
    }
    if (readingcheck::islife(q)) {
      readingcheck::lifeanswer l;
      ++statusasked;
      if (!readingcheck::setupgameposition(p) || !readingcheck::asklife(q, p, l)) {
        std::printf("%s: not asked: no stones there\n", where.c_str());
        ++asked;
        continue;
      }
      const int accepted = readingcheck::answerclasses(q.expected);
      const int ours = readingcheck::statusclass(q, l.code);
      if ((accepted >> ours) & 1) {
        ++statusagree;
      } else {
        ++statuskinds[readingcheck::answerclass(accepted)][ours];
        std::printf("%s: expected %s, status %s (code %d)%s%s\n", where.c_str(), q.expected.c_str(),
                    readingcheck::classname(ours), l.code, q.note.empty() ? "" : " ", q.note.c_str());
      }
      const std::vector<int> moves = readingcheck::expectedmoves(q);
      if (moves.empty()) continue;
      ++asked;
      if (std::find(moves.begin(), moves.end(), l.move) != moves.end()) {
        ++agree;
        continue;
      }
      std::printf("%s: expected %s, %s %s (code %d, eye space %d, making value %d)%s%s\n", where.c_str(),
                  q.expected.c_str(), q.command == "owl_attack" ? "killmove" : "bestmakemove",
                  readingcheck::vertexname(l.move).c_str(), l.code, l.eyespace, l.value, q.note.empty() ? "" : " ",
                  q.note.c_str());
      if (show) {
        const int a = l.army;
        readingcheck::showposition(p, [a](int h) { return board::grouparmy[h] == a; });
      }
      continue;
    }
    if (readingcheck::isconnection(q)) {
      readingcheck::connection c;
      ++asked;
      if (!readingcheck::setupgameposition(p) || !readingcheck::askconnection(q, p, c)) {
        std::printf("%s %s: not asked: no stones there\n", where.c_str(), q.vertex2.c_str());
        continue;
      }
      if (c.success == readingcheck::expectedsuccess(q)) {
        ++agree;
        continue;
      }
      std::printf("%s %s: expected %s, link strength %d type %d%s%s\n", where.c_str(), q.vertex2.c_str(), q.expected.c_str(),
                  c.strength, c.type, q.note.empty() ? "" : " ", q.note.c_str());
      if (show) {
        const int g = board::pointgroup[board::pointat(p.x, p.y)];
        readingcheck::showposition(p, [g](int h) { return h == g; });
      }
      continue;
    }
    readingcheck::answer a;
    if (!readingcheck::setupposition(p) || !readingcheck::askquestion(q, p, a)) {
      std::printf("%s: not asked: no string there\n", where.c_str());
      ++asked;
      continue;
    }
    ++asked;
    if (a.success == readingcheck::expectedsuccess(q)) {
      ++agree;
      continue;
    }
    std::printf("%s: expected %s, read %d first %s (%d nodes)%s%s\n", where.c_str(), q.expected.c_str(),
                a.success ? 1 : 0, readingcheck::vertexname(a.firstmove).c_str(), a.nodes,
                q.note.empty() ? "" : " ", q.note.c_str());
    if (show) {
        const int g = board::pointgroup[board::pointat(p.x, p.y)];
        readingcheck::showposition(p, [g](int h) { return h == g; });
      }
  }
  const bool life = !questions.empty() && readingcheck::islife(questions.front());
  if (!life) {
    std::printf("agree %d of %d\n", agree, asked);
    return 0;
  }
  for (int e = 0; e < 3; ++e)
    for (int o = 0; o < 3; ++o)
      if (statuskinds[e][o] > 0)
        std::printf("status disagreements: expected %s, status %s: %d\n", readingcheck::classname(e),
                    readingcheck::classname(o), statuskinds[e][o]);
  std::printf("moves agree %d of %d\n", agree, asked);
  std::printf("agree %d of %d\n", statusagree, statusasked);
  return 0;
}
