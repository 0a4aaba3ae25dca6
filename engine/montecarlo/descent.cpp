// One iteration of the search on a worker's tree: down by UCT with RAVE and
// priors, widening nodes as they are visited, one playout, and the result
// backed up with proofs passed towards the root.
#include <algorithm>
#include <cmath>

#include "engine/montecarlo/tree.h"

namespace montecarlo {

uint32_t widening[MAXCHILDREN + 1];

void buildwidening() {
  widening[0] = 0;
  for (int k = 1; k < MAXCHILDREN; ++k) widening[k] = static_cast<uint32_t>(1.5 * widening[k - 1] + 2);
  widening[MAXCHILDREN] = PROVENVISITS;
}

float ravebeta(uint32_t visits) { return std::sqrt(500.0f / (3.0f * static_cast<float>(visits) + 500.0f)); }

float nodeexplore(uint32_t visits) {
  // ln 1 = 0; ln 0 is no number: an unvisited node explores fully.
  if (visits == 0) return 1.0f;
  return UCTCOEFFICIENT * std::sqrt(std::log(static_cast<float>(visits)));
}

uint32_t expansionthreshold(int t, int size) {
  const nodeblock& b = nodeblocks[t];
  uint32_t x = size == 9 ? 4 : 2;
  if (b.failures > 0) x *= 8;
  else if (b.collections > 0) x *= 4;
  else if (b.freecount < b.size / 4) x *= 2;
  return x;
}

namespace {

float sharedbonus(const treenode& n, int point) {
  return n.shared != nullptr && point > 0 && point < CELLS ? n.shared->bonus[point] : 0.0f;
}

float candidaterate(const treenode& n, int k) {
  return n.ravevisits[k] > 0 ? static_cast<float>(n.ravewins[k]) / static_cast<float>(n.ravevisits[k]) : 0.0f;
}

void recordvisit(childstats& c, int r) {
  ++c.visits;
  c.wins += static_cast<uint64_t>(r);
  c.mean = static_cast<float>(static_cast<double>(c.wins) / c.visits);
  c.invroot = std::sqrt(1.0f / static_cast<float>(c.visits));
}

void amafupdate(const playoutboard& b, treenode& n, int r) {
  for (int k = 0; k < n.candcount; ++k) {
    const int p = n.candpoint[k];
    if (b.firstcolour[p] != n.tomove) continue;
    if (n.ravevisits[k] == 65535) continue;
    ++n.ravevisits[k];
    n.ravewins[k] = static_cast<uint16_t>(n.ravewins[k] + r);
    if (k < n.childcount) n.children[k].rave = candidaterate(n, k);
  }
}

// True when nothing is left at the node but proven losses: every child is
// proven not to win and no candidate waits to become a child.
bool alllost(const treenode& n) {
  if (n.childcount < n.candcount && n.childcount < MAXCHILDREN) return false;
  for (int i = 0; i < n.childcount; ++i)
    if (n.children[i].proof == NOTPROVEN || n.children[i].proof == PROVENWIN || n.children[i].proof == PROVENUNCLEAR)
      return false;
  return true;
}

// The best loss for the side to move among proven losses: the one that
// loses least (as its mean says), for the move that led here a win.
float bestlossmean(const treenode& n) {
  float best = 0;
  for (int i = 0; i < n.childcount; ++i) best = std::max(best, n.children[i].mean);
  return best;
}

struct pathstep {
  treenode* node;
  int child;
  int point;
};

}  // namespace

int uctselect(const treenode& n) {
  const float beta = ravebeta(n.visits);
  float best = -1.0f;
  int chosen = NOCHILD;
  for (int i = 0; i < n.childcount; ++i) {
    const childstats& c = n.children[i];
    float value;
    if (c.proof == PROVENILLEGAL) continue;
    if (c.proof != NOTPROVEN) {
      value = c.mean + (c.proof == PROVENWIN ? 0.1f : 0.0f);
    } else {
      const float q = c.mean + c.invroot * n.explore + sharedbonus(n, n.candpoint[i]);
      value = beta * c.rave + (1.0f - beta) * q;
    }
    if (value > best) {
      best = value;
      chosen = i;
    }
  }
  return chosen;
}

int nextcandidate(const treenode& n) {
  float best = -1.0f;
  int chosen = NOCAND;
  for (int k = n.childcount; k < n.candcount; ++k) {
    const float value = candidaterate(n, k) + sharedbonus(n, n.candpoint[k]);
    if (value > best) {
      best = value;
      chosen = k;
    }
  }
  return chosen;
}

int addtreechild(treenode& n, int j) {
  if (j < 0 || j >= n.candcount) return 0;
  int slot = -1;
  for (int i = 0; i < n.childcount; ++i)
    if (isproven(n.children[i]) && n.children[i].wins == 0) {
      slot = i;
      break;
    }
  if (slot >= 0) {
    if (j < n.childcount) return 0;
    // The proven move leaves the node; its slot takes the candidate.
    copycandidate(n, slot, j);
    copycandidate(n, j, n.candcount - 1);
    --n.candcount;
  } else {
    slot = n.childcount;
    if (slot >= MAXCHILDREN) return 0;
    if (j != slot) swapcandidates(n, slot, j);
    ++n.childcount;
  }
  childstats& c = n.children[slot];
  c = childstats{};
  c.mean = 1.1f;
  c.rave = candidaterate(n, slot);
  return slot;
}

int bestchild(const treenode& n) {
  int best = -1;
  float bestmean = 0;
  for (int i = 0; i < n.childcount; ++i)
    if (n.children[i].proof == PROVENWIN && n.children[i].mean > bestmean) {
      bestmean = n.children[i].mean;
      best = i;
    }
  if (best >= 0) return best;
  uint32_t visits = 0;
  for (int i = 0; i < n.childcount; ++i) {
    const childstats& c = n.children[i];
    if (isproven(c)) continue;
    if (best < 0 || c.visits >= visits) {
      best = i;
      visits = c.visits;
    }
  }
  return best < 0 ? 0 : best;
}

int secondchild(const treenode& n, int best, uint32_t bestvisits) {
  int chosen = NOCHILD;
  uint32_t most = 0;
  for (int i = 0; i < n.childcount; ++i) {
    const childstats& c = n.children[i];
    if (i == best || c.visits == 0 || c.visits > bestvisits) continue;
    if (c.visits == bestvisits && i < best) continue;
    if (chosen == NOCHILD || c.visits > most) {
      chosen = i;
      most = c.visits;
    }
  }
  return chosen;
}

void descend(playoutboard& b, int handicap, int rules, int t, uint32_t threshold) {
  pathstep path[MAXDEPTH + 1];
  int d = 0;
  bool lockmissed = false;
  int r = 0;
  bool playit = true;
  for (;;) {
    treenode* node = findnode(b, t);
    if (node == nullptr) node = newnode(b, t, rules);
    if (node == nullptr || node->candcount == 0) break;  // play out from here
    // While the classic engine is busy elsewhere a node asks again every
    // eighth visit, not on every descent through it: each question takes
    // the shared records' lock, which all the workers need.
    if (node->visits >= 60 && (node->visits - 60) % 8 == 0 && node->shared == nullptr && !node->enginetried &&
        !lockmissed && !findshared(b, *node, rules)) {
      if (classicengine().try_lock()) {
        enginepriors(b, *node, handicap, rules);
        classicengine().unlock();
        if (node->shared != nullptr) nodepriors(b, *node, rules, 1);
      } else {
        lockmissed = true;
      }
    }
    const float scale = node->shared != nullptr ? 0.38f : 1.0f;
    const uint32_t widen = static_cast<uint32_t>(static_cast<float>(widening[node->childcount]) * scale);
    int i = NOCHILD;
    if (node->visits >= widen && node->childcount < node->candcount && node->childcount < MAXCHILDREN) {
      const int j = nextcandidate(*node);
      if (j != NOCAND) i = addtreechild(*node, j);
    }
    if (i == NOCHILD) i = uctselect(*node);
    if (i == NOCHILD) i = 0;
    if (i >= node->childcount) break;  // nothing to choose: play out from here
    const int point = node->candpoint[i];
    path[d++] = {node, i, point};
    childstats& c = node->children[i];
    if (isproven(c)) {
      r = c.proof == PROVENWIN ? 1 : 0;
      // The move that led here wins only when every answer is a proven loss.
      if (r == 0 && d > 1 && alllost(*node)) {
        childstats& prev = path[d - 2].node->children[path[d - 2].child];
        if (!isproven(prev)) setproven(prev, std::max(1.0f - bestlossmean(*node), 0.001f), PROVENWIN);
      }
      playit = false;
      break;
    }
    const bool fresh = c.visits == 0;
    if (!playoutplay(b, point, node->tomove)) {
      // The history is full: the move was not played, so it is no step of
      // the path; the playout scores the board as it is.
      --d;
      break;
    }
    if (fresh && point != 0 && issuperko(b)) {
      setproven(c, 0, PROVENILLEGAL);
      r = 0;
      playit = false;
      break;
    }
    if (c.visits < threshold || d >= MAXDEPTH) break;
    const int n = b.movecount;
    if (n >= 2 && point == 0 && movepoint(b.moves[n - 2]) == 0) break;  // two passes: the playout scores it
  }
  if (playit) {
    const int side = b.tomove;
    r = playout(b, rules, handicap) ^ side;
    if (d > 0) {
      childstats& c = path[d - 1].node->children[path[d - 1].child];
      if (c.visits == 0) {
        c.mean = 0;
        c.wins = 0;
        c.exportedwins = 0;
      }
    }
  }
  for (int k = d - 1; k >= 0; --k) {
    treenode& node = *path[k].node;
    if (!node.exported && node.visits >= EXPORTVISITS) {
      node.exported = 1;
      node.exportnext = nodeblocks[t].exporthead;
      nodeblocks[t].exporthead = &node;
    }
    childstats& c = node.children[path[k].child];
    if (isproven(c)) {
      if (k > 0 && c.proof == PROVENWIN) {
        childstats& prev = path[k - 1].node->children[path[k - 1].child];
        if (!isproven(prev)) setproven(prev, std::clamp(1.0f - c.mean, 0.001f, 0.1f), PROVENLOSS);
      }
    } else {
      recordvisit(c, r);
    }
    ++node.visits;
    node.explore = nodeexplore(node.visits);
    b.firstcolour[path[k].point] = node.tomove;
    if (node.visits < 1000) amafupdate(b, node, r);
    r = 1 - r;
  }
}

}  // namespace montecarlo
