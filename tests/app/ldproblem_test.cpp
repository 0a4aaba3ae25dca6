// The program's life-and-death test mode end to end: `brovan -ldproblem
// FILE.prb` (offscreen) lets the problem solver answer every problem of the
// file and writes FILE.out beside it, then ends. The problems are made
// here, in a scratch folder, from positions of the shared regression
// data's ld_owl.tsv (test data only): the side to move is the attacker of
// an attack row and the owner of a defence row, and the table's answer
// moves are the moves marked correct.
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/safefile.h"
#include "tools/readingcheck/readingquestions.h"
#include "../scratchfolder.h"

namespace {

namespace fs = std::filesystem;

std::string sgfpoint(int x, int y) { return {static_cast<char>('a' + x), static_cast<char>('a' + y)}; }

// The problem of a life row, or "" when the row has no position or no
// named answer.
std::string problemof(const readingcheck::question& q, const readingcheck::position& p) {
  const int owner = p.colours[static_cast<size_t>(p.y * p.size + p.x)];
  if (owner < 0) return {};
  const int mover = q.command == "owl_attack" ? 1 - owner : owner;
  const char side = mover == 0 ? 'B' : 'W';
  std::string text = "(;GM[1]FF[4]SZ[" + std::to_string(p.size) + "]PL[" + side + "]";
  for (int colour : {0, 1}) {
    text += colour == 0 ? "AB" : "AW";
    for (int y = 0; y < p.size; ++y)
      for (int x = 0; x < p.size; ++x)
        if (p.colours[static_cast<size_t>(y * p.size + x)] == colour) text += "[" + sgfpoint(x, y) + "]";
  }
  text += q.command == "owl_attack" ? "C[Kill the group.]" : "C[Save the group.]";
  std::string answers, word;
  for (char ch : q.expected.substr(q.expected.find(' ') == std::string::npos ? q.expected.size() : q.expected.find(' ')) + " ") {
    if (ch == ' ' || ch == '|' || ch == '(' || ch == ')') {
      int x = 0, y = 0;
      if (!word.empty() && readingcheck::parsevertex(word, p.size, x, y))
        answers += std::string("(;") + side + "[" + sgfpoint(x, y) + "]TE[2])";
      word.clear();
    } else {
      word += ch;
    }
  }
  if (answers.empty()) return {};
  return text + answers + ")";
}

TEST(LifeAndDeathTestMode, TheSolverAnswersEveryProblemAndTheLogSumsItUp) {
  scratchfolder folder("ldproblem");
  const fs::path shared = BROVAN_SHARED_DATA_DIR;
  std::string table, error;
  ASSERT_TRUE(platform::readwholefile(shared / "regression" / "ld_owl.tsv", table, &error)) << error;
  std::istringstream in(table);
  std::string line, file;
  std::getline(in, line);
  int problems = 0;
  constexpr int WANTED = 3;
  while (problems < WANTED && std::getline(in, line)) {
    readingcheck::question q;
    readingcheck::position p;
    if (!readingcheck::questionfromrow(line, q) || !readingcheck::islife(q) || q.expected.rfind("1 ", 0) != 0 ||
        q.note.find("known-hard") != std::string::npos)
      continue;
    if (!readingcheck::loadposition(shared / "sgf", q, p, error)) continue;
    const std::string problem = problemof(q, p);
    if (problem.empty()) continue;
    file += problem + "\n";
    ++problems;
  }
  ASSERT_EQ(problems, WANTED);
  const fs::path path = folder.path() / "life.prb";
  ASSERT_TRUE(platform::writefilesafely(path, file, &error)) << error;

  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("HOME", QString::fromStdString(folder.path().string()));
  environment.insert("XDG_CONFIG_HOME", QString::fromStdString((folder.path() / "config").string()));
  environment.insert("XDG_DATA_HOME", QString::fromStdString((folder.path() / "data").string()));
  program.setProcessEnvironment(environment);
  program.start(QString::fromUtf8(BROVAN_PROGRAM), {QStringLiteral("-ldproblem"), QString::fromStdString(path.string())});
  ASSERT_TRUE(program.waitForStarted(30000));
  const bool ended = program.waitForFinished(30 * 60 * 1000);
  if (!ended) program.kill();
  ASSERT_TRUE(ended) << "the program did not end";

  std::string log;
  ASSERT_TRUE(platform::readwholefile(folder.path() / "life.out", log, &error)) << error;
  std::istringstream lines(log);
  std::string first, last, each;
  std::getline(lines, first);
  EXPECT_EQ(first.rfind("Testing on problems from " + path.string() + " at ", 0), 0u) << log;
  int answered = 0;
  while (std::getline(lines, each)) {
    if (each.rfind("Problem ", 0) == 0) {
      ++answered;
      EXPECT_NE(each.find(" - Computer moved "), std::string::npos) << each;
      // The solver's evaluation passes for the move, never none.
      const std::size_t evals = each.find("  evals:");
      ASSERT_NE(evals, std::string::npos) << each;
      EXPECT_GT(std::atoi(each.c_str() + evals + 8), 0) << each;
    }
    last = each;
  }
  EXPECT_EQ(answered, WANTED) << log;
  EXPECT_NE(last.find(" of " + std::to_string(WANTED) + " correct."), std::string::npos) << log;
  // The totals are the engine's: evaluations and positions to a stable
  // answer were counted.
  EXPECT_EQ(last.find(".  0 (  0.0 pp) evals."), std::string::npos) << last;
  EXPECT_EQ(last.find(" 0 (  0.0 pp) nodes to stable."), std::string::npos) << last;
  std::printf("%s", log.c_str());
}

}  // namespace
