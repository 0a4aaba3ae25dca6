// The chat responder of one conversation window.
//
// A responder answers a line of chat in plain language: it logs the line,
// cuts it into sentences, lets the grammar give each a kind, answers each
// from the response table (or with a fallback that proposes a game) and
// writes the answer as text with capitals, spaces and "an" before vowels.
//
// Its own name is the program's name ("Brovan" unless setnames gives
// another) in every reply, fact pattern and log line; words are compared
// in lower case, so the name matches however it is typed.
//
// Learning (new facts and words from ".addfact" and ".addword" lines)
// happens only in a local conversation or when the user allows it for a
// server conversation, and at most `maxlearnedperconversation` times per
// responder, so an opponent cannot fill the user's files. In a server
// conversation at most `maxreplies` replies are given in any
// `replywindowseconds`, so two automatic responders cannot answer each
// other for ever.
//
// The knowledge (dictionary, grammar, responses, facts) is shared and is
// loaded the first time a responder is built with it. User-interface
// thread only. The host must outlive the responder.
#pragma once

#include <deque>
#include <string>

#include "chatresponder/knowledge.h"
#include "chatresponder/responderhost.h"
#include "chatresponder/sentence.h"

namespace chatresponder {

inline constexpr const char* programname = "Brovan";

class responder {
 public:
  static constexpr int maxreplies = 4;
  static constexpr double replywindowseconds = 30.0;
  static constexpr int maxlearnedperconversation = 20;
  // The talk log is cut to about this size, oldest lines first.
  static constexpr size_t maxtalklogbytes = 256 * 1024;

  responder(responderhost& host, chatknowledge& knowledge = sharedknowledge());

  // The partner whose lines are answered and the responder's own name.
  void setnames(const std::string& partner, const std::string& ownname = programname);
  const std::string& partnername() const { return partner_; }
  const std::string& ownname() const { return own_; }

  // A local conversation (the user talking to the program): learning on,
  // no reply limit. A server conversation learns only when allowed.
  void setlocal(bool local) { local_ = local; }
  void allowlearning(bool allow) { learningallowed_ = allow; }
  bool learning() const { return local_ || learningallowed_; }

  // Answers one line. Returns true with the reply text set when a reply
  // was made; false leaves `reply` as it was (no sentence got an answer,
  // or the server conversation's reply limit is reached).
  bool chatreply(const std::string& line, std::string& reply, bool busy = false,
                 const std::string& opponent = "", bool debug = false);

  // The reply sentence written as text.
  static void replytext(const sentence& o, std::string& text);

  int unanswered() const { return unanswered_; }

 private:
  bool answersentence(sentence& s, sentence& o, bool busy, const std::string& opponent,
                      bool debug);
  void fallbackreply(const sentence& s, sentence& o, const std::string& name, bool debug);
  // Log entries wait here and are written once per line answered.
  void talklog(const std::string& name, const std::string& text);
  void flushtalklog();

  responderhost& host_;
  chatknowledge& knowledge_;
  std::string partner_;
  std::string own_ = programname;
  bool local_ = false;
  bool learningallowed_ = false;
  int unanswered_ = 0;
  int learnsleft_ = maxlearnedperconversation;
  std::deque<double> replytimes_;
  std::string pendinglog_;
};

}  // namespace chatresponder
