// A Go server stand-in on 127.0.0.1 that plays a script: it sends the
// server's lines and waits for the client's, in order, to one client.
//
// Script lines (one step each; "#" starts a comment line):
//   > TEXT    send TEXT and a line end ("\r\n")
//   >> TEXT   send TEXT without a line end (a prompt such as "Login: ")
//   < TEXT    wait for the client's next non-empty line and compare it
//   <? TEXT   the same, but the line only has to begin with TEXT
//   = MS      pause MS milliseconds, so the next sends arrive as a new read
//   close     close the connection
// In TEXT, \r \n \t \\ and \xHH stand for their bytes. Consecutive sends
// without a pause may reach the client in one read or several.
//
// Each step is played once; a client line that differs is recorded in
// failures() and the script goes on.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <vector>

namespace scripted {

struct step {
  enum kind { send, expect, expectprefix, pause, close } what;
  QByteArray text;
  int milliseconds = 0;
};

// Parses a script; false (with `why`) on a line it does not know.
bool parsescript(const QByteArray& script, std::vector<step>& steps, QString* why);
QByteArray unescape(const QByteArray& text);

class scriptedserver : public QObject {
  Q_OBJECT
 public:
  explicit scriptedserver(std::vector<step> steps, QObject* parent = nullptr);
  // Listens on 127.0.0.1 at `port` (0: any free port).
  bool listen(quint16 port = 0);
  quint16 port() const { return server_.serverPort(); }

  bool finished() const { return next_ >= steps_.size(); }
  const QStringList& failures() const { return failures_; }
  // Every line the client sent, in order.
  const QStringList& received() const { return received_; }

 signals:
  void done();
  void clientgone();

 private:
  void accept();
  void readclient();
  void run();

  std::vector<step> steps_;
  std::size_t next_ = 0;
  QTcpServer server_;
  QPointer<QTcpSocket> client_;
  QByteArray pending_;
  QStringList failures_;
  QStringList received_;
  QStringList lines_;
  bool paused_ = false;
};

}  // namespace scripted
