// The user's moves and dead stones going to the server.
#include <gtest/gtest.h>

#include "clientfakes.h"

namespace {

using Match = clienttest::ClientTest;
using records::packedmove;

TEST_F(Match, MovesGoOutOnlyWhileTheMatchRuns) {
  loggedin();
  client.sendservermove(packedmove::point(2, 6, records::BLACK));
  EXPECT_EQ(sent(), "");
  occupy(0, 17);
  client.gameslots[0].boardsize = 9;
  client.clockmark = remote::srvclient::nowseconds();
  struct Case {
    packedmove move;
    const char* text;
  };
  for (const Case& c : {Case{packedmove::point(2, 6, records::BLACK), "C3 17 0\r\n"},
                        Case{packedmove::pass(records::WHITE), "PASS 17 0\r\n"},
                        Case{packedmove::none(records::BLACK), "resign\r\n"}}) {
    client.sendservermove(c.move);
    EXPECT_EQ(sent(), c.text);
    feed("1 5\r\n");
  }
}

TEST_F(Match, DeadStonesGoOneAtATimeThenDone) {
  loggedin();
  occupy(0, 17);
  client.gameslots[0].boardsize = 9;
  std::vector<int> marks(81, 0);
  marks[5 * 9 + 3] = 1;  // D4
  marks[2 * 9 + 6] = 1;  // G7
  client.senddeadstones(marks, 9);
  EXPECT_EQ(games.calls.back(), "scoring");
  EXPECT_EQ(sent(), "G7 17\r\n");  // index order: G7 comes first
  // Each removal the server confirms releases the next stone, the last "done".
  client.sendnextdeadstone();
  feed("1 5\r\n");
  EXPECT_EQ(sent(), "D4 17\r\n");
  client.sendnextdeadstone();
  feed("1 5\r\n");
  EXPECT_EQ(sent(), "done\r\n\r\n");
}

}  // namespace
