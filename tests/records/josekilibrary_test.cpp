// The joseki library editor's operations on the tree, its text form and
// its compact form.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/safefile.h"
#include "records/goboard.h"
#include "records/jostree.h"
#include "scratchfolder.h"

namespace records {
namespace {

packedmove at(int x, int y, int colour) { return packedmove::point(x, y, colour); }

struct library : jostree {
  std::vector<std::string> messages;
  library() {
    setmessagehandler([this](const std::string& m) { messages.push_back(m); });
  }
  // The children of the current node, in list order.
  std::vector<int> children() const {
    std::vector<int> out;
    for (int c = node(current()).firstchild(); c != 0; c = node(c).nextsibling()) out.push_back(c);
    return out;
  }
  int add(packedmove m) {
    EXPECT_TRUE(addchildcounted(m));
    const int index = current();
    toparent();
    return index;
  }
  // Two root moves sharing one list of replies: black 3-3 gets `replies`
  // (their indices come back), then black 2-2 is made to point at the
  // same list. Ends at the root.
  struct sharedlist {
    int first = 0, second = 0;
    std::vector<int> replies;
  };
  sharedlist sharedreplies(const std::vector<packedmove>& replies) {
    sharedlist shared;
    shared.first = add(at(3, 3, BLACK));
    shared.second = add(at(2, 2, BLACK));
    followmove(at(3, 3, BLACK));
    for (packedmove m : replies) shared.replies.push_back(add(m));
    toroot();
    node(shared.second).setfirstchild(shared.replies.front());
    return shared;
  }
};

TEST(JosekiLibrary, AddChildCountsRepeatsAndKeepsTheMostPlayedFirst) {
  library t;
  const int a = t.add(at(3, 3, BLACK));
  const int b = t.add(at(2, 3, BLACK));
  const int c = t.add(at(2, 2, BLACK));
  EXPECT_EQ(t.node(a).movecount(), 1);
  // b ties a at 2? No: b reaches 2 and passes a (1), becoming first.
  t.add(at(2, 3, BLACK));
  EXPECT_EQ(t.node(b).movecount(), 2);
  EXPECT_EQ(t.children(), (std::vector<int>{b, a, c}));
  // c reaches 2: ties b, so it goes right behind b, ahead of a.
  t.add(at(2, 2, BLACK));
  EXPECT_EQ(t.children(), (std::vector<int>{b, c, a}));
  // a reaches 2: it ties its predecessor c and stays in place.
  t.add(at(3, 3, BLACK));
  EXPECT_EQ(t.children(), (std::vector<int>{b, c, a}));
  EXPECT_EQ(t.nodecount(), 4) << "repeats add no nodes";
  // The cursor and path after a repeat.
  ASSERT_TRUE(t.addchildcounted(at(2, 2, BLACK)));
  EXPECT_EQ(t.current(), c);
  EXPECT_EQ(t.pathdepth(), 1);
}

TEST(JosekiLibrary, AddChildPromotionUpdatesEveryParentOfASharedList) {
  library t;
  const auto shared = t.sharedreplies({at(5, 2, WHITE), at(2, 5, WHITE)});
  const int y = shared.replies[1];
  t.followmove(at(3, 3, BLACK));
  t.add(at(2, 5, WHITE));  // y now leads
  EXPECT_EQ(t.node(shared.first).firstchild(), y);
  EXPECT_EQ(t.node(shared.second).firstchild(), y) << "the other parent keeps the move";
}

TEST(JosekiLibrary, AddChildRefusesAtAFullTableAndBadMoves) {
  library t;
  t.setcapacity(5);
  for (int i = 0; i < 3; ++i) t.add(at(i, 2, BLACK));
  EXPECT_EQ(t.nodecount(), 4);
  t.tofirstchild();
  const int depth = t.pathdepth();
  EXPECT_FALSE(t.addchildcounted(at(5, 5, WHITE))) << "capacity - 1 nodes in use";
  EXPECT_EQ(t.pathdepth(), depth);
  EXPECT_EQ(t.nodecount(), 4);
  t.toroot();
  library u;
  EXPECT_FALSE(u.addchildcounted(packedmove::pass(BLACK)));
  EXPECT_FALSE(u.addchildcounted(at(15, 2, BLACK))) << "columns of 15 do not fit a node";
  EXPECT_FALSE(u.addchildcounted(at(2, 16, BLACK)));
  EXPECT_EQ(u.pathdepth(), 0);
  // The real capacity: 99,999 nodes in use refuses.
  library full;
  std::string text = "struct jos_struct jlib[NUMJOSEKIS] = {\n";
  for (int i = 0; i < jostree::CAPACITY - 1; ++i) text += "0,0,11,0,\n";
  std::string error;
  ASSERT_TRUE(full.readjosekitext(text, error)) << error;
  EXPECT_EQ(full.nodecount(), 99999);
  EXPECT_FALSE(full.addchildcounted(at(4, 4, BLACK)));
  EXPECT_EQ(full.pathdepth(), 0);
}

TEST(JosekiLibrary, SwapChildren) {
  library t;
  const int a = t.add(at(3, 3, BLACK));
  const int b = t.add(at(2, 3, BLACK));
  const int c = t.add(at(2, 2, BLACK));
  const int d = t.add(at(4, 2, BLACK));
  const int other = t.add(at(9, 9, BLACK));
  (void)other;
  t.node(other).setfirstchild(a);  // a second parent of the root's list
  t.swapchildren(at(3, 3, BLACK), at(2, 2, BLACK));
  EXPECT_EQ(t.messages.back(), "Can't find one of the moves");
  EXPECT_EQ(t.node(0).firstchild(), a);
  t.swapchildren(at(3, 3, BLACK), at(3, 3, BLACK));
  EXPECT_EQ(t.messages.back(), "Can't swap with itself");
  t.swapchildren(at(2, 3, BLACK), at(3, 3, BLACK));
  EXPECT_EQ(t.children(), (std::vector<int>{b, a, c, d, other}));
  EXPECT_EQ(t.node(other).firstchild(), b) << "every parent of the list";
  t.swapchildren(at(2, 2, BLACK), at(9, 9, BLACK));  // apart
  EXPECT_EQ(t.children(), (std::vector<int>{b, a, other, d, c}));
  t.swapchildren(at(4, 2, BLACK), at(9, 9, BLACK));  // adjacent, either order
  EXPECT_EQ(t.children(), (std::vector<int>{b, a, d, other, c}));
  t.swapchildren(at(4, 2, BLACK), at(8, 8, BLACK));
  EXPECT_EQ(t.messages.back(), "Can't find one of the moves");
}

TEST(JosekiLibrary, LetterVariationsNumbersEveryChildLabelsTheSideToMove) {
  library t;
  t.setcolourtomove(WHITE);
  t.setaddtype(0);
  t.add(at(3, 3, WHITE));
  t.add(at(2, 3, BLACK));
  t.setaddtype(1);
  t.add(at(2, 2, WHITE));
  for (int i = 0; i < 7; ++i) t.add(at(5 + i, 1, WHITE));
  t.setaddtype(15);
  t.add(at(12, 12, WHITE));
  t.lettervariations();
  auto label = [&](int x, int y) { return std::string(t.board.label(x, y).data()); };
  EXPECT_EQ(label(3, 3), "J1");
  EXPECT_EQ(label(2, 3), "") << "black continuations are counted, not labelled";
  EXPECT_EQ(label(2, 2), "U3");
  EXPECT_EQ(label(10, 1), "J9");
  EXPECT_EQ(label(11, 1), "Ja") << "the tenth child";
  EXPECT_EQ(label(12, 12), "") << "type 15 has no letter";
  EXPECT_TRUE(t.atroot());
  // The tenth child's label ends in 'a' when the tenth is labelled.
  library u;
  u.setcolourtomove(BLACK);
  for (int i = 0; i < 10; ++i) u.add(at(i, 0, BLACK));
  u.lettervariations();
  EXPECT_EQ(std::string(u.board.label(8, 0).data()), "J9");
  EXPECT_EQ(std::string(u.board.label(9, 0).data()), "Ja");
}

TEST(JosekiLibrary, FollowMove) {
  library t;
  const int a = t.add(at(3, 3, BLACK));
  t.setaddtype(4);
  EXPECT_TRUE(t.followmove(packedmove::pass(WHITE)));
  EXPECT_TRUE(t.atroot());
  EXPECT_FALSE(t.followmove(at(2, 3, BLACK)));
  ASSERT_EQ(t.messages.size(), 1u);
  EXPECT_EQ(t.messages[0], "Can't find move in library");
  EXPECT_TRUE(t.atroot());
  EXPECT_TRUE(t.followmove(at(3, 3, BLACK)));
  EXPECT_EQ(t.current(), a);
  EXPECT_EQ(t.addtype(), 0);
  EXPECT_EQ(t.getcomment(), "Index=1");
  t.toroot();
  t.tonode(99);  // not a child: nothing happens
  EXPECT_TRUE(t.atroot());
}

TEST(JosekiLibrary, PlayAndTakeBackTrackTheSideToMove) {
  library t;
  EXPECT_EQ(t.colourtomove(), BLACK);
  ASSERT_TRUE(t.playmove(at(3, 3, BLACK), false));
  EXPECT_EQ(t.colourtomove(), WHITE);
  t.takebackmove(at(3, 3, BLACK), false, t.capturedlists[t.depth]);
  EXPECT_EQ(t.colourtomove(), BLACK);
  EXPECT_EQ(t.depth, 0);
}

// ---- text form ----

const char* SAMPLE =
    "/* A small library. */\n"
    "\n"
    "struct jos_struct jlib[NUMJOSEKIS] = {\n"
    "0,1,11,0,\n"
    "3,2,44,10,4-4 point\n"
    "0,0,36,0,\n"
    "0,4,34,3a,3-4 point: kakari lines\n"
    "0,0,53,43,\n"
    "};\n";

TEST(JosekiLibrary, TextReadsAndWritesBackIdentically) {
  library t;
  std::string error;
  ASSERT_TRUE(t.readjosekitext(SAMPLE, error)) << error;
  EXPECT_EQ(t.nodecount(), 5);
  EXPECT_EQ(t.nodecomment(1), "4-4 point");
  EXPECT_EQ(t.node(3).type(), 10);
  EXPECT_TRUE(t.node(3).moverflip());
  EXPECT_TRUE(t.node(4).mirrorreset());
  EXPECT_EQ(t.node(2).move(), at(2, 5, WHITE));
  EXPECT_EQ(t.josekitext(), SAMPLE);
  // Carriage returns before the line ends are read past.
  std::string crlf;
  for (const char* c = SAMPLE; *c; ++c) crlf += *c == '\n' ? std::string("\r\n") : std::string(1, *c);
  library r;
  ASSERT_TRUE(r.readjosekitext(crlf, error)) << error;
  EXPECT_EQ(r.nodecount(), 5);
  EXPECT_EQ(r.nodecomment(1), "4-4 point");
  // Through the files.
  scratchfolder folder("joseki");
  const auto path = folder.path() / "lib.jlb";
  ASSERT_TRUE(platform::writefilesafely(path, SAMPLE));
  library u;
  ASSERT_TRUE(u.readjoseki(path.string()));
  ASSERT_TRUE(u.writejoseki((folder.path() / "out.jlb").string(), (folder.path() / "joseki.c").string()));
  std::string back;
  ASSERT_TRUE(platform::readwholefile(folder.path() / "out.jlb", back));
  EXPECT_EQ(back, SAMPLE);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "joseki.c"));
}

TEST(JosekiLibrary, OddBytesInACommentReadBackAsWritten) {
  // A comment keeps what comes before a zero byte, without the carriage
  // return of its line; what is written then reads back the same.
  const std::string odd = std::string("/* h */\r\n\r\nstruct jos_struct jlib[NUMJOSEKIS] = {\r\n0,1,11,0,\r\n") +
                          std::string("2,0,44,10,4-4\r") + std::string("\0\0tail\r\n", 8) + "0,0,45,10,\r\r\n};\n";
  library first;
  std::string error;
  ASSERT_TRUE(first.readjosekitext(odd, error)) << error;
  EXPECT_EQ(first.nodecomment(1), "4-4");
  const std::string written = first.josekitext();
  library second;
  ASSERT_TRUE(second.readjosekitext(written, error)) << error;
  EXPECT_EQ(second.josekitext(), written);
}

TEST(JosekiLibrary, BadTextKeepsTheTreeAndNamesTheLine) {
  library good;
  std::string error;
  ASSERT_TRUE(good.readjosekitext(SAMPLE, error));
  const std::string before = good.josekitext();
  const std::string head = "struct jos_struct jlib[NUMJOSEKIS] = {\n";
  struct bad {
    std::string text;
    std::string expect;
  } cases[] = {
      {"no array line\n0,0,11,0,\n", "Found end of file while looking for header."},
      {head + "0,1,11,0,\n0,0,44,0," + std::string(190, 'x') + "\n};\n", "Line 3: line of 200"},
      {std::string(30001, '\n') + head + "0,0,11,0,\n", "header longer"},
      {head + "0,5,11,0,\n0,0,44,0,\n};\n", "Line 2: index at or past"},
      {head + "0,1,11,0,\n0,1,44,0,\n};\n", "own ancestor"},
      {head + "0,1,11,0,\n2,0,44,0,\n1,0,45,0,\n};\n", "own ancestor or sibling"},
      {head + "0,1,11,0,\n0,0,44,\n};\n", "Line 3: node line without four numbers"},
      {head + "0,1,11,0,\n0,0,40,0,\n};\n", "point byte names no point"},
      {head + "};\n", "no root"},
  };
  for (const bad& c : cases) {
    library t;
    ASSERT_TRUE(t.readjosekitext(SAMPLE, error));
    t.tofirstchild();
    EXPECT_FALSE(t.readjosekitext(c.text, error)) << c.expect;
    EXPECT_NE(error.find(c.expect), std::string::npos) << error;
    EXPECT_EQ(t.josekitext(), before);
    EXPECT_EQ(t.current(), 1) << "the cursor stays";
  }
  // Too many nodes and too many comment characters.
  std::string many = head;
  for (int i = 0; i < jostree::CAPACITY; ++i) many += "0,0,11,0,\n";
  library t;
  EXPECT_FALSE(t.readjosekitext(many, error));
  EXPECT_NE(error.find("Too many josekis!"), std::string::npos);
  EXPECT_EQ(t.nodecount(), 1);
  std::string talk = head + "0,0,11,0,\n";
  for (int i = 0; i < 200; ++i) talk += "0,0,11,0," + std::string(150, 'c') + "\n";
  EXPECT_FALSE(t.readjosekitext(talk, error));
  EXPECT_NE(error.find("out of space for comments"), std::string::npos);
  EXPECT_EQ(t.nodecount(), 1);
}

TEST(JosekiLibrary, WriteFailuresAreReported) {
  scratchfolder folder("joseki");
  library t;
  t.add(at(3, 3, BLACK));
  EXPECT_FALSE(t.writejoseki((folder.path() / "missing" / "lib.jlb").string(), ""));
  EXPECT_EQ(t.messages.back().rfind("Can't open ", 0), 0u);
  // The text is written but the compact form cannot be: true, a message.
  t.messages.clear();
  EXPECT_TRUE(t.writejoseki((folder.path() / "lib.jlb").string(), (folder.path() / "no" / "joseki.c").string()));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "lib.jlb"));
  ASSERT_EQ(t.messages.size(), 1u);
  EXPECT_NE(t.messages[0].find("compact form"), std::string::npos);
  // A tree that cannot be encoded (a sibling loop) writes no compact form
  // at all, and an old one stays as it was.
  ASSERT_TRUE(platform::writefilesafely(folder.path() / "joseki.c", "old"));
  t.add(at(2, 2, BLACK));
  t.node(t.node(0).firstchild()).setnextsibling(t.nodecount() - 1);
  t.node(t.nodecount() - 1).setnextsibling(t.node(0).firstchild());
  t.messages.clear();
  EXPECT_TRUE(t.writejoseki((folder.path() / "lib.jlb").string(), (folder.path() / "joseki.c").string()));
  ASSERT_EQ(t.messages.size(), 1u);
  EXPECT_NE(t.messages[0].find("not enough bytes"), std::string::npos);
  std::string old;
  ASSERT_TRUE(platform::readwholefile(folder.path() / "joseki.c", old));
  EXPECT_EQ(old, "old");
}

// ---- compact form ----

TEST(JosekiLibrary, PointMapTakesTheMostUsedPointsTiesToTheLowerByte) {
  library t;
  t.add(at(3, 3, BLACK));
  t.add(at(2, 2, BLACK));
  t.add(at(2, 3, BLACK));
  t.followmove(at(2, 3, BLACK));
  t.add(at(2, 2, WHITE));
  t.toroot();
  josekicompact c;
  std::string error;
  ASSERT_TRUE(t.buildcompact(c, error)) << error;
  EXPECT_EQ(c.xymap[0], 0x33);  // used twice
  EXPECT_EQ(c.xymap[1], 0x34);  // ties: lower byte first
  EXPECT_EQ(c.xymap[2], 0x44);
  for (int i = 3; i < JOSEKIMAPSIZE; ++i) EXPECT_EQ(c.xymap[static_cast<size_t>(i)], 0);
}

TEST(JosekiLibrary, CompactEncodingOfNodes) {
  // A line of three, the first by black; the second has a type and a
  // sibling leaf; 63 distinct points push one out of the map.
  library t;
  t.add(at(3, 3, BLACK));
  t.followmove(at(3, 3, BLACK));
  t.setaddtype(1);
  t.add(at(2, 5, WHITE));
  t.add(at(5, 2, WHITE));
  josekicompact c;
  std::string error;
  ASSERT_TRUE(t.buildcompact(c, error)) << error;
  // 0, 4-4 (index 0? no: counts tie, lower byte first: 0x36 < 0x44 < 0x63)
  ASSERT_EQ(c.xymap[0], 0x36);
  ASSERT_EQ(c.xymap[1], 0x44);
  ASSERT_EQ(c.xymap[2], 0x63);
  // root byte; 4-4 black unmarked, children inline; typed child with a
  // sibling: 0xC0 + code, attribute 0x90 + type; leaf type 0 alone: 0x40.
  // The white children are not marked: black handed the move to white.
  EXPECT_EQ(c.stream, (std::vector<uint8_t>{0, 0x01, 0xC0, 0x91, 0x42}));
  // A first move by white is marked.
  library w;
  w.add(at(3, 3, WHITE));
  ASSERT_TRUE(w.buildcompact(c, error));
  EXPECT_EQ(c.stream, (std::vector<uint8_t>{0, 62, 0x40}));
  // More than 62 points: the rarest is written raw.
  library many;
  int n = 0;
  for (int x = 0; x < 8 && n < 63; ++x)
    for (int y = 0; y < 8 && n < 63; ++y, ++n) many.add(at(x, y, BLACK));
  ASSERT_TRUE(many.buildcompact(c, error)) << error;
  EXPECT_EQ(c.stream[c.stream.size() - 2], 0x40 | 63);
  EXPECT_EQ(c.stream.back(), 0x87);
  // Two builds give the same bytes.
  josekicompact again;
  ASSERT_TRUE(many.buildcompact(again, error));
  EXPECT_EQ(formatjosekic(c), formatjosekic(again));
}

TEST(JosekiLibrary, SharedListsBecomeJumps) {
  library t;
  t.sharedreplies({at(2, 5, WHITE)});
  josekicompact c;
  std::string error;
  ASSERT_TRUE(t.buildcompact(c, error)) << error;
  // a: 0x80 + code (sibling after inline child); x leaf; b: 0xC0 + code,
  // attribute 0x20 (+0x10: the colours at x agree for b as for a: parity
  // is (x white == b black? no) -> false), offset of x.
  ASSERT_EQ(c.stream.size(), 8u);
  EXPECT_EQ(c.stream[1] & 0xC0, 0x80);
  EXPECT_EQ(c.stream[2] & 0xC0, 0x40);
  EXPECT_EQ(c.stream[3] & 0xC0, 0xC0);
  EXPECT_EQ(c.stream[4], 0x20);
  EXPECT_EQ(c.stream[7], 2) << "jump to x's encoding";
  EXPECT_EQ(validatejosekistream(c), "");
}

TEST(JosekiLibrary, BuildingSurvivesLoopsAndDeepLines) {
  library t;
  const int a = t.add(at(3, 3, BLACK));
  const int b = t.add(at(2, 2, BLACK));
  t.node(b).setnextsibling(a);  // a sibling loop
  josekicompact c;
  std::string error;
  EXPECT_FALSE(t.buildcompact(c, error));
  EXPECT_NE(error.find("not enough bytes"), std::string::npos);
  // A very deep line needs no deep recursion.
  library deep;
  std::string text = "struct jos_struct jlib[NUMJOSEKIS] = {\n0,1,11,0,\n";
  for (int i = 1; i < 90000; ++i) text += "0," + std::to_string(i + 1 < 90000 ? i + 1 : 0) + ",44," + (i % 2 ? "10" : "0") + ",\n";
  ASSERT_TRUE(deep.readjosekitext(text, error)) << error;
  EXPECT_TRUE(deep.buildcompact(c, error)) << error;
}

TEST(JosekiLibrary, StreamCheckRefusesDamage) {
  uint8_t map[JOSEKIMAPSIZE] = {0x44};
  struct bad {
    std::vector<uint8_t> stream;
    const char* expect;
  } cases[] = {
      {{1}, "byte 0"},
      {{0, 0x00}, "beyond the stream"},               // inline child never comes
      {{0, 0x41, 0x40}, "point code without a map"},  // map entry 1 is 0
      {{0, 0x7F, 0x40}, "bad raw point"},
      {{0, 0x7E}, "point code 62"},
      {{0, 62, 62, 0x40}, "point code 62"},
      {{0, 0xC0, 0x20, 0, 0, 9}, "jump to no node start"},
      {{0, 0xC0, 0x20, 0}, "cut short"},
      {{0, 0xC0}, "attribute byte missing"},
      {{0, 0x40, 0x40}, "bytes after"},
      {{0, 0x80, 0x40}, "runs off"},
      {{0, 0xC0, 0xA0, 0, 0, 1}, "beyond the stream"},
  };
  for (const bad& c : cases) {
    const std::string why = validatejosekistream(c.stream.data(), c.stream.size(), map);
    EXPECT_NE(why.find(c.expect), std::string::npos) << c.expect << " / " << why;
  }
  const std::vector<uint8_t> good{0, 0x80, 0x40, 0xC0, 0x20, 0, 0, 2};
  EXPECT_EQ(validatejosekistream(good.data(), good.size(), map), "");
}

TEST(JosekiLibrary, CompactTextParsesBack) {
  josekicompact c;
  c.stream = {0, 0x3F, 0x44, 0x7F, 0x36};
  c.xymap[0] = 0x44;
  josekicompact back;
  std::string error;
  ASSERT_TRUE(parsejosekic(formatjosekic(c), back, error)) << error;
  EXPECT_EQ(back.stream, c.stream);
  EXPECT_EQ(back.xymap, c.xymap);
  const std::string text = formatjosekic(c);
  EXPECT_EQ(text.rfind("/* Computer generated source code for initializing joseki library */\n"
                       "unsigned int numjosbytestmp = 5;\nunsigned char xymaptmp[62] = {\n68,\n0,\n",
                       0),
            0u);
  EXPECT_FALSE(parsejosekic("nothing", back, error));
  std::string cut = text;
  cut.replace(cut.find("numjosbytestmp = 5"), 18, "numjosbytestmp = 6");
  EXPECT_FALSE(parsejosekic(cut, back, error));
  EXPECT_NE(error.find("length"), std::string::npos);
}

}  // namespace
}  // namespace records

namespace records {
namespace {

// What ships: the library text reads and writes back unchanged, compiles
// cleanly, and the compact form the program loads is exactly a fresh
// compile of it.
TEST(JosekiLibrary, ShippedCompactFormIsAFreshCompileOfTheText) {
  const std::filesystem::path folder = BROVAN_DATA_DIR;
  std::string text, shipped, error;
  ASSERT_TRUE(platform::readwholefile(folder / "joseki.jlb", text));
  ASSERT_TRUE(platform::readwholefile(folder / "joseki.c", shipped));
  jostree t;
  ASSERT_TRUE(t.readjosekitext(text, error)) << error;
  EXPECT_GE(t.nodecount(), 1500);
  EXPECT_EQ(t.josekitext(), text);
  josekicompact c;
  ASSERT_TRUE(t.buildcompact(c, error)) << error;
  EXPECT_EQ(formatjosekic(c), shipped) << "run tools/josekicompile data/joseki.jlb data/joseki.c";
  // Every line begins with black: the engine never matches a first move
  // behind a colour marker.
  for (int child = t.node(0).firstchild(); child != 0; child = t.node(child).nextsibling())
    EXPECT_TRUE(t.node(child).isblack()) << child;
}


// Every line of the shipped library replays from the empty corner: each
// move on an empty point, never the ko point, never a suicide, with the
// captures it makes. A bad move or a trick is kept with its answer: the
// node has a reply by the other side.
TEST(JosekiLibrary, ShippedLinesReplayLegallyAndKeepTheirAnswers) {
  jostree t;
  std::string text, error;
  ASSERT_TRUE(platform::readwholefile(std::filesystem::path(BROVAN_DATA_DIR) / "joseki.jlb", text));
  ASSERT_TRUE(t.readjosekitext(text, error)) << error;
  goboard board(19);
  struct step {
    int node;
    packedmove ko;
    stonelist taken;
  };
  std::vector<step> path;  // the moves on the board, deepest last
  int visited = 0, answered = 0;
  // Depth first: enter a node's first child, else its next sibling after
  // taking back the node, else climb.
  int next = t.node(0).firstchild();
  packedmove ko = packedmove::none(NOCOLOUR);
  while (next != 0 || !path.empty()) {
    if (next == 0) {
      const step done = path.back();
      path.pop_back();
      board.boardundo(t.node(done.node).move(), done.taken);
      ko = done.ko;
      next = t.node(done.node).nextsibling();
      continue;
    }
    const josekinode& n = t.node(next);
    const packedmove m = n.move();
    ASSERT_TRUE(board.islegal(m, RULESJAPANESE, ko)) << "node " << next << " at depth " << path.size() + 1;
    step s{next, ko, {}};
    ASSERT_TRUE(board.boardplay(m, RULESJAPANESE, ko, s.taken));
    path.push_back(std::move(s));
    ++visited;
    const int type = n.flags() & 15;
    if (type == 2 || type == 8) {
      bool reply = false;
      for (int c = n.firstchild(); c != 0; c = t.node(c).nextsibling()) reply = reply || t.node(c).isblack() != n.isblack();
      EXPECT_TRUE(reply) << "node " << next << " (" << t.nodecomment(next) << ") has no answer";
      ++answered;
    }
    next = n.firstchild();
  }
  EXPECT_EQ(visited, t.nodecount() - 1) << "every node is on one line";
  EXPECT_GT(answered, 0);
}

// The shipped names leave a tenth of the comment table free, so the
// library editor can still name new lines.
TEST(JosekiLibrary, ShippedNamesLeaveRoomInTheCommentTable) {
  jostree t;
  std::string text, error;
  ASSERT_TRUE(platform::readwholefile(std::filesystem::path(BROVAN_DATA_DIR) / "joseki.jlb", text));
  ASSERT_TRUE(t.readjosekitext(text, error)) << error;
  size_t used = 0;
  for (int i = 0; i < t.nodecount(); ++i)
    if (!t.nodecomment(i).empty()) used += t.nodecomment(i).size() + 1;
  EXPECT_LE(used, static_cast<size_t>(jostree::COMMENTSIZE) * 9 / 10);
}

}  // namespace
}  // namespace records
