// The serial port of the modem link and the program's one link.
//
// Ports are device paths: the "Modem Device" setting when it is set,
// otherwise "Modem Port/IRQ" 0 and 1 name /dev/ttyS0 and /dev/ttyS1. The
// port runs at the "Baud rate" setting's speed (1200, 2400, 9600, 14400 or
// 38400), 8 data bits, no parity, one stop bit, no flow control; DTR and
// RTS are raised when asked (a pseudo-terminal has neither line, which is
// not an error).
//
// The link is polled, never waited on: ModemPoller polls it whenever the
// port has bytes and on a short timer (resends, the NEWGAME retry and the
// dialling steps are timed states of the link).
//
// User-interface thread only.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <string>

#include "remote/modemlink.h"

class QSerialPort;

namespace platform {
class Settings;
}

namespace remote {

// The speeds of the "Baud rate" index (0 to 4).
inline constexpr int modembaudrates[] = {1200, 2400, 9600, 14400, 38400};

// The device the settings name.
std::string modemdevicepath(const platform::Settings& settings);

// The serial devices found on this machine (their paths), for the dialog's list.
QStringList modemdevices();

// A ModemPort on a serial device.
class SerialModemPort : public ModemPort {
 public:
  SerialModemPort();
  ~SerialModemPort() override;
  // Opens the device; on failure `problem` holds the text for the status
  // pane and the port is closed.
  bool open(const std::string& device, int baud, bool rts, bool dtr, std::string& problem);
  bool isopen() const override;
  int readbyte() override;
  bool write(const std::string& bytes) override;
  void close() override;
  QSerialPort* serialport() const { return port_.get(); }

 private:
  std::unique_ptr<QSerialPort> port_;
};

// Opens the port the settings name and starts the link on it for the
// document: mode 0 dial, 1 answer, 2 connected; `command` the modem string
// (Call followed by Number, or Answer, or empty). False, with the reason in
// the document's status pane and no link, when the port cannot be opened.
bool openmodemport(ModemLink& link, ModemDocument* document, int mode, const std::string& command,
                   bool rts, bool dtr, bool sendqueries, const platform::Settings& settings);

// The modem string the action sends: Call immediately followed by Number
// for Dial (0), Answer for Answer (1), nothing for Connected (2).
std::string modemcommand(int action, const std::string& call, const std::string& number,
                         const std::string& answer);

// Polls a link when its serial port has bytes and every `interval` ms.
class ModemPoller : public QObject {
  Q_OBJECT
 public:
  explicit ModemPoller(ModemLink& link, int interval = 50, QObject* parent = nullptr);
  // Starts polling; call again after the link is opened on a new port so
  // that its bytes wake the poller.
  void start();
  void stop();

 private:
  void poll();

  ModemLink& link_;
  QTimer timer_;
  QSerialPort* watched_ = nullptr;
};

// The program's one modem link, on the program's settings, and its poller.
ModemLink& modemlink();
ModemPoller& modempoller();

}  // namespace remote
