/*
 * Opens the modem's serial device named by the settings, wraps a QSerialPort as a ModemPort, and
 * keeps the program's single ModemLink running by polling it. openmodemport picks the device and
 * speed from the settings, opens a SerialModemPort and hands its ownership to the link.
 * ModemPoller::start must then be called so that the new port's readyRead signal, as well as the
 * timer, calls the link's pollmodem. Polling stops by itself once the link's port is closed, and
 * modemlink and modempoller give the shared instances.
 */
#include "remote/modemserial.h"

#include <QSerialPort>
#include <QSerialPortInfo>

#include "platform/qt/gosettings.h"

namespace remote {

// The "Modem Device" text is used whenever it is non-empty. Otherwise only a "Modem Port/IRQ"
// value of exactly 1 gives /dev/ttyS1, and every other value, including out-of-range ones, gives
// /dev/ttyS0.
std::string modemdevicepath(const platform::Settings& settings) {
  const std::string& device = settings.text(platform::TextName("Modem Device"));
  if (!device.empty()) return device;
  return settings[platform::IntName("Modem Port/IRQ")] == 1 ? "/dev/ttyS1" : "/dev/ttyS0";
}

QStringList modemdevices() {
  QStringList found;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) found << info.systemLocation();
  // Sorting keeps the dialog's list in a stable order, whatever order the system reports the ports
  // in.
  found.sort();
  return found;
}

std::string modemcommand(int action, const std::string& call, const std::string& number,
                         const std::string& answer) {
  // Dial joins the two strings with no separator, so Call "ATD" and Number "123" give "ATD123".
  // Connected and any unknown action give an empty string.
  switch (action) {
    case dialmode: return call + number;
    case answermode: return answer;
    default: return std::string();
  }
}

SerialModemPort::SerialModemPort() : port_(std::make_unique<QSerialPort>()) {}

SerialModemPort::~SerialModemPort() { close(); }

bool SerialModemPort::open(const std::string& device, int baud, bool rts, bool dtr, std::string& problem) {
  port_->setPortName(QString::fromStdString(device));
  if (!port_->open(QIODevice::ReadWrite)) {
    const auto error = port_->error();
    // Opening also reads the line's settings; a device that opens but
    // will not tell them is not a serial port.
    if (error == QSerialPort::DeviceNotFoundError || error == QSerialPort::PermissionError ||
        error == QSerialPort::OpenError || error == QSerialPort::ResourceError)
      problem = "Can't connect to com port.  Is it in use by another application?\r\n";
    else
      problem = "Ca't get comm port state";
    return false;
  }
  // The && chain stops at the first setter that fails.
  const bool set = port_->setBaudRate(baud) && port_->setDataBits(QSerialPort::Data8) &&
                   port_->setParity(QSerialPort::NoParity) && port_->setStopBits(QSerialPort::OneStop) &&
                   port_->setFlowControl(QSerialPort::NoFlowControl);
  if (!set) {
    problem = "Can't set com port state";
    // Closing here keeps the rule that a failed open leaves the port closed.
    port_->close();
    return false;
  }
  // A pseudo-terminal or a bare cable may have no modem lines to set.
  port_->setDataTerminalReady(dtr);
  port_->setRequestToSend(rts);
  // Clears any error left by the two modem-line calls above, so a later error() reports only later
  // operations.
  port_->clearError();
  return true;
}

bool SerialModemPort::isopen() const { return port_->isOpen(); }

// The result is readerror when the port is closed, nobyte when nothing is waiting, or else the
// byte itself.
int SerialModemPort::readbyte() {
  if (!port_->isOpen()) return readerror;
  // A zero timeout checks for new data without blocking the user-interface thread.
  if (port_->bytesAvailable() == 0) port_->waitForReadyRead(0);
  char byte = 0;
  if (port_->bytesAvailable() == 0 || !port_->getChar(&byte)) return nobyte;
  // Casting through unsigned char makes bytes above 127 come out as 128 to 255 rather than as
  // negative values.
  return static_cast<unsigned char>(byte);
}

bool SerialModemPort::write(const std::string& bytes) {
  if (!port_->isOpen()) return false;
  const qint64 written = port_->write(bytes.data(), static_cast<qint64>(bytes.size()));
  port_->flush();
  // Succeeds only when the whole string was accepted. The flush pushes the buffered bytes toward
  // the device without waiting for them to be sent.
  return written == static_cast<qint64>(bytes.size());
}

void SerialModemPort::close() {
  // Does nothing on a closed port, so the destructor can follow an explicit close.
  if (port_ && port_->isOpen()) port_->close();
}

bool openmodemport(ModemLink& link, ModemDocument* document, int mode, const std::string& command,
                   bool rts, bool dtr, bool sendqueries, const platform::Settings& settings) {
  int index = settings[platform::IntName("Baud rate")];
  // An index outside 0 to 4 falls back to 0, which is 1200 baud; index 3, for example, gives
  // 14400.
  if (index < 0 || index > 4) index = 0;
  auto port = std::make_unique<SerialModemPort>();
  std::string problem;
  if (command.size() <= ModemLink::maxcommand &&
      !port->open(modemdevicepath(settings), modembaudrates[index], rts, dtr, problem)) {
    // After a failed open no link is left running, and the reason reaches the status pane only
    // when a document is given.
    link.close();
    if (document) document->appendstatus(problem);
    return false;
  }
  return link.open(std::move(port), document, mode, command, sendqueries);
}

// ---- Polling ----------------------------------------------------------------------------

ModemPoller::ModemPoller(ModemLink& link, int interval, QObject* parent) : QObject(parent), link_(link) {
  timer_.setInterval(interval);
  connect(&timer_, &QTimer::timeout, this, &ModemPoller::poll);
}

void ModemPoller::start() {
  // Dropping the old port's connections means a repeated start, or a start after reopening on a
  // new port, never leaves two readyRead connections calling poll.
  if (watched_) disconnect(watched_, nullptr, this, nullptr);
  watched_ = nullptr;
  // A serial port wakes us when bytes arrive; others wait for the timer.
  if (auto* serial = dynamic_cast<SerialModemPort*>(link_.port()); serial && serial->serialport()) {
    watched_ = serial->serialport();
    connect(watched_, &QSerialPort::readyRead, this, &ModemPoller::poll);
    // Clearing watched_ when the port is destroyed keeps the next start from disconnecting a
    // deleted object.
    connect(watched_, &QObject::destroyed, this, [this] { watched_ = nullptr; });
  }
  timer_.start();
}

void ModemPoller::stop() { timer_.stop(); }

void ModemPoller::poll() {
  if (!link_.portopen()) {
    // Once the port is closed the timer stays stopped until start is called again.
    timer_.stop();
    return;
  }
  link_.pollmodem();
}

ModemLink& modemlink() {
  static ModemLink link(platform::gosettings());
  return link;
}

ModemPoller& modempoller() {
  // The poller's constructor argument calls modemlink() first, so the link is built first and, at
  // exit, the poller is destroyed before the link it refers to.
  static ModemPoller poller(modemlink());
  return poller;
}

}  // namespace remote
