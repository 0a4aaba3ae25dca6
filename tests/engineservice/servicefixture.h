// Shared set-up of the engine-service tests: a service on a queued host
// with a 9x9 game for one document, and waiting for a kind of result.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "engineservice/queuedhost.h"
#include "engineservice/service.h"

namespace servicetest {

namespace es = engineservice;

constexpr es::documentid A = 1;

// Starts the service and sets up a 9x9 game (komi 325, Japanese rules) for
// document A at the level for both colours, the computer playing neither.
inline std::unique_ptr<es::service> start9x9(es::queuedhost& host, int level, int testmode = 0) {
  auto service = std::make_unique<es::service>(host);
  service->start();
  es::setupplayers players;
  players.levels = {level, level};
  players.computer = es::computerneither;
  players.testmode = testmode;
  service->Setupengine(A, 9, 325, 0, 0, 1, players);
  return service;
}

// The index of the first result of the kind for document A from index
// `from` on, or -1 when none came within the limit.
inline int waitkind(es::queuedhost& host, std::size_t from, es::resultkind kind, std::chrono::milliseconds limit) {
  return host.waitresult(
      from, [kind](const es::queuedhost::delivery& d) { return d.document == A && d.message.kind == kind; }, limit);
}

}  // namespace servicetest
