/*
 * Checks the word list and its helpers. Positions follow the order in which words are added. A
 * duplicate or the end marker is accepted but not stored, and a full list refuses more words with
 * a message. A failed lookup sets the position to 0. It also checks the 16-bit word hash and the
 * suffix stripping and joining helpers.
 */
#include <gtest/gtest.h>

#include "chatresponder/wordlist.h"

namespace chatresponder {
namespace {

TEST(WordList, PositionsStayAndDuplicatesAreIgnored) {
  wordlist list;
  int position = 7;
  EXPECT_FALSE(list.findword("anything", position));
  // A failed lookup overwrites the position with 0, even when the word list is empty.
  EXPECT_EQ(position, 0);
  ASSERT_TRUE(list.addword("alpha"));
  ASSERT_TRUE(list.addword("beta"));
  std::string message;
  // Adding a word again still returns true and leaves the message empty.
  EXPECT_TRUE(list.addword("alpha", &message));
  EXPECT_TRUE(message.empty());
  // The end marker is accepted but not stored, so the size stays at 2.
  EXPECT_TRUE(list.addword(endmarker));
  EXPECT_EQ(list.size(), 2);
  EXPECT_TRUE(list.findword("beta", position));
  EXPECT_EQ(position, 1);
  EXPECT_EQ(list.getword(0), "alpha");
  // An out-of-range position gives an empty string.
  EXPECT_EQ(list.getword(5), "");
}

TEST(WordList, FullListRefusesTheFiftiethWord) {
  wordlist list;
  for (int i = 0; i < wordlist::maxwords; ++i) ASSERT_TRUE(list.addword("w" + std::to_string(i)));
  std::string message;
  EXPECT_FALSE(list.addword("extra", &message));
  EXPECT_EQ(message, "addword out of space for extra\n");
  int position = 3;
  // A refused word is not stored: looking it up fails and sets the position to 0.
  EXPECT_FALSE(list.findword("extra", position));
  EXPECT_EQ(position, 0);
  EXPECT_TRUE(list.findword("w48", position));
  EXPECT_EQ(position, 48);
}

TEST(WordList, HashKeepsSixteenBits) {
  struct hashcase {
    const char* word;
    unsigned hash;
  };
  // The last case is 1 ^ 32 ^ 0x3fc00; masking it to 16 bits leaves 0xfc21, or 64545.
  for (const hashcase& c : {hashcase{"", 0}, hashcase{"abc", 32801}, hashcase{"the", 39284},
                            // 0xff shifted by 10 spills two bits beyond bit 15.
                            hashcase{"\x01\x01\xff", (1u ^ (1u << 5) ^ (0xffu << 10)) & 0xffffu}}) {
    EXPECT_EQ(wordhash(c.word), c.hash) << c.word;
  }
}

TEST(WordList, SuffixesAndJoins) {
  std::string stem;
  // Stripping would leave an empty stem, so the call fails and the stem is the whole word.
  EXPECT_FALSE(stripsuffix("s", "s", stem));
  EXPECT_EQ(stem, "s");
  EXPECT_TRUE(stripsuffix("dogs", "s", stem));
  EXPECT_EQ(stem, "dog");
  EXPECT_FALSE(stripsuffix("cat", "s", stem));
  EXPECT_EQ(stem, "cat");
  EXPECT_EQ(joinword("walk", "er"), "walker");
  // 198 + 3 characters come out as 199, so the joined word is cut at that length.
  EXPECT_EQ(joinword(std::string(198, 'x'), "ers").size(), 199u);
}

}  // namespace
}  // namespace chatresponder
