// Results from other threads (the engine thread above all) reach the
// user-interface thread as queued events addressed by document id.
//
// post() may be called from any thread. The delivery runs later on the
// thread the Poster lives on (the user-interface thread) with the
// document of that id; when the document has closed in the meantime, the
// result is dropped and its payload destroyed there. Nothing posted ever
// touches a widget or a document on the posting thread.
#pragma once

#include "platform/qt/documents.h"

#include <QObject>

#include <functional>

namespace platform {

class Poster : public QObject {
  Q_OBJECT
 public:
  explicit Poster(DocumentManager& documents, QObject* parent = nullptr);

  // Any thread: delivers `deliver` with the document `documentid`, or
  // drops it when that document is gone.
  void post(int documentid, std::function<void(Document&)> deliver);
  // Any thread: runs `work` on the user-interface thread.
  void postui(std::function<void()> work);

  // Results dropped because their document had closed (for tests and the log).
  int dropped() const { return dropped_; }

 protected:
  bool event(QEvent* event) override;

 private:
  DocumentManager& documents_;
  int dropped_ = 0;
};

}  // namespace platform
