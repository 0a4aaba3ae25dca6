/*
 * Producers append command records under a mutex and release one semaphore unit per call, while
 * the consumer acquires a unit, with or without a time limit, and then takes the head record, so
 * records leave in the order they were queued.
 */
#include "engineservice/commandqueue.h"

#include <thread>

namespace engineservice {

void commandqueue::queuecommand(std::unique_ptr<gocommand> command) {
  bool slowdown = false;
  {
    std::lock_guard guard(lock_);
    if (command) {
      list_.push_back(std::move(command));
      ++count_;
    }
    // Read under the lock, but the sleep happens after it is released, so the consumer and other
    // producers are not held up.
    slowdown = count_ > backofflimit;
  }
  units_.release();
  if (slowdown) {
    std::this_thread::sleep_for(backoff);
  }
}

std::unique_ptr<gocommand> commandqueue::takehead() {
  std::lock_guard guard(lock_);
  // A unit released for a null record finds the list empty and yields none.
  if (list_.empty()) {
    return nullptr;
  }
  std::unique_ptr<gocommand> head = std::move(list_.front());
  list_.pop_front();
  --count_;
  return head;
}

std::unique_ptr<gocommand> commandqueue::nextcommand() {
  units_.acquire();
  return takehead();
}

std::unique_ptr<gocommand> commandqueue::nextcommand(std::chrono::milliseconds limit) {
  if (!units_.try_acquire_for(limit)) {
    return nullptr;
  }
  return takehead();
}

int commandqueue::waiting() {
  std::lock_guard guard(lock_);
  return count_;
}

}  // namespace engineservice
