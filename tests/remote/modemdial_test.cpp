// Dialling on a scripted port with a stepped clock: what the link writes
// to the modem, how it reads the modem's reply lines, and its time limits.
#include "modemfixture.h"

using namespace modemtest;

namespace {

// The call string the dial tests open with. dial() appends the number, and the link writes the
// whole command followed by a carriage return, as the first test checks.
const std::string call = "AT&FE1V1X4Q0&D2S0=0DT";

class ModemDialTest : public ModemLinkTest {
 protected:
  // Opens the link, checks that it is not up yet, and polls once, so the command is already
  // written when the test feeds the modem's reply.
  void dial(int mode = remote::dialmode, const std::string& command = call + "5551234") {
    open(mode, command);
    EXPECT_FALSE(link.linkup());
    link.pollmodem();
  }
};

TEST_F(ModemDialTest, DialWritesTheCallAndComesUpTwoSecondsAfterConnect) {
  open(remote::dialmode, call + "5551234");
  port->feed("OK\r\n");  // a stale reply, drained before dialling
  link.pollmodem();
  EXPECT_TRUE(document.has("Dialing modem\r\n"));
  EXPECT_EQ(port->out, call + "5551234\r");
  EXPECT_TRUE(port->in.empty());
  step(100);
  // The modem's echo of the command, then a connect line in lower case with a speed suffix.
  port->feed("ATDT5551234\r\r\nconnect 9600/ARQ\r\n");
  step(100);
  EXPECT_EQ(link.dialstate(), 3);
  EXPECT_TRUE(document.has("modem connected\r\n"));
  // The connect was read at the poll 100 hundredths ago. 200 hundredths after it the link is still
  // down and one more brings it up, so the wait is strictly more than two seconds.
  step(200);
  EXPECT_FALSE(link.linkup());
  step(1);
  EXPECT_TRUE(link.linkup());
}

TEST_F(ModemDialTest, ConnectIsRecognisedInAnyCase) {
  for (const char* line : {"CONNECT 9600", "connect", "Connect 14400/LAPM", "CoNnEcT"}) {
    dial();
    port->feed(std::string(line) + "\r");
    step(10);
    EXPECT_EQ(link.dialstate(), 3) << line;
    // A fresh document, so has() checks only this round's status text; each dial() opens a new
    // port.
    document = RecordingDocument();
  }
  dial();
  // A connect cut short is not recognised, and the link stays in state 2, still waiting.
  port->feed("CONNEC\r");
  step(10);
  EXPECT_EQ(link.dialstate(), 2);
}

TEST_F(ModemDialTest, FailureLinesHangUpAndCloseThreeSecondsLater) {
  for (const char* line : {"NO CARRIER", "BUSY", "ERROR", "NO DIALTONE", "NO ANSWER"}) {
    dial();
    // Drops the dial command so that only what the failure line causes is compared.
    port->out.clear();
    port->feed(std::string(line) + "\r\n");
    step(10);
    EXPECT_EQ(port->out, "ATH\r") << line;
    EXPECT_EQ(link.dialstate(), 4);
    // 300 hundredths after the poll that read the failure line the port is still open; the 301st
    // closes it.
    step(300);
    EXPECT_TRUE(link.portopen());
    step(1);
    EXPECT_FALSE(link.portopen()) << line;
    EXPECT_TRUE(document.has("\r\nmodem disabled\r\n"));
    document = RecordingDocument();
  }
  // Only the whole line, in capitals, is a failure.
  dial();
  port->feed("no carrier\r\nBUSY SIGNAL\r\n");
  step(10);
  EXPECT_EQ(link.dialstate(), 2);
}

TEST_F(ModemDialTest, SilentModemIsGivenUpAfterTenSeconds) {
  dial();
  // The modem sends nothing: 1000 hundredths after dialling the port is still open, and 1001
  // closes it and tells the document once.
  step(1000);
  EXPECT_TRUE(link.portopen());
  step(1);
  EXPECT_FALSE(link.portopen());
  EXPECT_TRUE(document.has("\r\nTimeout, connection to modem not working.\r\nModem diabled.\r\n"));
  EXPECT_EQ(document.closed, 1);
}

TEST_F(ModemDialTest, UnansweredCallHangsUpAfterThirtySeconds) {
  dial();
  port->feed("ATDT5551234\r");
  step(10);
  port->out.clear();
  // 10 + 2990 makes 3000 hundredths since the dial poll. The limit counts from there, not from the
  // echo read at +10, and fires at 3001.
  step(2990);
  EXPECT_EQ(link.dialstate(), 2);
  step(1);
  EXPECT_TRUE(document.has("\r\nTimeout, call was not answered\r\n"));
  EXPECT_EQ(port->out, "ATH\r");
  // The port closes more than 300 hundredths after the hang-up, as it does after a failure line.
  step(301);
  EXPECT_FALSE(link.portopen());
  EXPECT_TRUE(document.has("\r\nmodem disabled\r\n"));
}

TEST_F(ModemDialTest, AnswerWaitsWithoutLimitAfterTheModemReplies) {
  dial(remote::answermode, "AT&FE1V1X4Q0&D2S0=1");
  EXPECT_TRUE(document.has("Waiting for phone to ring\r\n"));
  port->feed("OK\r\n");
  // Once the modem has replied OK, no limit applies: 100 steps of 6000 hundredths pass with the
  // port still open.
  for (int i = 0; i < 100; ++i) step(6000);  // ten minutes
  EXPECT_TRUE(link.portopen());
  port->feed("RING\r\nCONNECT 2400\r\n");
  step(10);
  // The connect was read at +10, and 201 hundredths later the link is up, the same wait as when
  // dialling.
  step(201);
  EXPECT_TRUE(link.linkup());
}

TEST_F(ModemDialTest, ConnectedWritesNoModemCommand) {
  // In connected mode the link is up as soon as it opens, and 2500 hundredths of polling write
  // nothing and report nothing.
  open(remote::connectedmode, "");
  EXPECT_TRUE(link.linkup());
  for (int i = 0; i < 5; ++i) step(500);
  EXPECT_TRUE(port->out.empty());
  EXPECT_TRUE(document.lines.empty());
}

TEST_F(ModemDialTest, NewgameWaitsForTheConnectionAndIsTimedFromIt) {
  dial();
  // Asked for a new game before the call connects, the link holds the request back.
  link.sendmodemnewgame();
  EXPECT_EQ(port->out, call + "5551234\r");  // nothing reached the modem's command reader
  port->feed("ATDT5551234\r");
  step(10);
  step(2980);
  // Fed 2990 hundredths after dialling and read at 2995, just inside the 3000 limit for an
  // unanswered call.
  port->feed("CONNECT 9600\r\n");
  step(5);
  port->out.clear();
  step(201);  // the link comes up and the NEWGAME goes out
  ASSERT_TRUE(link.linkup());
  // One 4-byte packet, the NEWGAME.
  ASSERT_EQ(port->out.size(), 4u);
  EXPECT_EQ(lastcommand(), remote::NEWGAME);
  EXPECT_TRUE(document.has(message(31, 8) + "Sending New Game\r\n"));
  step(301);  // resent, not given up, though the call took over 30 s in all
  EXPECT_TRUE(link.portopen());
  // Two packets now: the resend timer ran from when the link came up.
  EXPECT_EQ(port->out.size(), 8u);
}

TEST_F(ModemDialTest, LongReplyLineIsCut) {
  dial();
  // A connect at the start of an over-long line still counts.
  port->feed("CONNECT" + std::string(200, 'x') + "\r");
  step(10);
  EXPECT_EQ(link.dialstate(), 3);
  dial();
  // A failure text that comes after 200 bytes of other text leaves the dial waiting.
  port->feed(std::string(200, 'x') + "NO CARRIER\r");
  step(10);
  EXPECT_EQ(link.dialstate(), 2);
}

}  // namespace
