// The desktop program: starts the application object, runs the window's
// event loop and ends in order. SIGTERM and SIGINT (the session ending, a
// Ctrl+C in the terminal) end it the same orderly way: the frame closes
// and saves its placement, the engine thread stops, the settings are
// written.
#include "app/application.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalpipe[2] = {-1, -1};

void onsignal(int) {
  const char byte = 1;
  // Nothing else is safe in a signal handler; the event loop does the rest.
  [[maybe_unused]] const ssize_t written = ::write(signalpipe[0], &byte, 1);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Ardenwick"));
  QApplication::setApplicationName(QStringLiteral("The Brovan"));
  QApplication::setQuitOnLastWindowClosed(true);

  app::startoptions options;
  options.arguments = QApplication::arguments().mid(1);
  app::CParloApp application(options);

  bool quitrequested = false;
  std::unique_ptr<QSocketNotifier> notifier;
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalpipe) == 0) {
    notifier = std::make_unique<QSocketNotifier>(signalpipe[1], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [&] {
      char byte = 0;
      [[maybe_unused]] const ssize_t got = ::read(signalpipe[1], &byte, 1);
      quitrequested = true;
      if (app::CMainFrame* frame = application.mainframe()) frame->close();
      QApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = onsignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
  }

  if (!application.initinstance() || quitrequested) return application.exitinstance();
  QApplication::exec();
  return application.exitinstance();
}
