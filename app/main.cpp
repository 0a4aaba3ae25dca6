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
  // The game windows and the engine they share; the engine ends after
  // the application has closed every window.
  gamewindow::GameEngine engine;
  const gamewindow::GameWindowKinds games = gamewindow::gamewindowkinds(engine);
  app::windowkinds kinds;
  kinds.game = games.game;
  kinds.sgf = games.game;
  kinds.view = games.view;
  kinds.menus = games.menus;
  app::CParloApp application(options, kinds);
  if (!application.initinstance()) return application.exitinstance();
  QApplication::exec();
  return application.exitinstance();
}
