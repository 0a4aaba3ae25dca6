// A conversation window: one input line above a read-only output. It
// serves a conversation with a player on the server, the kibitz window of
// an observed game, and a local conversation with the program's own chat
// responder (the game window's Chat command), which no server is involved
// in.
//
// The window holds its `conversation` (lines and responder). Escape and
// the close box only hide it; the next line shows it again. The server
// client destroys its windows (`destroychat`); a local window lives until
// the end of the run. Size and place are saved in "Chat Width", "Chat
// Height", "Chat x" and "Chat y" as the user changes them.
//
// User-interface thread only.
#pragma once

#include "chatresponder/responderhost.h"
#include "remote/conversation.h"

#include <QWidget>

#include <memory>

class QLineEdit;
class QPlainTextEdit;

namespace remote {

// What the responders of the program's conversation windows read and
// write: the shipped data and the per-user data folder, messages through
// the user-interface service.
class programresponderhost : public chatresponder::responderhost {
 public:
  void showmessage(const std::string& text) override;
  std::filesystem::path programdatafolder() const override;
  std::filesystem::path userdatafolder() const override;
  static programresponderhost& instance();
};

class chat : public QWidget, public chatview {
  Q_OBJECT
 public:
  // `host` answers for the responder (the program's unless a test gives one).
  explicit chat(bool local, chatresponder::responderhost* host = nullptr, QWidget* parent = nullptr);
  ~chat() override;

  void chatappend(const std::string& text, bool respond) override;
  void settitle(const std::string& title, const std::string& partner) override;
  void restore() override;

  // The size a conversation opens at when the stored one is too small to use.
  static constexpr int firstwidth = 420;
  static constexpr int firstheight = 300;

  conversation& model() { return model_; }
  QLineEdit* input() const { return input_; }
  QPlainTextEdit* output() const { return output_; }

  // Places the window from the settings (clamped to the screen, with a
  // small random offset) and shows it.
  void placeandshow();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void showoutput();
  void enter();

  conversation model_;
  QLineEdit* input_;
  QPlainTextEdit* output_;
  bool sizeready_ = false;
  bool moveready_ = false;
};

// A new local conversation (the game window's Chat command): a top-level
// window owned by `owner`, so it goes with the frame.
chat* openlocalchat(QWidget* owner);

}  // namespace remote
