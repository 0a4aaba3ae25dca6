// Every record of the shared SGF corpus opened as a user opens it: the game
// window's document reading the file and its shown window drawing it. A record
// the reader refuses says "Could not read file" and leaves an empty record.
#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "menuwindowfixture.h"

namespace gamewindow {
namespace {

namespace fs = std::filesystem;

TEST_F(MenuWindowTest, EveryRecordOfTheSharedCorpusOpensInTheWindow) {
  const fs::path root = fs::path(BROVAN_SHARED_DATA_DIR) / "sgf";
  if (!fs::is_directory(root)) GTEST_SKIP() << "no shared corpus at " << root;
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_GT(files.size(), 1000u);

  openwindow(&engine);
  int opened = 0, refused = 0;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    messages.texts.clear();
    // One shown window reads each file in turn and draws it.
    const bool ok = document->opendocument(QString::fromStdString(file.string()));
    QApplication::processEvents();
    ASSERT_NE(game().tree(), nullptr);
    if (ok) {
      ++opened;
      continue;
    }
    ++refused;
    EXPECT_NE(std::find(messages.texts.begin(), messages.texts.end(), "Could not read file"), messages.texts.end());
    ASSERT_NE(game().record(), nullptr);
    EXPECT_TRUE(game().record()->atroot());
    EXPECT_TRUE(game().record()->atend());
  }
  std::printf("records opened %d, refused %d\n", opened, refused);
  EXPECT_EQ(opened + refused, static_cast<int>(files.size()));
  EXPECT_GT(opened, refused);
}

}  // namespace
}  // namespace gamewindow
