// The Modem Parameters dialog: filled from the settings, Restore defaults,
// what OK stores and refuses, and the set-up of a modem game through the
// program's user-interface service.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

#include "modemfixture.h"
#include "platform/qt/uiservice.h"
#include "remote/modemserial.h"
#include "remote/windows/modemdialog.h"
#include "scratchfolder.h"

using namespace modemtest;
using platform::IntName;
using platform::TextName;

namespace {

// Fills a local Settings with a baud index, an action, a port index and a phone number, with
// queries off, and the tests read these back through the dialog's controls.
class ModemDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Widgets need the shared application object before any dialog is built.
    ensureapplication();
    board::openmessages(std::string(BROVAN_DATA_DIR) + "/");
    settings[IntName("Baud rate")] = 2;
    settings[IntName("Modem Action")] = 0;
    settings[IntName("Modem Port/IRQ")] = 1;
    settings.settext(TextName("Phone Number"), "5551234");
    settings.sendqueries = 0;
  }
  // Each test has its own copy; runmodemsetup works on platform::gosettings() instead, which the
  // last set-up test sets back to defaults.
  platform::Settings settings;
};

TEST_F(ModemDialogTest, OpensWithTheSettings) {
  remote::ModemDialog dialog(remote::modemchoicesfromsettings(settings));
  EXPECT_EQ(dialog.windowTitle(), "Modem Parameters");
  // The radio button ids are the stored indexes, so baud index 2 checks button 2.
  EXPECT_EQ(dialog.baudgroup()->checkedId(), 2);
  EXPECT_EQ(dialog.actiongroup()->checkedId(), 0);
  EXPECT_EQ(dialog.devicebox()->currentText(), "/dev/ttyS1");  // no device set: port 1
  EXPECT_EQ(dialog.numberedit()->text(), "5551234");
  // The command strings are not set in SetUp, so they show their defaults.
  EXPECT_EQ(dialog.calledit()->text(), "AT&FE1V1X4Q0&D2S0=0DT");
  EXPECT_EQ(dialog.answeredit()->text(), "AT&FE1V1X4Q0&D2S0=1");
  EXPECT_EQ(dialog.hangupedit()->text(), "AT&FE1V1X4Q0&D2S0=1");
  EXPECT_TRUE(dialog.newgamecheck()->isChecked());
  EXPECT_FALSE(dialog.queriescheck()->isChecked());  // as last chosen
  // The serial devices found are listed, and the first two ports always.
  EXPECT_GE(dialog.devicebox()->findText("/dev/ttyS0"), 0);
  EXPECT_GE(dialog.devicebox()->findText("/dev/ttyS1"), 0);
}

TEST_F(ModemDialogTest, RestoreDefaultsResetsTheStringsAndKeepsTheRest) {
  // A stored call string that Restore defaults must replace.
  settings.settext(TextName("Modem Call"), "ATDP");
  remote::ModemDialog dialog(remote::modemchoicesfromsettings(settings));
  dialog.numberedit()->setText("0123");
  dialog.answeredit()->setText("ATA");
  dialog.hangupedit()->setText("ATH0");
  dialog.actiongroup()->button(1)->setChecked(true);
  dialog.devicebox()->setEditText("/dev/pts/9");
  // Restore resets the three command strings to their defaults and leaves the number, action and
  // device as edited.
  QTest::mouseClick(dialog.restorebutton(), Qt::LeftButton);
  EXPECT_EQ(dialog.calledit()->text(), "AT&FE1V1X4Q0&D2S0=0DT");
  EXPECT_EQ(dialog.answeredit()->text(), "AT&FE1V1X4Q0&D2S0=1");
  EXPECT_EQ(dialog.hangupedit()->text(), "AT&FE1V1X4Q0&D2S0=1");
  EXPECT_EQ(dialog.numberedit()->text(), "0123");
  EXPECT_EQ(dialog.actiongroup()->checkedId(), 1);
  EXPECT_EQ(dialog.devicebox()->currentText(), "/dev/pts/9");
}

TEST_F(ModemDialogTest, OkStoresTheChoicesAndATypedDevice) {
  remote::ModemDialog dialog(remote::modemchoicesfromsettings(settings));
  // The typed device keeps its surrounding spaces in the edit; storing trims them.
  dialog.devicebox()->setEditText(" /dev/pts/7 ");
  dialog.baudgroup()->button(4)->setChecked(true);
  dialog.actiongroup()->button(2)->setChecked(true);
  dialog.queriescheck()->setChecked(true);
  dialog.accept();
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  // choices() returns what OK accepted, and storemodemchoices writes it into the settings.
  remote::storemodemchoices(dialog.choices(), settings);
  EXPECT_EQ(settings.text(TextName("Modem Device")), "/dev/pts/7");
  EXPECT_EQ(settings[IntName("Baud rate")], 4);
  EXPECT_EQ(settings[IntName("Modem Action")], 2);
  EXPECT_EQ(settings.sendqueries, 1);
  // A stored device overrides the port index 1 set in SetUp.
  EXPECT_EQ(remote::modemdevicepath(settings), "/dev/pts/7");
}

TEST_F(ModemDialogTest, TooLongCallAndNumberAreRefused) {
  // The scripted service records message boxes instead of showing them, and the guard installs it
  // for this test only.
  platform::ScriptedUiService ui;
  platform::UiServiceGuard guard(ui);
  remote::ModemDialog dialog(remote::modemchoicesfromsettings(settings));
  // 290 + 10 = 300 characters of call and number, one more than the 299 named in the message.
  dialog.calledit()->setText(QString(290, 'A'));
  dialog.numberedit()->setText(QString(10, '5'));
  dialog.accept();
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(ui.messages.size(), 1);
  EXPECT_TRUE(ui.messages[0].contains("299"));
  // 299 in all is still fine, and a direct cable sends no command at all.
  dialog.numberedit()->setText(QString(9, '5'));
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ModemDialogTest, SetUpCancelledOpensNoLink) {
  platform::ScriptedUiService ui;
  platform::UiServiceGuard guard(ui);
  RecordingDocument document;
  // The one scripted dialog answers Rejected without being shown.
  ui.dialogs.push_back([](QDialog&) { return QDialog::Rejected; });
  // A cancelled set-up returns false and leaves the program's link closed.
  EXPECT_FALSE(remote::runmodemsetup(&document));
  EXPECT_FALSE(remote::modemlink().portopen());
  EXPECT_EQ(ui.dialogtitles.size(), 1);
}

TEST_F(ModemDialogTest, SetUpStoresTheChoicesAndReportsAMissingDevice) {
  platform::ScriptedUiService ui;
  platform::UiServiceGuard guard(ui);
  scratchfolder folder("modem");
  // A path in an empty scratch folder, so opening it must fail.
  const std::string missing = (folder.path() / "ttyNONE").string();
  RecordingDocument document;
  // Edits the shown dialog as a user would, then accepts it.
  ui.dialogs.push_back([&](QDialog& shown) {
    auto& dialog = dynamic_cast<remote::ModemDialog&>(shown);
    dialog.devicebox()->setEditText(QString::fromStdString(missing));
    dialog.actiongroup()->button(2)->setChecked(true);
    dialog.accept();
    return dialog.result();
  });
  // Set-up returns true: the choices are stored even though the device can't be opened, and the
  // failure goes to the document.
  EXPECT_TRUE(remote::runmodemsetup(&document));
  EXPECT_EQ(platform::gosettings().text(TextName("Modem Device")), missing);
  EXPECT_EQ(platform::gosettings()[IntName("Modem Action")], 2);
  EXPECT_FALSE(remote::modemlink().portopen());
  EXPECT_EQ(document.all, "Can't connect to com port.  Is it in use by another application?\r\n");
  // The choices went into the shared settings, so they are set back to defaults for the tests that
  // follow.
  platform::gosettings().setdefaults();
}

// Shown as a user sees it; BROVAN_SHOW_SECONDS keeps it on the screen for
// a look under a real display.
TEST_F(ModemDialogTest, ShowsEveryControl) {
  remote::ModemDialog dialog(remote::modemchoicesfromsettings(settings));
  dialog.show();
  // Waits until the window system has exposed the dialog, so visibility and sizes are real.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  for (QWidget* control : std::initializer_list<QWidget*>{dialog.devicebox(), dialog.numberedit(), dialog.calledit(),
                                                          dialog.restorebutton(), dialog.queriescheck()}) {
    EXPECT_TRUE(control->isVisible());
    // A width above 20 pixels shows that the layout gave the control room.
    EXPECT_GT(control->width(), 20);
  }
  // std::atoi gives 0 for a value that isn't a number, so such a value waits no time.
  if (const char* seconds = std::getenv("BROVAN_SHOW_SECONDS")) QTest::qWait(1000 * std::atoi(seconds));
}

}  // namespace
