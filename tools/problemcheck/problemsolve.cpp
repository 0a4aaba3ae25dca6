// problemsolve: asks our own life-and-death solver every problem of the
// problem files, as the second opinion of problemcheck.py (check --solver).
//
//   problemsolve [--budget N] [--depth D] [--level L] FILE...
//   problemsolve --problem-mode FILE...
//   problemsolve --table TABLE.tsv RECORD-FOLDER [--unmarked]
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
// With --problem-mode each problem is answered as the program's problem
// mode answers it (the computer's move, given the marked stones), one
// line "FILE problem N: moved XY correct|WRONG" each. With --table the
// life rows of a regression table (owl.tsv, ld_owl.tsv) are answered the
// same way, the row's group marked (with --unmarked not: the solver
// picks the group itself); last line "right R of N, passes P".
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
  std::fprintf(stderr, "usage: problemsolve [--budget N] [--depth D] [--level L] FILE...\n       problemsolve --problem-mode FILE...\n       problemsolve --table TABLE.tsv RECORD-FOLDER [--unmarked]\n");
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
      capture ? movechoice::capturestring(board::pointat(p.x, p.y), colour, true)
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

// Problem mode's answer to one problem: the computer's move with the
// problem's marked stones, judged against the first moves marked correct.
void problemmodeanswer(const records::gametree& tree, const std::string& file, int n) {
  readingcheck::position p;
  int colour = 0;
  std::string why;
  if (!problemposition(tree, p, colour, why) || !readingcheck::setupgameposition(p)) {
    std::printf("%s problem %d: not asked\n", file.c_str(), n);
    return;
  }
  const records::movenode* root = tree.root();
  std::vector<int> marked;
  for (const records::markrecord& m : root->marks)
    if (m.kind == records::MARKTRIANGLE && m.point.ispoint()) marked.push_back(board::pointat(m.point.x(), m.point.y()));
  const int move = movechoice::problemmove(colour, marked);
  bool correct = false;
  if (root->haschildren()) {
    const records::movenode* c = root->firstchild;
    do {
      if (c->correct && c->move.ispoint() && move != board::PASS &&
          board::pointat(c->move.x(), c->move.y()) == move)
        correct = true;
      c = c->nextsibling;
    } while (c != root->firstchild);
  }
  std::printf("%s problem %d: moved %s %s\n", file.c_str(), n, letters(move).c_str(), correct ? "correct" : "WRONG");
}

// Problem mode on the life rows of a regression table, each row a problem
// whose marked stone is the row's group: the attacker moves in an attack
// row, the owner in a defence row, and the row's moves are the answers.
// Only rows that say the side to move succeeds and name moves count.
int tableproblems(const std::string& table, const std::string& records, bool marked) {
  std::string text, error;
  if (!platform::readwholefile(table, text, &error)) {
    std::fprintf(stderr, "problemsolve: %s\n", error.c_str());
    return 2;
  }
  int asked = 0, right = 0, passes = 0;
  size_t at = text.find('\n');
  while (at != std::string::npos && at + 1 < text.size()) {
    const size_t end = text.find('\n', at + 1);
    const std::string line = text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    at = end;
    readingcheck::question q;
    readingcheck::position p;
    if (!readingcheck::questionfromrow(line, q) || !readingcheck::islife(q) || q.expected.rfind("1 ", 0) != 0) continue;
    if (!readingcheck::loadposition(records, q, p, error)) continue;
    const int owner = p.colours[static_cast<size_t>(p.y * p.size + p.x)];
    if (owner < 0) continue;
    std::vector<std::pair<int, int>> answers;
    std::string word;
    for (char ch : q.expected.substr(2) + " ") {
      if (ch == ' ' || ch == '|' || ch == '(' || ch == ')') {
        int x = 0, y = 0;
        if (!word.empty() && readingcheck::parsevertex(word, p.size, x, y)) answers.push_back({x, y});
        word.clear();
      } else {
        word += ch;
      }
    }
    if (answers.empty()) continue;
    const int colour = q.command == "owl_attack" ? 1 - owner : owner;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      if (!readingcheck::setupgameposition(p)) std::_Exit(3);
      const int move = marked ? movechoice::problemmove(colour, {board::pointat(p.x, p.y)}) : movechoice::problemmove(colour);
      bool correct = false;
      for (const auto& [x, y] : answers) correct = correct || move == board::pointat(x, y);
      std::printf("row %s %s %s: moved %s %s\n", q.id.c_str(), q.command.c_str(), q.vertex.c_str(), letters(move).c_str(),
                  correct ? "correct" : "WRONG");
      std::fflush(stdout);
      std::_Exit(correct ? 0 : move == board::PASS ? 2 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 3) continue;
    ++asked;
    right += WEXITSTATUS(status) == 0 ? 1 : 0;
    passes += WEXITSTATUS(status) == 2 ? 1 : 0;
  }
  std::printf("right %d of %d, passes %d\n", right, asked, passes);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int budget = 2000, depth = 20, level = 6;
  bool problemmode = false, unmarked = false;
  std::string table, records;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--unmarked") {
      unmarked = true;
    } else if (a == "--table" && i + 2 < argc) {
      table = argv[++i];
      records = argv[++i];
    } else if (a == "--problem-mode") {
      problemmode = true;
    } else if ((a == "--budget" || a == "--depth" || a == "--level") && i + 1 < argc) {
      (a == "--budget" ? budget : a == "--depth" ? depth : level) = std::atoi(argv[++i]);
    } else if (!a.empty() && a[0] == '-') {
      return usage();
    } else {
      files.push_back(a);
    }
  }
  if (files.empty() && table.empty()) return usage();
  std::string error;
  if (!knowledge::loadpatternfile(std::string(BROVAN_DATA_DIR) + "/patterns.dat", error)) {
    std::fprintf(stderr, "problemsolve: %s\n", error.c_str());
    return 2;
  }
  board::enginebusy = 1;
  board::resultowner = 1;
  if (!table.empty()) return tableproblems(table, records, !unmarked);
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
        if (problemmode) problemmodeanswer(tree, file, n);
        else answerproblem(tree, file, n, budget, depth, level);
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
