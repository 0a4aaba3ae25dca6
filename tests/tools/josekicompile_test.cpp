// The joseki library tool: merging an SGF file's variations as typed,
// named lines, refusing what cannot be a line without touching the
// library, and the compile, check and stats modes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "commandoutput.h"
#include "platform/safefile.h"
#include "records/jostree.h"
#include "toolscratch.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* EMPTYLIBRARY =
    "/* A small library. */\n"
    "struct jos_struct jlib[NUMJOSEKIS] = {\n"
    "0,0,11,0,\n"
    "};\n";

class JosekiCompile : public ScratchFolder {
 protected:
  JosekiCompile() : ScratchFolder("josekicompile") {}
  void SetUp() override {
    ScratchFolder::SetUp();
    write("lib.jlb", EMPTYLIBRARY);
  }
  // Runs the tool; the exit status goes to `status`, the output comes back.
  std::string run(const std::string& arguments, int& status) {
    const std::string out = commandoutput(std::string(BROVAN_BINARY_DIR) + "/tools/josekicompile/josekicompile " +
                                          arguments + " 2>&1; echo \"exit $?\"");
    const size_t at = out.rfind("exit ");
    status = at == std::string::npos ? -1 : std::stoi(out.substr(at + 5));
    return out;
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  void library(records::jostree& tree) {
    std::string error;
    EXPECT_TRUE(tree.readjosekitext(read("lib.jlb"), error)) << error;
  }
  // The child of `parent` playing (x, y) in `colour`, or 0.
  static int child(const records::jostree& t, int parent, int x, int y, int colour) {
    for (int c = t.node(parent).firstchild(); c != 0; c = t.node(c).nextsibling())
      if (t.node(c).column() == x && t.node(c).row() == y && (t.node(c).isblack() ? records::BLACK : records::WHITE) == colour)
        return c;
    return 0;
  }
};

TEST_F(JosekiCompile, MergeAddsTypedNamedLinesAndKeepsWhatExists) {
  // Two lines from the 4-4 point, one with a tenuki (black plays twice),
  // and a bad move kept with its answer.
  write("lines.sgf",
        "(;GM[1]SZ[19];B[dd]C[<J> 4-4 point]"
        "(;W[cf]C[<K> Approach];B[fc](;W[bd]C[<B> Bad slide];B[cc])(;W[cc]C[<X> A mistake];B[cd];W[dc]C[<T> A trick]))"
        "(;B[cf]C[<F> Enclosure]))");
  int status = 0;
  std::string out = run("--merge " + path("lib.jlb") + " " + path("lines.sgf"), status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("9 new nodes, 6 named"), std::string::npos) << out;
  records::jostree t;
  library(t);
  const int dd = child(t, 0, 3, 3, records::BLACK);
  ASSERT_NE(dd, 0);
  EXPECT_EQ(t.nodecomment(dd), "4-4 point");
  const int cf = child(t, dd, 2, 5, records::WHITE);
  ASSERT_NE(cf, 0);
  EXPECT_EQ(t.node(cf).flags() & 15, 10) << "K";
  EXPECT_EQ(t.nodecomment(cf), "Approach");
  const int fc = child(t, cf, 5, 2, records::BLACK);
  const int bd = child(t, fc, 1, 3, records::WHITE);
  ASSERT_NE(bd, 0);
  EXPECT_EQ(t.node(bd).flags() & 15, 2) << "B";
  EXPECT_NE(child(t, bd, 2, 2, records::BLACK), 0) << "the answer to the bad move";
  // X is the mistake type B; T the trick.
  const int early = child(t, fc, 2, 2, records::WHITE);
  ASSERT_NE(early, 0);
  EXPECT_EQ(t.node(early).flags() & 15, 2) << "X";
  const int trick = child(t, child(t, early, 2, 3, records::BLACK), 3, 2, records::WHITE);
  ASSERT_NE(trick, 0);
  EXPECT_EQ(t.node(trick).flags() & 15, 8) << "T";
  EXPECT_EQ(t.nodecomment(trick), "A trick");
  const int enclosure = child(t, dd, 2, 5, records::BLACK);
  ASSERT_NE(enclosure, 0) << "black plays twice";
  EXPECT_EQ(t.node(enclosure).flags() & 15, 7) << "F";

  // Merged again with other tags and names: nothing is added and the
  // nodes keep their types and names.
  write("again.sgf", "(;GM[1];B[dd]C[<U> Other name];W[cf]C[<J>];B[fc];W[bd]C[<J> Good slide])");
  out = run("--merge " + path("lib.jlb") + " " + path("again.sgf"), status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("0 new nodes, 0 named"), std::string::npos) << out;
  records::jostree u;
  library(u);
  EXPECT_EQ(u.nodecount(), t.nodecount());
  EXPECT_EQ(u.nodecomment(dd), "4-4 point");
  EXPECT_EQ(u.node(cf).flags() & 15, 10);
  EXPECT_EQ(u.node(bd).flags() & 15, 2);
}

TEST_F(JosekiCompile, MergeRefusesWhatCannotBeALineAndLeavesTheLibrary) {
  const std::string before = read("lib.jlb");
  struct refusal {
    const char* sgf;
    const char* says;
  };
  const refusal cases[] = {
      {"(;GM[1];W[dd])", "a line that white begins"},
      {"(;GM[1];B[dd];W[pp])", "outside the corner's 15 lines"},
      {"(;GM[1];B[dd];W[])", "a pass or bad move"},
      {"(;GM[1];B[dd]C[<Z> name])", "unknown type tag"},
      {"no game here", "no SGF game"},
  };
  for (const refusal& c : cases) {
    write("bad.sgf", c.sgf);
    int status = 0;
    const std::string out = run("--merge " + path("lib.jlb") + " " + path("bad.sgf"), status);
    EXPECT_NE(status, 0) << c.sgf;
    EXPECT_NE(out.find(c.says), std::string::npos) << c.sgf << ": " << out;
    EXPECT_EQ(read("lib.jlb"), before) << c.sgf;
  }
}

TEST_F(JosekiCompile, CompileCheckAndStatsAgree) {
  write("lines.sgf", "(;GM[1];B[dd];W[cf];B[fc](;W[bd];B[cc])(;W[cc]))");
  int status = 0;
  ASSERT_EQ((run("--merge " + path("lib.jlb") + " " + path("lines.sgf"), status), status), 0);
  std::string out = run(path("lib.jlb") + " " + path("lib.c"), status);
  ASSERT_EQ(status, 0) << out;
  const std::string stats = run("--stats " + path("lib.jlb"), status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(stats.find("nodes 7 compact"), std::string::npos) << stats;
  EXPECT_EQ((run("--check " + path("lib.jlb") + " " + path("lib.c"), status), status), 0);
  // A compact form that is not the library's fresh compile fails the check.
  std::string compact = read("lib.c");
  compact.insert(compact.find("};"), "0,\n");
  write("stale.c", compact);
  out = run("--check " + path("lib.jlb") + " " + path("stale.c"), status);
  EXPECT_NE(status, 0);
  EXPECT_NE(out.find("differs from a fresh compile"), std::string::npos) << out;
}

// The review keeps the hand lines (the header's ranges) and the mined
// moves that are local and played often enough, rejects the rest with a
// reason each, renumbers, and takes an answer to a lone corner stone
// outside the quadrant away even from a hand line.
TEST_F(JosekiCompile, ReviewKeepsHandLinesAndLocalProfessionalMoves) {
  write("lib.jlb",
        "/* Hand-written nodes: 1-2, 6-6. */\n"
        "struct jos_struct jlib[NUMJOSEKIS] = {\n"
        "0,1,11,0,\n"
        "0,2,44,10,4-4 point\n"
        "3,0,36,0,Low approach\n"
        "4,0,77,0,\n"
        "5,0,33,0,\n"
        "6,0,46,0,\n"
        "0,7,3b,0,Side stone\n"
        "0,0,4a,10,\n"
        "};\n");
  fs::create_directories(dir_ / "games");
  write("games/a.sgf", "(;GM[1]SZ[19];B[dd];W[cc];B[qq])");
  write("games/b.sgf", "(;GM[1]SZ[19];B[pd];W[qc];B[dp])");  // the same line in another corner
  write("games/c.sgf", "(;GM[1]SZ[19];B[dd];W[df];B[qq];W[gg])");
  int status = 0;
  const std::string out = run("--review " + path("lib.jlb") + " " + path("games") + " 2", status);
  ASSERT_EQ(status, 0) << out;
  const struct {
    const char* line;
    const char* reason;
  } rejections[] = {
      {"3  Bdd Wgg", "far from the stones of its line"},
      {"5  Bdd Wdf", "played in 1 games"},
      {"6  Bdd Wck (hand)", "an answer to a lone corner stone outside the quadrant"},
  };
  for (const auto& r : rejections)
    EXPECT_NE(out.find(std::string(r.line) + ": " + r.reason), std::string::npos) << r.line << "\n" << out;
  EXPECT_NE(out.find("nodes 8 kept 4 rejected 3"), std::string::npos) << out;
  records::jostree tree;
  library(tree);
  EXPECT_EQ(tree.nodecount(), 4);
  const int first = child(tree, 0, 3, 3, records::BLACK);
  ASSERT_NE(first, 0);
  EXPECT_NE(child(tree, first, 2, 5, records::WHITE), 0);  // the hand approach
  EXPECT_NE(child(tree, first, 2, 2, records::WHITE), 0);  // the 3-3 point of two games
  EXPECT_NE(tree.headertext().find("Hand-written nodes: 1-2."), std::string::npos) << tree.headertext();
}

// The shipped library passes its own review unchanged: every answer to a
// lone corner stone lies in that corner's quadrant, and every node is a
// hand line or a local move that 5 or more of the professional games it
// was mined from play there.
TEST_F(JosekiCompile, ShippedLibraryPassesTheQuadrantReview) {
  std::string shipped;
  ASSERT_TRUE(platform::readwholefile(fs::path(BROVAN_DATA_DIR) / "joseki.jlb", shipped));
  write("lib.jlb", shipped);
  int status = 0;
  const std::string out =
      run("--review " + path("lib.jlb") + " " + (fs::path(BROVAN_SHARED_DATA_DIR) / "games").string() + " 5", status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find(" rejected 0\n"), std::string::npos) << out.substr(0, 2000);
  EXPECT_TRUE(out.rfind("rejected ", 0) != 0 && out.find("\nrejected ") == std::string::npos) << out.substr(0, 2000);
  EXPECT_EQ(read("lib.jlb"), shipped);
  // The quadrant rule read straight off the tree.
  records::jostree tree;
  library(tree);
  for (int first = tree.node(0).firstchild(); first != 0; first = tree.node(first).nextsibling())
    for (int c = tree.node(first).firstchild(); c != 0; c = tree.node(c).nextsibling())
      EXPECT_TRUE(tree.node(c).column() < 10 && tree.node(c).row() < 10) << "node " << c;
}

}  // namespace
