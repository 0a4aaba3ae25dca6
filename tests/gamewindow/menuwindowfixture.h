// A game window shown with the game menus over a command router that asks
// its document, on settings kept in a scratch folder: the fixture of the
// tests that drive the window's commands as the menus reach them.
#pragma once

#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "documentfixture.h"
#include "gamewindow/gamewindow.h"
#include "platform/qt/appfonts.h"
#include "platform/qt/commands.h"
#include "platform/qt/gosettings.h"
#include "platform/qt/settingsstore.h"
#include "platform/qt/uiservice.h"

namespace gamewindow {

class MenuWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    store = std::make_unique<platform::SettingsStore>(folder.filePath(QStringLiteral("settings.ini")));
    platform::setsettingsstore(store.get());
    platform::setpasswordstore(nullptr);
    platform::setuiservice(&ui);
    platform::gosettings().setdefaults();
    savedfonts = platform::appfonts();
    saved = gamesettings();
    gamesettings() = GameSettings{};
  }
  void TearDown() override {
    window.reset();
    document.reset();
    gamesettings() = saved;
    platform::setappfonts(savedfonts);
    platform::gosettings().setdefaults();
    platform::setuiservice(nullptr);
    platform::setsettingsstore(nullptr);
  }

  // A document over `link` with its window and the game menus.
  void openwindow(EngineLink* link) {
    document = std::make_unique<GameWindowDocument>(link);
    window = std::make_unique<GameWindow>(document->game());
    window->resize(900, 600);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The router's refresh timer may ask between documents.
    router.settargets([this] {
      std::vector<const platform::CommandTarget*> targets;
      if (document) targets.push_back(&document->commands());
      return targets;
    });
    buildgamemenus(bar, router);
  }
  GameDocument& game() { return document->game(); }

  QTemporaryDir folder;
  std::unique_ptr<platform::SettingsStore> store;
  platform::ScriptedUiService ui;
  platform::Appfonts savedfonts;
  GameSettings saved;
  ScriptedEngine engine;
  MessageRecorder messages;
  platform::CommandRouter router;
  QMenuBar bar;
  std::unique_ptr<GameWindowDocument> document;
  std::unique_ptr<GameWindow> window;
};

}  // namespace gamewindow
