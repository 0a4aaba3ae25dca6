// The modem link on a scripted port with a stepped clock: packets, the
// reader, sequence bits, collisions, resends and giving up, queries,
// commands refused, and the pending queue that keeps the document from
// ever waiting.
#include "modemfixture.h"

using namespace modemtest;
using remote::ModemLink;
using remote::modemmovefromvalue;
using remote::modemmovevalue;
using remote::modempacket;
using records::packedmove;

namespace {

// ---- Packets --------------------------------------------------------------------------

TEST(ModemPackets, ValuesAndBytes) {
  EXPECT_EQ(modemmovevalue(3, 15, 0, false, 19), 61);
  EXPECT_EQ(modemmovevalue(3, 15, 1, false, 19), 61 | 512);
  EXPECT_EQ(modemmovevalue(0, 18, 0, false, 19), 1);  // the lower left corner
  EXPECT_EQ(modemmovevalue(8, 0, 0, false, 9), 81);   // the upper right corner
  EXPECT_EQ(modemmovevalue(4, 4, 1, true, 9), 512);   // a white pass

  struct Case {
    int value, size;
    packedmove move;
  };
  const Case cases[] = {
      {61, 19, packedmove::point(3, 15, 0)},
      {61 | 512, 19, packedmove::point(3, 15, 1)},
      {0, 19, packedmove::pass(0)},
      {512, 9, packedmove::pass(1)},
      {81, 9, packedmove::point(8, 0, 0)},
      {82, 9, packedmove::none(0)},  // beyond 9 x 9
      {361, 19, packedmove::point(18, 0, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(modemmovefromvalue(c.value, c.size), c.move) << c.value;

  using packet = std::array<std::uint8_t, 4>;
  EXPECT_EQ(modempacket(1, 0, remote::MOVE, 61), (packet{0x01, 0x8E, 0xD0, 0xBD}));
  const packet ok = modempacket(0, 1, remote::OK, 1023);
  EXPECT_EQ(ok[2], 0x87);
  EXPECT_EQ(ok[3], 0xFF);
  EXPECT_TRUE(remote::checksumgood(ok));
  EXPECT_EQ(remote::packetvalue(ok), 1023);
}

TEST_F(ModemLinkTest, FirstMoveOnAFreshLinkHasTheKnownBytes) {
  open();
  link.sendmodemmove(3, 15, 0, false);
  EXPECT_EQ(port->out, std::string("\x01\x8E\xD0\xBD", 4));
  EXPECT_TRUE(link.outstanding());
  // The far end's OK acknowledges it with 1023 and both bits.
  receive(0, 1, remote::OK, 1023);
  EXPECT_FALSE(link.outstanding());
}

TEST_F(ModemLinkTest, AcknowledgementIsOkWith1023) {
  open();
  receive(1, 0, remote::MOVE, 61);
  ASSERT_EQ(document.played.size(), 1u);
  EXPECT_EQ(document.played[0], packedmove::point(3, 15, 0));
  const auto ack = lastwritten();
  EXPECT_EQ(ack[0], 0x02);  // our bit unchanged, theirs copied
  EXPECT_EQ(ack[2], 0x87);
  EXPECT_EQ(ack[3], 0xFF);
}

TEST_F(ModemLinkTest, PointBeyondTheBoardIsDenied) {
  settings[platform::IntName("Board size")] = 9;
  open();
  receive(1, 0, remote::MOVE, 82);
  EXPECT_TRUE(document.played.empty());
  EXPECT_EQ(lastcommand(), remote::DENY);
  EXPECT_TRUE(document.has("Denying illegal move at x:0, y:-1, color:0"));
  EXPECT_TRUE(document.has(message(29, 53)));
  EXPECT_NE(port->out.find(message(29, 53)), std::string::npos);  // also told to the far end
}

// ---- Reader -------------------------------------------------------------------------------

TEST_F(ModemLinkTest, TextBetweenPacketsReachesTheStatusPaneByCharacter) {
  open();
  port->feed("Hi!");
  port->feed(modempacket(1, 0, remote::MOVE, 61));
  link.pollmodem();
  ASSERT_GE(document.lines.size(), 3u);
  EXPECT_EQ(document.lines[0], "H");
  EXPECT_EQ(document.lines[1], "i");
  EXPECT_EQ(document.lines[2], "!");
  EXPECT_EQ(document.played.size(), 1u);
}

std::string extendedhead(int length) {
  const auto head = modempacket(1, 0, remote::EXTENDED, length);
  return std::string(head.begin(), head.end());
}

TEST_F(ModemLinkTest, DamagedPacketsAreDroppedWithoutAnAnswer) {
  auto good = modempacket(1, 0, remote::MOVE, 61);
  auto badsum = good;
  badsum[1] ^= 0x01;
  struct Case {
    std::string bytes;
    const char* text;
  };
  const Case cases[] = {
      {std::string(badsum.begin(), badsum.end()), "Checksum error on incoming packet"},
      {std::string("\x01\x8E\x50\xBD", 4), "error - no sign bit in packet"},
      {std::string("\x81", 1), "Bad first byte ignored"},
      // An extended header announcing 3 bytes, then plain text inside its data.
      {extendedhead(3) + "\x8F" + "x", "bad extended data"},
  };
  for (const Case& c : cases) {
    open();
    port->feed(c.bytes);
    link.pollmodem();
    EXPECT_TRUE(document.has(c.text)) << c.text;
    EXPECT_TRUE(port->out.empty()) << c.text;
    EXPECT_TRUE(document.played.empty()) << c.text;
    document = RecordingDocument();
  }
}

TEST_F(ModemLinkTest, LongExtendedPacketIsReadToItsEndAndDropped) {
  open();
  auto head = modempacket(1, 0, remote::EXTENDED, 40);
  port->feed(head);
  port->feed(std::string(40, '\x8F'));
  port->feed(modempacket(1, 0, remote::MOVE, 61));
  link.pollmodem();
  // Nothing answered the long packet; the move after it was read whole.
  ASSERT_EQ(port->packets().size(), 1u);
  EXPECT_EQ(lastcommand(), remote::OK);
  EXPECT_EQ(document.played.size(), 1u);
}

// ---- Sequence bits and collisions -----------------------------------------------------------

TEST_F(ModemLinkTest, RepeatedCommandIsCarriedOutOnceAndAcknowledgedTwice) {
  open();
  receive(1, 0, remote::MOVE, 61);
  receive(1, 0, remote::MOVE, 61);
  EXPECT_EQ(document.played.size(), 1u);
  const auto written = port->packets();
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(remote::packetcommand(written[0]), remote::OK);
  EXPECT_EQ(written[0], written[1]);
}

TEST_F(ModemLinkTest, NewgameCollisionGivesWayAndRetriesAfterAPause) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    open();
    link.seed(seed);
    link.sendmodemnewgame();
    ASSERT_EQ(lastcommand(), remote::NEWGAME);
    ASSERT_EQ(link.ownseq(), 1);
    // The far end sent its own NEWGAME without having seen ours.
    receive(1, 0, remote::NEWGAME, 0);
    EXPECT_FALSE(link.outstanding());
    EXPECT_EQ(link.ownseq(), 0);
    ASSERT_TRUE(link.retryarmed());
    EXPECT_GE(link.retryat() - time, 300);
    EXPECT_LE(link.retryat() - time, 499);
    const std::size_t sent = port->packets().size();
    // While the pause runs nothing goes out; then the NEWGAME goes again.
    time = link.retryat();
    link.pollmodem();
    EXPECT_EQ(port->packets().size(), sent);
    step(1);
    EXPECT_EQ(port->packets().size(), sent + 1);
    EXPECT_EQ(lastcommand(), remote::NEWGAME);
    EXPECT_FALSE(link.retryarmed());
    document = RecordingDocument();
  }
}

TEST_F(ModemLinkTest, MoveLostInACollisionIsSentAgain) {
  open();
  link.sendmodemmove(3, 3, 0, false);
  const int value = lastvalue();
  receive(1, 0, remote::QUERY, 9);  // crossed our move
  EXPECT_TRUE(document.has(message(28, 40)));
  EXPECT_FALSE(link.outstanding());
  EXPECT_EQ(link.pendingcount(), 1);
  // The far end sends its query again and gets its answer (which also acknowledges nothing of ours).
  receive(1, 0, remote::QUERY, 9);
  EXPECT_EQ(lastcommand(), remote::ANSWER);
  EXPECT_EQ(lastvalue(), 19);
  receive(1, 1, remote::OK, 1023);
  // After the pause the move goes out under a new sequence bit.
  step(500);
  EXPECT_EQ(lastcommand(), remote::MOVE);
  EXPECT_EQ(lastvalue(), value);
  EXPECT_EQ(link.pendingcount(), 0);
}

// Both ends open with NEWGAME at once and both give way: the far end takes
// ours and asks its questions, acknowledging our NEWGAME by its bit. Its
// questions are answered at once, our NEWGAME is not sent again, and the
// computer's first move (made meanwhile) follows the questions. (GNU Go
// does this; answering nothing, the two ends resent to each other until
// the link gave up.)
TEST_F(ModemLinkTest, AFarEndThatTakesOurNewgameAfterACollisionGetsItsAnswers) {
  document.colour = 0;  // the computer plays our side, Black
  open();
  link.sendmodemnewgame();
  receive(1, 0, remote::NEWGAME, 0);  // crossed ours
  ASSERT_TRUE(link.retryarmed());
  link.sendmodemmove(4, 4, 0, false);  // the computer's first move waits
  EXPECT_EQ(link.pendingcount(), 1);
  receive(0, 1, remote::QUERY, 7);
  EXPECT_FALSE(link.retryarmed());
  EXPECT_EQ(lastcommand(), remote::ANSWER);
  EXPECT_EQ(lastvalue(), 1);  // Japanese
  receive(0, link.ownseq(), remote::OK, 1023);
  receive(1, link.ownseq(), remote::QUERY, 11);
  EXPECT_EQ(lastcommand(), remote::ANSWER);
  EXPECT_EQ(lastvalue(), 2);  // we are Black, the far end White
  receive(1, link.ownseq(), remote::OK, 1023);
  step(600);
  EXPECT_EQ(lastcommand(), remote::MOVE);
  EXPECT_EQ(link.pendingcount(), 0);
  int newgames = 0;
  for (const auto& packet : port->packets()) newgames += remote::packetcommand(packet) == remote::NEWGAME;
  EXPECT_EQ(newgames, 1);
}

// The far end's first command lost as the port opened: its next one
// carries the bit our link starts with and is still carried out, whether
// it answers our command or comes unasked.
TEST_F(ModemLinkTest, TheFarEndsFirstCommandOnALinkIsNeverTakenForARepeat) {
  open();
  link.sendmodemnewgame();
  receive(0, 1, remote::QUERY, 9);
  EXPECT_FALSE(link.outstanding() && lastcommand() == remote::NEWGAME);
  EXPECT_EQ(lastcommand(), remote::ANSWER);
  EXPECT_EQ(lastvalue(), 19);

  document = RecordingDocument();
  open();
  receive(0, 0, remote::MOVE, 61);
  EXPECT_EQ(document.played.size(), 1u);
  EXPECT_EQ(lastcommand(), remote::OK);
  // Its repeat is a repeat.
  receive(0, 0, remote::MOVE, 61);
  EXPECT_EQ(document.played.size(), 1u);
}

TEST_F(ModemLinkTest, FourDenialsInARowStopTheComputer) {
  open();
  for (int i = 0; i < 4; ++i) {
    link.sendmodemmove(i, 0, 0, false);
    const int own = link.ownseq();
    receive(i % 2 == 0 ? 1 : 0, own, remote::DENY, 0);
    EXPECT_FALSE(link.outstanding());
    EXPECT_EQ(lastcommand(), remote::OK);
    EXPECT_EQ(document.detached, i < 3 ? 0 : 1) << i;
  }
  EXPECT_TRUE(document.has(message(28, 42)));
}

TEST_F(ModemLinkTest, PassIsAcknowledgedEvenWhenRefused) {
  open();
  document.refuse = [](packedmove) { return true; };
  receive(1, 0, remote::MOVE, 512);
  EXPECT_EQ(lastcommand(), remote::OK);
  receive(0, 0, remote::MOVE, 61);
  EXPECT_EQ(lastcommand(), remote::DENY);
}

// ---- Time -------------------------------------------------------------------------------------

TEST_F(ModemLinkTest, SilenceResendsTheSameBytesThenGivesUp) {
  open();
  link.sendmodemmove(3, 15, 0, false);
  const std::string first = port->out;
  step(300);
  EXPECT_EQ(port->out, first);  // not more than 300 yet
  step(1);
  EXPECT_EQ(port->out, first + first);
  EXPECT_TRUE(document.has("resending command\r\n"));
  for (int i = 0; i < 8; ++i) step(301);  // 2709 since the first write
  EXPECT_TRUE(link.portopen());
  step(301);
  EXPECT_FALSE(link.portopen());
  EXPECT_FALSE(link.outstanding());
  EXPECT_TRUE(document.has(message(28, 41) + "Too many retries, modem diabled.\r\n"));
  EXPECT_EQ(document.closed, 1);
}

TEST_F(ModemLinkTest, OutstandingCommandIsResentWhileANewgameRetryIsArmed) {
  open();
  link.sendmodemnewgame();
  receive(1, 0, remote::NEWGAME, 0);  // collision: our retry is armed
  ASSERT_TRUE(link.retryarmed());
  // A query of the far end is answered, and our answer waits for its
  // acknowledgement while the retry is still armed.
  receive(1, 0, remote::QUERY, 9);
  EXPECT_TRUE(link.retryarmed());
  ASSERT_TRUE(link.outstanding());
  EXPECT_EQ(lastcommand(), remote::ANSWER);
  const std::string before = port->out;
  step(301);
  EXPECT_EQ(port->out.size(), before.size() + 4);
  EXPECT_EQ(port->out.substr(before.size()), before.substr(before.size() - 4));
  for (int i = 0; i < 10; ++i) step(301);
  EXPECT_FALSE(link.portopen());
}

// ---- Pending commands --------------------------------------------------------------------------

TEST_F(ModemLinkTest, MoveWaitsForTheLinkInsteadOfBeingDropped) {
  open();
  link.sendmodemmove(2, 2, 0, false);
  link.sendmodemmove(3, 3, 0, false);  // the first is not yet acknowledged
  EXPECT_TRUE(document.has(message(28, 39)));
  EXPECT_EQ(port->packets().size(), 1u);
  EXPECT_EQ(link.pendingcount(), 1);
  receive(0, 1, remote::OK, 1023);
  ASSERT_EQ(port->packets().size(), 2u);
  EXPECT_EQ(lastcommand(), remote::MOVE);
  EXPECT_EQ(lastvalue(), modemmovevalue(3, 3, 0, false, 19));
}

TEST_F(ModemLinkTest, ComputerReplyDuringAMoveWaitsForTheAcknowledgement) {
  open(remote::connectedmode, "", true);
  // The computer answers at once, inside playmodemmove.
  document.reply = [this](packedmove) { link.sendmodemmove(15, 3, 1, false); };
  receive(1, 0, remote::MOVE, 61);
  // The acknowledgement of the far end's move is our first query; the move waits.
  EXPECT_EQ(lastcommand(), remote::QUERY);
  EXPECT_EQ(link.pendingcount(), 1);
  receive(0, 1, remote::ANSWER, 1);  // answer to 7, acknowledging the query
  receive(1, 0, remote::ANSWER, 1);  // 8
  receive(0, 1, remote::ANSWER, 19);  // 9
  receive(1, 0, remote::ANSWER, 0);   // 12
  // The last answer is acknowledged with OK and the waiting move follows.
  std::vector<int> commands;
  for (const auto& packet : port->packets()) commands.push_back(remote::packetcommand(packet));
  EXPECT_EQ(commands, (std::vector<int>{remote::QUERY, remote::QUERY, remote::QUERY, remote::QUERY,
                                        remote::OK, remote::MOVE}));
  EXPECT_EQ(lastvalue(), modemmovevalue(15, 3, 1, false, 19));
}

// ---- Queries -------------------------------------------------------------------------------------

TEST_F(ModemLinkTest, AcceptedNewgameWalksTheQueries) {
  settings.sendqueries = 1;
  document.root = true;
  open();
  receive(1, 0, remote::NEWGAME, 0);
  EXPECT_TRUE(document.has(message(29, 44)));
  const int answers[] = {1, 0, 0, 3};  // Japanese, our handicap, our size, program 3
  const int expected[] = {7, 8, 9, 12};
  int s = 1;
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(lastcommand(), remote::QUERY) << i;
    EXPECT_EQ(lastvalue(), expected[i]);
    s = 1 - s;
    receive(s, link.ownseq(), remote::ANSWER, answers[i]);
  }
  EXPECT_EQ(lastcommand(), remote::OK);
  EXPECT_TRUE(document.has(message(29, 47) + "program code 3.\r\n"));
  EXPECT_EQ(document.newrecords, 0);  // same values, record at its root
}

TEST_F(ModemLinkTest, AnswersToTheFarEndsQueries) {
  settings[platform::IntName("Handicap")] = 0;
  settings[platform::IntName("Board size")] = 13;
  struct Case {
    int query;
    int rules, handicap, colour;
    int answer;
  };
  const Case cases[] = {
      {0, 0, 0, 1, 1},    {1, 0, 0, 1, 2},    {2, 0, 0, 1, 0},   {6, 0, 0, 1, 1},
      {7, 0, 0, 1, 1},    {7, 1, 0, 1, 2},    {7, 2, 0, 1, 2},   {7, 3, 0, 1, 2},
      {8, 0, 0, 1, 1},    {8, 0, 4, 1, 4},    {9, 0, 0, 1, 13},  {11, 0, 0, 1, 1},
      {11, 0, 0, 0, 2},   {11, 0, 0, 2, 2},   {11, 0, 0, 3, 0},  {12, 0, 0, 1, 0},
      {527, 0, 0, 1, 15}, {13, 0, 0, 1, 0},   {3, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    settings[platform::IntName("Rules")] = c.rules;
    settings[platform::IntName("Handicap")] = c.handicap;
    document.colour = c.colour;
    open();
    receive(1, 0, remote::QUERY, c.query);
    EXPECT_EQ(lastcommand(), remote::ANSWER) << c.query;
    EXPECT_EQ(lastvalue(), c.answer) << c.query << " rules " << c.rules << " colour " << c.colour;
    EXPECT_TRUE(document.has("Responding to query"));
  }
}

// The far end's answers to our queries 7, 8 and 9, and what the answer to
// 12 then does with them.
struct Taken {
  int rules, handicap, size;     // our settings
  int answer7, answer8, answer9;  // the far end's answers
  int newrules, newhandicap, newsize;
  bool newrecord;
  const char* text;  // a status text expected, or null
};

void PrintTo(const Taken& c, std::ostream* out) {
  *out << "answers " << c.answer7 << ' ' << c.answer8 << ' ' << c.answer9;
}

class ModemAnswers : public ModemLinkTest, public ::testing::WithParamInterface<Taken> {};

TEST_P(ModemAnswers, AreCheckedBeforeTheyEnterTheSettings) {
  const Taken& c = GetParam();
  settings[platform::IntName("Rules")] = c.rules;
  settings[platform::IntName("Handicap")] = c.handicap;
  settings[platform::IntName("Board size")] = c.size;
  settings.sendqueries = 1;
  document.root = true;
  open();
  receive(1, 0, remote::NEWGAME, 0);
  const int answers[] = {c.answer7, c.answer8, c.answer9, 0};
  int s = 1;
  for (int answer : answers) {
    s = 1 - s;
    receive(s, link.ownseq(), remote::ANSWER, answer);
  }
  EXPECT_EQ(settings[platform::IntName("Rules")], c.newrules);
  EXPECT_EQ(settings[platform::IntName("Handicap")], c.newhandicap);
  EXPECT_EQ(settings[platform::IntName("Board size")], c.newsize);
  EXPECT_EQ(document.newrecords, c.newrecord ? 1 : 0);
  EXPECT_TRUE(document.has(message(29, 47) + message(29, 48)));
  if (c.text) EXPECT_TRUE(document.has(c.text)) << document.all;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ModemAnswers,
    ::testing::Values(
        Taken{0, 0, 9, 0, 0, 0, 0, 0, 9, false, nullptr},         // 0: our own values
        Taken{0, 2, 9, 1, 1, 9, 0, 0, 9, true, nullptr},          // handicap 1 is none
        Taken{0, 0, 9, 2, 0, 0, 2, 0, 9, true, "under Chinese rules"},
        Taken{1, 0, 9, 2, 0, 0, 1, 0, 9, false, nullptr},         // American counts area too
        Taken{2, 0, 9, 1, 0, 0, 0, 0, 9, true, "under Japanese rules"},
        Taken{0, 0, 9, 1022, 0, 0, 0, 0, 9, false, nullptr},      // unknown rules keep ours
        Taken{0, 0, 9, 0, 5, 19, 0, 5, 19, true, "a handicap of 5"},
        Taken{0, 0, 9, 0, 25, 0, 0, 0, 9, false, "the game keeps 0"},
        Taken{0, 0, 9, 0, 0, 25, 0, 0, 9, false, "the game keeps 9"},
        Taken{0, 0, 13, 0, 0, 1, 0, 0, 13, false, "the game keeps 13"},
        Taken{0, 0, 9, 0, 0, 6, 0, 0, 9, false, "the game keeps 9"}));

TEST_F(ModemLinkTest, NewgameFromTheFarEndRenewsARecordUnderWay) {
  settings.sendqueries = 1;
  document.root = false;
  open();
  receive(1, 0, remote::NEWGAME, 0);
  int s = 1;
  for (int answer : {0, 0, 0, 0}) {
    s = 1 - s;
    receive(s, link.ownseq(), remote::ANSWER, answer);
  }
  EXPECT_EQ(document.newrecords, 1);
}

// ---- Commands refused -------------------------------------------------------------------------------

TEST_F(ModemLinkTest, UndoIsRefusedAndExplained) {
  open();
  receive(1, 0, remote::UNDO, 0);
  EXPECT_EQ(lastcommand(), remote::OK);
  receive(0, 0, remote::UNDO, 2);
  EXPECT_EQ(lastcommand(), remote::DENY);
  EXPECT_TRUE(document.has(message(29, 46)));
  EXPECT_TRUE(document.has(message(27, 7)));
}

TEST_F(ModemLinkTest, BusyDocumentRefusesMovesAndNewGames) {
  open();
  document.isbusy = true;
  struct Case {
    int command, value;
    std::string online;
  };
  const Case cases[] = {{remote::MOVE, 61, message(28, 43)},
                        {remote::NEWGAME, 0, message(29, 62)},
                        {remote::UNDO, 1, message(29, 45)}};
  int s = 0;
  for (const Case& c : cases) {
    s = 1 - s;
    port->out.clear();
    receive(s, link.ownseq(), c.command, c.value);
    EXPECT_EQ(lastcommand(), remote::DENY) << c.command;
    EXPECT_NE(port->out.find(c.online), std::string::npos) << c.command;
    receive(link.peerseq(), link.ownseq(), remote::OK, 1023);  // the far end takes the denial
  }
  EXPECT_TRUE(document.played.empty());
  EXPECT_TRUE(document.has("denying since computer is thinking"));
}

TEST_F(ModemLinkTest, ReservedBitIsDenied) {
  open();
  auto packet = modempacket(1, 0, remote::MOVE, 61);
  packet[2] |= 0x08;
  packet[1] = static_cast<std::uint8_t>((packet[0] + packet[2] + packet[3]) | 0x80);
  port->feed(packet);
  link.pollmodem();
  EXPECT_EQ(lastcommand(), remote::DENY);
  EXPECT_TRUE(document.played.empty());
}

std::string movelist(const std::vector<int>& values) {
  std::string data = "\x8F\x80";
  for (int value : values) {
    data += static_cast<char>(0x80 | (remote::MOVE << 4) | ((value >> 7) & 7));
    data += static_cast<char>(0x80 | (value & 0x7f));
  }
  return data;
}

TEST_F(ModemLinkTest, MoveListIsPlayedUpToTheFirstRefusedMove) {
  settings[platform::IntName("Board size")] = 9;
  open();
  document.refuse = [](packedmove m) { return m == packedmove::point(4, 4, 1); };
  const std::string data = movelist({modemmovevalue(2, 6, 0, false, 9), modemmovevalue(4, 4, 1, false, 9),
                                     modemmovevalue(6, 2, 0, false, 9)});
  port->feed(modempacket(1, 0, remote::EXTENDED, static_cast<int>(data.size())));
  port->feed(data);
  link.pollmodem();
  ASSERT_EQ(document.played.size(), 1u);
  EXPECT_EQ(lastcommand(), remote::DENY);

  // A whole list that plays is acknowledged once.
  document.refuse = nullptr;
  const std::string good = movelist({modemmovevalue(6, 2, 1, false, 9), 0});
  port->feed(modempacket(0, link.ownseq(), remote::EXTENDED, static_cast<int>(good.size())));
  port->feed(good);
  receive(1, link.ownseq(), remote::OK, 1023);
  EXPECT_EQ(document.played.size(), 3u);
  // Another extended code is denied.
  port->feed(modempacket(1, link.ownseq(), remote::EXTENDED, 2));
  port->feed(std::string("\x85\x80", 2));
  link.pollmodem();
  EXPECT_EQ(lastcommand(), remote::DENY);
}

TEST_F(ModemLinkTest, TooLongModemCommandIsRefused) {
  auto owned = std::make_unique<ScriptPort>();
  ScriptPort* raw = owned.get();
  EXPECT_FALSE(link.open(std::move(owned), &document, remote::dialmode, std::string(300, '5'), false));
  EXPECT_FALSE(link.portopen());
  EXPECT_TRUE(document.has("longer than 299 characters"));
  (void)raw;
  auto again = std::make_unique<ScriptPort>();
  EXPECT_TRUE(link.open(std::move(again), &document, remote::dialmode, std::string(299, '5'), false));
}

TEST_F(ModemLinkTest, ClosedPortGivesTheConnectMessage) {
  auto owned = std::make_unique<ScriptPort>();
  owned->closed = true;
  EXPECT_FALSE(link.open(std::move(owned), &document, remote::connectedmode, "", false));
  EXPECT_TRUE(document.has("Can't connect to com port.  Is it in use by another application?\r\n"));
}

TEST_F(ModemLinkTest, DocumentGoingAwayClosesItsLinkQuietly) {
  open();
  RecordingDocument other;
  link.release(&other);  // not the link's document
  EXPECT_TRUE(link.portopen());
  link.release(&document);
  EXPECT_FALSE(link.portopen());
  EXPECT_EQ(link.document(), nullptr);
  EXPECT_EQ(document.closed, 0);
}

}  // namespace
