// scriptedserver SCRIPT [PORT]: plays SCRIPT (see scriptedserver.h) to one
// client on 127.0.0.1, printing "port N" when it listens and every client
// line as "client: LINE". Ends when the client leaves; exit code 1 when a
// client line differed from the script.
#include "tools/scriptedserver/scriptedserver.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  if (arguments.size() < 2) {
    std::fprintf(stderr, "usage: scriptedserver SCRIPT [PORT]\n");
    return 2;
  }
  QFile file(arguments[1]);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "scriptedserver: can't read %s\n", qPrintable(arguments[1]));
    return 2;
  }
  std::vector<scripted::step> steps;
  QString why;
  if (!scripted::parsescript(file.readAll(), steps, &why)) {
    std::fprintf(stderr, "scriptedserver: %s\n", qPrintable(why));
    return 2;
  }
  scripted::scriptedserver server(std::move(steps));
  const quint16 port = arguments.size() > 2 ? arguments[2].toUShort() : 0;
  if (!server.listen(port)) {
    std::fprintf(stderr, "scriptedserver: can't listen on 127.0.0.1\n");
    return 2;
  }
  std::printf("port %u\n", static_cast<unsigned>(server.port()));
  std::fflush(stdout);
  int printed = 0;
  auto report = [&] {
    for (; printed < server.received().size(); ++printed) {
      std::printf("client: %s\n", qPrintable(server.received()[printed]));
    }
    std::fflush(stdout);
  };
  QObject::connect(&server, &scripted::scriptedserver::done, report);
  QObject::connect(&server, &scripted::scriptedserver::clientgone, [&] {
    report();
    for (const QString& failure : server.failures()) {
      std::fprintf(stderr, "scriptedserver: %s\n", qPrintable(failure));
    }
    app.exit(server.failures().isEmpty() ? 0 : 1);
  });
  return app.exec();
}
