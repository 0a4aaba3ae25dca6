/*
 * Tests reading the message file parlo.txt from a folder path ending in a slash: openmessages
 * indexes page headers, lines starting with a dot, until a .end line, and getstring(page, n)
 * answers the text between the quotes of the n-th line after that page's header, or an error text
 * built from the request. Notices such as a missing file are collected and fetched with
 * takeenginetext. The fixture gives each test its own temporary folder, writes the file through
 * write and closes messages before removing the folder. Further tests cover the cache, reads from
 * two threads, formatmessage substitution and the data folder's shipped file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/board/board.h"

using namespace board;

namespace {

// A message file in a fresh folder, removed at the end of the test.
class MessageFile : public ::testing::Test {
 protected:
  std::filesystem::path folder;

  // The folder name carries the run's random seed and the test's name so tests never share a file,
  // and takeenginetext discards notices left by earlier tests.
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("brovan_messages_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    takeenginetext();
  }
  void TearDown() override {
    closemessages();
    std::filesystem::remove_all(folder);
  }
  void write(const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed before openmessages reads it.
    std::ofstream(folder / "parlo.txt", std::ios::binary) << text;
    openmessages(folder.string() + "/");
  }
};

}  // namespace

TEST_F(MessageFile, MissingFileGivesOneNoticeAndErrorTexts) {
  openmessages(folder.string() + "/");
  // With no file maxpage is -1, so every page number, even -1, fails the maxpage check and yields
  // an error text.
  EXPECT_EQ(takeenginetext(), "Can't find file PARLO.TXT.  There will be no messages!\n");
  EXPECT_EQ(messagemaxpage(), -1);
  EXPECT_EQ(getstring(0, 0), "Page 0 higher than maxpage:-1");
  EXPECT_EQ(getstring(5, 2), "Page 5 higher than maxpage:-1");
  EXPECT_EQ(getstring(-1, 0), "Page -1 higher than maxpage:-1");
}

TEST_F(MessageFile, PagesLinesAndErrors) {
  // The first line comes before any header and is ignored, words after a closing quote are
  // dropped, and the escaped \n inside quotes becomes a newline.
  write("Comments before the first page are ignored.\n"
        ".page 0\n"
        "\"Hello\"\n"
        "\"Two\\nlines\" trailing words\n"
        ".page 1\n"
        "\"first of page one\"\n"
        ".end\n"
        ".page never indexed\n"
        "\"after the end\"\n");
  EXPECT_EQ(messagemaxpage(), 1);
  EXPECT_EQ(getstring(0, 0), "Hello");
  EXPECT_EQ(getstring(0, 1), "Two\nlines");
  EXPECT_EQ(getstring(0, 1), "Two\nlines");  // from the cache
  EXPECT_EQ(getstring(1, 0), "first of page one");
  // Numbering runs on past the next page header.
  EXPECT_EQ(getstring(0, 3), "first of page one");
  EXPECT_EQ(getstring(0, 2), ".page 1\np0,n2 Bad getstring call - no first quote");
  EXPECT_EQ(getstring(2, 0), "Page 2 higher than maxpage:1");
  // A line number past the end of the file, or a negative one, gives the end-of-file text instead.
  EXPECT_EQ(getstring(1, 99), "end of file 1 99");
  EXPECT_EQ(getstring(-3, 0), "Page -3 lower than 0");
  EXPECT_EQ(getstring(1, -1), "end of file 1 -1");
}

TEST_F(MessageFile, OneQuoteAndLongLines) {
  std::string text = ".0\n.1\n.2\n.3\n\"a\"\n\"b\"\n\"c\"\n\"d\"\n\"e\"\n\"only one quote\n";
  text += "\"" + std::string(250, 'x') + "\"\n";
  write(text);
  // A missing closing quote returns the raw line with its newline, then the error.
  EXPECT_EQ(getstring(3, 5), "\"only one quote\np3,n5 Bad getstring call - no second quote");
  // A long line is read in pieces of 199 characters.
  EXPECT_EQ(getstring(3, 6), "\"" + std::string(198, 'x') + "p3,n6 Bad getstring call - no second quote");
  // The last 52 of the 250 x's and the closing quote are read as the next line, so an over-long
  // line shifts the numbering of every later line.
  EXPECT_EQ(getstring(3, 7), std::string(52, 'x') + "\"\np3,n7 Bad getstring call - no second quote");
}

TEST_F(MessageFile, FortyPagesAtMost) {
  std::string text;
  for (int page = 0; page < 41; ++page) text += ".page " + std::to_string(page) + "\n\"text of " + std::to_string(page) + "\"\n";
  write(text);
  // Only forty pages, 0 to 39, are indexed; the 41st header is ignored.
  EXPECT_EQ(messagemaxpage(), 39);
  EXPECT_EQ(getstring(39, 0), "text of 39");
  EXPECT_EQ(getstring(40, 0), "Page 40 higher than maxpage:39");
}

TEST_F(MessageFile, CacheKeepsWorkingWhenFull) {
  std::string text = ".0\n";
  for (int line = 0; line < 400; ++line) text += "\"line " + std::to_string(line) + "\"\n";
  write(text);
  // Reading all 400 lines twice makes the second round come through the cache after it has been
  // filled, so each answer must still be the right line.
  for (int round = 0; round < 2; ++round)
    for (int line = 0; line < 400; ++line) ASSERT_EQ(getstring(0, line), "line " + std::to_string(line));
}

TEST_F(MessageFile, TwoThreadsReadAtOnce) {
  std::string text = ".0\n";
  for (int line = 0; line < 50; ++line) text += "\"text " + std::to_string(line) + "\"\n";
  write(text);
  // Both threads call getstring on the same open file at once, each line stepping by 7 modulo 50,
  // and must still get the exact text.
  auto reader = [] {
    for (int i = 0; i < 2000; ++i) {
      const int line = (i * 7) % 50;
      if (getstring(0, line) != "text " + std::to_string(line)) ADD_FAILURE() << "line " << line;
    }
  };
  std::thread other(reader);
  reader();
  other.join();
}

TEST(MessageFormat, SubstitutesOnlyExpectedSpecifiers) {
  struct Case {
    const char* format;
    std::initializer_list<MessageArg> args;
    const char* result;
  };
  // Only %d with an integer argument and %s with a string argument are replaced; unknown
  // specifiers, a mismatched type, missing arguments and a % not starting a known specifier are
  // kept literally.
  const Case cases[] = {
      {"Page %d higher than maxpage:%d", {2LL, 1LL}, "Page 2 higher than maxpage:1"},
      {"Welcome %s.", {std::string("Ann")}, "Welcome Ann."},
      {"50% sure, %d points", {3LL}, "50% sure, 3 points"},
      {"%s%n%x", {}, "%s%n%x"},
      {"%d", {std::string("text")}, "%d"},
      {"trailing %", {1LL}, "trailing %"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatmessage(c.format, c.args), c.result) << c.format;
}

TEST(ShippedMessageFile, HasEveryPageHeader) {
  takeenginetext();
  // The shipped file must open without a notice and have pages 0 to 31.
  openmessages(std::string(BROVAN_DATA_DIR) + "/");
  EXPECT_EQ(takeenginetext(), "");
  EXPECT_EQ(messagemaxpage(), 31);
  closemessages();
}
