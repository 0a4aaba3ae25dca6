// The engine's command queue: many producers, one consumer.
//
// Producers (the user-interface thread, the game tree, the editors, the
// application's exit) append records; the engine thread takes them one at
// a time in the order they were queued. A counting semaphore holds one
// unit per queued record, so the engine thread sleeps while the queue is
// empty and never polls. A producer that finds more than
// `backofflimit` records waiting after its append sleeps `backoff`
// before returning, so a runaway producer cannot bury the engine thread.
//
// Thread-safe. Records are owned by the queue from `queuecommand` until
// `nextcommand` hands them out; records still queued when the queue is
// destroyed are dropped without being run.
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <semaphore>

#include "engineservice/gocommand.h"

namespace engineservice {

class commandqueue {
 public:
  static constexpr int backofflimit = 1000;
  static constexpr std::chrono::milliseconds backoff{1000};

  // Appends a record and wakes the engine thread. A null record adds a
  // semaphore unit only (the engine thread reports it and goes on).
  void queuecommand(std::unique_ptr<gocommand> command);

  // Waits without a time limit for a unit, then takes the head record;
  // none when the unit had no record.
  std::unique_ptr<gocommand> nextcommand();

  // As nextcommand, but gives up after `limit`; none on time-out.
  std::unique_ptr<gocommand> nextcommand(std::chrono::milliseconds limit);

  // The number of records waiting.
  int waiting();

 private:
  std::unique_ptr<gocommand> takehead();

  std::mutex lock_;
  std::deque<std::unique_ptr<gocommand>> list_;
  int count_ = 0;
  std::counting_semaphore<1000000> units_{0};
};

}  // namespace engineservice
