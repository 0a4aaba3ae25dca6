// The server console: the traffic with the Go server above, a command
// line below. The server client makes two, the console proper and the
// debug console that shows all traffic; the user hides them with the
// close box or Escape and shows them again from the frame's commands,
// and only the client destroys them.
//
// The output keeps the last 500 lines. Size and place are kept in the
// settings "Console Width", "Console Height", "Console x" and
// "Console y" as the user changes them.
//
// User-interface thread only.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QLineEdit;
class QPlainTextEdit;

namespace remote {

class server : public QDialog {
  Q_OBJECT
 public:
  // The longest command line handed on; the rest is dropped.
  static constexpr int maxcommand = 199;
  static constexpr int keptlines = 500;
  static constexpr int minwidth = 300;
  static constexpr int minheight = 100;

  using CommandHandler = std::function<void(const std::string&)>;
  server(QWidget* parent, CommandHandler oncommand);
  ~server() override;

  // Appends text at the end of the output ("\r" dropped) unless closing.
  void print(std::string_view text);
  // Places the window from the settings (clamped to the screen).
  void place();

  bool closing = false;
  bool visible = true;

  QPlainTextEdit* output() const { return output_; }
  QLineEdit* input() const { return input_; }
  // Enter in the command line.
  void entered();

 public slots:
  void reject() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void layoutchildren();

  CommandHandler oncommand_;
  QPlainTextEdit* output_;
  QLineEdit* input_;
  bool sizeready_ = false;
  bool moveready_ = false;
};

}  // namespace remote
