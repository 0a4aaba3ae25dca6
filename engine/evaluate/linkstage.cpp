// The link stage: judges the links on linkchanged (every link in a full
// pass), joins the armies of a link that now holds at once and queues the
// groups of one that no longer holds for the split stage of the same pass.
#include "engine/board/reading.h"
#include "engine/evaluate/links.h"

namespace evaluate {

using namespace board;

namespace {

void widenlow(int p) {
  if (isboardpoint(p) && pointline[p] <= 4) widenchanged(p, 0);
}

// Types 4 and 6 are the shared-liberty links that can take state 4 from a type 1 link.
bool sharedlibertylink(int m) { return (linktype[m] == 4 || linktype[m] == 6); }

}  // namespace

// Out-of-range link numbers are ignored. State and type are reset first, so a link found empty
// ends as 0/0 without reaching linkstatechange. Before classifylink sets the new values, the
// link's reading item is cleared and tied to each group's anchor point.
void evaluatelink(int l) {
  if (l < 0 || l >= LINKS) return;
  const int old = linkstate[l];
  linkstate[l] = 0;
  linktype[l] = 0;
  if (readdeps[LINKITEM + l] != ENDLIST) cleardependencies(LINKITEM + l);
  if (linkempty(l)) return;
  if (linksecond[l] < NOGROUP) notereadpoint(anchorpoint(linksecond[l]), LINKITEM + l);
  if (linkfirst[l] < NOGROUP) notereadpoint(anchorpoint(linkfirst[l]), LINKITEM + l);
  classifylink(l);
  linkstatechange(l, old);
}

void linkstatechange(int l, int old) {
  const int now = linkstate[l];
  const int f = linkfirst[l], s = linksecond[l];
  // Crossing above 5 makes the link hold: its common liberties become eye-active, nearby low
  // points are widened and the armies are joined. Falling to 5 or below queues each group still in
  // use for the split stage. Other changes do nothing.
  if (old <= 5 && now > 5) {
    for (uint16_t n = linkpoints[l][KINDLIB]; n != ENDLIST; n = listnext[n]) {
      pushvalue(listvalue[n], eyeactive);
      widenlow(listvalue[n]);
    }
    for (uint16_t n = linkpoints[l][KINDA]; n != ENDLIST; n = listnext[n]) widenlow(listvalue[n]);
    if (f < NOGROUP && s < NOGROUP) joinarmies(grouparmy[f], grouparmy[s]);
  } else if (old > 5 && now <= 5) {
    for (uint16_t n = linkpoints[l][KINDLIB]; n != ENDLIST; n = listnext[n]) widenlow(listvalue[n]);
    for (uint16_t n = linkpoints[l][KINDA]; n != ENDLIST; n = listnext[n]) widenlow(listvalue[n]);
    if (f < NOGROUP && groupinuse[f]) insertsorted(f, splitgroups);
    if (s < NOGROUP && groupinuse[s]) insertsorted(s, splitgroups);
    for (const int kind : {KINDLIB, KINDA})
      for (uint16_t n = linkpoints[l][kind]; n != ENDLIST; n = listnext[n])
        if (pointeye[listvalue[n]] != 0) pushvalue(listvalue[n], eyeactive);
  }
}

void inheritlinkstate(int l) {
  const int old = linkstate[l];
  // Takes state 4 and linkgroup from the first type 1 link in state 4 found on any of its common
  // liberties. When there is none, the link is left untouched.
  for (uint16_t n = linkpoints[l][KINDLIB]; n != ENDLIST; n = listnext[n])
    for (uint16_t k = liblinks[listvalue[n]]; k != ENDLIST; k = listnext[k]) {
      const int m = listvalue[k];
      if (m < LINKS && linktype[m] == 1 && linkstate[m] == 4) {
        linkstate[l] = 4;
        linkgroup[l] = linkgroup[m];
        // Called for links above state 5, so dropping to 4 makes linkstatechange queue both groups
        // for splitting.
        linkstatechange(l, old);
        return;
      }
    }
}

void linkstage(int mode) {
  if (mode == EVALFULL) {
    // A full pass judges every nonempty link before any inheritance, so each type 1 link's state
    // is current when shared-liberty links copy it.
    for (int l = 0; l < LINKS; ++l)
      if (!linkempty(l)) evaluatelink(l);
    for (int l = 0; l < LINKS; ++l)
      if (sharedlibertylink(l) && linkstate[l] > 5) inheritlinkstate(l);
    freelist(linkchanged);
    return;
  }
  uint16_t wasfour = ENDLIST;
  for (uint16_t n = linkchanged; n != ENDLIST; n = listnext[n]) {
    const int l = listvalue[n];
    if (l >= LINKS) continue;
    const int old = linkstate[l];
    evaluatelink(l);
    // Type 1 links that lost state 4 are remembered, because shared-liberty links may have copied
    // that 4.
    if (old == 4 && linkstate[l] != 4 && linktype[l] == 1) pushvalue(l, wasfour);
  }
  // Links that may have inherited their 4 from one that changed.
  for (uint16_t n = wasfour; n != ENDLIST; n = listnext[n]) {
    const int l = listvalue[n];
    for (uint16_t q = linkpoints[l][KINDLIB]; q != ENDLIST; q = listnext[q])
      for (uint16_t k = liblinks[listvalue[q]]; k != ENDLIST; k = listnext[k]) {
        const int m = listvalue[k];
        // Each shared-liberty link still holding a 4 beside such a link is judged again, which may
        // clear the copied state.
        if (m < LINKS && sharedlibertylink(m) && linkstate[m] == 4) evaluatelink(m);
      }
  }
  freelist(wasfour);
  // Inheritance runs after all re-judging, over shared-liberty links above 5 that share a common
  // liberty with a changed link.
  for (uint16_t n = linkchanged; n != ENDLIST; n = listnext[n]) {
    const int l = listvalue[n];
    if (l >= LINKS) continue;
    for (uint16_t q = linkpoints[l][KINDLIB]; q != ENDLIST; q = listnext[q])
      for (uint16_t k = liblinks[listvalue[q]]; k != ENDLIST; k = listnext[k]) {
        const int m = listvalue[k];
        if (m < LINKS && sharedlibertylink(m) && linkstate[m] > 5) inheritlinkstate(m);
      }
  }
  // linkchanged is consumed by both paths; each stage run empties it.
  freelist(linkchanged);
}

}  // namespace evaluate
