// The desktop program: starts the application object, runs the window's
// event loop and ends in order. SIGTERM and SIGINT (the session ending, a
// Ctrl+C in the terminal) end it the same orderly way without asking
// anything: modified games are written to the data folder's "Recovered"
// folder, the frame closes and saves its placement, the engine thread
// stops, the settings are written. Should that take longer than
// `termgrace` seconds, the alarm ends the process.
//
// A lost display connection makes Qt warn and call exit(1) from inside
// the event loop, with the engine thread still running: the program ends
// itself at that warning (and, should the exit come another way, in an
// exit handler), before static destructors wait for threads that will
// never stop.
#include "app/application.h"
#include "app/gamewindows.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalpipe[2] = {-1, -1};
constexpr unsigned termgrace = 10;
// Set once main returns by its own road.
bool orderlyexit = false;

void onsignal(int) {
  const char byte = 1;
  // Nothing else is safe in a signal handler; the event loop does the rest.
  [[maybe_unused]] const ssize_t written = ::write(signalpipe[0], &byte, 1);
  ::alarm(termgrace);
}

void onexit() {
  if (orderlyexit) return;
  std::fflush(stderr);
  ::_exit(1);
}

QtMessageHandler qtmessages = nullptr;

// Qt says so just before its exit(1) when the display has gone; ending
// here spares the exit its wait for threads that will never stop.
void onqtmessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (qtmessages) qtmessages(type, context, text);
  if (type == QtWarningMsg && text.startsWith(QLatin1String("The X11 connection broke"))) onexit();
}

}  // namespace

int main(int argc, char** argv) {
  qtmessages = qInstallMessageHandler(onqtmessage);
  QApplication qapp(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Ardenwick"));
  QApplication::setApplicationName(QStringLiteral("The Brovan"));
  QApplication::setQuitOnLastWindowClosed(true);

  app::startoptions options;
  options.arguments = QApplication::arguments().mid(1);
  app::CParloApp application(options, app::gamewindowkinds());

  bool quitrequested = false;
  std::unique_ptr<QSocketNotifier> notifier;
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalpipe) == 0) {
    notifier = std::make_unique<QSocketNotifier>(signalpipe[1], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [&] {
      char byte = 0;
      [[maybe_unused]] const ssize_t got = ::read(signalpipe[1], &byte, 1);
      quitrequested = true;
      application.terminate();
      QApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = onsignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
  }

  const bool started = application.initinstance();
  std::atexit(onexit);
  if (!started || quitrequested) {
    orderlyexit = true;
    return application.exitinstance();
  }
  QApplication::exec();
  orderlyexit = true;
  return application.exitinstance();
}
