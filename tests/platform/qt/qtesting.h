// Shared by the desktop tests: one QApplication for the whole test
// program (offscreen), temporary folders, and a settings store in a
// temporary INI file installed as the program's store.
#pragma once

#include "platform/qt/gosettings.h"
#include "platform/qt/settingsstore.h"
#include "platform/qt/uiservice.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace qtesting {

inline QApplication& application() {
  static int argc = 1;
  static char name[] = "brovan-tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

// A fresh settings record and store, a scripted user-interface service
// and no password store, for one test.
class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    application();
    ASSERT_TRUE(folder.isValid());
    store = std::make_unique<platform::SettingsStore>(inifile());
    platform::setsettingsstore(store.get());
    platform::setpasswordstore(nullptr);
    platform::setuiservice(&ui);
    platform::gosettings().setdefaults();
  }
  void TearDown() override {
    platform::setuiservice(nullptr);
    platform::setsettingsstore(nullptr);
    platform::gosettings().setdefaults();
  }
  QString inifile() const { return folder.filePath(QStringLiteral("settings.ini")); }
  // A second store on the same file, as the next start of the program sees it.
  std::unique_ptr<platform::SettingsStore> reopen() {
    store->flush();
    return std::make_unique<platform::SettingsStore>(inifile());
  }

  QTemporaryDir folder;
  std::unique_ptr<platform::SettingsStore> store;
  platform::ScriptedUiService ui;
};

}  // namespace qtesting
