// The frame's commands that open the tutors and a new problem file, with
// the program's game windows and engine service: each opens its own kind
// of window, titled and introduced as the user sees it.
#include "app/application.h"
#include "app/gamewindows.h"
#include "apptest.h"
#include "gamewindow/gamewindow.h"

#include "platform/qt/commandids.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include <filesystem>

namespace {

namespace cmd = platform::command;

class TutorRoad : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    store->writeint("Configuration", "Name count", 1);
  }
  gamewindow::GameWindowDocument* onlydocument() {
    const auto documents = app->documents().documents();
    EXPECT_EQ(documents.size(), 1u);
    return documents.empty() ? nullptr : dynamic_cast<gamewindow::GameWindowDocument*>(documents.back());
  }
};

TEST_F(TutorRoad, StudyCommandsOpenTheTutorsAndNewProblemFileAnEmptySet) {
  ASSERT_TRUE(start(options(), app::gamewindowkinds()));
  const QString path = folder.filePath("fresh.prb");
  const gamewindow::NewSetAsker old = gamewindow::setnewsetasker([path] { return path; });
  struct Case {
    int command;
    int kind;
    const char* title;
    const char* status;
  };
  const Case cases[] = {
      {cmd::studyjoseki, 3, "Joseki Tutor", "J-Joseki move\nX-Bad move\nT-Trick move\nF-Follow up move\n"},
      {cmd::studyfuseki, 1, "Fuseki Tutor", ""},
      {cmd::newproblemfile, 2, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    app->router().updateall();
    ASSERT_NE(app->router().action(c.command), nullptr);
    EXPECT_TRUE(app->router().action(c.command)->isEnabled());
    EXPECT_FALSE(app->router().action(c.command)->statusTip().startsWith("Not available yet"));
    ASSERT_TRUE(app->router().run(c.command));
    QCoreApplication::processEvents();
    gamewindow::GameWindowDocument* document = onlydocument();
    ASSERT_NE(document, nullptr);
    gamewindow::GameDocument& game = document->game();
    EXPECT_EQ(game.kind(), c.kind);
    ASSERT_NE(game.record(), nullptr);
    EXPECT_EQ(game.record()->boardsize(), c.kind == 2 ? 13 : 19);
    if (c.title) {
      EXPECT_EQ(document->title().toStdString(), c.title);
    }
    auto* window = app->mainframe()->findChild<gamewindow::GameWindow*>();
    ASSERT_NE(window, nullptr);
    // The pane opens with the tutor's own lines (the engine may add its own text after them).
    EXPECT_EQ(window->statuspane()->toPlainText().toStdString().rfind(c.status, 0), 0u)
        << window->statuspane()->toPlainText().toStdString();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join("|").toStdString();
    ASSERT_TRUE(app->documents().closedocument(document->id(), false));
    QCoreApplication::processEvents();
  }
  EXPECT_TRUE(std::filesystem::exists(path.toStdString()));
  gamewindow::setnewsetasker(old);
}

// An opened problem file keeps the problem set's own title, not the
// file name the frame would give a game.
TEST_F(TutorRoad, AnOpenedProblemFileIsTitledByItsProblemSet) {
  ASSERT_TRUE(start(options(), app::gamewindowkinds()));
  const QString path = folder.filePath("two.prb");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("(;GM[1]FF[4]SZ[9]PL[B]AB[ba][da]AW[ca]C[Capture.](;B[cb]TE[2]))\n");
  file.close();
  platform::DocumentTemplate* problems = nullptr;
  for (platform::DocumentTemplate* t : app->documents().registered()) {
    if (t->extension() == QLatin1String(".prb")) problems = t;
  }
  ASSERT_NE(problems, nullptr);
  ASSERT_NE(app->documents().opendocument(path, problems), nullptr);
  gamewindow::GameWindowDocument* document = onlydocument();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->title(), QStringLiteral("Solve Problems: two.prb Problem 1"));
  EXPECT_EQ(document->game().kind(), 2);
}

}  // namespace

// In the joseki tutor, Joseki Moves letters the book's first moves on the
// empty board: the engine's move ideas for the joseki library.
TEST_F(TutorRoad, TheJosekiTutorLettersTheBooksMoves) {
  ASSERT_TRUE(start(options(), app::gamewindowkinds()));
  ASSERT_TRUE(app->router().run(cmd::studyjoseki));
  QCoreApplication::processEvents();
  gamewindow::GameWindowDocument* document = onlydocument();
  ASSERT_NE(document, nullptr);
  const records::gametree* record = document->game().record();
  ASSERT_NE(record, nullptr);
  document->game().onjosekimoves();
  ASSERT_TRUE(document->game().showjoseki());
  const auto letters = [&] {
    std::string found;
    for (int x = 0; x < 19; ++x)
      for (int y = 0; y < 19; ++y) {
        const char c = static_cast<char>(static_cast<unsigned char>(record->board.label(x, y)[0]) & 0x7F);
        if (c != 0) found += c;
      }
    return found;
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return !letters().empty(); }, 30000));
  const std::string found = letters();
  EXPECT_NE(found.find('J'), std::string::npos) << found;
  EXPECT_EQ(found.find_first_not_of("JFTX"), std::string::npos) << found;
  ASSERT_TRUE(app->documents().closedocument(document->id(), false));
  QCoreApplication::processEvents();
}
