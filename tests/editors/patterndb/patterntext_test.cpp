// The pattern text files: reading, the reader's checks, writing back, and
// the editing operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editors/patterndb/patterndb.h"
#include "platform/safefile.h"
#include "scratchfolder.h"

namespace {

using namespace patterndb;
using knowledge::PATTERNFILES;

// Eleven file texts with `text` as file `file` and the others empty.
std::vector<std::string> onefile(int file, const std::string& text) {
  // Makes PATTERNFILES texts, all empty except file, so the reader sees only that file's patterns.
  std::vector<std::string> texts(PATTERNFILES);
  texts[file] = text;
  return texts;
}

const char* const HANE =
    "BWx hane at the head of two stones\n"
    "BWX\n"
    "ee.\n";

// Three patterns for file 3: each has grid rows (the first row carrying the comment after a
// space), a header line with place letter, kind letter and attributes, and a move line; the trees
// hold 3, 1 and 2 moves.
const std::string SHAPES =
    "xBx Hane at the head: black blocks, white bends\n"
    "eWX\n"
    "eeS\n"
    "AN21T,\n"
    "13B5;11W3.31B2.\n"
    "eee An empty corner; the 3-3 point\n"
    "eee\n"
    "eeE\n"
    "CE\n"
    "33B5.\n"
    "bwB All cell letters\n"
    "EBW\n"
    "AC31G1,32G2,22>A5,\n"
    "11B0:21Wf.\n";

TEST(Reader, ReadsCellsHeaderAttributesAndMoves) {
  database db;
  std::vector<std::string> errors;
  // Patterns are numbered across the files in order, so file 3's patterns are 0 to 2 and file 4,
  // empty, starts where file 3 ends.
  ASSERT_TRUE(readpatterntexts(onefile(3, SHAPES), db, errors)) << errors.front();
  ASSERT_EQ(db.npatterns(), 3);
  EXPECT_EQ(db.data.files[3].first, 0);
  EXPECT_EQ(db.data.files[3].end, 3);
  EXPECT_EQ(db.data.files[4].first, 3);
  const newpattern& hane = db.data.patterns[0];
  // size holds anchor column + 1 in the high nibble and row + 1 in the low, so X at (2,1) gives
  // 0x32.
  EXPECT_EQ(hane.size, 0x32);  // anchor X at column 2, row 1
  // The comment is the first grid line's text after its cells and one space.
  EXPECT_EQ(db.comments[0], "Hane at the head: black blocks, white bends");
  // "B" at (1,0): not white, not empty.
  EXPECT_EQ(hane.notwhite[0], 0x40);
  // Rows index the three masks and each cell is bit 0x80 >> column, so column 1 is 0x40 and column
  // 0 is 0x80.
  EXPECT_EQ(hane.notempty[0], 0x40);
  // "W" at (1,1), "e" at (0,1): row 1 not-black 0xC0, not-white 0x80.
  EXPECT_EQ(hane.notblack[1], 0xC0);
  EXPECT_EQ(hane.notwhite[1], 0x80);
  // "S" at (2,2) any stone.
  EXPECT_EQ(hane.notempty[2], 0x20);
  // 'S' (any stone) only forbids emptiness, leaving the notwhite bit clear.
  EXPECT_EQ(hane.notwhite[2] & 0x20, 0);
  EXPECT_EQ(hane.kind(), knowledge::KINDN);
  // Attribute "21T," is stored at cell 0x10: the 1-based column and row digits become (column - 1)
  // << 4 | (row - 1), and T becomes code 1.
  EXPECT_EQ(hane.attrcell[0], 0x10);
  EXPECT_EQ(hane.attrcode[0], 1);
  // 0xFF in attrcell ends the attribute list.
  EXPECT_EQ(hane.attrcell[1], 0xFF);
  // 13B5; then its reply 11W3. and the alternative 31B2.
  ASSERT_EQ(db.nmoves(), 3 + 1 + 2);
  // The first move "13" is cell 0x02 by the same digit rule.
  EXPECT_EQ(db.data.moves[0].cell, 0x02);
  // The move's value sits in the low bits with flags above it; MOVESIBLING marks that an
  // alternative follows the reply subtree, and nextsibling finds it at index 2.
  EXPECT_EQ(db.data.moves[0].flags, knowledge::MOVESIBLING | 5);
  EXPECT_EQ(db.data.moves[1].flags, knowledge::MOVESIDE | knowledge::MOVELEAF | 3);
  EXPECT_EQ(knowledge::nextsibling(db.data.moves, 0), 2);
  const newpattern& corner = db.data.patterns[1];
  EXPECT_EQ(corner.place(), knowledge::CLASSCORNER);
  EXPECT_EQ(corner.kind(), knowledge::KINDE);
  const newpattern& cut = db.data.patterns[2];
  // Attribute "22>A5," keeps its number 5 in the low bits of the code: 0x20 + 5.
  EXPECT_EQ(cut.attrcode[2], 0x20 + 5);
  // No X marks this grid, so the E cell at (0,1) is the anchor: 0x12.
  EXPECT_EQ(cut.size, 0x12);
  // Hex digit f gives the value 15.
  EXPECT_EQ(db.data.moves[5].flags, knowledge::MOVESIDE | knowledge::MOVELEAF | 15);
}

TEST(Reader, AnchorWithoutMarkIsTheFarthestConstrainedColumnAndRow) {
  database db;
  std::vector<std::string> errors;
  ASSERT_TRUE(readpatterntexts(onefile(3, "xBx no mark\nWxx\nxxx\nAN\n11B5.\n"), db, errors)) << errors.front();
  // With no X, the farthest constrained column is 1 (the B) and the farthest row is 1 (the W), so
  // 0x22.
  EXPECT_EQ(db.data.patterns[0].size, 0x22);
}

TEST(Reader, HeaderOrGridLineByItsFirstCharacters) {
  database db;
  std::vector<std::string> errors;
  // "Ex" opens a grid line, "EE" a header.
  ASSERT_TRUE(readpatterntexts(onefile(3, "Exx edge, anchor at the corner of the grid\nxBx\nEE\n11B5.\n"), db, errors))
      << errors.front();
  // The E in the first grid row becomes the anchor (0,0), so size is 0x11, and the header gives
  // the edge class.
  EXPECT_EQ(db.data.patterns[0].place(), knowledge::CLASSEDGE);
  EXPECT_EQ(db.data.patterns[0].kind(), knowledge::KINDE);
  EXPECT_EQ(db.data.patterns[0].size, 0x11);
}

// One text the reader must refuse: the file it is read as and a piece of the expected message.
struct BadCase {
  const char* text;
  int file;
  const char* reason;
};

class ReaderErrors : public ::testing::TestWithParam<BadCase> {};

// The reader returns false and its first error starts with the file's name and a colon, then names
// the reason.
TEST_P(ReaderErrors, AreReportedWithFileAndLineAndNothingIsUsed) {
  const BadCase& c = GetParam();
  database db;
  std::vector<std::string> errors;
  EXPECT_FALSE(readpatterntexts(onefile(c.file, c.text), db, errors)) << (errors.empty() ? "" : errors.front());
  ASSERT_FALSE(errors.empty());
  const std::string name = knowledge::patternfilenames[c.file];
  EXPECT_EQ(errors.front().rfind(name + ":", 0), 0u) << errors.front();
  EXPECT_NE(errors.front().find(c.reason), std::string::npos) << errors.front();
}

// Covers grid limits (nine rows or nine cells), unknown cell, place, kind and attribute letters,
// attribute value ranges and count, the G1/G2 rules, attributes on cells that may be empty, move
// coordinates, colours, values and punctuation, broken move trees, a missing header and lines over
// 79 characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderErrors,
    ::testing::Values(
        BadCase{"xBx\nxxx\nxxx\nxxx\nxxx\nxxx\nxxx\nxxx\nxxx\nAN\n11B5.\n", 3, ":9: Too many lines"},
        BadCase{"xxxxxxxxx\nAN\n11B5.\n", 3, ":1: Too many chars"},
        BadCase{"xQx\nAN\n11B5.\n", 3, ":1: Bad pattern format"},
        BadCase{"xBx\nAZ\n11B5.\n", 3, ":2: Bad type format"},
        BadCase{"xBx\nAN19T,\n11B5.\n", 3, ":2: Bad attribute"},
        BadCase{"xBx\nAN21>L40,\n11B5.\n", 3, "values stop at 31"},
        BadCase{"xBx\nAN21>A27,\n11B5.\n", 3, "numbers after A stop at 26"},
        BadCase{"xBx\nAN21<Q5,\n11B5.\n", 3, "Bad attribute: Q"},
        BadCase{"xBx\nAN21Z,\n11B5.\n", 3, "Bad attribute format: Z"},
        BadCase{"xBx\nAN21T;\n11B5.\n", 3, "Bad attribute format: ;"},
        BadCase{"BBBBB\nAN11T,21T,31T,41T,51T,11N,21N,31N,41N,\n11B5.\n", 3, "Too many attributes"},
        BadCase{"xBW\nAC31G2,21G1,\n11B5.\n", 1, "Must specify g1 before g2"},
        BadCase{"xBW\nAC21G1,\n11B5.\n", 1, "Must specify g1 and g2 for cut"},
        BadCase{"xBW\nAS21T,\n11B5.\n", 2, "Must specify g1"},
        BadCase{"xBe\nAN31T,\n11B5.\n", 3, "Attribute could be empty"},
        BadCase{"xBx\nAN\n91B5.\n", 3, "Bad move X or Y"},
        BadCase{"xBx\nAN\n51B5.\n", 3, "Bad move X or Y"},
        BadCase{"xBx\nAN\n11R5.\n", 3, "Bad move B or W"},
        BadCase{"xBx\nAN\n11Bg.\n", 3, "bad move value"},
        BadCase{"xBx\nAN\n11B5!\n", 3, "bad move punctuation"},
        BadCase{"xBx\nAN\n\n", 3, "No moves!"},
        BadCase{"xBx\nAN\n11B5;21W3.\n", 3, "bad move tree"},
        BadCase{"xBx\nAN\n11B5.21W3.\n", 3, "moves after the end"},
        BadCase{"xBx\n", 3, "no header line"},
        BadCase{"xBx 1234567890123456789012345678901234567890123456789012345678901234567890123456\nAN\n11B5.\n",
                3, ":1: line longer than 79"}));

// The same H2 on an empty cell is accepted in file 9 and refused in file 3.
TEST(Reader, AnH2MayStandOnAnEmptyCellOnlyInTheLocalAnswerFiles) {
  database db;
  std::vector<std::string> errors;
  EXPECT_TRUE(readpatterntexts(onefile(9, "xBe\nAN31H2,\n11B5.\n"), db, errors)) << (errors.empty() ? "" : errors.front());
  errors.clear();
  EXPECT_FALSE(readpatterntexts(onefile(3, "xBe\nAN31H2,\n11B5.\n"), db, errors)) << (errors.empty() ? "" : errors.front());
}

TEST(Reader, ACommentOf78CharactersAndItsLineEndIsKept) {
  // 'xB ' and 75 comment characters make a 78-character line, kept whole; the error case's
  // 80-character line is refused.
  const std::string comment(75, 'c');
  database db;
  std::vector<std::string> errors;
  ASSERT_TRUE(readpatterntexts(onefile(3, "xB " + comment + "\nAN\n11B5.\n"), db, errors)) << errors.front();
  EXPECT_EQ(db.comments[0], comment);
}

TEST(Writer, ReadingThenWritingIsAFixedPoint) {
  database db;
  std::vector<std::string> errors;
  // 'O' and 'S' are read but written back in another form, so the first write differs from the
  // input; writing what is read from that output must then change nothing.
  const std::string text = "xOS O and S read\nxBX\nAN22T,\n11B5.\n";
  ASSERT_TRUE(readpatterntexts(onefile(3, text + SHAPES), db, errors)) << errors.front();
  const std::string written = patternfiletext(db, 3);
  EXPECT_EQ(written.substr(0, 25), "xxs O and S read\nxBX\nAN22");
  database again;
  ASSERT_TRUE(readpatterntexts(onefile(3, written), again, errors)) << errors.front();
  EXPECT_EQ(patternfiletext(again, 3), written);
  std::string a, b, error;
  ASSERT_TRUE(compilepatterns(db, a, error));
  ASSERT_TRUE(compilepatterns(again, b, error));
  // Both databases compile to identical bytes, so the rewritten text kept the meaning.
  EXPECT_EQ(a, b);
}

TEST(Writer, ANarrowFirstRowWithALongCommentStaysWithinTheLineLimit) {
  // The first row carries the comment; padded to the pattern's width it
  // would pass the reader's 79 characters, so it keeps only the cells that
  // say something and reads back the same pattern and comment.
  struct row {
    std::string text;     // the pattern as read
    std::string written;  // how its first line starts when written
  };
  // Padding "B" plus 76 comment characters to four cells would make an 81-character line, so such
  // rows keep their short form; the short comment is padded to "Bxxx".
  const row cases[] = {
      {"B " + std::string(76, 'c') + "\nxBWX\nAN22T,\n11B5.\n", "B " + std::string(76, 'c') + "\n"},
      {"x " + std::string(76, 'c') + "\nxBWX\nAN22T,\n11B5.\n", "x " + std::string(76, 'c') + "\n"},
      {"xX " + std::string(75, 'c') + "\neBW\nAN22T,\n11B5.\n", "xX " + std::string(75, 'c') + "\n"},
      // A short comment keeps the row at the pattern's width.
      {"B short\nxBWX\nAN22T,\n11B5.\n", "Bxxx short\n"},
  };
  // Each case must also read back to the same text, comment and compiled bytes.
  for (const row& c : cases) {
    database db;
    std::vector<std::string> errors;
    ASSERT_TRUE(readpatterntexts(onefile(3, c.text), db, errors)) << errors.front();
    const std::string written = patternfiletext(db, 3);
    EXPECT_EQ(written.substr(0, c.written.size()), c.written);
    database back;
    ASSERT_TRUE(readpatterntexts(onefile(3, written), back, errors)) << errors.front() << "\n" << written;
    EXPECT_EQ(patternfiletext(back, 3), written);
    EXPECT_EQ(back.comments[0], db.comments[0]);
    std::string a, b, error;
    ASSERT_TRUE(compilepatterns(db, a, error));
    ASSERT_TRUE(compilepatterns(back, b, error));
    EXPECT_EQ(a, b);
  }
}

TEST(Writer, ACommentThatCannotBeReadBackIsRefusedAndNothingIsWritten) {
  scratchfolder folder("patcomment");
  // The first comment is too long once the cells and the space are added; the other two hold a
  // line end.
  const std::string unreadable[] = {std::string(78, 'c'), "two\nlines", "ends in a return\r"};
  for (const std::string& comment : unreadable) {
    database db;
    std::vector<std::string> errors;
    ASSERT_TRUE(readpatterntexts(onefile(3, "xBX ok\nAN\n11B5.\n"), db, errors)) << errors.front();
    db.comments[0] = comment;  // as the pattern editor may set it
    // The refusal comes before any file is written, so shape.pat never appears.
    EXPECT_FALSE(writepatternfiles(folder, db, errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("pattern 0 has"), std::string::npos) << errors.front();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "shape.pat"));
  }
}

TEST(Writer, APatternFromCompiledBytesThatTheTextCannotHoldIsRefused) {
  // patterns.dat may hold what no text reads back: a move two points past
  // the anchor of a shape pattern, an anchor on a cell that is neither X
  // nor E (the reader would take another cell for it), or a cell no letter
  // names.
  scratchfolder folder("patunfit");
  // A reason that unfitpatterns must report, and a change that makes pattern 0 unfit for it.
  struct unfit {
    const char* what;
    void (*damage)(database&);
  };
  const unfit cases[] = {
      {"more than one point beyond its anchor",
       [](database& db) { db.data.moves[db.data.patterns[0].firstmove].cell = 0x02; }},
      {"anchor on a cell the text cannot mark",
       [](database& db) {
         db.data.patterns[0].notempty[0] |= 0x20;  // the anchor (column 3, row 1) must hold a stone
         db.data.patterns[0].size = 0x31;
         db.data.patterns[0].notwhite[1] |= 0x80;  // and a cell below it says something
       }},
      {"cell that no letter names",
       [](database& db) {
         // Neither a stone nor empty: written "O", which reads back as "x".
         db.data.patterns[0].notwhite[0] |= 0x80;
         db.data.patterns[0].notblack[0] |= 0x80;
         db.data.patterns[0].notempty[0] |= 0x80;
       }},
  };
  for (const unfit& c : cases) {
    database db;
    std::vector<std::string> errors;
    ASSERT_TRUE(readpatterntexts(onefile(3, "xBX ok\nAN\n11B5.\n"), db, errors)) << errors.front();
    // Each case starts from a pattern that fits, so the one reason found comes from the damage
    // alone.
    ASSERT_TRUE(unfitpatterns(db).empty());
    c.damage(db);
    const std::vector<std::string> why = unfitpatterns(db);
    ASSERT_EQ(why.size(), 1u) << c.what;
    EXPECT_NE(why.front().find(c.what), std::string::npos) << why.front();
    // An unfit pattern also blocks writing, and no file appears.
    EXPECT_FALSE(writepatternfiles(folder, db, errors));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "shape.pat"));
  }
}

TEST(Writer, HeaderNamesEveryAttributeForm) {
  database db;
  std::vector<std::string> errors;
  ASSERT_TRUE(readpatterntexts(
                  onefile(1, "BWBWB\nAC11G1,21G2,31H1,41<AT,51=L3,\n11B5.\n"), db, errors))
      << errors.front();
  // Each form (G1, G2, H1, <A with T, =L with a number) is written back as read, in the same
  // order.
  EXPECT_EQ(patternheader(db, 0), "AC11G1,21G2,31H1,41<AT,51=L3,\n");
}

TEST(Writer, WritesNothingWhileAPatternHasNoMovesAndKeepsModified) {
  scratchfolder folder("patwrite");
  database db;
  std::vector<std::string> errors;
  ASSERT_TRUE(readpatterntexts(onefile(3, SHAPES), db, errors)) << (errors.empty() ? "" : errors.front());
  for (int f = 0; f < PATTERNFILES; ++f)
    ASSERT_TRUE(platform::writefilesafely(folder.path() / knowledge::patternfilenames[f], "old"));
  std::string error;
  // insertpattern adds a pattern with no moves at index 1 of file 3 and marks the database
  // modified.
  ASSERT_TRUE(insertpattern(db, 1, 3, error)) << error;
  EXPECT_TRUE(db.modified);
  // Writing is refused while a pattern lacks moves; the old files still hold "old", and modified
  // stays set so the edits are not taken as saved.
  EXPECT_FALSE(writepatternfiles(folder, db, errors)) << (errors.empty() ? "" : errors.front());
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("pattern 1 has no moves"), std::string::npos) << errors.front();
  EXPECT_TRUE(db.modified);
  for (int f = 0; f < PATTERNFILES; ++f) {
    std::string bytes;
    ASSERT_TRUE(platform::readwholefile(folder.path() / knowledge::patternfilenames[f], bytes));
    EXPECT_EQ(bytes, "old");
  }
  // Once it is gone everything is written, each old file kept as its backup.
  ASSERT_TRUE(deletepattern(db, 1, 3, error));
  errors.clear();
  // After deletepattern the write succeeds and clears modified, and the old contents survive in
  // shape.BAK.
  ASSERT_TRUE(writepatternfiles(folder, db, errors)) << errors.front();
  EXPECT_FALSE(db.modified);
  std::string bytes;
  ASSERT_TRUE(platform::readwholefile(folder.path() / "shape.BAK", bytes));
  EXPECT_EQ(bytes, "old");
  database back;
  ASSERT_TRUE(readpatternfiles(folder, back, errors));
  // Reading the written folder back gives the three SHAPES patterns.
  EXPECT_EQ(back.npatterns(), 3);
}

TEST(Reader, OnlyTheLocallyLearnedFileMayBeMissing) {
  scratchfolder folder("patmissing");
  database db;
  std::vector<std::string> errors;
  ASSERT_TRUE(readpatterntexts(onefile(3, SHAPES), db, errors)) << (errors.empty() ? "" : errors.front());
  // Every file but file 0 is written, and reading still succeeds with file 0 absent.
  for (int f = 1; f < PATTERNFILES; ++f)
    ASSERT_TRUE(platform::writefilesafely(folder.path() / knowledge::patternfilenames[f], patternfiletext(db, f)));
  database back;
  ASSERT_TRUE(readpatternfiles(folder.path(), back, errors)) << (errors.empty() ? "" : errors.front());
  EXPECT_EQ(back.npatterns(), db.npatterns());
  std::filesystem::remove(folder.path() / "cut.pat");
  database short_;
  EXPECT_FALSE(readpatternfiles(folder.path(), short_, errors));
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back().rfind("cut.pat:0: can't open", 0), 0u) << errors.back();
}

TEST(Editing, MovePatternLandsAtTheTargetInBothDirections) {
  database db;
  std::vector<std::string> errors;
  ASSERT_TRUE(readpatterntexts(onefile(3, SHAPES), db, errors)) << (errors.empty() ? "" : errors.front());
  const std::vector<std::string> names = {db.comments[0], db.comments[1], db.comments[2]};
  std::string error;
  // Pattern 2 goes to index 0 and the two before it shift up by one; its kind C travels with it.
  ASSERT_TRUE(movepattern(db, 2, 3, 0, error));
  EXPECT_EQ(db.comments[0], names[2]);
  EXPECT_EQ(db.comments[1], names[0]);
  EXPECT_EQ(db.data.patterns[0].kind(), knowledge::KINDC);
  // Moving it back restores the first order.
  ASSERT_TRUE(movepattern(db, 0, 3, 2, error));
  EXPECT_EQ(db.comments[0], names[0]);
  EXPECT_EQ(db.comments[2], names[2]);
  EXPECT_EQ(db.data.patterns[2].kind(), knowledge::KINDC);
  // Pattern 0 belongs to file 3, not file 4, so the move is refused.
  EXPECT_FALSE(movepattern(db, 0, 4, 1, error));
}

TEST(Editing, CopyGivesTheCopyItsOwnMovesAndShiftsLaterFiles) {
  database db;
  std::vector<std::string> errors;
  std::vector<std::string> texts = onefile(3, SHAPES);
  texts[4] = "xBx invade\nAI21G1,\n11W5.\n";
  ASSERT_TRUE(readpatterntexts(texts, db, errors)) << errors.front();
  const int movesbefore = db.nmoves();
  std::string error;
  // The copy goes right after pattern 0 with its own copy of the three moves, so later files'
  // ranges move up by one: file 3 ends at 4 and file 4 starts at 4.
  ASSERT_TRUE(copypattern(db, 0, 3, error));
  EXPECT_EQ(db.npatterns(), 5);
  EXPECT_EQ(db.data.files[3].end, 4);
  EXPECT_EQ(db.data.files[4].first, 4);
  EXPECT_EQ(db.nmoves(), movesbefore + 3);
  EXPECT_NE(db.data.patterns[0].firstmove, db.data.patterns[1].firstmove);
  EXPECT_EQ(patterntext(db, 0), patterntext(db, 1));
  // A move tree longer than the room left is refused.
  db.maxmoves = db.nmoves() + 2;
  EXPECT_FALSE(copypattern(db, 0, 3, error));
  EXPECT_EQ(error, "No more room for moves");
}

TEST(Editing, StoreTakesBackTheLastTreesSpace) {
  database db;
  std::vector<std::string> errors;
  ASSERT_TRUE(readpatterntexts(onefile(3, SHAPES), db, errors)) << (errors.empty() ? "" : errors.front());
  const int before = db.nmoves();
  // Pattern 2's two moves are the last in the array, so storing it with one move reuses their
  // place: the total drops by one and the tree starts where the old one did.
  newpattern q = db.data.patterns[2];
  std::string error;
  ASSERT_TRUE(storepattern(db, q, 2, {{0x11, knowledge::MOVELEAF | 4}}, error));
  EXPECT_EQ(db.nmoves(), before - 2 + 1);
  EXPECT_EQ(db.data.patterns[2].firstmove, before - 2);
}

}  // namespace

// One header line read into an existing pattern's class and attributes:
// the cells stay, the cut and G1 checks hold for files 0-8 only, and an
// unfit line leaves the pattern as it was.
TEST(Reader, AHeaderLineAloneReplacesClassAndAttributes) {
  // File 1 is used so that the cut and G1 checks apply.
  database db;
  std::vector<std::string> errors;
  ASSERT_TRUE(readpatterntexts(onefile(1, "BWe\nAN21T,\n31B5.\n"), db, errors)) << errors.front();
  const newpattern base = db.data.patterns[0];
  // Each line is read into a copy of base; error is the exact message expected, and rewritten the
  // header written back from the result.
  struct headercase {
    const char* line;
    int file;
    const char* error;      // nullptr: read
    const char* rewritten;  // the header written back from the result
  } cases[] = {
      {"CC11G1,21G2,", 1, nullptr, "CC11G1,21G2,\n"},
      {"EN", 1, nullptr, "EN\n"},
      {"Ad11<A3,", 1, nullptr, "Ad11<A3,\n"},
      {"AC11G1,", 1, "header:1: Must specify g1 and g2 for cut", nullptr},
      {"AC11G1,", 9, nullptr, "AC11G1,\n"},
      {"AS21T,", 1, "header:1: Must specify g1", nullptr},
      {"AN31T,", 1, "header:1: Attribute could be empty: x 2, y 0", nullptr},
      {"AN11Q,", 1, "header:1: Bad attribute format: Q", nullptr},
      {"xx", 1, "header:1: Bad type format: xx", nullptr},
      {"", 1, "header:1: Bad type format: ", nullptr},
  };
  // In "AN31T," the digits 3 and 1 name x 2, y 0, the 'e' of "BWe", so that line is refused;
  // "AC11G1," passes only with file 9.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.line);
    newpattern q = base;
    errors.clear();
    const bool ok = readpatternheader(k.line, k.file, q, errors);
    if (k.error) {
      EXPECT_FALSE(ok);
      ASSERT_FALSE(errors.empty());
      EXPECT_EQ(errors.front(), k.error);
      // On failure the copy's header still equals base's.
      EXPECT_EQ(patternheader(q), patternheader(base));
    } else {
      EXPECT_TRUE(ok) << (errors.empty() ? "" : errors.front());
      EXPECT_EQ(patternheader(q), k.rewritten);
    }
    // Whether read or refused, the cells and the anchor stay: all eight mask rows and size are
    // unchanged.
    EXPECT_EQ(std::vector<uint8_t>(q.notempty, q.notempty + 8), std::vector<uint8_t>(base.notempty, base.notempty + 8));
    EXPECT_EQ(q.size, base.size);
  }
}
