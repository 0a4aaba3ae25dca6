// The shipped problem files (data/Problems) and the tool that makes and
// checks them (tools/problemcheck/problemcheck.py).
//
// Every problem reads the same in our record reader, in the npm package
// @sabaki/sgf and in GNU Go after `loadsgf`; each states its task without a
// colour; the checker confirms a sample of them with GNU Go and disputes
// problems with a broken tree. The whole check of all 500 runs by hand:
//   tools/problemcheck/problemcheck.py check data/Problems/*.prb
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "commandoutput.h"
#include "platform/safefile.h"
#include "records/filedispatch.h"
#include "records/gametree.h"
#include "records/sgfcompare.h"
#include "sabakisgf.h"

namespace {

namespace fs = std::filesystem;

const fs::path problems = fs::path(BROVAN_DATA_DIR) / "Problems";
const fs::path checker = fs::path(BROVAN_DATA_DIR) / ".." / "tools" / "problemcheck" / "problemcheck.py";

const std::set<std::string> tasks = {
    "Capture the marked stones.",        "Kill the marked group.", "Save the marked group.",
    "Make ko to kill the marked group.", "Make ko to save the marked group.", "Win the race.",
};

std::string contents(const fs::path& file) {
  std::string bytes;
  EXPECT_TRUE(platform::readwholefile(file, bytes)) << file;
  return bytes;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) out.push_back(line);
  }
  return out;
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// What a reader finds in one problem: nodes, the root's setup stones and
// colour to move, the task, the main line and the first moves with their
// marks.
struct reading {
  int nodes = 0;
  std::string black, white, player, comment, mainline, firstmoves;
};

std::string points(const records::stonelist& list) {
  std::vector<std::string> found;
  for (const records::packedmove& m : list) {
    if (m.ispoint()) found.push_back(records::sgfpoint(m));
  }
  std::sort(found.begin(), found.end());
  std::string s;
  for (const auto& p : found) s += (s.empty() ? "" : " ") + p;
  return s;
}

std::string moveof(const records::movenode* n) {
  return std::string(n->move.colour() == records::WHITE ? "W:" : "B:") + records::sgfpoint(n->move);
}

reading ours(const std::string& text, const fs::path& file, int index) {
  records::gametree tree(19, 0, true, 0);
  reading r;
  if (!records::readrecordtext(tree, text, file.string(), index, records::PROBLEMSGF)) return r;
  const records::movenode* root = tree.root();
  r.nodes = records::countnodes(tree);
  r.black = points(root->blacksetup);
  r.white = points(root->whitesetup);
  r.player = root->player == records::BLACK ? "B" : root->player == records::WHITE ? "W" : "";
  r.comment = root->comment;
  for (const records::movenode* n = root; n->haschildren();) {
    n = n->firstchild;
    r.mainline += (r.mainline.empty() ? "" : " ") + moveof(n);
  }
  if (root->haschildren()) {
    const records::movenode* first = root->firstchild;
    const records::movenode* c = first;
    do {
      r.firstmoves += (r.firstmoves.empty() ? "" : " ") + moveof(c) + (c->correct ? "*" : "");
      c = c->nextsibling;
    } while (c != first);
  }
  return r;
}

std::vector<fs::path> levelfiles() {
  std::vector<fs::path> files;
  for (int level = 0; level < 500; level += 10) files.push_back(problems / ("lvl" + std::to_string(level) + ".prb"));
  return files;
}

// ---- The files as the program counts them --------------------------------------------

TEST(ProblemFiles, FiftyLevelFilesOfTenProblemsOnALineEachWithATaskAndAMarkedAnswer) {
  int files = 0;
  for (const auto& e : fs::directory_iterator(problems)) {
    if (e.path().extension() == ".prb") ++files;
  }
  EXPECT_EQ(files, 50);
  std::map<std::string, int> kinds;
  for (const fs::path& file : levelfiles()) {
    SCOPED_TRACE(file.filename().string());
    ASSERT_TRUE(fs::exists(file));
    const std::string text = contents(file);
    const auto all = lines(text);
    ASSERT_EQ(all.size(), 10u);
    for (int n = 1; n <= 10; ++n) {
      SCOPED_TRACE(n);
      const std::string& line = all[n - 1];
      // "GM[1]" exactly once on the problem's own line: the count.
      EXPECT_EQ(line.find("GM[1]"), line.rfind("GM[1]"));
      ASSERT_NE(line.find("GM[1]"), std::string::npos);
      const reading r = ours(text, file, n);
      ASSERT_GT(r.nodes, 1);
      EXPECT_TRUE(tasks.count(r.comment)) << r.comment;
      for (const char* colour : {"Black", "White", "black", "white"}) {
        EXPECT_EQ(r.comment.find(colour), std::string::npos) << r.comment;
      }
      EXPECT_FALSE(r.player.empty());
      EXPECT_FALSE(r.black.empty() && r.white.empty());
      // Every first move is the solver's; the first one is marked correct.
      std::istringstream moves(r.firstmoves);
      std::string move;
      bool first = true;
      while (moves >> move) {
        EXPECT_EQ(move.substr(0, 1), r.player) << move;
        if (first) EXPECT_EQ(move.back(), '*') << r.firstmoves;
        first = false;
      }
      ++kinds[r.comment];
    }
  }
  // Life and death and ko besides the captures.
  EXPECT_GT(kinds["Capture the marked stones."], 0);
  EXPECT_GT(kinds["Kill the marked group."] + kinds["Save the marked group."], 0);
}

TEST(ProblemFiles, CapturesAtTheLowLevelsLifeAndDeathInTheMiddleKoAndRacesAtTheTop) {
  // The level of each kind's problems: captures mostly below 200, groups
  // to kill or save above them, ko and races only in the top files.
  std::map<std::string, std::vector<int>> levels;
  for (const fs::path& file : levelfiles()) {
    const int level = std::stoi(file.stem().string().substr(3));
    for (const auto& line : lines(contents(file))) {
      const size_t c = line.find("C[");
      ASSERT_NE(c, std::string::npos) << line;
      levels[line.substr(c + 2, line.find(']', c) - c - 2)].push_back(level);
    }
  }
  auto share = [&](const std::string& task, auto below) {
    const auto& l = levels[task];
    return l.empty() ? 0.0 : double(std::count_if(l.begin(), l.end(), below)) / l.size();
  };
  EXPECT_GE(share("Capture the marked stones.", [](int l) { return l < 200; }), 0.9);
  for (const char* task : {"Kill the marked group.", "Save the marked group."}) {
    EXPECT_GE(share(task, [](int l) { return l >= 200; }), 0.9) << task;
  }
  for (const char* task : {"Make ko to kill the marked group.", "Make ko to save the marked group.", "Win the race."}) {
    ASSERT_FALSE(levels[task].empty()) << task;
    EXPECT_GE(*std::min_element(levels[task].begin(), levels[task].end()), 400) << task;
  }
}

// ---- The same in three readers --------------------------------------------------------

constexpr const char* sabakiscript = R"js(
const sgf = require(process.argv[2] + '/node_modules/@sabaki/sgf');
const fs = require('fs');
const list = fs.readFileSync(process.argv[3], 'utf8').split('\n').filter(Boolean);
const out = [];
const move = n => n.data.B ? 'B:' + n.data.B[0] : n.data.W ? 'W:' + n.data.W[0] : '';
for (const f of list) {
  const roots = sgf.parse(fs.readFileSync(f, 'utf8'));
  roots.forEach((root, i) => {
    let count = 0;
    const stack = [root];
    while (stack.length) {
      const n = stack.pop();
      count++;
      for (const c of n.children) stack.push(c);
    }
    const main = [];
    for (let n = root.children[0]; n; n = n.children[0]) main.push(move(n));
    const firsts = root.children.map(c => move(c) + (c.data.TE && c.data.TE[0] === '2' ? '*' : ''));
    const points = v => (v || []).slice().sort().join(' ');
    out.push([f, i + 1, count, points(root.data.AB), points(root.data.AW), (root.data.PL || [''])[0],
              (root.data.C || [''])[0], main.join(' '), firsts.join(' ')].join('\t'));
  });
}
fs.writeFileSync(process.argv[4], out.join('\n') + '\n');
)js";

class ProblemReaders : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch = fs::temp_directory_path() / ("brovan-problemfiles-" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
  }
  void TearDown() override { fs::remove_all(scratch); }
  fs::path scratch;
};

TEST_F(ProblemReaders, SabakiSgfReadsEveryProblemAsWeDo) {
  fs::path sabaki;
  needsabakisgf(sabaki);
  if (IsSkipped()) return;
  std::string list;
  for (const fs::path& file : levelfiles()) list += file.string() + "\n";
  ASSERT_TRUE(platform::writefilesafely(scratch / "list.txt", list));
  ASSERT_TRUE(platform::writefilesafely(scratch / "check.js", sabakiscript));
  const std::string run = "node " + quoted(scratch / "check.js") + " " + quoted(sabaki) + " " +
                          quoted(scratch / "list.txt") + " " + quoted(scratch / "result.txt");
  ASSERT_EQ(std::system(run.c_str()), 0);

  std::map<std::string, std::string> texts;
  int compared = 0;
  for (const auto& line : lines(contents(scratch / "result.txt"))) {
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
    ASSERT_EQ(f.size(), 9u) << line;
    SCOPED_TRACE(f[0] + " problem " + f[1]);
    if (!texts.count(f[0])) texts[f[0]] = contents(f[0]);
    const reading r = ours(texts[f[0]], f[0], std::stoi(f[1]));
    EXPECT_EQ(f[2], std::to_string(r.nodes));
    EXPECT_EQ(f[3], r.black);
    EXPECT_EQ(f[4], r.white);
    EXPECT_EQ(f[5], r.player);
    EXPECT_EQ(f[6], r.comment);
    EXPECT_EQ(f[7], r.mainline);
    EXPECT_EQ(f[8], r.firstmoves);
    ++compared;
  }
  EXPECT_EQ(compared, 500);
}

// GNU Go's vertices ("A19") as SGF points ("aa") on a board of `size`.
std::string sgfofvertices(const std::string& answer, int size) {
  std::vector<std::string> found;
  std::istringstream in(answer);
  for (std::string v; in >> v;) {
    if (v == "=") continue;
    const int x = std::string("ABCDEFGHJKLMNOPQRST").find(v[0]);
    const int y = size - std::stoi(v.substr(1));
    found.push_back(std::string{char('a' + x), char('a' + y)});
  }
  std::sort(found.begin(), found.end());
  std::string s;
  for (const auto& p : found) s += (s.empty() ? "" : " ") + p;
  return s;
}

TEST_F(ProblemReaders, GnuGoLoadsEveryProblemWithOurSetupStones) {
  if (!fs::exists("/usr/games/gnugo")) GTEST_SKIP() << "GNU Go is not installed";
  std::string commands;
  std::vector<std::pair<reading, int>> expected;
  int n = 0;
  for (const fs::path& file : levelfiles()) {
    const std::string text = contents(file);
    const auto all = lines(text);
    for (size_t i = 0; i < all.size(); ++i) {
      const fs::path one = scratch / (std::to_string(n++) + ".sgf");
      ASSERT_TRUE(platform::writefilesafely(one, all[i] + "\n"));
      const std::string& line = all[i];
      const size_t sz = line.find("SZ[");
      const int size = sz == std::string::npos ? 19 : std::stoi(line.substr(sz + 3));
      expected.push_back({ours(text, file, static_cast<int>(i) + 1), size});
      commands += "loadsgf " + one.string() + " 1\nlist_stones black\nlist_stones white\n";
    }
  }
  ASSERT_TRUE(platform::writefilesafely(scratch / "commands.gtp", commands + "quit\n"));
  const std::string answers =
      commandoutput("/usr/games/gnugo --mode gtp < " + quoted(scratch / "commands.gtp") + " 2>&1");
  // Each answer is "= ..." and an empty line.
  std::vector<std::string> replies;
  std::istringstream in(answers);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) replies.push_back(line);
  }
  ASSERT_EQ(replies.size(), expected.size() * 3 + 1) << answers.substr(0, 400);
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("problem " + std::to_string(i));
    const auto& [r, size] = expected[i];
    EXPECT_EQ(replies[3 * i], std::string("= ") + (r.player == "W" ? "white" : "black"));
    EXPECT_EQ(sgfofvertices(replies[3 * i + 1], size), r.black);
    EXPECT_EQ(sgfofvertices(replies[3 * i + 2], size), r.white);
  }
}

// ---- The checker ------------------------------------------------------------------------

std::string runchecker(const std::vector<fs::path>& files) {
  std::string command = "python3 " + quoted(checker) + " check";
  for (const auto& f : files) command += " " + quoted(f);
  return commandoutput(command + " 2>&1");
}

std::string lastline(const std::string& output) {
  const auto all = lines(output);
  return all.empty() ? "" : all.back();
}

TEST_F(ProblemReaders, CheckerConfirmsASampleOfTheShippedProblems) {
  if (!fs::exists("/usr/games/gnugo")) GTEST_SKIP() << "GNU Go is not installed";
  // One problem from every eighth level file, from the captures to the
  // top (the whole check runs by hand).
  std::string sample;
  int count = 0;
  const auto files = levelfiles();
  for (size_t f = 1; f < files.size(); f += 8) {
    const auto all = lines(contents(files[f]));
    sample += all[(f / 8) % all.size()] + "\n";
    ++count;
  }
  ASSERT_TRUE(platform::writefilesafely(scratch / "sample.prb", sample));
  // Only what GNU Go and our own solver both confirm ships.
  const fs::path solver = fs::path(BROVAN_BINARY_DIR) / "tools" / "problemcheck" / "problemsolve";
  const std::string output = commandoutput("python3 " + quoted(checker) + " check --solver " + quoted(solver) + " " +
                                           quoted(scratch / "sample.prb") + " 2>&1");
  EXPECT_EQ(lastline(output), std::to_string(count) + " problems: " + std::to_string(count) +
                                  " confirmed, 0 disputed")
      << output;
}

// A capture problem on 9x9: the marked white stone at C2 is taken only by
// D2; B2 lets it out at D2. Each broken copy must be disputed.
constexpr const char* capture =
    "(;GM[1]FF[4]SZ[9]PL[B]AB[be][bg][cg][ci][ee]AW[cf][ch][df][eh]TR[ch]C[Capture the marked stones.]"
    "(;B[dh]TE[2])(;B[bh];W[dh]))";

TEST_F(ProblemReaders, CheckerDisputesBrokenTrees) {
  if (!fs::exists("/usr/games/gnugo")) GTEST_SKIP() << "GNU Go is not installed";
  const std::string good = capture;
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  struct broken {
    std::string text, why;
  };
  const std::vector<broken> cases = {
      {replaced("(;B[dh]TE[2])", "(;B[dh])"), "the working move is not marked"},
      {replaced("(;B[bh];W[dh])", "(;B[bh]TE[2])"), "a failing move is marked"},
      {replaced("(;B[bh];W[dh])", "(;B[bh])"), "a wrong move without its refutation"},
      {replaced("Capture the marked stones.", "Black to play."), "the task names a colour"},
      {replaced("TR[ch]", ""), "no marked stones"},
      {replaced("PL[B]", "PL[W]"), "the wrong side to move"},
  };
  std::string file = good + "\n";
  for (const auto& c : cases) file += c.text + "\n";
  ASSERT_TRUE(platform::writefilesafely(scratch / "broken.prb", file));
  const std::string output = runchecker({scratch / "broken.prb"});
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_NE(output.find("problem " + std::to_string(i + 2) + ": disputed"), std::string::npos)
        << cases[i].why << "\n" << output;
  }
  EXPECT_EQ(output.find("problem 1: disputed"), std::string::npos) << output;
  EXPECT_EQ(lastline(output), "7 problems: 1 confirmed, 6 disputed") << output;
}

TEST_F(ProblemReaders, PrunerTakesOutStonesThatPlayNoPartAndKeepsTheAnswer) {
  if (!fs::exists("/usr/games/gnugo")) GTEST_SKIP() << "GNU Go is not installed";
  // The capture problem with a black stone in the far corner (A9): it and
  // the other stones the capture does not need go; the marked stone, the
  // tree and the answer stay, and the checker still confirms the result.
  std::string stray = capture;
  stray.replace(stray.find("[ee]"), 4, "[ee][ia]");
  ASSERT_TRUE(platform::writefilesafely(scratch / "pool.tsv", "10\t" + stray + "\n"));
  const std::string output = commandoutput("python3 " + quoted(checker) + " prune " + quoted(scratch / "pool.tsv") +
                                           " " + quoted(scratch / "pruned.tsv") + " 2>&1");
  const std::string last = lastline(output);
  ASSERT_EQ(last.rfind("1 problems, ", 0), 0u) << output;
  EXPECT_GE(std::atoi(last.c_str() + 12), 1) << output;
  const std::string pruned = contents(scratch / "pruned.tsv");
  const auto tab = pruned.find('\t');
  ASSERT_NE(tab, std::string::npos) << pruned;
  const std::string text = pruned.substr(tab + 1, pruned.find('\n') - tab - 1);
  EXPECT_EQ(text.find("[ia]"), std::string::npos) << text;
  EXPECT_NE(text.find("TR[ch]"), std::string::npos) << text;
  const std::string tree = "C[Capture the marked stones.](;B[dh]TE[2])(;B[bh];W[dh]))";
  EXPECT_EQ(text.substr(text.size() - tree.size()), tree) << text;
  ASSERT_TRUE(platform::writefilesafely(scratch / "pruned.prb", text + "\n"));
  EXPECT_EQ(lastline(runchecker({scratch / "pruned.prb"})), "1 problems: 1 confirmed, 0 disputed");
}

TEST_F(ProblemReaders, CheckerConfirmsOnlyWhatOurSolverAgreesWith) {
  if (!fs::exists("/usr/games/gnugo")) GTEST_SKIP() << "GNU Go is not installed";
  // A stand-in for the solver tool: the first answer agrees, the second
  // fails the capture, the third plays an unmarked first move, the fourth
  // was not asked.
  const fs::path solver = scratch / "solver.sh";
  ASSERT_TRUE(platform::writefilesafely(solver,
                                        "#!/bin/sh\n"
                                        "echo \"$1 problem 1: code 5 best dh working dh positions 40\"\n"
                                        "echo \"$1 problem 2: code 1 best dh working positions 40\"\n"
                                        "echo \"$1 problem 3: code 4 best bh working bh positions 40\"\n"
                                        "echo \"$1 problem 4: not asked: no marked stone\"\n"));
  fs::permissions(solver, fs::perms::owner_all);
  std::string file;
  for (int i = 0; i < 4; ++i) file += std::string(capture) + "\n";
  ASSERT_TRUE(platform::writefilesafely(scratch / "four.prb", file));
  const std::string output = commandoutput("python3 " + quoted(checker) + " check --solver " + quoted(solver) +
                                           " " + quoted(scratch / "four.prb") + " 2>&1");
  const auto all = lines(output);
  ASSERT_GE(all.size(), 2u) << output;
  EXPECT_EQ(all[all.size() - 2], "our solver agrees 1 of 4") << output;
  EXPECT_EQ(all.back(), "4 problems: 1 confirmed, 3 disputed") << output;
  EXPECT_NE(output.find("problem 2: disputed: our solver answers code 1"), std::string::npos) << output;
  EXPECT_NE(output.find("problem 3: disputed: our solver's first move bh is not marked"), std::string::npos)
      << output;
}

// A corner group to kill (19x19, sealed by a wall): B18 and A17 both kill,
// E17 and D19 fail. Broken copies of its tree and task must be disputed.
constexpr const char* killproblem =
    "(;GM[1]FF[4]SZ[19]PL[W]AB[bc][bd][cb][db][fc]AW[ae][be][cc][ce][dd][de][ee][fd][fe][ga][gb][gc][gd][ge]"
    "TR[bc][bd][cb][db]C[Kill the marked group.](;W[ba]TE[2];B[aa];W[ab]TE[2])(;W[ab]TE[2])(;W[ec];B[eb])"
    "(;W[da];B[ab]))";

TEST_F(ProblemReaders, CheckerDisputesBrokenLifeAndDeathProblems) {
  if (!fs::exists("/usr/games/gnugo")) GTEST_SKIP() << "GNU Go is not installed";
  const std::string good = killproblem;
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  const std::vector<std::pair<std::string, std::string>> cases = {
      {replaced("(;W[ab]TE[2])", "(;W[ab])"), "a killing first move is not marked"},
      {replaced(";B[aa];W[ab]TE[2]", ";B[aa];W[ab]"), "an answer after the reply is not marked"},
      {replaced("Kill the marked group.", "Save the marked group."), "the task does not fit the side to move"},
      {replaced("Kill the marked group.", "Make ko to kill the marked group."), "a clean kill is no ko"},
  };
  std::string file = good + "\n";
  for (const auto& c : cases) file += c.first + "\n";
  ASSERT_TRUE(platform::writefilesafely(scratch / "broken.prb", file));
  const std::string output = runchecker({scratch / "broken.prb"});
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_NE(output.find("problem " + std::to_string(i + 2) + ": disputed"), std::string::npos)
        << cases[i].second << "\n" << output;
  }
  EXPECT_EQ(lastline(output), "5 problems: 1 confirmed, 4 disputed") << output;
}

// ---- Our solver's answers for the checker -------------------------------------------

TEST_F(ProblemReaders, SolverToolAnswersEveryProblemOnALineOfItsOwn) {
  const std::string program = std::string(BROVAN_BINARY_DIR) + "/tools/problemcheck/problemsolve";
  // The kill problem, the same group to save, and a problem with no mark.
  std::string save = killproblem;
  save.replace(save.find("PL[W]"), 5, "PL[B]");
  save = save.substr(0, save.find("C[")) + "C[Save the marked group.](;B[ba]TE[2]))";
  std::string unmarked = capture;
  unmarked.replace(unmarked.find("TR[ch]"), 6, "");
  ASSERT_TRUE(platform::writefilesafely(scratch / "three.prb",
                                        std::string(killproblem) + "\n" + save + "\n" + unmarked + "\n"));
  const std::string file = (scratch / "three.prb").string();
  const auto all = lines(commandoutput(program + " " + quoted(scratch / "three.prb") + " 2>&1"));
  ASSERT_EQ(all.size(), 3u);
  for (int n = 1; n <= 2; ++n) {
    const std::string head = file + " problem " + std::to_string(n) + ": code ";
    ASSERT_EQ(all[n - 1].rfind(head, 0), 0u) << all[n - 1];
    std::istringstream rest(all[n - 1].substr(head.size()));
    int code = -1;
    std::string best, word;
    rest >> code >> word >> best;
    EXPECT_TRUE(code >= 0 && code <= 5) << all[n - 1];
    EXPECT_EQ(word, "best");
    EXPECT_EQ(best.size(), 2u) << all[n - 1];
    EXPECT_NE(all[n - 1].find(" working"), std::string::npos);
    EXPECT_NE(all[n - 1].find(" positions "), std::string::npos);
  }
  EXPECT_EQ(all[2], file + " problem 3: not asked: no marked stone");
  EXPECT_NE(commandoutput(program + " 2>&1; echo status $?").find("status 2"), std::string::npos);
}

TEST_F(ProblemReaders, SolverToolReadsACaptureProblemAsTheMarkedString) {
  // A capture problem asks about the marked string, not its group: the
  // tool reads the string and names every capturing first move. The
  // stone at L4 below stands by other white stones, yet K4 nets it.
  const std::string program = std::string(BROVAN_BINARY_DIR) + "/tools/problemcheck/problemsolve";
  struct Case {
    const char* name;
    std::string problem;
    std::string answer;
  };
  const Case cases[] = {
      {"the edge string", capture, "code 5 best dh working dh positions "},
      {"a net beside friends",
       "(;GM[1]FF[4]SZ[13]PL[B]AB[kh][lg][lk][mh][mi][mk]AW[gg][ii][jg][jl][lj][ll]TR[lj]"
       "C[Capture the marked stones.](;B[kj]TE[2]))",
       "code 5 best kj working kj positions "},
      {"a string in the open",
       "(;GM[1]FF[4]SZ[9]PL[B]AB[cc][gc]AW[ee][ef]TR[ee]C[Capture the marked stones.](;B[de]TE[2]))",
       "code 0 best - working positions "},
  };
  std::string file;
  for (const Case& c : cases) file += c.problem + "\n";
  ASSERT_TRUE(platform::writefilesafely(scratch / "captures.prb", file));
  const std::string name = (scratch / "captures.prb").string();
  const auto all = lines(commandoutput(program + " " + quoted(scratch / "captures.prb") + " 2>&1"));
  ASSERT_EQ(all.size(), std::size(cases));
  for (size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(all[i].rfind(name + " problem " + std::to_string(i + 1) + ": " + cases[i].answer, 0), 0u) << all[i];
  }
  // Problem mode, given the marked stones, captures the strings the
  // reading takes and answers the string in the open with a move, not a
  // pass.
  const auto moved = lines(commandoutput(program + " --problem-mode " + quoted(scratch / "captures.prb") + " 2>&1"));
  ASSERT_EQ(moved.size(), std::size(cases));
  EXPECT_EQ(moved[0], name + " problem 1: moved dh correct");
  EXPECT_EQ(moved[1], name + " problem 2: moved kj correct");
  EXPECT_EQ(moved[2].rfind(name + " problem 3: moved ", 0), 0u) << moved[2];
  EXPECT_EQ(moved[2].find(" moved - "), std::string::npos) << moved[2];
}

TEST_F(ProblemReaders, SolverToolAnswersAProblemTheSameWhateverCameBefore) {
  // Each problem is answered from the engine as it was before the first:
  // the kill problem asked again after its own save gets the same answer.
  const std::string program = std::string(BROVAN_BINARY_DIR) + "/tools/problemcheck/problemsolve";
  std::string save = killproblem;
  save.replace(save.find("PL[W]"), 5, "PL[B]");
  save = save.substr(0, save.find("C[")) + "C[Save the marked group.](;B[ba]TE[2]))";
  ASSERT_TRUE(platform::writefilesafely(scratch / "again.prb",
                                        std::string(killproblem) + "\n" + save + "\n" + killproblem + "\n"));
  const auto all = lines(commandoutput(program + " " + quoted(scratch / "again.prb") + " 2>&1"));
  ASSERT_EQ(all.size(), 3u);
  auto answer = [](const std::string& line) { return line.substr(line.find(": ")); };
  EXPECT_EQ(answer(all[2]), answer(all[0]));
}

}  // namespace
