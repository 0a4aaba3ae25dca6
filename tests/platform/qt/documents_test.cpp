/*
 * Tests platform::DocumentManager with document templates keyed by file extension. It uses
 * TestDocument, whose open always succeeds and whose save only counts calls. The fixture registers
 * .sgf and .prb and merely adds .jos, so lookups by path find only the first two. The tests cover
 * reuse of an open document, ids, the recent-files list and its persistence, and the question
 * asked before a modified document closes. They also cover platform::Poster, which carries work
 * from another thread to a document by id and drops it once that document has closed.
 */
#include "platform/qt/documents.h"

#include "platform/qt/posting.h"
#include "platform/qt/qtesting.h"

#include <QFile>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

class TestDocument : public platform::Document {
 public:
  // The path is ignored and success is reported, so any failed open in these tests comes from the
  // manager's own checks.
  bool opendocument(const QString&) override { return true; }
  bool savedocument(const QString&) override {
    ++saves;
    return true;
  }
  // Counts savedocument calls, so the closing test can tell whether answering yes saved the
  // document.
  int saves = 0;
};

class Documents : public qtesting::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    auto make = [] { return std::make_unique<TestDocument>(); };
    sgf = &manager.registertemplate(
        std::make_unique<platform::DocumentTemplate>(".sgf", "SGFGoFile", "SGF", make, nullptr, nullptr));
    problems = &manager.registertemplate(
        std::make_unique<platform::DocumentTemplate>(".prb", "GoProblems", "Problems", make, nullptr, nullptr));
    // Unlike registertemplate, addtemplate leaves .jos out of the extension lookup.
    joseki = &manager.addtemplate(
        std::make_unique<platform::DocumentTemplate>(".jos", "Joseki", "Joseki", make, nullptr, nullptr));
  }
  // Writes a small game record under name in the scratch folder and returns its path; the content
  // is the same for every extension.
  QString file(const QString& name) {
    const QString path = folder.filePath(name);
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write("(;GM[1])");
    return path;
  }
  platform::DocumentManager manager;
  platform::DocumentTemplate* sgf = nullptr;
  platform::DocumentTemplate* problems = nullptr;
  platform::DocumentTemplate* joseki = nullptr;
};

TEST_F(Documents, TemplateIsChosenByExtensionInAnyCase) {
  EXPECT_EQ(manager.templatefor("/a/game.sgf"), sgf);
  // The upper-case SET.PRB still maps to problems, so extensions are matched without regard to
  // case.
  EXPECT_EQ(manager.templatefor("/a/SET.PRB"), problems);
  EXPECT_EQ(manager.templatefor("/a/tutor.jos"), nullptr);  // added, not registered
  EXPECT_EQ(manager.templatefor("/a/notes.txt"), nullptr);
}

TEST_F(Documents, OpeningTwiceGivesTheSameDocumentAndNewIds) {
  const QString path = file("one.sgf");
  platform::Document* first = manager.opendocument(path);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->title(), "one.sgf");
  EXPECT_EQ(first->doctemplate(), sgf);
  // Opening the same path again returns the document that is already open rather than a new one.
  EXPECT_EQ(manager.opendocument(path), first);
  platform::Document* second = manager.newdocument(*problems);
  ASSERT_NE(second, nullptr);
  // Ids grow with each new document, and find looks one up by its id.
  EXPECT_GT(second->id(), first->id());
  EXPECT_EQ(manager.find(second->id()), second);
}

TEST_F(Documents, FailedOpensAreReportedAndLeaveNothingOpen) {
  EXPECT_EQ(manager.opendocument(folder.filePath("missing.sgf")), nullptr);
  EXPECT_EQ(manager.opendocument(file("notes.txt")), nullptr);
  // A missing file and an unknown extension each add one message to the test UI.
  EXPECT_EQ(ui.messages.size(), 2);
  EXPECT_TRUE(manager.documents().empty());
}

TEST_F(Documents, RecentFilesKeepTheEightNewestOnce) {
  // g0 to g9 are opened in order, so g9 is the newest.
  for (int i = 0; i < 10; ++i) manager.opendocument(file(QStringLiteral("g%1.sgf").arg(i)));
  manager.closeall();
  // Reopening g5 moves it to the front instead of adding a second entry; g9 comes next, and g0,
  // the oldest, has fallen off the capacity-sized list.
  manager.opendocument(folder.filePath("g5.sgf"));
  const QStringList files = manager.recentfiles().files();
  ASSERT_EQ(files.size(), platform::RecentFiles::capacity);
  EXPECT_TRUE(files[0].endsWith("g5.sgf"));
  EXPECT_TRUE(files[1].endsWith("g9.sgf"));
  EXPECT_EQ(files.filter("g5.sgf").size(), 1);
  EXPECT_TRUE(files.filter("g0.sgf").isEmpty());

  // The list survives a save and a load through a fresh store on the same file.
  manager.recentfiles().save(*store);
  platform::RecentFiles again;
  again.load(*reopen());
  EXPECT_EQ(again.files(), files);

  // A file that has gone away leaves the list when it fails to open.
  QFile::remove(folder.filePath("g9.sgf"));
  manager.closeall();
  EXPECT_EQ(manager.opendocument(folder.filePath("g9.sgf")), nullptr);
  EXPECT_TRUE(manager.recentfiles().files().filter("g9.sgf").isEmpty());
}

TEST_F(Documents, ModifiedDocumentAsksBeforeClosing) {
  struct Case {
    platform::Answer answer;
    bool closes;
    int saves;
  };
  // Answering yes saves once and closes, no closes without saving, and cancel keeps the document
  // open and unsaved.
  for (const Case& c : {Case{platform::Answer::yes, true, 1}, Case{platform::Answer::no, true, 0},
                        Case{platform::Answer::cancel, false, 0}}) {
    auto* document = static_cast<TestDocument*>(manager.opendocument(file("changed.sgf")));
    ASSERT_NE(document, nullptr);
    document->setmodified(true);
    // Queues the answer the test UI will give to the next question.
    ui.answers.push_back(c.answer);
    const int id = document->id();
    EXPECT_EQ(manager.closedocument(id), c.closes);
    EXPECT_EQ(manager.find(id) == nullptr, c.closes);
    // saves can only be read while the document is still open, which is only in the cancel case;
    // clearing modified then lets it close without another question.
    if (!c.closes) {
      EXPECT_EQ(document->saves, c.saves);
      document->setmodified(false);
      manager.closedocument(id);
    }
  }
  EXPECT_EQ(ui.questions.size(), 3);
}

TEST_F(Documents, ExitWithoutSavingClosesWithoutAsking) {
  platform::Document* document = manager.opendocument(file("changed.sgf"));
  document->setmodified(true);
  // The flag is global, so it is reset straight afterwards to keep later closes asking.
  platform::setexitwithoutsaving(true);
  EXPECT_TRUE(manager.closeall());
  platform::setexitwithoutsaving(false);
  EXPECT_TRUE(ui.questions.isEmpty());
}

TEST_F(Documents, PostedResultsReachTheirDocumentOrAreDropped) {
  platform::Poster poster(manager);
  platform::Document* open = manager.newdocument(*sgf);
  platform::Document* closing = manager.newdocument(*sgf);
  const int openid = open->id();
  const int closingid = closing->id();
  auto payload = std::make_shared<int>(42);
  std::weak_ptr<int> watch = payload;
  std::atomic<int> delivered{0};

  // Posted from another thread, as the engine thread does.
  QThread* engine = QThread::create([&, payload = std::move(payload)]() mutable {
    poster.post(openid, [&delivered](platform::Document&) { ++delivered; });
    poster.post(closingid, [&delivered, payload](platform::Document&) { delivered += *payload; });
    payload.reset();
  });
  engine->start();
  engine->wait();
  delete engine;

  // closingid is closed before the posts are delivered, so its callback finds no document.
  manager.closedocument(closingid);
  // Delivering the queued posts runs only the open document's callback, which adds 1, and counts
  // the other one as dropped.
  QCoreApplication::sendPostedEvents(&poster);
  EXPECT_EQ(delivered.load(), 1);
  EXPECT_EQ(poster.dropped(), 1);
  // The dropped callback was destroyed along with its copy of payload.
  EXPECT_TRUE(watch.expired());
}

}  // namespace
