/*
 * Turns one incoming chat line into at most one reply line for a conversation. chatreply logs the
 * line, checks the server reply limit, has the shared knowledge analyse the line and split it into
 * sentences, gives each sentence a kind through the grammar and asks answersentence for a reply.
 * answersentence tries the response table first and falls back to the .wantmatch or .howmatch
 * replies; replytext then writes the reply sentence as text. Log lines wait in pendinglog_, and
 * flushtalklog appends them to talklog.txt in the user folder after each line.
 */
#include "chatresponder/responder.h"

#include <cctype>

#include "platform/safefile.h"

namespace chatresponder {

responder::responder(responderhost& host, chatknowledge& knowledge)
    : host_(host), knowledge_(knowledge) {
  // The knowledge may be shared by several responders, so it is pointed at this host before
  // loading; chatreply points it back again on every call.
  knowledge_.sethost(&host_);
  knowledge_.loadall();
}

void responder::setnames(const std::string& partner, const std::string& ownname) {
  partner_ = partner;
  // An empty own name falls back to the program name, so every reply has a speaker.
  own_ = ownname.empty() ? programname : ownname;
}

void responder::talklog(const std::string& name, const std::string& text) {
  pendinglog_ += name + ": " + text + "\r\n";
}

void responder::flushtalklog() {
  if (pendinglog_.empty()) return;
  const std::filesystem::path folder = host_.userdatafolder();
  std::string entries;
  // The pending entries are taken out before the folder is checked, so with no user folder they
  // are dropped rather than left to pile up.
  entries.swap(pendinglog_);
  if (folder.empty()) return;
  const std::filesystem::path path = folder / "talklog.txt";
  std::string bytes;
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) platform::readwholefile(path, bytes);
  bytes += entries;
  // Example: with 300 KiB and a 256 KiB limit, the newline search starts 128 KiB before the end,
  // so the newest 128 KiB or so is kept from the start of a line; with no newline in that tail,
  // nothing is cut.
  if (bytes.size() > maxtalklogbytes) {
    // Keep the newer half, starting at a line.
    size_t cut = bytes.find('\n', bytes.size() - maxtalklogbytes / 2);
    bytes.erase(0, cut == std::string::npos ? 0 : cut + 1);
  }
  std::filesystem::create_directories(folder, ec);
  platform::writefilesafely(path, bytes);
}

void responder::replytext(const sentence& o, std::string& text) {
  if (o.count == 0) return;
  std::string buffer;
  bool capital = true;
  for (int i = 0; i < o.count; ++i) {
    const std::string& w = o.words[i];
    // A word that starts with a letter or digit gets a space before it, or a capital when it opens
    // a sentence; punctuation is joined to the word before it.
    if (!w.empty() && std::isalnum(static_cast<unsigned char>(w[0]))) {
      if (capital) {
        std::string first = w;
        first[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(first[0])));
        buffer += first;
        capital = false;
      } else {
        buffer += " " + w;
      }
    } else {
      buffer += w;
    }
    // An article is fixed after it is written: "a" followed by "apple" gives "an apple".
    if ((w == "a" || w == "A") && i + 1 < o.count) {
      const std::string& next = o.words[i + 1];
      if (!next.empty() && std::string("aeiouAEIOU").find(next[0]) != std::string::npos) buffer += "n";
    }
    // A word holding "." or "?" ends a sentence, so a space follows it and the next word is
    // capitalised.
    if (w.find_first_of(".?") != std::string::npos) {
      buffer += " ";
      capital = true;
    }
    if (buffer.size() > 999) {
      buffer.resize(999);
      break;
    }
  }
  text = buffer;
}

void responder::fallbackreply(const sentence& s, sentence& o, const std::string& name, bool debug) {
  o.reset();
  o.from = own_;
  o.to = s.from;
  // The name alone is expanded as the reply; if it comes back as "*" plus the name without its dot
  // (".wantmatch" gives "*wantmatch"), nothing replaced it.
  knowledge_.buildreply(s, o, {name}, "", own_, debug);
  // Without ".outsub" lines for the name only "*name" is left: say nothing
  // rather than show the name.
  if (o.count == 1 && !o.words[0].empty() && o.words[0][0] == '*' &&
      o.words[0].compare(1, std::string::npos, name, 1) == 0) {
    o.reset();
  }
}

bool responder::answersentence(sentence& s, sentence& o, bool busy, const std::string& opponent,
                               bool debug) {
  o.reset();
  o.from = own_;
  o.to = s.from;
  chatknowledge::respondcontext ctx;
  ctx.busy = busy;
  ctx.opponent = opponent;
  ctx.ownname = own_;
  ctx.debug = debug;
  ctx.learning = learning();
  ctx.learnsleft = &learnsleft_;
  // The learning budget is passed by pointer, so learned items are counted across every line this
  // responder answers.
  if (knowledge_.respond(s, o, ctx, 0, s.count)) return true;
  // Shouted sentences and busy states never get a fallback.
  if (s.shout || busy) return false;
  // Unanswered sentences cycle: the first two get .wantmatch, the third gets .howmatch, and then
  // the count restarts at 0.
  if (unanswered_ < 2) {
    fallbackreply(s, o, ".wantmatch", debug);
    ++unanswered_;
    return true;
  }
  if (unanswered_ < 4) {
    fallbackreply(s, o, ".howmatch", debug);
    unanswered_ = 0;
    return true;
  }
  return false;
}

bool responder::chatreply(const std::string& line, std::string& reply, bool busy,
                          const std::string& opponent, bool debug) {
  knowledge_.sethost(&host_);
  std::string text = line;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  talklog(partner_, text);
  // Server conversations keep a sliding window of reply times. Times older than replywindowseconds
  // are dropped, and with maxreplies still inside the window the line goes unanswered, though it
  // is still logged.
  if (!local_) {
    const double now = host_.nowseconds();
    while (!replytimes_.empty() && now - replytimes_.front() >= replywindowseconds) {
      replytimes_.pop_front();
    }
    if (static_cast<int>(replytimes_.size()) >= maxreplies) {
      flushtalklog();
      return false;
    }
  }
  sentence whole = knowledge_.makesentence(partner_, own_, text);
  knowledge_.analyseline(whole, true);
  int position = 0;
  bool answered = false;
  sentence s;
  sentence o;
  std::string result;
  // The sentences are answered in turn; result holds only the text of the last one answered,
  // because replytext replaces it each time.
  while (knowledge_.nextsentence(whole, position, s)) {
    // A notice line (it begins with "{") stays a notice in every sentence.
    if (whole.kind == ".lresp") s.kind = ".lresp";
    knowledge_.sentmatch(s, "*", debug);
    if (answersentence(s, o, busy, opponent, debug) && o.count > 0) {
      replytext(o, result);
      answered = true;
    }
  }
  if (!answered) {
    flushtalklog();
    return false;
  }
  // No trailing space on the line that is shown or sent.
  while (!result.empty() && result.back() == ' ') result.pop_back();
  reply = result;
  talklog(opponent.empty() ? own_ : opponent, reply);
  flushtalklog();
  // Only replies actually made count toward the window.
  if (!local_) replytimes_.push_back(host_.nowseconds());
  return true;
}

}  // namespace chatresponder
