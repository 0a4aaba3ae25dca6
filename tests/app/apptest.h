// A desktop test that starts the whole application object: no splash,
// the shipped data, a scratch per-user folder, and an orderly exit.
#pragma once

#include "app/application.h"
#include "platform/qt/qtesting.h"

#include <QCoreApplication>
#include <QEvent>

#include <memory>

namespace apptest {

class AppTest : public qtesting::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    store->writeint("Configuration", "View splash", 0);
  }
  void TearDown() override {
    if (app) app->exitinstance();
    app.reset();
    // Windows closed at the exit are deleted by events still waiting.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DesktopTest::TearDown();
  }
  app::startoptions options(int screenheight = 1080) {
    app::startoptions o;
    o.programfolder = QString::fromUtf8(BROVAN_DATA_DIR);
    o.localdata = folder.filePath("local");
    o.screenheight = screenheight;
    return o;
  }
  bool start(app::startoptions o, app::windowkinds kinds = {}) {
    app = std::make_unique<app::CParloApp>(std::move(o), std::move(kinds));
    return app->initinstance();
  }

  std::unique_ptr<app::CParloApp> app;
};

}  // namespace apptest
