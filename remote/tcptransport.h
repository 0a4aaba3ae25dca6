// The server connection over TCP: a QTcpSocket whose signals arrive on
// the user-interface thread. A connect that has not finished after
// `connecttimeout` milliseconds ends as a time-out.
#pragma once

#include "remote/transport.h"

#include <QObject>
#include <QTimer>

#include <memory>

class QTcpSocket;

namespace remote {

class tcptransport : public QObject, public transport {
  Q_OBJECT
 public:
  explicit tcptransport(int connecttimeout = 20000, QObject* parent = nullptr);
  ~tcptransport() override;

  bool open(const std::string& host, int port, neterror& error, int& code) override;
  void close() override;
  bool send(std::string_view bytes) override;

 private:
  void onerror();
  void onreadable();

  std::unique_ptr<QTcpSocket> socket_;
  QTimer connecttimer_;
  int connecttimeout_;
  bool connecting_ = false;
};

}  // namespace remote
