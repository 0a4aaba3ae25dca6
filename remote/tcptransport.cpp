#include "remote/tcptransport.h"

#include <QTcpSocket>

namespace remote {

namespace {

// Reads are handed on in pieces of this size, as the parser expects.
constexpr qint64 readsize = 4096;

neterror classify(QAbstractSocket::SocketError error) {
  switch (error) {
    case QAbstractSocket::HostNotFoundError: return neterror::hostnotfound;
    case QAbstractSocket::ConnectionRefusedError: return neterror::refused;
    case QAbstractSocket::SocketTimeoutError: return neterror::timeout;
    case QAbstractSocket::RemoteHostClosedError: return neterror::closedbypeer;
    default: return neterror::other;
  }
}

}  // namespace

tcptransport::tcptransport(int connecttimeout, QObject* parent)
    : QObject(parent), connecttimeout_(connecttimeout) {
  connecttimer_.setSingleShot(true);
  connect(&connecttimer_, &QTimer::timeout, this, [this] {
    if (!connecting_) return;
    connecting_ = false;
    close();
    if (sink_) sink_->onconnect(neterror::timeout, QAbstractSocket::SocketTimeoutError);
  });
}

tcptransport::~tcptransport() {
  connecttimer_.stop();
  if (!socket_) return;
  // Not inside one of the socket's signals here: it can go at once.
  socket_->disconnect(this);
  socket_->abort();
  socket_.reset();
}

bool tcptransport::open(const std::string& host, int port, neterror& error, int& code) {
  close();
  if (host.empty() || port <= 0 || port > 65535) {
    error = host.empty() ? neterror::hostnotfound : neterror::other;
    code = QAbstractSocket::UnsupportedSocketOperationError;
    return false;
  }
  socket_ = std::make_unique<QTcpSocket>();
  connecting_ = true;
  connect(socket_.get(), &QTcpSocket::connected, this, [this] {
    connecting_ = false;
    connecttimer_.stop();
    if (sink_) sink_->onconnect(neterror::none, 0);
  });
  connect(socket_.get(), &QTcpSocket::readyRead, this, &tcptransport::onreadable);
  connect(socket_.get(), &QTcpSocket::errorOccurred, this, &tcptransport::onerror);
  connecttimer_.start(connecttimeout_);
  socket_->connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
  error = neterror::none;
  code = 0;
  return true;
}

void tcptransport::close() {
  connecttimer_.stop();
  connecting_ = false;
  if (!socket_) return;
  // The socket's own signals must not report a close that was asked for.
  socket_->disconnect(this);
  socket_->abort();
  // Closing may be asked from inside one of the socket's own signals.
  socket_.release()->deleteLater();
}

bool tcptransport::send(std::string_view bytes) {
  if (!socket_) return false;
  return socket_->write(bytes.data(), static_cast<qint64>(bytes.size())) ==
         static_cast<qint64>(bytes.size());
}

void tcptransport::onreadable() {
  while (socket_ && socket_->bytesAvailable() > 0) {
    const QByteArray bytes = socket_->read(readsize);
    if (bytes.isEmpty()) break;
    if (sink_) sink_->onreceive(std::string_view(bytes.constData(), bytes.size()));
  }
}

void tcptransport::onerror() {
  if (!socket_) return;
  const QAbstractSocket::SocketError error = socket_->error();
  // What is still buffered was sent before the close; the parser gets it first.
  if (!connecting_) onreadable();
  if (!socket_) return;
  const bool wasconnecting = connecting_;
  close();
  if (!sink_) return;
  if (wasconnecting) {
    sink_->onconnect(classify(error), static_cast<int>(error));
  } else {
    sink_->onclose(classify(error), static_cast<int>(error));
  }
}

}  // namespace remote
