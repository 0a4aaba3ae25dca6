// Game Information: the record's result and date split for the dialog and
// joined again, the dialog's checks, what OK stores and tells the engine,
// what another reader finds in the saved file, and the players a
// continued game takes from its record.
#include <QButtonGroup>
#include <QLineEdit>
#include <QAbstractButton>

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include "documentfixture.h"
#include "gnugoreplies.h"
#include "gamewindow/gameinfodialog.h"
#include "gamewindow/gameinfotexts.h"
#include "platform/process.h"
#include "platform/safefile.h"
#include "records/filedispatch.h"

namespace gamewindow {
namespace {

namespace fs = std::filesystem;

// ---- Record texts --------------------------------------------------------------------------

TEST(GameInfoTexts, ResultsSplitAndJoinAgain) {
  // split says whether resultwinner can show the result in the buttons; if so, resulttext with an
  // empty text rebuilds it from them, so B+Resign and a bare B+ come back as B+R, b+0.5 as B+0.5,
  // and Jigo or 0 as Draw. If not, resulttext with no winner or manner returns the text as it was.
  struct Case {
    const char* result;
    bool split;
    int winner, manner;
    const char* margin;
    const char* written;  // what an unchanged dialog writes back
  };
  const Case cases[] = {
      {"W+12.5", true, winnerwhite, mannerscore, "12.5", "W+12.5"},
      {"B+Resign", true, winnerblack, mannerresign, "", "B+R"},
      {"B+", true, winnerblack, mannerresign, "", "B+R"},
      {"W+T", true, winnerwhite, mannertime, "", "W+T"},
      {"b+0.5", true, winnerblack, mannerscore, "0.5", "B+0.5"},
      {"Jigo", true, winnerdraw, -1, "", "Draw"},
      {"0", true, winnerdraw, -1, "", "Draw"},
      {"Void", false, -1, -1, "", "Void"},
      {"W+Forfeit", false, winnerwhite, mannerresign, "", "W+Forfeit"},
      {"", false, -1, -1, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    std::string margin;
    int winner = -1, manner = -1;
    EXPECT_EQ(resultwinner(c.result, margin, winner, manner), c.split);
    if (c.split) {
      EXPECT_EQ(winner, c.winner);
      EXPECT_EQ(manner, c.manner);
      EXPECT_EQ(margin, c.margin);
      EXPECT_EQ(resulttext("", manner, margin, winner), c.written);
    } else {
      EXPECT_EQ(resulttext(c.result, -1, "", -1), c.written);
    }
  }
}

// parsedate takes year-month-day with two-digit month and day, kept as written, or month/day/year
// with a two- or four-digit year; any other form fails and leaves all three parts empty. datetext
// zero-pads filled parts into year-month-day and with no parts falls back to its first argument.
TEST(GameInfoTexts, DatesSplitAndJoinAgain) {
  struct Case {
    const char* date;
    bool split;
    const char *year, *month, *day;
  };
  const Case cases[] = {
      {"2009-03-07", true, "2009", "03", "07"},
      {"3/7/2009", true, "2009", "3", "7"},
      {"12/25/1998", true, "1998", "12", "25"},
      {"3/7/09", true, "2009", "3", "7"},    // two digits read as the C library reads them
      {"3/7/69", true, "1969", "3", "7"},
      {"3/7/68", true, "2068", "3", "7"},
      {"March 2009", false, "", "", ""},
      {"3/7/209", false, "", "", ""},
      {"2009-3-7", false, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    std::string year, month, day;
    ASSERT_EQ(parsedate(c.date, year, month, day), c.split);
    EXPECT_EQ(year, c.year);
    EXPECT_EQ(month, c.month);
    EXPECT_EQ(day, c.day);
  }
  EXPECT_EQ(datetext("raw", "2009", "3", "7"), "2009-03-07");
  EXPECT_EQ(datetext("March 2009", "", "", ""), "March 2009");
}

// The second argument is returned only when the text names no level, so 1 Dan (3 Dan 9x9) gives 6
// although its default is 0.
TEST(GameInfoTexts, LevelFromRankTakesTheFirstNameFromTheWeakest) {
  EXPECT_EQ(levelfromrank("9 Kyu", 6), 3);
  EXPECT_EQ(levelfromrank("1 Dan (3 Dan 9x9)", 0), 6);
  EXPECT_EQ(levelfromrank("18 Kyu", 6), 0);
  EXPECT_EQ(levelfromrank("5 kyu", 4), 4);  // no level name: the default
}

// ---- The dialog and the document ------------------------------------------------------------

class GameInformation : public ::testing::Test {
 protected:
  // Settings are saved and reset for each test, and the dialog runner is replaced so no dialog
  // waits for a user: with no script it is rejected, otherwise the script fills it and OK is
  // pressed.
  void SetUp() override {
    saved = gamesettings();
    gamesettings() = GameSettings{};
    olddialogs = setdialogrunner([this](QDialog& dialog) {
      auto& info = dynamic_cast<GameInfoDialog&>(dialog);
      if (!script) return static_cast<int>(QDialog::Rejected);
      script(info);
      // accept() runs the dialog's own checks, which can keep it open, so the runner returns the
      // dialog's result rather than Accepted; the two-digit year test relies on that.
      info.accept();
      return info.result();
    });
    document = std::make_unique<GameDocument>(&engine);
    document->setwindow(&window);
    document->setpausescale(0);
  }
  // The document goes first, then the runner and the settings saved by SetUp are put back.
  void TearDown() override {
    document.reset();
    setdialogrunner(olddialogs);
    gamesettings() = saved;
  }
  // Each call replaces the document's record with one read from the SGF text, so each loop case
  // starts from its own record.
  void open(const std::string& sgf) {
    auto record = std::make_unique<records::gametree>(19, 0, true, 0);
    ASSERT_TRUE(records::readrecordtext(*record, sgf, "test.sgf", 1, records::PROBLEMNONE));
    document->setrecord(std::move(record));
  }
  std::string property(const char* name) const { return document->record()->getproperty(name); }

  GameSettings saved;
  DialogRunner olddialogs;
  std::function<void(GameInfoDialog&)> script;
  ScriptedEngine engine;
  RecordingWindow window;
  MessageRecorder messages;
  std::unique_ptr<GameDocument> document;
};

TEST_F(GameInformation, TheDialogShowsTheResultInItsButtons) {
  struct Case {
    const char* result;
    int winner, manner;
    const char *margin, *line;
  };
  const Case cases[] = {
      {"W+R", 1, 1, "", ""},
      {"B+3.5", 0, 0, "3.5", ""},
      {"Unknown result", -1, -1, "", "Unknown result"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    open(std::string("(;SZ[9]RE[") + c.result + "]DT[2009-03-07])");
    // -2 shows that the script never ran, since checkedId gives -1 when no button of a group is
    // checked.
    int winner = -2, manner = -2;
    std::string margin, month, year;
    script = [&](GameInfoDialog& d) {
      winner = d.winnergroup()->checkedId();
      manner = d.mannergroup()->checkedId();
      margin = d.field("margin")->text().toStdString();
      month = d.field("month")->text().toStdString();
      year = d.field("year")->text().toStdString();
    };
    document->ongameinformation();
    EXPECT_EQ(winner, c.winner);
    EXPECT_EQ(manner, c.manner);
    EXPECT_EQ(margin, c.margin);
    EXPECT_EQ(month, "03");
    EXPECT_EQ(year, "2009");
    // With the fields left as shown, OK writes W+R and B+3.5 back unchanged, and a result the
    // buttons cannot show keeps its own text.
    EXPECT_EQ(property("result"), c.line[0] ? c.line : c.result[0] == 'W' ? "W+R" : "B+3.5");
  }
}

TEST_F(GameInformation, AYearOfTwoCharactersKeepsTheDialogOpen) {
  open("(;SZ[9]DT[2009-03-07])");
  bool accepted = true;
  // The dialog refuses OK for a two-digit year, shows its message, and the record's date and
  // modified flag stay as they were.
  olddialogs = setdialogrunner([&](QDialog& dialog) {
    auto& info = dynamic_cast<GameInfoDialog&>(dialog);
    info.field("year")->setText(QStringLiteral("09"));
    info.accept();
    accepted = info.result() == QDialog::Accepted;
    return info.result();
  });
  document->ongameinformation();
  EXPECT_FALSE(accepted);
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Year must be 4 digits"});
  EXPECT_EQ(property("date"), "2009-03-07");
  EXPECT_FALSE(document->modified());
}

// A rank typed in the dialog means what the record's reader makes of the
// same text when the game is opened again: the program's own names as
// they say ("3 dan" an amateur's), and an emptied field no rank at all.
TEST_F(GameInformation, RanksAreTakenAsTheRecordsReaderTakesTheirTexts) {
  // Ranks become numbers as the reader makes them: 5 dan is 5, 3 dan 3, 3 kyu -3, 4 dan pro 14,
  // and an emptied field NORANK.
  open("(;SZ[9]BR[2 kyu]WR[5 dan];B[ee])");
  ASSERT_EQ(document->record()->whiterank, 5);
  script = [](GameInfoDialog& d) {
    d.field("blackrank")->setText(QStringLiteral("3 dan"));
    d.field("whiterank")->setText(QStringLiteral(""));
  };
  document->ongameinformation();
  EXPECT_EQ(property("BR"), "3 dan");
  EXPECT_EQ(document->record()->blackrank, 3);
  EXPECT_EQ(document->record()->whiterank, records::NORANK);
  // Only White's rank is touched, so Black's 3 from the previous OK stays.
  script = [](GameInfoDialog& d) { d.field("whiterank")->setText(QStringLiteral("4 dan pro")); };
  document->ongameinformation();
  EXPECT_EQ(document->record()->whiterank, 14);
  EXPECT_EQ(document->record()->blackrank, 3);
}

TEST_F(GameInformation, OkStoresTheFieldsAndTellsTheOwningEngineTheKomi) {
  // The typed 7.5 becomes 375 in fiftieths, the one komi sent to the attached engine. Winner
  // button 1, manner button 0 and margin 12.5 make W+12.5, and the record's 3/7/09 is written back
  // as 2009-03-07.
  open("(;SZ[9]KM[6.5]DT[3/7/09];B[ee])");
  ASSERT_TRUE(document->attachengine());
  script = [](GameInfoDialog& d) {
    d.field("komi")->setText(QStringLiteral("7.5"));
    d.field("black")->setText(QStringLiteral("Ana"));
    d.field("white")->setText(QStringLiteral("Ben"));
    d.field("blackrank")->setText(QStringLiteral("3 kyu"));
    d.field("event")->setText(QStringLiteral("Club evening"));
    d.winnergroup()->button(1)->setChecked(true);
    d.mannergroup()->button(0)->setChecked(true);
    d.field("margin")->setText(QStringLiteral("12.5"));
  };
  document->ongameinformation();
  EXPECT_EQ(engine.komis, std::vector<int>{375});
  EXPECT_EQ(document->record()->komi, 375);
  EXPECT_EQ(property("result"), "W+12.5");
  EXPECT_EQ(property("date"), "2009-03-07");  // not 1909
  EXPECT_EQ(property("PB"), "Ana");
  EXPECT_EQ(property("EV"), "Club evening");
  EXPECT_EQ(document->record()->blackrank, -3);
  EXPECT_TRUE(document->modified());

  // A window that does not own the engine does not tell it.
  ScriptedEngine other;
  // An owner id the document does not have makes this engine another window's, so the next OK
  // sends it no komi.
  other.ownerid = 999;
  document->setengine(&other);
  document->ongameinformation();
  EXPECT_TRUE(other.komis.empty());
  document->setengine(&engine);
}

// ---- What other readers find in the saved file ------------------------------------------------

std::set<std::string> words(const std::string& reply) {
  // GTP replies open with a status character, so the first one is dropped and the rest split on
  // white space; a reply of one character or none gives an empty set.
  std::istringstream in(reply.size() > 1 ? reply.substr(1) : std::string());
  std::set<std::string> result;
  std::string word;
  while (in >> word) result.insert(word);
  return result;
}

TEST_F(GameInformation, AWrittenRecordReadsTheSameInOtherReaders) {
  // The process id in the folder name keeps runs at the same time from sharing files.
  const fs::path folder = fs::temp_directory_path() / ("brovan-gameinfo-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "club.sgf";
  open("(;SZ[9]KM[6.5];B[ee];W[cc];B[gc];W[eg])");
  document->ongotoend();
  script = [](GameInfoDialog& d) {
    d.field("komi")->setText(QStringLiteral("7.5"));
    d.field("black")->setText(QStringLiteral("Ana"));
    d.field("white")->setText(QStringLiteral("Ben"));
    d.field("event")->setText(QStringLiteral("Club evening"));
    d.field("month")->setText(QStringLiteral("3"));
    d.field("day")->setText(QStringLiteral("7"));
    d.field("year")->setText(QStringLiteral("2009"));
    d.winnergroup()->button(1)->setChecked(true);
    d.mannergroup()->button(0)->setChecked(true);
    d.field("margin")->setText(QStringLiteral("12.5"));
  };
  document->ongameinformation();
  ASSERT_TRUE(document->save(file.string()));
  const std::map<std::string, std::string> expected{
      {"KM", "7.5"}, {"RE", "W+12.5"}, {"DT", "2009-03-07"}, {"PB", "Ana"}, {"PW", "Ben"}, {"EV", "Club evening"}};

  // Our reader.
  records::gametree reread(19, 0, true, 0);
  ASSERT_TRUE(records::openrecord(reread, file.string(), 1, records::PROBLEMNONE));
  for (const auto& [id, text] : expected) EXPECT_EQ(reread.getproperty(id), text) << id;
  // KM[7.5] reads back as 375 in fiftieths.
  EXPECT_EQ(reread.komi, 375);

  // GNU Go: komi and position.
  if (fs::exists(gnugo)) {
    // replies[0] answers loadsgf. GTP counts rows from the bottom, so on 9x9 the SGF point gc is
    // column G, row 9 - 2 = 7, G7, and eg is E3.
    const auto replies = askgnugo({"loadsgf " + file.string(), "get_komi", "list_stones black", "list_stones white"});
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_EQ(words(replies[1]), std::set<std::string>{"7.5"});
    EXPECT_EQ(words(replies[2]), (std::set<std::string>{"E5", "G7"}));
    EXPECT_EQ(words(replies[3]), (std::set<std::string>{"C7", "E3"}));
  }

  // The independent SGF parser, when the records' cross-check has installed it.
  const fs::path sabaki = fs::path(BROVAN_BINARY_DIR) / "sabaki-sgf" / "node_modules" / "@sabaki" / "sgf";
  // The script writes the first value of each of the six properties as an id=value line.
  if (fs::exists(sabaki / "package.json") && std::system("command -v node >/dev/null 2>&1") == 0) {
    const fs::path script = folder / "read.js";
    ASSERT_TRUE(platform::writefilesafely(
        script, "const sgf = require(process.argv[2]);\n"
                "const root = sgf.parse(require('fs').readFileSync(process.argv[3], 'utf8'))[0];\n"
                "const out = [];\n"
                "for (const id of ['KM','RE','DT','PB','PW','EV']) out.push(id + '=' + root.data[id][0]);\n"
                "require('fs').writeFileSync(process.argv[4], out.join('\\n') + '\\n');\n"));
    const fs::path output = folder / "read.txt";
    // Each path is put in single quotes for the shell.
    const std::string command = "node '" + script.string() + "' '" + sabaki.string() + "' '" + file.string() +
                                "' '" + output.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string text;
    ASSERT_TRUE(platform::readwholefile(output, text));
    std::string wanted;
    // Built in the order of the script's own list, so the whole output is compared as one text.
    for (const char* id : {"KM", "RE", "DT", "PB", "PW", "EV"}) wanted += std::string(id) + "=" + expected.at(id) + "\n";
    EXPECT_EQ(text, wanted);
  }
  fs::remove_all(folder);
}

// ---- A continued game -------------------------------------------------------------------------

TEST_F(GameInformation, AContinuedGameLetsTheComputerPlayTheColourNamedAfterIt) {
  // Black's level starts at 6 so the change is seen. The Black player's name makes the computer
  // Black, and its rank 9 Kyu gives level 3, which is also written back to the settings.
  gamesettings().levelblack = 6;
  open("(;SZ[9]PB[The Brovan 12.024 font test]BR[9 Kyu]PW[Ana]WR[5 kyu];B[ee];W[cc])");
  document->ongotoend();
  document->playersfromrecord();
  EXPECT_EQ(document->computercolour(), 0);
  EXPECT_EQ(document->level(0), 3);
  EXPECT_EQ(gamesettings().levelblack, 3);
  ASSERT_EQ(engine.moverequests.size(), 1u);  // Black is to move: the computer thinks
  EXPECT_EQ(engine.moverequests[0].level, 3);
  EXPECT_EQ(engine.moverequests[0].colour, 0);
}

// No players are taken from a record not at its line's end, nor from a line ended by two passes,
// and then no move is asked of the engine.
TEST_F(GameInformation, PlayersAreTakenOnlyAtTheEndOfALineNotEndedByPasses) {
  const char* const records[] = {
      "(;SZ[9]PB[The Brovan 12.024 font test]PW[Ana];B[ee];W[cc])",     // not at its end
      "(;SZ[9]PB[The Brovan 12.024 font test]PW[Ana];B[ee];W[];B[])",   // ended by passes
  };
  open(records[0]);
  document->playersfromrecord();
  EXPECT_EQ(document->computercolour(), 2);
  open(records[1]);
  document->ongotoend();
  document->playersfromrecord();
  EXPECT_EQ(document->computercolour(), 2);
  EXPECT_TRUE(engine.moverequests.empty());
}

}  // namespace
}  // namespace gamewindow
