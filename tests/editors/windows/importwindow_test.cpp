// The game database import's window over a game document and an engine
// link that records what it is handed; the test plays the engine's
// "game added" answers.
#include <QPlainTextEdit>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "../../gamewindow/documentfixture.h"
#include "editors/windows/importwindow.h"
#include "scratchfolder.h"

namespace fs = std::filesystem;
using gamewindow::GameDocument;

namespace {

void writefile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string sgfgame(int moves) {
  std::string text = "(;GM[1]FF[4]SZ[19]PB[Kuro]PW[Shiro]BR[5d]WR[5d]";
  for (int i = 0; i < moves; ++i) {
    const int x = i % 19, y = (i / 19) * 2 + (i % 2);
    text += std::string(";") + (i % 2 ? 'W' : 'B') + "[" + static_cast<char>('a' + x) +
            static_cast<char>('a' + y % 19) + "]";
  }
  return text + ")";
}

struct LearningEngine : gamewindow::ScriptedEngine {
  std::vector<std::string> learned;  // the games' file names
  int saves = 0;
  bool learngame(gamewindow::documentid document, std::unique_ptr<knowledge::learnrecord> game) override {
    ownerid = document;
    learned.emplace_back(knowledge::learntext(game->gamefile));
    return true;
  }
  void savegamedb() override { ++saves; }
};

class ImportWindowTest : public ::testing::Test {
 protected:
  ImportWindowTest() : folder("importwindow"), document(std::make_unique<GameDocument>(&engine)) {
    document->setwindow(&window);
  }
  ~ImportWindowTest() override {
    delete editors::ImportWindow::running();
  }
  // Answers each record sent until the import ends (at most `limit`).
  void answerall(editors::ImportWindow& w, int limit = 1000) {
    while (w.run().running() && w.run().waiting() && limit-- > 0) {
      engineservice::resultmessage m;
      m.kind = engineservice::resultkind::gameadded;
      document->engineresult(m);
    }
  }
  QString path(const char* name) const { return QString::fromStdString((folder.path() / name).string()); }

  scratchfolder folder;
  LearningEngine engine;
  gamewindow::RecordingWindow window;
  gamewindow::MessageRecorder messages;
  std::unique_ptr<GameDocument> document;
};

}  // namespace

TEST_F(ImportWindowTest, FiveUnfitGamesSelectedEndTheImportAndSaveTheDatabase) {
  QStringList names;
  for (int i = 0; i < 5; ++i) {
    const std::string name = "short" + std::to_string(i) + ".sgf";
    writefile(folder.path() / name, sgfgame(30));
    names << path(name.c_str());
  }
  writefile(folder.path() / "good.sgf", sgfgame(80));
  names << path("good.sgf");  // never reached: five failures end the import
  editors::ImportWindow* w = editors::startimport(*document, names);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->run().running());
  EXPECT_EQ(w->run().count(editors::importoutcome::shortgame), 5);
  EXPECT_TRUE(engine.learned.empty());
  EXPECT_EQ(engine.saves, 1);
  EXPECT_EQ(w->statustext().count(QStringLiteral("Short game ignored: ")), 5);
  EXPECT_NE(window.status.find("Done adding games to database"), std::string::npos);
  delete w;
}

TEST_F(ImportWindowTest, AFolderReportsEveryUnfitGameAndWalksOn) {
  for (int i = 0; i < 5; ++i) writefile(folder.path() / "games" / ("a" + std::to_string(i) + ".sgf"), sgfgame(30));
  writefile(folder.path() / "games" / "b.sgf", sgfgame(80));
  writefile(folder.path() / "games" / "deeper" / "c.go.bak", sgfgame(80));
  writefile(folder.path() / "games" / "deeper" / "d.Sgf", sgfgame(80));
  // Named the old way, the folder's path followed by ".dir".
  editors::ImportWindow* w = editors::startimport(*document, {path("games") + ".dir"});
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->run().running());
  answerall(*w);
  EXPECT_FALSE(w->run().running());
  EXPECT_EQ(w->run().count(editors::importoutcome::shortgame), 5);
  EXPECT_EQ(engine.learned, (std::vector<std::string>{"b.sgf", "c.go.bak"}));
  EXPECT_EQ(engine.saves, 1);
  EXPECT_TRUE(w->statustext().contains(QStringLiteral("New subdirectory:")));
  // The import gives the engine back at the end.
  EXPECT_EQ(engine.owner(), engineservice::nodocument);
  delete w;
}

TEST_F(ImportWindowTest, AGameFileUnderAFolderNamedWithDirIsLearntAsAFile) {
  writefile(folder.path() / "old.dirs" / "e.sgf", sgfgame(80));
  editors::ImportWindow* w = editors::startimport(*document, {path("old.dirs/e.sgf")});
  ASSERT_NE(w, nullptr);
  answerall(*w);
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_EQ(w->run().failures(), 0);
  EXPECT_EQ(engine.learned, (std::vector<std::string>{"e.sgf"}));
  delete w;
}

TEST_F(ImportWindowTest, TheBarStepsOncePerEightGamesAndEndsAtZero) {
  for (int i = 0; i < 17; ++i) writefile(folder.path() / "many" / ("g" + std::to_string(100 + i) + ".sgf"), sgfgame(80));
  editors::ImportWindow* w = editors::startimport(*document, {path("many")});
  ASSERT_NE(w, nullptr);
  std::vector<int> values;
  QObject::connect(w->bar(), &QProgressBar::valueChanged, [&values](int v) { values.push_back(v); });
  EXPECT_EQ(w->bar()->value(), 1);  // the first game steps it
  answerall(*w);
  EXPECT_EQ(engine.learned.size(), 17u);
  EXPECT_EQ(values, (std::vector<int>{2, 3, 0}));  // games 9 and 17, then the end
  EXPECT_EQ(w->bar()->value(), 0);
  delete w;
}

TEST_F(ImportWindowTest, RefusalsAndBadNames) {
  // Nothing selected.
  editors::ImportWindow* w = editors::startimport(*document, {});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(window.status, "No files specified\r\n");
  EXPECT_EQ(engine.saves, 0);
  delete w;

  // Folders that are not there or are files.
  writefile(folder.path() / "plain.sgf", sgfgame(80));
  w = editors::startimport(*document, {path("missing") + ".dir", path("plain.sgf") + ".dir/x"});
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Can't open directory: " + (folder.path() / "missing").string(),
                                                       "Not a directory: " + (folder.path() / "plain.sgf").string()}));
  EXPECT_EQ(w->run().failures(), 2);
  EXPECT_EQ(engine.saves, 1);
  delete w;
  messages.texts.clear();

  // While the computer thinks.
  document->setbusy(true);
  editors::addgamestodatabase(*document);
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Please wait for computer to move."}));
  document->setbusy(false);
}

TEST_F(ImportWindowTest, ASecondImportIsRefusedAndClosingEndsTheImportWithASave) {
  writefile(folder.path() / "g1.sgf", sgfgame(80));
  writefile(folder.path() / "g2.sgf", sgfgame(80));
  editors::ImportWindow* w = editors::startimport(*document, {path("g1.sgf"), path("g2.sgf")});
  ASSERT_TRUE(w->run().running());
  GameDocument other(&engine);
  EXPECT_EQ(editors::startimport(other, {path("g2.sgf")}), nullptr);
  editors::addgamestodatabase(other);
  EXPECT_EQ(messages.texts, (std::vector<std::string>(2, "Games are already being added to the database.")));
  EXPECT_EQ(engine.learned.size(), 1u);

  w->close();  // deletes itself
  EXPECT_EQ(editors::ImportWindow::running(), nullptr);
  EXPECT_EQ(engine.saves, 1);
  // The engine's late answer reaches nothing.
  engineservice::resultmessage m;
  m.kind = engineservice::resultkind::gameadded;
  document->engineresult(m);
  EXPECT_EQ(engine.learned.size(), 1u);

  // A game window closing mid-import ends it too.
  w = editors::startimport(*document, {path("g1.sgf"), path("g2.sgf")});
  ASSERT_TRUE(w->run().running());
  document.reset();
  EXPECT_FALSE(w->run().running());
  EXPECT_EQ(engine.saves, 2);
  delete w;
}

// The engine's own lines about each game (here one it passes over as a
// game it already has) reach the window's list, not only the game
// window's status pane, and each appears once in each.
TEST_F(ImportWindowTest, TheEnginesLinesAboutEachGameAreListedToo) {
  writefile(folder.path() / "one.sgf", sgfgame(80));
  writefile(folder.path() / "two.sgf", sgfgame(80));
  editors::ImportWindow* w = editors::startimport(*document, {path("one.sgf"), path("two.sgf")});
  ASSERT_NE(w, nullptr);
  engineservice::resultmessage line;
  line.kind = engineservice::resultkind::text;
  line.text = "Game already in database: two.sgf\n";
  document->engineresult(line);
  answerall(*w);
  EXPECT_EQ(w->statustext().count(QStringLiteral("Game already in database: two.sgf")), 1);
  EXPECT_EQ(QString::fromStdString(window.status).count(QStringLiteral("Game already in database: two.sgf")), 1);
  EXPECT_TRUE(w->statustext().endsWith(QStringLiteral("Done adding games to database")));
  delete w;
  // After the window has gone the engine's lines go to the status pane only.
  document->engineresult(line);
  EXPECT_EQ(QString::fromStdString(window.status).count(QStringLiteral("Game already in database: two.sgf")), 2);
}
