// The desktop program: starts the application object, runs the window's
// event loop and ends in order.
#include "app/application.h"
#include "app/gamewindows.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Ardenwick"));
  QApplication::setApplicationName(QStringLiteral("The Brovan"));
  QApplication::setQuitOnLastWindowClosed(true);

  app::startoptions options;
  options.arguments = QApplication::arguments().mid(1);
  app::CParloApp application(options, app::gamewindowkinds());
  if (!application.initinstance()) return application.exitinstance();
  QApplication::exec();
  return application.exitinstance();
}
