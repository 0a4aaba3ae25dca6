/*
 * Keeps all shared link state in one lazily built static under a single mutex. The hook is held
 * through a shared_ptr, so a post already under way keeps its hook alive even if setreporthook
 * replaces it meanwhile.
 */
#include "engine/board/enginelink.h"

#include <memory>
#include <mutex>

namespace board {

std::atomic<int> enginebusy{0};
std::atomic<int> resultowner{0};

namespace {

struct linkstate {
  std::mutex lock;
  std::shared_ptr<const reporthook> hook;
  std::vector<std::string> labels = std::vector<std::string>(361);
  bool changed = false;
};

linkstate& state() {
  static linkstate s;
  return s;
}

}  // namespace

// The shared_ptr is built before the lock is taken, and an empty hook stores null.
void setreporthook(reporthook hook) {
  linkstate& s = state();
  std::shared_ptr<const reporthook> next;
  if (hook) next = std::make_shared<const reporthook>(std::move(hook));
  std::lock_guard guard(s.lock);
  s.hook = std::move(next);
}

bool enginereport(const enginepost& post) {
  // Checked before the lock so that posts are dropped cheaply while no result document exists.
  if (resultowner.load(std::memory_order_acquire) == 0) return false;
  std::shared_ptr<const reporthook> hook;
  {
    linkstate& s = state();
    std::lock_guard guard(s.lock);
    hook = s.hook;
  }
  // Called outside the lock: the hook may take a while to queue the post.
  return hook && (*hook)(post);
}

void setpointlabel(int point, std::string_view text) {
  if (point < 0 || point > 360) return;
  linkstate& s = state();
  std::lock_guard guard(s.lock);
  s.labels[static_cast<std::size_t>(point)] = std::string(text);
  s.changed = true;
}

bool pointlabelschanged() {
  linkstate& s = state();
  std::lock_guard guard(s.lock);
  return s.changed;
}

// Swaps in 361 empty strings, so the next command starts with no labels.
std::vector<std::string> takepointlabels() {
  linkstate& s = state();
  std::lock_guard guard(s.lock);
  std::vector<std::string> out(361);
  out.swap(s.labels);
  s.changed = false;
  return out;
}

}  // namespace board
