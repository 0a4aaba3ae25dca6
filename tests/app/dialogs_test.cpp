/*
 * Tests the user-profile dialogs and helpers. It covers applywelcome's mapping of a welcome answer
 * to a rank and problem levels, and starttexts' rank greeting. Through the scripted desktop ui it
 * also covers adding, choosing and deleting users in the settings. The Users fixture queues
 * handlers in ui.dialogs that answer the dialogs the code opens, and reads what was shown from
 * ui.messages and ui.questions. Its adduser writes a profile straight into the next settings slot
 * and raises "Name count".
 */
#include "app/dialogs.h"

#include "platform/qt/qtesting.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using platform::IntName;

TEST(Welcome, ChoiceSetsRatingAndProblemLevels) {
  struct Case {
    int choice, number;
    int rank, easy, medium, hard;
  };
  // Levels before: easy 1, medium 2, hard 3 (so "unchanged" shows).
  const Case cases[] = {
      {app::juststarted, 15, -3000, 1, 20, 30},
      {app::dontknow, 15, -2050, 1, 2, 3},
      {app::kyu, 5, -550, 40, 70, 90},
      {app::kyu, 10, -1050, 40, 70, 90},
      {app::kyu, 12, -1250, 1, 2, 3},
      {app::dan, 2, 50, 80, 120, 160},
      {app::dan, 1, -50, 80, 120, 160},
  };
  for (const Case& c : cases) {
    platform::userprofile user;
    user.easy = 1;
    user.medium = 2;
    user.hard = 3;
    app::applywelcome(user, c.choice, c.number);
    EXPECT_EQ(user.rank, c.rank) << c.choice << " " << c.number;
    EXPECT_EQ(user.easy, c.easy) << c.choice << " " << c.number;
    EXPECT_EQ(user.medium, c.medium) << c.choice << " " << c.number;
    EXPECT_EQ(user.hard, c.hard) << c.choice << " " << c.number;
  }
}

TEST(StartTexts, GreetTheUserWithTheirRank) {
  struct Case {
    int rating;
    const char* ranktext;
  };
  // The cases straddle the kyu/dan boundary: -100 is still 1 kyu and -99 is already 1 dan, and
  // each 100 above that adds a dan, so 0 is 2 dan and 100 is 3 dan.
  for (const Case& c : {Case{-3000, "Your rank is 30 kyu."}, Case{-150, "Your rank is 1 kyu."},
                        Case{-100, "Your rank is 1 kyu."}, Case{-99, "Your rank is 1 dan."},
                        Case{0, "Your rank is 2 dan."}, Case{100, "Your rank is 3 dan."}}) {
    platform::userprofile user;
    user.name = "Mei";
    user.rank = c.rating;
    const auto [welcome, rank] = app::starttexts(user);
    EXPECT_EQ(welcome, "Welcome Mei.");
    EXPECT_EQ(rank, c.ranktext) << c.rating;
  }
}

class Users : public qtesting::DesktopTest {
 protected:
  // Answers the welcome dialog with a record, pressing OK.
  void answerwelcome(const QString& name, int choice, int number) {
    // Fills the form with the given record and accepts it; the returned result is what the code
    // that opened the dialog sees.
    ui.dialogs.push_back([=](QDialog& dialog) {
      auto& form = dynamic_cast<app::welcome&>(dialog);
      form.setrecord({name, number, choice});
      form.accept();
      return form.result();
    });
  }
  // Writes the profile directly into the next free slot and raises "Name count", so the welcome
  // dialog and its checks are not involved.
  void adduser(const char* name) {
    platform::Settings& s = platform::gosettings();
    const int count = s.profilecount();
    s.profiles[count].name = name;
    s[IntName("Name count")] = count + 1;
  }
  platform::Settings& settings = platform::gosettings();
};

TEST_F(Users, FirstUserTakesTheEmptySlotsNameWhenOkIsPressedAtOnce) {
  // The handler checks the welcome form's defaults, the name "Opponent", number 15 and the
  // just-started choice, then accepts them unchanged.
  ui.dialogs.push_back([](QDialog& dialog) {
    const auto record = dynamic_cast<app::welcome&>(dialog).record();
    EXPECT_EQ(record.name, "Opponent");
    EXPECT_EQ(record.number, 15);
    EXPECT_EQ(record.choice, app::juststarted);
    dialog.accept();
    return dialog.result();
  });
  EXPECT_EQ(app::adduser(settings), app::adduserresult::added);
  EXPECT_EQ(settings.profilecount(), 1);
  EXPECT_EQ(settings.currentprofile().name, "Opponent");
  // -3000 with medium 20 and hard 30 matches applywelcome's just-started case above.
  EXPECT_EQ(settings.currentprofile().rank, -3000);
  EXPECT_EQ(settings.currentprofile().medium, 20);
  EXPECT_EQ(settings.currentprofile().hard, 30);
  // Written at once.
  EXPECT_EQ(reopen()->readint("Configuration", "Name count", 0), 1);
}

TEST_F(Users, AddingChecksNameAndRoom) {
  adduser("Ana");
  answerwelcome("Ana", app::kyu, 5);
  // A name equal to an existing one is refused with a message.
  EXPECT_EQ(app::adduser(settings), app::adduserresult::duplicate);
  EXPECT_EQ(ui.messages.last(), "That name is already in use");

  answerwelcome("ana", app::kyu, 5);  // differs in case only: allowed
  EXPECT_EQ(app::adduser(settings), app::adduserresult::added);
  // The new user becomes current at index 1, after Ana; -550 is 5 kyu.
  EXPECT_EQ(settings.currentuser(), 1);
  EXPECT_EQ(settings.currentprofile().rank, -550);

  EXPECT_EQ(app::adduser(settings), app::adduserresult::cancelled);  // no answer: Escape
  EXPECT_EQ(settings.profilecount(), 2);

  while (settings.profilecount() < platform::maxprofiles) adduser("more");
  ui.messages.clear();
  // With every slot taken, the add is refused before any dialog opens, so the queued handlers are
  // left unused.
  EXPECT_EQ(app::adduser(settings), app::adduserresult::toomany);
  EXPECT_EQ(ui.messages, QStringList{" There are too many users"});
  EXPECT_TRUE(ui.dialogs.empty());
}

TEST_F(Users, WelcomeTakesRankNumbersFromOneToThirtyFive) {
  struct Case {
    const char* text;
    bool accepted;
  };
  // Only whole numbers from 1 to 35 are accepted; any other entry leaves one message and the
  // dialog not accepted.
  for (const Case& c : {Case{"1", true}, Case{"35", true}, Case{"0", false}, Case{"36", false},
                        Case{"-3", false}, Case{"abc", false}, Case{"", false}}) {
    app::welcome dialog;
    dialog.findChild<QLineEdit*>("number")->setText(c.text);
    ui.messages.clear();
    dialog.accept();
    EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.text;
    EXPECT_EQ(ui.messages.size(), c.accepted ? 0 : 1) << c.text;
  }
}

TEST_F(Users, DeletingRefusesNoSelectionAndAsksFirst) {
  adduser("Ana");
  adduser("Bo");
  adduser("Cy");
  // Makes Cy, at index 2, the current user, so the list opens on Cy.
  settings[IntName("Current USer")] = 2;
  int writes = 0;
  app::choose_user dialog(settings, [&] { ++writes; });
  EXPECT_EQ(dialog.list()->currentText(), "Cy");

  // With nothing selected, deleteuser shows a message, asks nothing and deletes nothing.
  dialog.list()->setCurrentIndex(-1);
  dialog.deleteuser();
  EXPECT_EQ(ui.messages.size(), 1);
  EXPECT_TRUE(ui.questions.isEmpty());
  EXPECT_EQ(settings.profilecount(), 3);

  dialog.list()->setCurrentText("Bo");
  // Answering no keeps all three users and calls the write callback zero times.
  ui.answers.push_back(platform::Answer::no);
  dialog.deleteuser();
  EXPECT_EQ(settings.profilecount(), 3);
  EXPECT_EQ(writes, 0);

  // After yes, Bo is removed and Cy moves from index 2 to 1, while Ana at 0 becomes current; the
  // write callback runs once and the list shrinks to two entries.
  ui.answers.push_back(platform::Answer::yes);
  dialog.deleteuser();
  EXPECT_EQ(ui.questions.last(), "Delete the user Bo?");
  EXPECT_EQ(settings.profilecount(), 2);
  EXPECT_EQ(settings.profiles[0].name, "Ana");
  EXPECT_EQ(settings.profiles[1].name, "Cy");
  EXPECT_EQ(settings.currentuser(), 0);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(dialog.list()->count(), 2);
  EXPECT_FALSE(dialog.newuserrequest());
}

// Deleting the last profile leaves none, so the dialog is accepted with newuserrequest set for the
// caller to add a user.
TEST_F(Users, DeletingTheOnlyUserAsksForANewOne) {
  adduser("Solo");
  app::choose_user dialog(settings, [] {});
  ui.answers.push_back(platform::Answer::yes);
  dialog.deleteuser();
  EXPECT_EQ(settings.profilecount(), 0);
  EXPECT_TRUE(dialog.newuserrequest());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(Users, ChangeUserPicksByNameOrAddsOne) {
  adduser("Zed");
  adduser("Amy");
  ui.dialogs.push_back([](QDialog& dialog) {
    auto& chooser = dynamic_cast<app::choose_user&>(dialog);
    EXPECT_EQ(chooser.list()->itemText(0), "Amy");  // the list is sorted
    chooser.list()->setCurrentText("Amy");
    chooser.accept();
    return chooser.result();
  });
  // Picking Amy makes index 1 current: slots keep the order in which the users were added, not the
  // list's sorted order.
  app::changeuser(settings);
  EXPECT_EQ(settings.currentuser(), 1);
  EXPECT_EQ(reopen()->readint("Configuration", "Current USer", -1), 1);

  // newuser in the chooser leads to the welcome dialog, which the next handler answers with Kim, 2
  // dan, giving rank 50.
  ui.dialogs.push_back([](QDialog& dialog) {
    dynamic_cast<app::choose_user&>(dialog).newuser();
    return dialog.result();
  });
  answerwelcome("Kim", app::dan, 2);
  app::changeuser(settings);
  EXPECT_EQ(settings.profilecount(), 3);
  EXPECT_EQ(settings.currentprofile().name, "Kim");
  EXPECT_EQ(settings.currentprofile().rank, 50);

  // No handler is queued, so the chooser is not accepted and Kim stays current at index 2.
  app::changeuser(settings);  // Cancel changes nothing
  EXPECT_EQ(settings.currentuser(), 2);
}

}  // namespace
