// The server consoles and dialogs, offscreen.
#include "platform/qt/qtesting.h"
#include "remote/windows/serverconsole.h"
#include "remote/windows/serverdialogs.h"
#include "remote/windows/serversession.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <memory>

namespace {

class Console : public qtesting::DesktopTest {
 protected:
  // Builds a console whose typed-line callback appends to typed, so tests can see exactly what
  // reached it and in what order.
  std::unique_ptr<remote::server> make() {
    return std::make_unique<remote::server>(nullptr, [this](const std::string& line) {
      typed.push_back(line);
    });
  }
  // Every line the console handed to its callback, oldest first; each test starts with it empty.
  std::vector<std::string> typed;
};

TEST_F(Console, KeepsItsLast500Lines) {
  auto console = make();
  // Each line ends in "\r\n", so the last check shows that the carriage returns are dropped and
  // only '\n' remains.
  for (int i = 0; i < 600; ++i) console->print("line " + std::to_string(i) + "\r\n");
  const QStringList lines = console->output()->toPlainText().split(QLatin1Char('\n'));
  // The text ends with a line end: the last entry is the empty rest.
  ASSERT_EQ(lines.size(), 501);
  EXPECT_EQ(lines.first(), "line 100");
  // Index 499 is the 500th kept line; entry 500 is the empty remainder.
  EXPECT_EQ(lines[499], "line 599");
  EXPECT_FALSE(console->output()->toPlainText().contains(QLatin1Char('\r')));
}

// A stored x 500 pixels past the right edge and a negative y are pulled back: x to screen width
// minus 100 (on a 1920-wide screen, 2420 becomes 1820) and y to 0.
TEST_F(Console, PlacedBeyondTheScreenItOpens100PixelsShortOfTheEdge) {
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  platform::Settings& s = platform::gosettings();
  s[platform::IntName("Console x")] = screen.width() + 500;
  s[platform::IntName("Console y")] = -40;
  s[platform::IntName("Console Width")] = 10;
  auto console = make();
  // The corrected position is also written back into the settings, not only applied to the window.
  EXPECT_EQ(console->pos(), QPoint(screen.width() - 100, 0));
  EXPECT_EQ(s[platform::IntName("Console x")], screen.width() - 100);
  EXPECT_EQ(s[platform::IntName("Console y")], 0);
}

// A resize below 300x100 is undone. The enforced size is what lands in the settings, and the
// command line is laid out again for that size.
TEST_F(Console, ResizedTooSmallItSnapsBackWithTheCommandLineAtTheBottom) {
  auto console = make();
  console->show();
  console->resize(120, 40);
  EXPECT_EQ(console->size(), QSize(300, 100));
  EXPECT_EQ(platform::gosettings()[platform::IntName("Console Width")], 300);
  EXPECT_EQ(platform::gosettings()[platform::IntName("Console Height")], 100);
  // The input spans the full width and its bottom is the last pixel row (99 at height 100). The
  // output ends 3 pixels above the input's top.
  const QRect input = console->input()->geometry();
  EXPECT_EQ(input.bottom(), console->height() - 1);
  EXPECT_EQ(input.width(), 300);
  EXPECT_EQ(console->output()->geometry().bottom(), input.top() - 3);
  // After a larger resize the input follows the new bottom (480 - 1 = 479), and the width stored
  // is the new one.
  console->resize(640, 480);
  EXPECT_EQ(console->input()->geometry().bottom(), 479);
  EXPECT_EQ(platform::gosettings()[platform::IntName("Console Width")], 640);
}

// A 250-character entry reaches the callback as its first 199 characters, and the command line is
// emptied afterwards.
TEST_F(Console, ATypedLineReachesTheFilterCutTo199Characters) {
  auto console = make();
  console->input()->setText(QString(250, QLatin1Char('a')));
  // Calling entered() directly stands in for submitting the command line.
  console->entered();
  ASSERT_EQ(typed.size(), 1u);
  EXPECT_EQ(typed[0], std::string(199, 'a'));
  EXPECT_TRUE(console->input()->text().isEmpty());
}

// Closing hides the console and clears its visible flag without destroying it: toggle shows it
// again, and printing still works.
TEST_F(Console, TheCloseBoxHidesItAndTheConsoleCommandShowsIt) {
  auto console = make();
  console->show();
  ASSERT_TRUE(console->isVisible());
  console->close();
  EXPECT_FALSE(console->isVisible());
  EXPECT_FALSE(console->visible);
  remote::qtclientui::toggle(console.get());
  EXPECT_TRUE(console->isVisible());
  EXPECT_TRUE(console->visible);
  console->print("still here\r\n");
  EXPECT_TRUE(console->output()->toPlainText().contains("still here"));
}

// The tests read ui.messages from the base fixture to see which messages a dialog raised.
class Dialogs : public qtesting::DesktopTest {};

TEST_F(Dialogs, EveryServerRowTakesPorts1To65535) {
  struct port {
    int row;
    const char* text;
    bool accepted;
  };
  // Each entry gives the row edited, the port text typed into it, and whether accept() should
  // succeed. Zero, negative, too large and non-numeric texts are all refused.
  const port ports[] = {
      {0, "65535", true}, {0, "1", true},  {0, "65536", false}, {0, "0", false},
      {1, "6969", true},  {1, "-1", false}, {2, "0", false},    {2, "65536", false},
      {2, "x", false},    {2, "7000", true},
  };
  for (const port& p : ports) {
    SCOPED_TRACE(std::to_string(p.row) + " " + p.text);
    remote::cnserver dialog;
    remote::serveraccount account;
    // The other rows hold the valid 6969, so only the edited row can cause a refusal.
    account.port = {6969, 6969, 6969};
    dialog.setvalues(account);
    dialog.port(p.row)->setText(QString::fromLatin1(p.text));
    // Cleared on each pass so that messages from earlier cases do not count.
    ui.messages.clear();
    dialog.accept();
    EXPECT_EQ(dialog.result() == QDialog::Accepted, p.accepted);
    // An accepted port raises no message. A refused one raises at least one, and the first is the
    // range message.
    EXPECT_EQ(ui.messages.isEmpty(), p.accepted);
    if (!p.accepted) EXPECT_EQ(ui.messages.first(), "Please enter an integer between 1 and 65535.");
  }
}

// Values set from an account come back from values() with the dialog's edits applied. The
// untouched password of row 2 and the reconnect flag survive, and challenges, never set, comes
// back false.
TEST_F(Dialogs, AccountDialogPasswordsAreHiddenAndValuesComeBack) {
  remote::cnserver dialog;
  EXPECT_EQ(dialog.windowTitle(), "Choose an Internet Go Server  Account");
  remote::serveraccount account;
  account.row = 2;
  account.address = {"a", "b", "c"};
  account.port = {1, 2, 3};
  account.login = {"l1", "l2", "l3"};
  account.password = {"p1", "p2", "p3"};
  account.reconnect = true;
  dialog.setvalues(account);
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(dialog.password(row)->echoMode(), QLineEdit::Password);
  }
  dialog.address(1)->setText("127.0.0.1");
  dialog.rowbutton(1)->setChecked(true);
  dialog.computerplays()->setChecked(true);
  dialog.accept();
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.values().row, 1);
  EXPECT_EQ(dialog.values().address[1], "127.0.0.1");
  EXPECT_EQ(dialog.values().password[2], "p3");
  EXPECT_TRUE(dialog.values().computerplays);
  EXPECT_TRUE(dialog.values().reconnect);
  EXPECT_FALSE(dialog.values().challenges);
}

// A record with colour 1 (White) disables the handicap field when it is set. Clicking the Black
// button enables the field at once; clicking White leaves it enabled until accept() disables it.
TEST_F(Dialogs, RequestAMatchWithWhiteOpensWithTheHandicapDisabled) {
  remote::reqmatch dialog;
  EXPECT_EQ(dialog.windowTitle(), "Request a match");
  remote::matchrecord values = remote::reqmatch::defaults("bob");
  dialog.setvalues(values);
  EXPECT_TRUE(dialog.handicapfield()->isEnabled());
  values.colour = 1;
  dialog.setvalues(values);
  EXPECT_FALSE(dialog.handicapfield()->isEnabled());
  // Black enables it at once; White waits for the next exchange.
  dialog.colourbutton(0)->click();
  EXPECT_TRUE(dialog.handicapfield()->isEnabled());
  dialog.colourbutton(1)->click();
  EXPECT_TRUE(dialog.handicapfield()->isEnabled());
  dialog.kindbutton(1)->setChecked(true);
  dialog.sizebutton(2)->setChecked(true);
  dialog.accept();
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.handicapfield()->isEnabled());
  // The command text is built from the accepted values: White, with kind button 1 and size button
  // 2 chosen.
  EXPECT_EQ(remote::matchcommandtext(dialog.values()), "tmatch bob w 9 5 10\r\n");
}

// The dialog is non-modal and takes two callbacks. Talk runs the first without closing the dialog
// or answering. Accept hides it and answers once, with true and the handicap as edited (3, not the
// 2 that was set).
TEST_F(Dialogs, TalkInMatchRequestedLeavesItOpen) {
  int talks = 0;
  std::vector<std::pair<bool, int>> answers;
  remote::matchreq dialog([&] { ++talks; },
                          [&](bool accepted, int stones) { answers.emplace_back(accepted, stones); });
  EXPECT_EQ(dialog.windowTitle(), "Match Requested");
  EXPECT_FALSE(dialog.isModal());
  remote::matchrequestrecord values;
  values.name = "bob";
  values.rank = "3k";
  values.handicap = 2;
  dialog.setvalues(values);
  EXPECT_EQ(dialog.field("name")->text(), "bob");
  dialog.show();
  dialog.talkbutton()->click();
  EXPECT_EQ(talks, 1);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(answers.empty());
  dialog.handicapfield()->setText("3");
  dialog.accept();
  EXPECT_FALSE(dialog.isVisible());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], std::make_pair(true, 3));
}

// The answer comes through the callback only when the box is closed; rejecting gives a single
// false.
TEST_F(Dialogs, AdjournmentRequestAnswersLater) {
  std::vector<bool> answers;
  remote::adjbox dialog("bob wants to adjourn our game.", [&](bool yes) { answers.push_back(yes); });
  EXPECT_EQ(dialog.windowTitle(), "Adjournment request received");
  dialog.show();
  EXPECT_TRUE(answers.empty());
  dialog.reject();
  EXPECT_EQ(answers, std::vector<bool>{false});
}

// The braces fill from, to, mode and available in that order, and values() returns them unchanged.
TEST_F(Dialogs, WhoFilterKeepsItsValues) {
  remote::clientwh dialog;
  EXPECT_EQ(dialog.windowTitle(), "Who is on-line now?");
  dialog.setvalues({"5k", "1d", 1, true});
  const remote::whofilterrecord values = dialog.values();
  EXPECT_EQ(values.from, "5k");
  EXPECT_EQ(values.to, "1d");
  EXPECT_EQ(values.mode, 1);
  EXPECT_TRUE(values.available);
}

}  // namespace
