// The frame's "Pattern Database Editor..." command: it asks for the folder
// of the pattern files and opens the editor over it, or says why not.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include "apptest.h"
#include "app/mainframe.h"
#include "editors/windows/patterneditor.h"
#include "engine/knowledge/patterntables.h"

namespace {

class PatternEditorCommand : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    store->writeint("Configuration", "Name count", 1);
    store->writestring("Configuration0", "Name", "Ana");
    store->writeint("Configuration0", "Rank", -550);
    ASSERT_TRUE(start(options()));
  }
  QAction* findaction(const QString& text) {
    for (QAction* popup : app->mainframe()->menuBar()->actions())
      if (popup->menu())
        for (QAction* a : popup->menu()->actions())
          if (a->text() == text) return a;
    return nullptr;
  }
  // Answers the folder dialog with `path`.
  void choose(const QString& path) {
    ui.dialogs.push_back([path](QDialog& dialog) {
      auto& files = dynamic_cast<QFileDialog&>(dialog);
      files.setDirectory(path);
      files.selectFile(path);
      return int(QDialog::Accepted);
    });
  }
};

}  // namespace

TEST_F(PatternEditorCommand, OpensTheEditorOverTheChosenFolderOrSaysWhy) {
  QAction* command = findaction(QStringLiteral("Pattern Database Editor..."));
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(command->isEnabled());

  // A folder without the pattern files.
  choose(folder.filePath("empty"));
  QDir().mkpath(folder.filePath("empty"));
  command->trigger();
  ASSERT_FALSE(ui.messages.isEmpty());
  EXPECT_TRUE(ui.messages.last().startsWith(QStringLiteral("Can't read the patterns")));
  EXPECT_TRUE(app->mainframe()->findChildren<editors::PatternEditor*>().isEmpty());

  // A copy of the shipped files (no locally learned patterns ship).
  const QString pats = folder.filePath("pats");
  QDir().mkpath(pats);
  for (int f = 1; f < knowledge::PATTERNFILES; ++f) {
    const QString name = QString::fromLatin1(knowledge::patternfilenames[f]);
    ASSERT_TRUE(QFile::copy((QString(BROVAN_DATA_DIR) + "/") + name, pats + "/" + name));
  }
  choose(pats);
  command->trigger();
  const auto editors = app->mainframe()->findChildren<editors::PatternEditor*>();
  ASSERT_EQ(editors.size(), 1);
  EXPECT_EQ(editors.front()->folder(), pats.toStdString());
  EXPECT_TRUE(editors.front()->windowTitle().startsWith(QStringLiteral("Cut/Connect: pattern ")));
  editors.front()->close();
}
