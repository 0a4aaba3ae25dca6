/*
 * Plays a script to one TCP client: parsescript turns the script's text into send, expect,
 * expectprefix, pause and close steps, and the server runs them in order for the first client it
 * accepts. run goes on until it must wait: an expect with no client line queued returns, and
 * readclient calls run again once new bytes are split into lines; a pause sets paused_ and a timer
 * resumes it. A line that does not match is recorded in failures_ and the script goes on, and done
 * is emitted whenever run finds every step used.
 */
#include "tools/scriptedserver/scriptedserver.h"

#include <QHostAddress>

namespace scripted {

// Turns \r, \n, \t and \xHH into bytes, and any other escaped character into itself; a backslash
// at the end stays. Example: "a\x41" becomes "aA", while "\xZZ" keeps "\x" and then the ZZ as
// text.
QByteArray unescape(const QByteArray& text) {
  QByteArray out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\\' || i + 1 >= text.size()) {
      out.append(c);
      continue;
    }
    const char next = text[++i];
    switch (next) {
      case 'r': out.append('\r'); break;
      case 'n': out.append('\n'); break;
      case 't': out.append('\t'); break;
      case 'x':
        if (i + 2 < text.size()) {
          bool ok = false;
          const int value = text.mid(i + 1, 2).toInt(&ok, 16);
          if (ok) {
            out.append(static_cast<char>(value));
            i += 2;
            break;
          }
        }
        out.append("\\x");
        break;
      default: out.append(next); break;
    }
  }
  return out;
}

bool parsescript(const QByteArray& script, std::vector<step>& steps, QString* why) {
  int number = 0;
  // number counts skipped lines too, so error messages name the script's own line.
  for (QByteArray line : script.split('\n')) {
    ++number;
    if (line.endsWith('\r')) line.chop(1);
    if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
    auto rest = [&line](int skip) {
      QByteArray text = line.mid(skip);
      if (text.startsWith(' ')) text.remove(0, 1);
      return unescape(text);
    };
    // ">>" sends the text as written and ">" adds CRLF; the two-character forms are tested first
    // because they also start with the one-character ones.
    if (line.startsWith(">>")) {
      steps.push_back({step::send, rest(2)});
    } else if (line.startsWith('>')) {
      steps.push_back({step::send, rest(1) + "\r\n"});
    } else if (line.startsWith("<?")) {
      steps.push_back({step::expectprefix, rest(2)});
    } else if (line.startsWith('<')) {
      steps.push_back({step::expect, rest(1)});
    } else if (line.startsWith('=')) {
      bool ok = false;
      // "=250" pauses for 250 ms; a negative or non-numeric value fails the whole script.
      const int ms = line.mid(1).trimmed().toInt(&ok);
      if (!ok || ms < 0) {
        if (why) *why = QStringLiteral("line %1: a pause needs milliseconds").arg(number);
        return false;
      }
      steps.push_back({step::pause, {}, ms});
    } else if (line.trimmed() == "close") {
      steps.push_back({step::close, {}});
    } else {
      if (why) *why = QStringLiteral("line %1: unknown step").arg(number);
      return false;
    }
  }
  return true;
}

scriptedserver::scriptedserver(std::vector<step> steps, QObject* parent)
    : QObject(parent), steps_(std::move(steps)) {
  connect(&server_, &QTcpServer::newConnection, this, &scriptedserver::accept);
}

bool scriptedserver::listen(quint16 port) { return server_.listen(QHostAddress::LocalHost, port); }

void scriptedserver::accept() {
  QTcpSocket* socket = server_.nextPendingConnection();
  if (!socket) return;
  if (client_) {
    // One client at a time; a second one is turned away.
    socket->abort();
    socket->deleteLater();
    return;
  }
  client_ = socket;
  socket->setParent(this);
  connect(socket, &QTcpSocket::readyRead, this, &scriptedserver::readclient);
  connect(socket, &QTcpSocket::disconnected, this, [this] {
    emit clientgone();
  });
  run();
}

void scriptedserver::readclient() {
  if (!client_) return;
  pending_ += client_->readAll();
  for (;;) {
    const qsizetype end = pending_.indexOf('\n');
    if (end < 0) break;
    QByteArray line = pending_.left(end);
    pending_.remove(0, end + 1);
    while (line.endsWith('\r')) line.chop(1);
    if (line.isEmpty()) continue;
    const QString text = QString::fromLatin1(line);
    received_ << text;
    lines_ << text;
  }
  run();
}

void scriptedserver::run() {
  while (!paused_ && next_ < steps_.size() && client_) {
    const step& now = steps_[next_];
    switch (now.what) {
      case step::send:
        client_->write(now.text);
        client_->flush();
        ++next_;
        break;
      case step::expect:
      case step::expectprefix: {
        // Waits for the client; readclient calls run again.
        if (lines_.isEmpty()) return;
        const QString line = lines_.takeFirst();
        const QString wanted = QString::fromLatin1(now.text);
        const bool ok = now.what == step::expect ? line == wanted : line.startsWith(wanted);
        if (!ok) {
          failures_ << QStringLiteral("step %1: wanted \"%2\", got \"%3\"")
                           .arg(next_ + 1)
                           .arg(wanted, line);
        }
        ++next_;
        break;
      }
      case step::pause:
        // next_ moves on before the timer, so the pause is not repeated, and paused_ keeps
        // readclient's calls from running steps early.
        paused_ = true;
        ++next_;
        QTimer::singleShot(now.milliseconds, this, [this] {
          paused_ = false;
          run();
        });
        return;
      case step::close:
        ++next_;
        client_->disconnectFromHost();
        break;
    }
  }
  if (next_ >= steps_.size()) emit done();
}

}  // namespace scripted
