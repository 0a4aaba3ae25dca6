// problemsolve: asks our own life-and-death solver every problem of the
// problem files, as the second opinion of problemcheck.py (check --solver).
//
//   problemsolve [--budget N] [--depth D] [--level L] FILE...
//
// For every problem (one SGF game tree each) the position of the root is
// set up on the engine board and the marked group (the first stone marked
// with a triangle) is searched for the side to move: for life when the
// group is that side's, else for a kill, searched afresh with the budget of
// positions (2000), the depth limit (20) and the level (6). A capture
// problem ("Capture the marked stones.") asks about the marked string, not
// its group: the engine's tactical reader at its strongest level, reading
// up to five liberties, without ko for the capturing side, answers code 5
// or 0, the first move it found, and every point whose move captures
// (positions: the reading's nodes).
// One line per problem:
//   FILE problem N: code C best XY working XY XY ... positions P
// with points as SGF letters ("-" for none or a pass). A problem that
// cannot be asked says "FILE problem N: not asked: " and why.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/board/board.h"
#include "engine/board/enginelink.h"
#include "engine/board/levels.h"
#include "engine/board/reader.h"
#include "engine/knowledge/patternmatch.h"
#include "engine/movechoice/problemsolver.h"
#include "platform/safefile.h"
#include "records/filedispatch.h"
#include "records/gametree.h"
#include "records/markrecord.h"
#include "tools/readingcheck/readingquestions.h"

namespace {

std::string letters(int point) {
  if (point < 0 || point == board::PASS || point == board::NOSQUARE) return "-";
  return std::string{static_cast<char>('a' + board::pointx[point]), static_cast<char>('a' + board::pointy[point])};
}

int usage() {
  std::fprintf(stderr, "usage: problemsolve [--budget N] [--depth D] [--level L] FILE...\n");
  return 2;
}

// The root's position, the marked point and the side to move; false with
// the reason when the problem cannot be asked.
bool problemposition(const records::gametree& tree, readingcheck::position& p, int& colour, std::string& why) {
  const records::movenode* root = tree.root();
  p.size = tree.boardsize();
  p.colours.assign(static_cast<size_t>(p.size * p.size), -1);
  for (const auto* list : {&root->blacksetup, &root->whitesetup}) {
    for (const records::packedmove& m : *list) {
      if (m.ispoint()) p.colours[static_cast<size_t>(m.y() * p.size + m.x())] = list == &root->blacksetup ? 0 : 1;
    }
  }
  for (const records::markrecord& m : root->marks) {
    if (m.kind == records::MARKTRIANGLE && m.point.ispoint()) {
      p.x = m.point.x();
      p.y = m.point.y();
      break;
    }
  }
  if (p.x < 0) {
    why = "no marked stone";
    return false;
  }
  colour = root->player == records::WHITE ? 1 : 0;
  return true;
}

// The capture reading: a string with CAPTUREESCAPE liberties has got away;
// the budget of reading nodes at each level. The game's own readings stop
// at three liberties, which leaves most nets and many ladders of the
// capture problems unread.
constexpr int READDEPTH = 80;
constexpr int CAPTUREESCAPE = 5;
constexpr int CAPTUREBUDGET = 1000;

// The tactical answer to "Capture the marked stones." for colour, the
// capturing side: a clean capture (the owner of the string holds the ko
// rights), the reader's first move and every capturing first move.
movechoice::problemanswer capturestring(int point, int colour) {
  movechoice::problemanswer answer;
  if (board::pointgroup[point] == board::NOGROUP) return answer;
  answer.asked = true;
  const int owner = board::groupcolor[board::pointgroup[point]];
  const int level = board::playlevel;
  const int strongest = board::LEVELS - 1;
  board::playlevel = strongest;
  const int budget = CAPTUREBUDGET, escape = CAPTUREESCAPE;
  uint16_t first = board::NOSQUARE;
  const int captured = board::readtactics(board::pointgroup[point], READDEPTH, budget, escape,
                                          board::readwidth2[strongest], colour, board::NOGROUP, first, owner);
  answer.positions = board::readnodecount;
  if (captured == 1) {
    answer.code = 5;
    answer.best = first;
    for (int p = 0; p < board::boardpoints; ++p) {
      if (board::pointgroup[p] != board::NOGROUP) continue;
      if (board::tryread(p, colour, point, owner, owner, READDEPTH, budget, escape, board::NOGROUP) == 1) {
        answer.working.push_back(p);
      }
    }
    // The reader's move first, as the search's best child comes first.
    const auto at = std::find(answer.working.begin(), answer.working.end(), first);
    if (at != answer.working.end()) std::rotate(answer.working.begin(), at, at + 1);
  }
  board::playlevel = level;
  return answer;
}

// Answers one problem on a line of its own.
void answerproblem(const records::gametree& tree, const std::string& file, int n, int budget, int depth, int level) {
  readingcheck::position p;
  int colour = 0;
  std::string why;
  if (!problemposition(tree, p, colour, why)) {
    std::printf("%s problem %d: not asked: %s\n", file.c_str(), n, why.c_str());
    return;
  }
  if (!readingcheck::setupgameposition(p)) {
    std::printf("%s problem %d: not asked: the engine refuses the position\n", file.c_str(), n);
    return;
  }
  const bool capture = tree.root()->comment.rfind("Capture the marked stones.", 0) == 0;
  const movechoice::problemanswer answer =
      capture ? capturestring(board::pointat(p.x, p.y), colour)
              : movechoice::solveproblem(board::pointat(p.x, p.y), colour, budget, depth, level);
  if (!answer.asked) {
    std::printf("%s problem %d: not asked: no stone at the mark\n", file.c_str(), n);
    return;
  }
  std::string working;
  for (int m : answer.working) working += " " + letters(m);
  std::printf("%s problem %d: code %d best %s working%s positions %d\n", file.c_str(), n, answer.code,
              letters(answer.best).c_str(), working.c_str(), answer.positions);
}

}  // namespace

int main(int argc, char** argv) {
  int budget = 2000, depth = 20, level = 6;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--budget" || a == "--depth" || a == "--level") && i + 1 < argc) {
      (a == "--budget" ? budget : a == "--depth" ? depth : level) = std::atoi(argv[++i]);
    } else if (!a.empty() && a[0] == '-') {
      return usage();
    } else {
      files.push_back(a);
    }
  }
  if (files.empty()) return usage();
  std::string error;
  if (!knowledge::loadpatternfile(std::string(BROVAN_DATA_DIR) + "/patterns.dat", error)) {
    std::fprintf(stderr, "problemsolve: %s\n", error.c_str());
    return 2;
  }
  board::enginebusy = 1;
  board::resultowner = 1;
  for (const std::string& file : files) {
    std::string text;
    if (!platform::readwholefile(file, text, &error)) {
      std::fprintf(stderr, "problemsolve: %s\n", error.c_str());
      return 2;
    }
    for (int n = 1;; ++n) {
      records::gametree tree(19, 0, true, 0);
      if (!records::readrecordtext(tree, text, file, n, records::PROBLEMSGF)) break;
      // Each problem is answered in a child process from the engine as it
      // was before the first, so no answer depends on the problems asked
      // before it.
      std::fflush(stdout);
      const pid_t child = fork();
      if (child == 0) {
        answerproblem(tree, file, n, budget, depth, level);
        std::fflush(stdout);
        std::_Exit(0);
      }
      int status = 0;
      if (child < 0) {
        answerproblem(tree, file, n, budget, depth, level);
      } else if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::printf("%s problem %d: not asked: the solver stopped\n", file.c_str(), n);
      }
      std::fflush(stdout);
    }
  }
  return 0;
}
