// The eye stage and the one-point eye. The stage itself still only empties
// its queue: it waits for the eye-space membership test that decides where
// records start. onepointeye is complete and is called directly by tests.
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/reader.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/eyes.h"
#include "engine/evaluate/links.h"
#include "engine/movechoice/services.h"

namespace evaluate {

using namespace board;

const uint8_t eyesavedepth[7] = {1, 1, 2, 3, 3, 2, 2};
const uint8_t eyesavebudget[7] = {1, 2, 3, 3, 10, 5, 5};

namespace {

// The one-point eye values by eye code 0..11.
constexpr int8_t onesure[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8};
constexpr int8_t onemax[12] = {0, 0, 4, 8, 4, 8, 3, 3, 8, 8, 8, 8};
constexpr int8_t onemin[12] = {0, 0, 0, 0, 0, 0, 0, 0, 5, 5, 8, 8};
constexpr int8_t onehold[12] = {0, 0, 0, 0, 0, 0, 0, 0, 8, 8, 8, 8};
constexpr int8_t oneko[12] = {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 0, 0};

void addvital(int r, int value) { insertsorted(value, eyevital[r]); }

// A surrounding group that a tactical fight decides: the opponent's
// capturing moves spoil the eye, the owner's saving moves secure it.
void weakowner(int g, int p, int c, int r, int item, int esc) {
  eyemin[r] = tactstatus[g] == 2 ? 0 : 4;
  if (tactstatus[g] != 2) eyeko[r] = 4;
  eyesure[r] = 0;
  uint16_t captures = movechoice::capturemoves(g);
  for (uint16_t n = captures; n != ENDLIST; n = listnext[n])
    if (listvalue[n] != PASS) addvital(r, listvalue[n] | 0x4000);
  uint16_t saves = readlinedefend(g);
  const int o = 1 - c;
  for (uint16_t n = saves; n != ENDLIST; n = listnext[n]) {
    const int u = listvalue[n];
    if (u == PASS || u == p || !isboardpoint(u)) continue;
    if (tryread(u, c, anchorpoint(g), o, o, eyesavedepth[tablelevel()], eyesavebudget[tablelevel()], esc, item) == 0)
      addvital(r, u | 0x8000);
  }
  freelist(captures);
  freelist(saves);
}

}  // namespace

void onepointeye(int p, int c, int r, int item, int flag, int esc) {
  if (r <= 0 || r >= EYERECORDS || !isempty(p)) return;
  eyetype[r] = 1;
  insertsorted(p, eyepoints[r]);
  const int k = eyecode(p, c, r, 1, item, esc);
  eyesure[r] = onesure[k];
  eyemax[r] = onemax[k];
  eyemin[r] = onemin[k];
  eyehold[r] = onehold[k];
  eyeko[r] = oneko[k];
  if (eyemin[r] == 8) {
    // A sure-looking eye is only as safe as the groups around it.
    uint16_t groups = ENDLIST;
    copylist(libgroups[p * 2 + c], groups);
    for (uint16_t n = groups; n != ENDLIST; n = listnext[n]) {
      const int g = listvalue[n];
      const int d = defendpoint[g];
      if (flag && tactstatus[g] != 0 && isempty(d)) {
        weakowner(g, p, c, r, item, esc);
        break;
      }
      if (libcount[g] == 1) {
        eyemin[r] = 0;
        eyesure[r] = 0;
        addvital(r, listvalue[grouplibs[g]] | 0x4000);
      }
    }
    freelist(groups);
  } else if (eyemax[r] == 8) {
    // An owner move on a short diagonal passage can make a second half eye.
    fordiagonals(p, [&](int d) {
      if (isempty(d) && colourcount(d, 1 - c) == 0 && emptycount(d) == 2 && eyecode(d, c, r, 0, item, esc) >= 5)
        eyemax[r] += 4;
    });
  }
}

namespace {

// Adds the plain vital point x to the corner record r and indexes it.
void cornervital(int r, int x) {
  if (insertsorted(x, eyevital[r]) == 1) pushvalue(r, vitaleyes[x]);
}

void cornerpoint(int r, int x) {
  insertsorted(x, eyepoints[r]);
  pointeye[x] = static_cast<uint16_t>(r);
}

// A side of a corner block is closed when the point two steps out along the
// edge cannot be used by the other colour and the point beside it is the
// owner's. Points off the board close nothing.
bool sideclosed(int e, int f, int s) {
  if (!isempty(e) || !isboardpoint(f)) return false;
  if (colourcount(e, 1 - s) != 0 && emptycount(e) != 1) return false;
  return stoneof(f, s) || (isempty(f) && colourcount(f, 1 - s) == 0);
}

}  // namespace

void cornereyes() {
  if (boardsize < 3) return;
  const int corners[4] = {0, boardsize - 1, boardpoints - boardsize, boardpoints - 1};
  for (int k = 0; k < 4; ++k) {
    const int c0 = corners[k];
    const int rs = k < 2 ? boardsize : -boardsize;
    const int cs = k % 2 == 0 ? 1 : -1;
    const int a = c0 + rs, b = c0 + cs, d = c0 + rs + cs;
    if (pointeye[c0] != 0 || pointeye[a] != 0 || pointeye[b] != 0 || !isempty(c0)) continue;
    if (isempty(d)) {
      const int enc = enclosure(d);
      if (!isempty(a) || !isempty(b) || enc < 4 || enc > 6 || pointeye[d] != 0) continue;
      const int r = takeeyerecord();
      if (r == 0) return;
      eyeside[r] = colourcount(d, 1) > 0 ? 1 : 0;
      eyetype[r] = 9;
      eyemax[r] = 8;
      eyemin[r] = eyehold[r] = eyesure[r] = eyeko[r] = 0;
      for (int x : {c0, a, b, d}) cornerpoint(r, x);
      cornervital(r, a);
      cornervital(r, b);
      continue;
    }
    const int s = groupcolor[pointgroup[d]];
    const int ea = enclosure(a), eb = enclosure(b);
    if (!((ea >= 4 && isempty(b)) || (eb >= 4 && isempty(a)))) continue;
    const int r = takeeyerecord();
    if (r == 0) return;
    cornerpoint(r, c0);
    eyeside[r] = static_cast<uint8_t>(s);
    bool aclosed = false, bclosed = false;
    if (ea >= 4) {
      cornerpoint(r, a);
      cornervital(r, b);
      aclosed = sideclosed(c0 + 2 * rs, c0 + 2 * rs + cs, s);
    }
    if (eb >= 4) {
      cornerpoint(r, b);
      cornervital(r, a);
      bclosed = sideclosed(c0 + 2 * cs, c0 + 2 * cs + rs, s);
    }
    eyetype[r] = 9;
    eyemax[r] = 8;
    eyemin[r] = eyehold[r] = eyeko[r] = 0;
    eyesure[r] = 0;
    if (aclosed && bclosed) {
      // Closed on both sides the block is an eye whoever moves first; the
      // value held after an answer is never below that.
      eyemin[r] = eyehold[r] = 8;
    } else {
      cornervital(r, a);
      cornervital(r, b);
    }
  }
}

void eyestage() { freelist(eyeactive); }

}  // namespace evaluate
