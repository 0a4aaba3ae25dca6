/*
 * Records everything an engine sends so that a program without windows can look at it afterwards.
 * postresult and showmessage append under one mutex and wake every waiter on the shared condition
 * variable. results, messages and texts hand out copies or joined text under the same lock. The
 * owner sets the settings and folders, and the engine reads them back through the enginehost
 * overrides. Closing a document only adds it to the set that postresult checks, so deliveries that
 * already arrived stay in results_. waitresult and waitmessages re-test their condition on every
 * wake-up, so a caller passes the index or count it has already seen.
 */
#include "engineservice/queuedhost.h"

namespace engineservice {

void queuedhost::setsettings(const settingssnapshot& settings) {
  std::lock_guard guard(lock_);
  settings_ = settings;
}

void queuedhost::setfolders(std::filesystem::path program, std::filesystem::path data) {
  std::lock_guard guard(lock_);
  program_ = std::move(program);
  data_ = std::move(data);
}

void queuedhost::closedocument(documentid document) {
  std::lock_guard guard(lock_);
  closed_.insert(document);
}

bool queuedhost::postresult(documentid document, resultmessage message) {
  std::lock_guard guard(lock_);
  // A refused result returns false and wakes no one; nodocument is never accepted, whether or not
  // anything was closed.
  if (document == nodocument || closed_.count(document) != 0) {
    return false;
  }
  results_.push_back({document, std::move(message)});
  // notify_all is used because callers of waitresult and waitmessages may wait at once, each with
  // its own predicate on this one variable.
  arrived_.notify_all();
  return true;
}

void queuedhost::showmessage(std::string text) {
  std::lock_guard guard(lock_);
  messages_.push_back(std::move(text));
  arrived_.notify_all();
}

settingssnapshot queuedhost::settings() {
  std::lock_guard guard(lock_);
  return settings_;
}

std::filesystem::path queuedhost::programfolder() {
  std::lock_guard guard(lock_);
  return program_;
}

std::filesystem::path queuedhost::datafolder() {
  std::lock_guard guard(lock_);
  return data_;
}

std::vector<queuedhost::delivery> queuedhost::results() {
  std::lock_guard guard(lock_);
  return results_;
}

std::vector<std::string> queuedhost::messages() {
  std::lock_guard guard(lock_);
  return messages_;
}

std::string queuedhost::texts(documentid document) {
  std::lock_guard guard(lock_);
  std::string joined;
  for (const delivery& d : results_) {
    if (d.document == document && d.message.kind == resultkind::text) {
      joined += d.message.text;
    }
  }
  return joined;
}

int queuedhost::waitresult(std::size_t from, const std::function<bool(const delivery&)>& match,
                           std::chrono::milliseconds limit) {
  std::unique_lock guard(lock_);
  int found = -1;
  // wait_for tests the predicate before it first waits, so a match already present returns at
  // once. For example, with from 3 and matches at indices 3 and 5, the scan stops at 3. On
  // time-out found stays -1.
  arrived_.wait_for(guard, limit, [&] {
    for (std::size_t i = from; i < results_.size(); ++i) {
      if (match(results_[i])) {
        found = static_cast<int>(i);
        return true;
      }
    }
    return false;
  });
  return found;
}

bool queuedhost::waitmessages(std::size_t count, std::chrono::milliseconds limit) {
  std::unique_lock guard(lock_);
  return arrived_.wait_for(guard, limit, [&] { return messages_.size() >= count; });
}

}  // namespace engineservice
