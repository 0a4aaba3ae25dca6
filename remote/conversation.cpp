/*
 * Keeps one window's output as finished lines plus an unfinished tail, and lets a chat responder
 * answer it. chatappend splits text at line ends, drops the oldest lines, calls changed, and then,
 * when asked, passes the partner's words to the responder. A local reply re-enters chatappend
 * without respond, and a remote one goes to send. Two free functions clamp the window's saved
 * place and size.
 */
#include "remote/conversation.h"

#include "chatresponder/chatresponder.h"

#include <algorithm>

namespace remote {

chatplace chatplacement(int savedx, int savedy, int savedwidth, int savedheight, int screenwidth,
                        int screenheight) {
  chatplace place;
  place.width = std::max(savedwidth, 50);
  place.height = std::max(savedheight, 25);
  const int x = std::max(savedx, 0);
  const int y = std::max(savedy, 0);
  // Example: on a screen 1600 wide, savedx 1550 gives min(1550, 1500) = 1500, which is kept over
  // 200; savedx 10 gives 200.
  place.x = std::max(screenwidth / 8, std::min(x, screenwidth - 100));
  place.y = std::max(screenheight / 8, std::min(y, screenheight - 100));
  return place;
}

chatplace chatsnapsize(int width, int height) {
  chatplace place;
  place.width = std::max(width, 100);
  place.height = std::max(height, 75);
  return place;
}

conversation::conversation(chatresponder::responderhost& host, bool local)
    : responder_(std::make_unique<chatresponder::responder>(host)), local_(local) {
  responder_->setlocal(local);
}

conversation::~conversation() = default;

void conversation::setpartner(const std::string& partner) {
  partner_ = partner;
  responder_->setnames(partner);
}

void conversation::trim() {
  while (lines_.size() + (unfinished_.empty() ? 0 : 1) > maxlines && !lines_.empty()) lines_.pop_front();
}

void conversation::chatappend(const std::string& text, bool respond) {
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      lines_.push_back(std::move(unfinished_));
      unfinished_.clear();
    } else {
      unfinished_.push_back(c);
    }
  }
  trim();
  if (changed) changed();
  if (!respond) return;

  // The responder reads what the partner said, without the name before it.
  std::string_view said(text);
  const std::string prefix = partner_ + ": ";
  if (!partner_.empty() && said.substr(0, prefix.size()) == prefix) said.remove_prefix(prefix.size());
  std::string reply;
  const bool busy = playing && playing();
  if (!responder_->chatreply(std::string(said), reply, busy)) reply.clear();
  if (local_) {
    // respond is false so the responder never answers its own reply; a refused or empty reply
    // still adds an empty line.
    chatappend(reply + "\r\n", false);
  } else if (!reply.empty() && send) {
    // An empty tell would only draw an error line from the server.
    send(reply);
  }
}

void conversation::typed(std::string_view text) {
  const std::string line(text.substr(0, maxinput));
  if (local_) {
    chatappend(line + "\r\n", true);
  } else if (send) {
    send(line);
  }
}

std::string conversation::text() const {
  std::string out;
  for (const std::string& line : lines_) {
    out += line;
    out += '\n';
  }
  out += unfinished_;
  return out;
}

}  // namespace remote
