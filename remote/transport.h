// The byte pipe under the server client. The program uses a TCP socket
// (tcptransport.h); tests, the benchmark and the fuzz target use a
// feeder that records what is sent and hands bytes in by hand.
//
// A transport reports to its sink on the user-interface thread: the end
// of a connect attempt, received bytes and the end of the connection.
#pragma once

#include <string>
#include <string_view>

namespace remote {

// Why a connect failed or a connection ended.
enum class neterror {
  none,
  hostnotfound,  // the address names no host
  refused,       // nobody listens on the port
  timeout,       // the connect or the connection timed out
  closedbypeer,  // the server closed the connection
  other,         // anything else; the number says what
};

class transportsink {
 public:
  virtual ~transportsink() = default;
  // The connect attempt ended: none when the connection is up.
  virtual void onconnect(neterror error, int code) = 0;
  // Bytes arrived, as read (any split, any byte values).
  virtual void onreceive(std::string_view bytes) = 0;
  // The connection ended without being asked to.
  virtual void onclose(neterror error, int code) = 0;
};

class transport {
 public:
  virtual ~transport() = default;
  void setsink(transportsink* sink) { sink_ = sink; }
  // Starts connecting; the result comes through onconnect. False when the
  // attempt failed at once (`error` and `code` then say why).
  virtual bool open(const std::string& host, int port, neterror& error, int& code) = 0;
  // Ends the connection, if any, without reporting onclose.
  virtual void close() = 0;
  // Writes bytes; false when they could not be handed to the connection.
  virtual bool send(std::string_view bytes) = 0;

 protected:
  transportsink* sink_ = nullptr;
};

// A transport for tests: open answers as told, sends are recorded, and
// the test delivers the connection's events itself.
class bytefeeder : public transport {
 public:
  bool open(const std::string& host, int port, neterror& error, int& code) override {
    host_ = host;
    port_ = port;
    ++opens;
    error = failwith;
    code = failcode;
    isopen = failwith == neterror::none;
    return isopen;
  }
  void close() override { isopen = false; }
  bool send(std::string_view bytes) override {
    if (!isopen || refusesends) return false;
    sent.append(bytes);
    return true;
  }
  // Delivers the connection's events to the sink.
  void connected() { sink_->onconnect(neterror::none, 0); }
  void connectfailed(neterror error, int code = 0) {
    isopen = false;
    sink_->onconnect(error, code);
  }
  void feed(std::string_view bytes) { sink_->onreceive(bytes); }
  void drop(neterror error, int code = 0) {
    isopen = false;
    sink_->onclose(error, code);
  }
  // What was sent since the last call, emptied.
  std::string takesent() {
    std::string out;
    out.swap(sent);
    return out;
  }

  neterror failwith = neterror::none;
  int failcode = 0;
  bool refusesends = false;
  bool isopen = false;
  int opens = 0;
  std::string sent;
  std::string host_;
  int port_ = 0;
};

}  // namespace remote
