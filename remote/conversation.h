// A conversation without its window: the output lines, the typed line and
// the chat responder that may answer. The same model serves a
// conversation with a player on the server, the kibitz window of an
// observed game and a local conversation with the program's own responder
// (no server involved).
//
// The server client knows a conversation window only as a `chatview`
// (remote/serverclient.h makes, titles, fills and destroys them through
// its `clientui`); the window (remote/windows/chatwindow.h) holds one
// `conversation` and shows its lines.
//
// User-interface thread only; the responder answers inside `chatappend`.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The responder's headers stay out of this one: widget code includes it,
// and the responder's tables use names the widget toolkit takes as macros.
namespace chatresponder {
class responder;
class responderhost;
}  // namespace chatresponder

namespace remote {

// A conversation or kibitz window as the server client sees it.
class chatview {
 public:
  virtual ~chatview() = default;
  // Appends a text to the output and shows the window; with `respond`
  // the window's responder answers the text.
  virtual void chatappend(const std::string& text, bool respond) = 0;
  // The window's title and the partner the responder talks to.
  virtual void settitle(const std::string& title, const std::string& partner) = 0;
  // Shows the window in its normal state.
  virtual void restore() = 0;
};

// Where a conversation window opens and how small it may be made, in
// pixels. The saved place is kept at least an eighth of the screen in from
// the left and top edges and 100 pixels from the right and bottom ones.
struct chatplace {
  int x = 0, y = 0, width = 0, height = 0;
};
chatplace chatplacement(int savedx, int savedy, int savedwidth, int savedheight, int screenwidth,
                        int screenheight);
// A size the user gives the window: at least 100 x 75.
chatplace chatsnapsize(int width, int height);

class conversation {
 public:
  // The output keeps this many lines; a typed line is sent cut to this length.
  static constexpr std::size_t maxlines = 200;
  static constexpr std::size_t maxinput = 198;

  // `local`: a conversation with the program's responder only; every line
  // is answered and it learns. Otherwise lines typed or answered go to
  // `send` (the server client's tell or kibitz for this window).
  conversation(chatresponder::responderhost& host, bool local);
  ~conversation();
  conversation(const conversation&) = delete;
  conversation& operator=(const conversation&) = delete;

  bool local() const { return local_; }
  void setpartner(const std::string& partner);
  const std::string& partner() const { return partner_; }

  // Called with each line that leaves this window for the server.
  std::function<void(const std::string& text)> send;
  // Called after the output changed.
  std::function<void()> changed;
  // True while the user's own game runs: the responder then answers what
  // it understands and no longer offers a game.
  std::function<bool()> playing;

  // A text for the output; with `respond` the responder answers it: in a
  // local conversation the answer is shown (an empty answer as an empty
  // line), otherwise a non-empty answer is sent as this window's line.
  void chatappend(const std::string& text, bool respond);
  // The line the user typed (Enter).
  void typed(std::string_view text);

  // The output: finished lines without their line ends, then the
  // unfinished one (empty when the output ends with a line end).
  const std::deque<std::string>& lines() const { return lines_; }
  const std::string& unfinished() const { return unfinished_; }
  std::string text() const;

 private:
  void trim();

  std::unique_ptr<chatresponder::responder> responder_;
  bool local_;
  std::string partner_;
  std::deque<std::string> lines_;
  std::string unfinished_;
};

}  // namespace remote
