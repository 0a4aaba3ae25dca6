// The joseki library editor: opening a library in a game window, walking
// it by clicks, extending it with a chosen node type, swapping two
// continuations, and saving it as library text or as a game record.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <cstring>
#include <string>
#include <vector>

#include "documentfixture.h"
#include "gamewindow/commandtable.h"
#include "gamewindow/gamedocument.h"
#include "menuwindowfixture.h"
#include "records/jostree.h"

namespace gamewindow {
namespace {

// A small library. At the root (Black to move): J1 at (3,3), U2 at (2,3).
// Below (3,3) (White to move): a white J at (2,5), then a black B at (5,2)
// (a tenuki line a library may hold), so White's continuations are
// numbered 1 and, after one more, 3.
const char* const smalllibrary =
    "/* a test library */\n"
    "struct jos_struct jlib[NUMJOSEKIS] = {\n"
    "0,1,11,0,\n"
    "2,3,44,10,\n"
    "0,0,34,11,second choice\n"
    "4,0,36,0,\n"
    "0,0,63,12,\n"
    "};\n";

std::string labelof(const records::movetree& tree, int x, int y) {
  const records::pointlabel& cell = tree.board.label(x, y);
  return std::string(cell.data(), strnlen(cell.data(), cell.size()));
}

std::string readfile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class LibraryEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    saved = gamesettings();
    gamesettings() = GameSettings{};
    gamesettings().badguesssound = true;
    gamesettings().illegalsound = true;
    document = std::make_unique<GameDocument>(nullptr);
    document->setwindow(&window);
    document->setsoundplayer([this](int n) { sounds.push_back(n); });
  }
  void TearDown() override {
    document.reset();
    gamesettings() = saved;
  }
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Opens the small library; the test stops when it does not open.
  void opensmall() {
    ASSERT_TRUE(document->opengamefile(write("small.jlb", smalllibrary)));
    ASSERT_NE(document->library(), nullptr);
  }
  records::jostree& library() { return *document->library(); }
  // The labels of the points, in order.
  std::vector<std::string> labels(std::initializer_list<std::pair<int, int>> points) {
    std::vector<std::string> out;
    for (auto [x, y] : points) out.push_back(labelof(library(), x, y));
    return out;
  }

  GameSettings saved;
  QTemporaryDir folder;
  RecordingWindow window;
  MessageRecorder messages;
  std::vector<int> sounds;
  std::unique_ptr<GameDocument> document;
};

using Labels = std::vector<std::string>;

TEST_F(LibraryEditor, OpensWithItsLegendAndLettersTheRootsContinuations) {
  opensmall();
  EXPECT_EQ(document->kind(), 4);
  EXPECT_EQ(window.title, "Joseki Editor");
  EXPECT_EQ(document->record(), nullptr) << "the library is no game record";
  EXPECT_EQ(window.status.rfind(
                "J-Joseki\r\nC-complex joseki\r\nU-urgent joseki\r\nB-Bad\r\nT-Trick\r\nF-Follow up\r\n"
                "P-Pincer move\r\nK-Karari\r\nS-Shimari\r\nI-Ignore\r\n",
                0),
            0u)
      << window.status;
  EXPECT_FALSE(document->modified());
  EXPECT_FALSE(document->clockmayrun()) << "a library has no clocks";
  EXPECT_EQ(labels({{3, 3}, {2, 3}}), (Labels{"J1", "U2"}));
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(LibraryEditor, ATextThatIsNoLibraryIsRefused) {
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"header only", "/* no array line */\n"},
      {"bad node line", "struct jos_struct jlib[NUMJOSEKIS] = {\n0,1,11\n};\n"},
      {"link past the end", "struct jos_struct jlib[NUMJOSEKIS] = {\n0,7,11,0,\n};\n"},
  };
  for (const Case& c : cases) {
    messages.texts.clear();
    EXPECT_FALSE(document->opengamefile(write("bad.jlb", c.text))) << c.name;
    ASSERT_FALSE(messages.texts.empty()) << c.name;
    EXPECT_EQ(messages.texts.back(), "Could not read file") << c.name;
    EXPECT_EQ(document->library(), nullptr) << c.name;
    EXPECT_FALSE(document->modified()) << c.name;
  }
}

TEST_F(LibraryEditor, ClicksWalkTheLibraryAndOtherPointsAreRefused) {
  opensmall();
  document->boardclick(3, 3);  // J1
  EXPECT_EQ(library().current(), 1);
  EXPECT_EQ(document->stoneat(3, 3), records::BLACK);
  EXPECT_EQ(library().colourtomove(), records::WHITE);
  // Only White's continuations are lettered; the black one still counts.
  EXPECT_EQ(labels({{2, 5}, {5, 2}}), (Labels{"J1", ""}));

  // Not in the library, editing off: the bad-guess sound and nothing else.
  sounds.clear();
  document->boardclick(9, 9);
  EXPECT_EQ(library().current(), 1);
  EXPECT_EQ(library().nodecount(), 5);
  EXPECT_EQ(sounds, std::vector<int>{6});

  document->onback1();
  EXPECT_TRUE(library().atroot());
  EXPECT_EQ(document->stoneat(3, 3), records::NOCOLOUR);
  EXPECT_EQ(labels({{3, 3}, {2, 3}}), (Labels{"J1", "U2"}));
  EXPECT_FALSE(document->modified());
}

TEST_F(LibraryEditor, EditingAddsAContinuationOfTheChosenType) {
  opensmall();
  document->boardclick(3, 3);
  document->onallowediting();
  document->onnexttype(1);  // Urgent
  document->boardclick(4, 6);
  ASSERT_EQ(library().nodecount(), 6);
  EXPECT_EQ(library().current(), 5);
  EXPECT_EQ(library().node(5).type(), 1);
  EXPECT_FALSE(library().node(5).isblack());
  EXPECT_EQ(document->nexttype(), 0) << "the type is for one move only";
  EXPECT_TRUE(document->modified());
  EXPECT_TRUE(document->editing());

  // Back at the parent the continuations are lettered again: the black
  // child between them takes number 2 without a label.
  document->onback1();
  EXPECT_EQ(labels({{2, 5}, {5, 2}, {4, 6}}), (Labels{"J1", "", "U3"}));

  // Following a move the library has ends editing.
  document->boardclick(2, 5);
  EXPECT_EQ(library().current(), 3);
  EXPECT_FALSE(document->editing());
}

TEST_F(LibraryEditor, MovesTheLibraryCannotHoldAreRefusedUnchanged) {
  opensmall();
  document->onallowediting();
  struct Case {
    int x, y;
  };
  const Case cases[] = {{15, 3}, {3, 15}, {18, 18}};
  for (const Case& c : cases) {
    window.status.clear();
    document->boardclick(c.x, c.y);
    EXPECT_EQ(library().nodecount(), 5) << c.x << "," << c.y;
    EXPECT_TRUE(library().atroot());
    EXPECT_EQ(document->stoneat(c.x, c.y), records::NOCOLOUR);
    EXPECT_NE(window.status.find("15 x 15"), std::string::npos) << window.status;
  }
  EXPECT_FALSE(document->modified());
}

TEST_F(LibraryEditor, SwapChildrenExchangesTwoContinuations) {
  struct Case {
    const char* name;
    std::pair<int, int> first, second;
    const char* message;  // null: swapped
    Labels after;         // labels at (3,3) and (2,3)
  };
  const Case cases[] = {
      {"first and second", {3, 3}, {2, 3}, nullptr, {"J2", "U1"}},
      {"second and first", {2, 3}, {3, 3}, nullptr, {"J2", "U1"}},
      {"the same child twice", {3, 3}, {3, 3}, "Can't swap with itself", {"J1", "U2"}},
      {"a point that is no child", {3, 3}, {9, 9}, "Can't find one of the moves", {"J1", "U2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    opensmall();
    messages.texts.clear();
    document->onswapchildren();
    EXPECT_EQ(document->swapstate(), 1);
    document->boardclick(c.first.first, c.first.second);
    EXPECT_EQ(document->swapstate(), 2);
    EXPECT_NE(window.status.find("Click on second child to swap"), std::string::npos) << window.status;
    document->boardclick(c.second.first, c.second.second);
    EXPECT_EQ(document->swapstate(), 0);
    EXPECT_TRUE(library().atroot()) << "swap clicks play nothing";
    EXPECT_EQ(document->stoneat(c.first.first, c.first.second), records::NOCOLOUR);
    if (c.message) {
      ASSERT_FALSE(messages.texts.empty());
      EXPECT_EQ(messages.texts.back(), c.message);
    } else {
      EXPECT_TRUE(messages.texts.empty());
      EXPECT_TRUE(document->modified());
    }
    EXPECT_EQ(labels({{3, 3}, {2, 3}}), c.after);
  }
}

TEST_F(LibraryEditor, ASavedLibraryReadsBackTheSame) {
  opensmall();
  document->boardclick(3, 3);
  document->onallowediting();
  document->onnexttype(8);
  document->boardclick(4, 6);
  document->ongotostart();
  document->onswapchildren();
  document->boardclick(3, 3);
  document->boardclick(2, 3);
  const std::string expected = library().josekitext();
  for (const char* name : {"saved.jlb", "saved.fus"}) {
    const std::string path = folder.filePath(QString::fromLatin1(name)).toStdString();
    ASSERT_TRUE(document->save(path)) << name;
    EXPECT_FALSE(document->modified());
    EXPECT_EQ(readfile(path), expected) << name;
    records::jostree back;
    back.setmessagehandler([](const std::string&) {});
    ASSERT_TRUE(back.readjoseki(path)) << name;
    EXPECT_EQ(back.josekitext(), expected) << name;
    EXPECT_EQ(back.node(5).type(), 8);
    // The compact form is written beside the text.
    EXPECT_TRUE(std::filesystem::exists(folder.filePath(QStringLiteral("joseki.c")).toStdString()));
  }
}

TEST_F(LibraryEditor, SavedAsAGameRecordEveryLineIsAVariation) {
  opensmall();
  const std::string path = folder.filePath(QStringLiteral("library.sgf")).toStdString();
  ASSERT_TRUE(document->save(path));
  auto game = recordof(readfile(path));
  // Root: (3,3) then (2,3); below (3,3): (2,5) then (5,2).
  ASSERT_FALSE(game->atend());
  game->tofirstchild();
  EXPECT_EQ(game->currentmove().x(), 3);
  EXPECT_EQ(game->currentmove().colour(), records::BLACK);
  EXPECT_EQ(game->getcomment(), "J");
  game->tofirstchild();
  EXPECT_EQ(game->currentmove().x(), 2);
  EXPECT_EQ(game->currentmove().y(), 5);
  game->tonextsibling();
  EXPECT_EQ(game->currentmove().x(), 5);
  EXPECT_EQ(game->getcomment(), "B");
  game->toparent();
  game->tonextsibling();
  EXPECT_EQ(game->currentmove().y(), 3);
  EXPECT_EQ(game->getcomment(), "U second choice");
}

TEST(LibrarySaveNames, TheEditorAlsoTakesItsOwnExtension) {
  struct Case {
    const char* path;
    bool library;
    const char* problem;
  };
  const Case cases[] = {
      {"a.jlb", true, ""},
      {"a.JLB", true, ""},
      {"a.fus", true, ""},
      {"a.sgf", true, ""},
      {"a.jlb", false, "Unrecognized file extension"},
      {"a.prb", true, "Use Problems/Add to Problem File to change a .prb file"},
      {"a.txt", true, "Unrecognized file extension"},
  };
  for (const Case& c : cases) EXPECT_EQ(saveextensionproblem(c.path, c.library), c.problem) << c.path;
}

// The editor as the user reaches it: the shipped library opened in a game
// window, its Edit menu's Swap Children and node types, clicks on the view.
using LibraryWindow = MenuWindowTest;

TEST_F(LibraryWindow, TheShippedLibraryOpensAndItsEditMenuWorks) {
  openwindow(&engine);
  bar.clear();
  buildmenus(bar, router, menulibrary);
  const std::string shipped = std::string(BROVAN_DATA_DIR) + "/joseki.jlb";
  ASSERT_TRUE(document->opendocument(QString::fromStdString(shipped)));
  EXPECT_EQ(document->title(), QStringLiteral("Joseki Editor"));
  document->setpath(QString::fromStdString(shipped));
  EXPECT_EQ(document->title(), QStringLiteral("Joseki Editor")) << "the path leaves the title";
  records::jostree& tree = *game().library();
  EXPECT_GT(tree.nodecount(), 100);

  // The Edit popup holds Swap Children and the sixteen node types.
  QStringList edit;
  for (QAction* top : bar.actions()) {
    if (top->text() == QStringLiteral("&Edit")) {
      for (QAction* a : top->menu()->actions()) edit << a->text();
    }
  }
  EXPECT_TRUE(edit.contains(QStringLiteral("S&wap Children"))) << edit.join(',').toStdString();
  EXPECT_TRUE(edit.contains(QStringLiteral("Next Move &Type"))) << edit.join(',').toStdString();

  // Choose Trick for the next move through its menu action.
  router.updateall();
  QAction* trick = router.action(josekitypecommand + 8);
  ASSERT_NE(trick, nullptr);
  trick->trigger();
  EXPECT_EQ(game().nexttype(), 8);

  // Click the root's first continuation on the view: the library follows it.
  const records::packedmove first = tree.nextmove();
  ASSERT_TRUE(first.ispoint());
  QTest::mouseClick(window->view(), Qt::LeftButton, {}, window->view()->centreof(first.x(), first.y()));
  EXPECT_FALSE(tree.atroot());
  EXPECT_EQ(game().stoneat(first.x(), first.y()), first.colour());

  // Save asks for a name even though the window has a path, offering the
  // library's own file; the shipped file is not touched.
  const std::string before = readfile(shipped);
  const QString target = folder.filePath(QStringLiteral("mine.jlb"));
  QString offered;
  const SaveNameAsker old = setsavenameasker([&](const QString& suggested) {
    offered = suggested;
    return target;
  });
  router.updateall();
  ASSERT_NE(router.action(57603), nullptr);
  router.action(57603)->trigger();
  setsavenameasker(old);
  EXPECT_EQ(offered, QString::fromStdString(shipped));
  EXPECT_EQ(readfile(target.toStdString()), tree.josekitext());
  EXPECT_EQ(readfile(shipped), before);
}

}  // namespace
}  // namespace gamewindow
