#include "app/application.h"
#include "apptest.h"

#include "platform/process.h"
#include "platform/qt/commandids.h"
#include "platform/qt/qtesting.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <thread>

namespace {

// Threads of this process whose nice value is `nice` (field 19 of the
// task's stat line).
int threadswithnice(int nice) {
  int count = 0;
  for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile stat("/proc/self/task/" + task + "/stat");
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // After the name: state is field 3, nice is field 19.
    if (fields.size() > 16 && fields[16].toInt() == nice) ++count;
  }
  return count;
}

class TestDocument : public platform::Document {
 public:
  bool opendocument(const QString&) override { return true; }
  // Runs while the document is being made, before the manager keeps it.
  bool newdocument() override {
    if (whilemade) whilemade(id());
    return true;
  }
  static inline std::function<void(int)> whilemade;
};

class Engine : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    store->writeint("Configuration", "Name count", 1);
  }
  void start() {
    app::windowkinds kinds;
    kinds.game = [] { return std::make_unique<TestDocument>(); };
    kinds.view = [](platform::Document& d) { return new QLabel(d.title()); };
    kinds.engineresult = [this](platform::Document& d, engineservice::resultmessage&& m) {
      received.push_back({d.id(), m.text});
    };
    ASSERT_TRUE(AppTest::start(options(), kinds));
  }
  std::vector<std::pair<int, std::string>> received;
};

TEST_F(Engine, ThreadRunsAtTheLowestPriorityUntilTheExit) {
  // A few steps below the windows, never at the system's lowest, where a
  // busy machine would starve it.
  const int ownnice = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
  const int lowest = std::min(ownnice + platform::loweststeps, 19);
  const int before = threadswithnice(lowest);
  start();
  ASSERT_NE(app->engine(), nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return threadswithnice(lowest) == before + 1; }, 300000));
  if (lowest < 19) EXPECT_EQ(threadswithnice(19), 0);
  EXPECT_EQ(::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())), ownnice);
  EXPECT_EQ(app->exitinstance(), 0);
  EXPECT_EQ(app->engine(), nullptr);
  // An engine still starting up when the exit came finishes its start-up
  // first (a busy machine can take longer than the exit waits), then ends.
  EXPECT_TRUE(QTest::qWaitFor([&] { return threadswithnice(lowest) == before; }, 300000));
}

TEST_F(Engine, ResultsReachTheirDocumentAndClosedOnesAreDropped) {
  start();
  ASSERT_TRUE(app->router().run(platform::command::newgame));
  ASSERT_TRUE(app->router().run(platform::command::newgame));
  const auto documents = app->documents().documents();
  ASSERT_EQ(documents.size(), 2u);
  const auto open = static_cast<engineservice::documentid>(documents[0]->id());
  const auto closing = static_cast<engineservice::documentid>(documents[1]->id());

  std::vector<bool> posted;
  std::thread engine([&] {
    engineservice::resultmessage message;
    message.text = "first";
    posted.push_back(app->enginehost()->postresult(open, message));
    message.text = "to a closing window";
    posted.push_back(app->enginehost()->postresult(closing, message));
  });
  engine.join();
  app->documents().closedocument(static_cast<int>(closing));
  QCoreApplication::sendPostedEvents(&app->poster());

  EXPECT_EQ(posted, (std::vector<bool>{true, true}));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0], (std::pair<int, std::string>{static_cast<int>(open), "first"}));
  EXPECT_FALSE(app->enginehost()->postresult(closing, {}));
}

// A new game asks for the computer's first move while its document is
// still being made; the engine may answer before the document manager
// keeps the document, and the answer must still reach it (dropped, the
// window waited for that move for ever).
TEST_F(Engine, AResultForADocumentStillBeingMadeReachesIt) {
  start();
  std::vector<bool> posted;
  TestDocument::whilemade = [&](int id) {
    std::thread engine([&] {
      engineservice::resultmessage message;
      message.text = "first move";
      posted.push_back(app->enginehost()->postresult(static_cast<engineservice::documentid>(id), message));
    });
    engine.join();
  };
  const bool made = app->router().run(platform::command::newgame);
  TestDocument::whilemade = {};
  ASSERT_TRUE(made);
  QCoreApplication::sendPostedEvents(&app->poster());
  const auto documents = app->documents().documents();
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_EQ(posted, std::vector<bool>{true});
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0], (std::pair<int, std::string>{documents[0]->id(), "first move"}));
}

TEST_F(Engine, MessagesAreShownLaterOnTheWindowThread) {
  start();
  std::thread engine([&] { app->enginehost()->showmessage("Out of armies, can't continue"); });
  engine.join();
  EXPECT_TRUE(ui.messages.isEmpty());
  QCoreApplication::sendPostedEvents(&app->poster());
  EXPECT_EQ(ui.messages, QStringList{"Out of armies, can't continue"});
}

TEST_F(Engine, SettingsCopyFollowsEveryWrite) {
  start();
  platform::Settings& settings = platform::gosettings();
  settings[platform::IntName("Threads")] = 8;
  settings[platform::IntName("GTP white")] = 2;
  settings.settext("GTP command 2", "/usr/games/gnugo --mode gtp");
  settings.settext("GTP folder 2", "/tmp");
  EXPECT_EQ(app->enginehost()->settings().threads, 64);
  platform::writesettings();
  const engineservice::settingssnapshot copy = app->enginehost()->settings();
  EXPECT_EQ(copy.threads, 8);
  EXPECT_EQ(copy.maxmemory, 300);
  EXPECT_EQ(copy.gtpwhite, 2);
  EXPECT_EQ(copy.gtp[2].command, "/usr/games/gnugo --mode gtp");
  EXPECT_EQ(copy.gtp[2].folder, "/tmp");
  EXPECT_EQ(app->enginehost()->programfolder(), std::filesystem::path(std::string(BROVAN_DATA_DIR) + "/"));
}

}  // namespace
