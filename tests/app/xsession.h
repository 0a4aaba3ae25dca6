// A real X session for tests that drive the program as a user does: an
// Xvfb display of its own (the server picks a free number), the openbox
// window manager on it, and xdotool to find windows, read their titles,
// type and click. The session ends the server (and with it everything
// on it) when it goes.
//
// Every wait polls with a deadline; nothing sleeps a fixed time on the
// chance that a window has come.
#pragma once

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <memory>

class xsession {
 public:
  // The programs a session needs; empty when all are there.
  static QString missingtools() {
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop"}) {
      if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) return QString::fromLatin1(tool);
    }
    return {};
  }

  xsession() {
    server_ = std::make_unique<QProcess>();
    // -displayfd 1: the server names the free display it took on stdout.
    server_->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                            QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                            QStringLiteral("tcp")});
    if (!server_->waitForStarted(10000)) return;
    QDeadlineTimer deadline(20000);
    QByteArray number;
    while (!number.contains('\n') && !deadline.hasExpired() && server_->state() == QProcess::Running) {
      server_->waitForReadyRead(200);
      number += server_->readAllStandardOutput();
    }
    if (!number.contains('\n')) return;
    display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    windowmanager_ = std::make_unique<QProcess>();
    windowmanager_->setProcessEnvironment(environment());
    windowmanager_->start(QStringLiteral("openbox"), {});
    windowmanager_->waitForStarted(10000);
    // The window manager is up once it has named itself on the root window.
    ready_ = waitfor(
        [this] {
          QProcess xprop;
          xprop.setProcessEnvironment(environment());
          xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
          return xprop.waitForFinished(5000) && xprop.readAllStandardOutput().contains("window id");
        },
        15000);
  }

  ~xsession() {
    for (auto* p : {windowmanager_.get(), server_.get()}) {
      if (p && p->state() != QProcess::NotRunning) {
        p->terminate();
        if (!p->waitForFinished(5000)) p->kill();
        p->waitForFinished(2000);
      }
    }
  }

  bool ready() const { return ready_ && !display_.isEmpty(); }
  const QString& display() const { return display_; }

  // Ends the display server at once (the lost connection of a test).
  void killserver() {
    server_->kill();
    server_->waitForFinished(5000);
  }

  // The system's environment with this display.
  QProcessEnvironment environment() const {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("DISPLAY"), display_);
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    e.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return e;
  }

  // Runs xdotool; its output without the last line end, or a null text
  // when it failed.
  QString xdotool(const QStringList& arguments, int timeoutms = 15000) const {
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(timeoutms) || tool.exitCode() != 0) {
      tool.kill();
      return QString();
    }
    QString out = QString::fromUtf8(tool.readAllStandardOutput());
    while (out.endsWith(QLatin1Char('\n'))) out.chop(1);
    return out.isNull() ? QStringLiteral("") : out;
  }

  // The id of the first visible window whose title matches the pattern,
  // waiting for it up to the time given; empty when none came.
  QString waitwindow(const QString& pattern, int timeoutms = 30000) const {
    QString found;
    waitfor(
        [&] {
          const QString ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                       pattern});
          if (ids.isEmpty()) return false;
          found = ids.split(QLatin1Char('\n')).first();
          return true;
        },
        timeoutms);
    return found;
  }

  // Waits until no visible window's title matches the pattern.
  bool waitgone(const QString& pattern, int timeoutms = 30000) const {
    return waitfor(
        [&] {
          return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern})
              .isEmpty();
        },
        timeoutms);
  }

  QString title(const QString& window) const { return xdotool({QStringLiteral("getwindowname"), window}); }

  // Waits until the window's title is exactly the text; the last title seen.
  QString waittitle(const QString& window, const QString& wanted, int timeoutms = 20000) const {
    QString seen;
    waitfor(
        [&] {
          seen = title(window);
          return seen == wanted;
        },
        timeoutms);
    return seen;
  }

  // Keys to the window that has the focus ("ctrl+n", "Escape", "alt+f").
  void key(const QString& keys) const {
    xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"), QStringLiteral("60"), keys});
  }
  void type(const QString& text) const {
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
  }
  void activate(const QString& window) const {
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
  }

  // Polls the condition every 100 ms until it holds or the time is up.
  template <typename Condition>
  static bool waitfor(Condition condition, int timeoutms) {
    QDeadlineTimer deadline(timeoutms);
    for (;;) {
      if (condition()) return true;
      if (deadline.hasExpired()) return false;
      QThread::msleep(100);
    }
  }

 private:
  std::unique_ptr<QProcess> server_;
  std::unique_ptr<QProcess> windowmanager_;
  QString display_;
  bool ready_ = false;
};
