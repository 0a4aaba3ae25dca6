// Computer Solves Problem at the document: the solution tree comes back as
// one result and goes into the record in one step, where Solve was asked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "documentfixture.h"
#include "gnugoreplies.h"
#include "platform/safefile.h"
#include "records/sgf.h"
#include "records/sgfcompare.h"
#include "../scratchfolder.h"
#include "engine/board/messages.h"
#include "gamewindow/gamedocument.h"

namespace gamewindow {
namespace {

using engineservice::resultkind;
using engineservice::resultmessage;
using records::packedmove;

// Tests whether part occurs anywhere in text, so the checks below hold wherever the engine's text
// lands inside a comment.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Black stones at C7 and C6 and a white one at G3 on 9x9.
const char* const position = "(;SZ[9];B[cc];W[gg];B[cd])";

// Builds the engine's solution-tree result: the summary goes in text, and the entries list the
// moves depth first, each placed under the nearest earlier entry one level up, so depths 1, 2, 1
// give two answers, the first with one reply.
resultmessage tree(std::vector<engineservice::solutionentry> entries, std::string summary) {
  resultmessage m;
  m.kind = resultkind::solutiontree;
  m.text = std::move(summary);
  m.tree = std::move(entries);
  return m;
}
// Packs x, y and colour into the move value the engine sends; colour is passed exactly as
// packedmove::point takes it.
engineservice::solutionentry move(int depth, int x, int y, int colour, std::string comment) {
  return {depth, packedmove::point(x, y, colour).value, std::move(comment)};
}

class SolveTree : public ::testing::Test {
 protected:
  // Settings are saved and reset so every test starts from defaults and TearDown can restore them;
  // a pause scale of 0 removes waits; going to the end puts the current node after B[cd], where
  // Solve is asked; the status is cleared so later checks see only this test's text.
  void SetUp() override {
    board::openmessages(std::string(BROVAN_DATA_DIR) + "/");
    saved = gamesettings();
    gamesettings() = GameSettings{};
    document = std::make_unique<GameDocument>(&engine);
    document->setwindow(&window);
    document->setpausescale(0);
    document->setrecord(recordof(position));
    document->ongotoend();
    window.status.clear();
  }
  // The document is destroyed before the saved settings are put back.
  void TearDown() override {
    document.reset();
    gamesettings() = saved;
  }
  GameDocument& doc() { return *document; }
  records::movetree& record() { return *document->record(); }
  // After onsolve, the next board click chooses the point; in the first test a click at (2, 2)
  // sends "solve 20 1", since 2 * 9 + 2 = 20.
  void solveat(int x, int y) {
    doc().onsolve();
    doc().boardclick(x, y);
  }
  // The moves and comments of the current node's children, in order.
  std::vector<std::pair<packedmove, std::string>> children() {
    std::vector<std::pair<packedmove, std::string>> out;
    // With no children, tofirstchild has nowhere to go, so an empty list is returned.
    if (record().atend()) return out;
    // pushposition and popposition bracket the walk so the record's current node is the same
    // afterwards.
    record().pushposition();
    record().tofirstchild();
    for (;;) {
      out.push_back({record().currentmove(), record().getcomment()});
      if (record().islastchild()) break;
      record().tonextsibling();
    }
    record().popposition();
    return out;
  }

  GameSettings saved;
  // Keeps the commands the document sends in asked.
  ScriptedEngine engine;
  // Collects the status text the document shows.
  RecordingWindow window;
  std::unique_ptr<GameDocument> document;
};

TEST_F(SolveTree, TheWholeTreeGoesIntoTheRecordInOneStepWhereSolveWasAsked) {
  record().setcomment("Find the answer.");
  solveat(2, 2);
  ASSERT_EQ(engine.asked.back(), "solve " + std::to_string(2 * 9 + 2) + " 1");
  ASSERT_TRUE(doc().solvewaiting());
  const records::nodehandle start = record().currentnode();
  // Three entries at depths 1, 2 and 1: two answers below the start node, with the depth-2 entry
  // as the reply under the first.
  doc().engineresult(tree({move(1, 1, 2, 1, "Success: 80% chance of success.\n1 moves in this tree.\nCorrect answer\n"),
                           move(2, 1, 3, 0, "Final position, Failure\n20% confidence.\n"),
                           move(1, 2, 4, 1, "Final position, Failure\n40% confidence.\n")},
                          "Success: 80% confidence.  Looked at 3 positions.\n"));
  EXPECT_FALSE(doc().solvewaiting());
  // Adding the tree leaves the record on the node Solve was asked from.
  EXPECT_EQ(record().currentnode(), start);
  // The summary on a line of its own below the comment that was there.
  const std::string comment = record().getcomment();
  // rfind with position 0 succeeds only at the start, so the old comment must still lead.
  EXPECT_EQ(comment.rfind("Find the answer.", 0), 0u) << comment;
  EXPECT_TRUE(has(comment, "\nSuccess: 80% confidence.  Looked at 3 positions.")) << comment;
  const auto first = children();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].first, packedmove::point(1, 2, 1));
  EXPECT_TRUE(has(first[0].second, "Correct answer")) << first[0].second;
  EXPECT_EQ(first[1].first, packedmove::point(2, 4, 1));
  EXPECT_FALSE(has(first[1].second, "Correct answer"));
  // Steps into the first answer to read its single reply.
  record().tofirstchild();
  const auto reply = children();
  ASSERT_EQ(reply.size(), 1u);
  EXPECT_EQ(reply[0].first, packedmove::point(1, 3, 0));
  EXPECT_TRUE(has(reply[0].second, "Final position, Failure"));
}

TEST_F(SolveTree, ATreeThatComesAfterTheRecordMovedIsDroppedWithAStatusLine) {
  solveat(2, 2);
  // The record moves back one node before the result arrives.
  doc().onback1();
  const records::nodehandle moved = record().currentnode();
  doc().engineresult(tree({move(1, 1, 2, 1, "x")}, "summary\n"));
  EXPECT_EQ(record().currentnode(), moved);
  EXPECT_TRUE(has(window.status, "The solution was not added")) << window.status;
  // The node Solve was asked from got nothing either.
  doc().ongotoend();
  EXPECT_TRUE(children().empty());
  EXPECT_FALSE(has(record().getcomment(), "summary"));
  // A tree nobody asked for is dropped too.
  doc().engineresult(tree({move(1, 1, 2, 1, "x")}, "summary\n"));
  EXPECT_TRUE(children().empty());
}

TEST_F(SolveTree, AMoveOnAStoneIsLeftOutWithItsReplies) {
  solveat(2, 2);
  // The first entry at (2, 3) lies on the black stone of B[cd]; both it and its depth-2 reply are
  // left out, and only the third entry remains.
  doc().engineresult(tree({move(1, 2, 3, 1, "on a stone"), move(2, 1, 3, 0, "its reply"), move(1, 1, 2, 1, "kept")},
                          "summary\n"));
  const auto first = children();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].first, packedmove::point(1, 2, 1));
  EXPECT_TRUE(has(first[0].second, "kept")) << first[0].second;
}

TEST_F(SolveTree, ASavedSolutionReadsBackTheSame) {
  solveat(2, 2);
  doc().engineresult(tree({move(1, 1, 2, 1, "Success: 80% chance of success.\n1 moves in this tree.\nCorrect answer\n"),
                           move(2, 1, 3, 0, "Final position, Failure\n20% confidence.\n"),
                           move(1, 2, 4, 1, "Final position, Failure\n40% confidence.\n")},
                          "Success: 80% confidence.  Looked at 3 positions.\n"));
  const auto before = children();
  scratchfolder folder("solvetree");
  const std::filesystem::path path = folder.path() / "solved.sgf";
  std::string text, error;
  records::writesgf(*document->record(), text);
  ASSERT_TRUE(platform::writefilesafely(path, text, &error)) << error;
  // Our reader: the same moves and comments below the same position.
  document->setrecord(recordof(text));
  record().toroot();
  // From the root, three first-child steps reach the node after B[cd], where the solution was
  // added.
  for (int i = 0; i < 3; ++i) record().tofirstchild();  // the three moves of the game
  EXPECT_EQ(children(), before);
  EXPECT_TRUE(has(record().getcomment(), "Looked at 3 positions."));
  // GNU Go reads the file.
  const auto replies = askgnugo({"loadsgf " + path.string()});
  ASSERT_EQ(replies.size(), 1u);
  // A GTP success reply begins with "=".
  EXPECT_EQ(replies[0].rfind("=", 0), 0u) << replies[0];
  // The independent SGF parser, when the records' cross-check has installed
  // it: as many nodes as our reader, the same number of correct answers.
  const std::filesystem::path sabaki =
      std::filesystem::path(BROVAN_BINARY_DIR) / "sabaki-sgf" / "node_modules" / "@sabaki" / "sgf";
  // Runs only when the parser package is installed and node is on the PATH; otherwise the test
  // ends after the GNU Go check.
  if (std::filesystem::exists(sabaki / "package.json") && std::system("command -v node >/dev/null 2>&1") == 0) {
    const std::filesystem::path script = folder.path() / "read.js";
    // The script counts every node and each node whose C property contains "Correct answer", then
    // writes "nodes correct" on one line.
    ASSERT_TRUE(platform::writefilesafely(
        script, "const sgf = require(process.argv[2]);\n"
                "const root = sgf.parse(require('fs').readFileSync(process.argv[3], 'utf8'))[0];\n"
                "let nodes = 0, correct = 0;\n"
                "const walk = (n) => { nodes++; if (n.data.C && n.data.C[0].includes('Correct answer')) correct++;\n"
                "  n.children.forEach(walk); };\n"
                "walk(root);\n"
                "require('fs').writeFileSync(process.argv[4], nodes + ' ' + correct + '\\n');\n",
        &error))
        << error;
    const std::filesystem::path output = folder.path() / "read.txt";
    // Each path is wrapped in single quotes so the shell takes it as one argument.
    const std::string command = "node '" + script.string() + "' '" + sabaki.string() + "' '" + path.string() +
                                "' '" + output.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string counted;
    ASSERT_TRUE(platform::readwholefile(output, counted));
    int correct = 0;
    // Counts the occurrences in the written SGF text; the expected line pairs this count with our
    // own node count.
    for (size_t at = text.find("Correct answer"); at != std::string::npos; at = text.find("Correct answer", at + 1))
      ++correct;
    EXPECT_EQ(counted, std::to_string(records::countnodes(*document->record())) + " " + std::to_string(correct) + "\n");
    // Keeps the comparison from passing with zero correct answers on both sides.
    EXPECT_GT(correct, 0);
  }
}

}  // namespace
}  // namespace gamewindow
