// An engine host for programs without windows (the match program, the
// tests): every result is kept in arrival order, message boxes become
// kept texts, and the settings are a plain record. A document closed with
// `closedocument` receives nothing more, as a closed game window would.
//
// Thread-safe: the engine thread delivers, any thread reads and waits.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engineservice/enginehost.h"

namespace engineservice {

class queuedhost : public enginehost {
 public:
  struct delivery {
    documentid document = nodocument;
    resultmessage message;
  };

  void setsettings(const settingssnapshot& settings);
  void setfolders(std::filesystem::path program, std::filesystem::path data);
  // Results for the document are dropped from now on.
  void closedocument(documentid document);

  bool postresult(documentid document, resultmessage message) override;
  void showmessage(std::string text) override;
  settingssnapshot settings() override;
  std::filesystem::path programfolder() override;
  std::filesystem::path datafolder() override;

  // Copies of what has arrived so far.
  std::vector<delivery> results();
  std::vector<std::string> messages();
  // The texts delivered to the document, joined in order.
  std::string texts(documentid document);

  // Waits up to `limit` for a result at index `from` or later that
  // matches; its index, or -1 on time-out.
  int waitresult(std::size_t from, const std::function<bool(const delivery&)>& match,
                 std::chrono::milliseconds limit);
  // Waits up to `limit` until at least `count` message boxes were shown.
  bool waitmessages(std::size_t count, std::chrono::milliseconds limit);

 private:
  std::mutex lock_;
  std::condition_variable arrived_;
  std::vector<delivery> results_;
  std::vector<std::string> messages_;
  std::set<documentid> closed_;
  settingssnapshot settings_;
  std::filesystem::path program_, data_;
};

}  // namespace engineservice
