// The desktop program: starts the application object, runs the window's
// event loop and ends in order.
#include "app/application.h"
#include "gamewindow/gamewindow.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Ardenwick"));
  QApplication::setApplicationName(QStringLiteral("The Brovan"));
  QApplication::setQuitOnLastWindowClosed(true);

  app::startoptions options;
  options.arguments = QApplication::arguments().mid(1);
  // The game windows, reaching the application's engine service.
  const gamewindow::GameWindowKinds games = gamewindow::gamewindowkinds([] {
    app::CParloApp* application = app::theapp();
    return application ? application->engine() : nullptr;
  });
  app::windowkinds kinds;
  kinds.game = games.game;
  kinds.sgf = games.game;
  kinds.view = games.view;
  kinds.menus = games.menus;
  kinds.engineresult = games.result;
  app::CParloApp application(options, kinds);
  if (!application.initinstance()) return application.exitinstance();
  QApplication::exec();
  return application.exitinstance();
}
