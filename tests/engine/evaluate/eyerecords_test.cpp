// Eye records handed out, registered and handed back: the points and vital
// points they claim, the index and reading dependencies that mirror them,
// and that giving a record back leaves the tables as they were.
#include "engine/board/listpool.h"
#include "engine/board/verify.h"
#include "engine/evaluate/eyes.h"
#include "evalfixture.h"

using namespace evaltest;
using namespace board;
using namespace evaluate;

namespace {

class EyeRecords : public EvalTest {
 protected:
  // A record of colour c with the given points, vital values and values.
  int fill(std::initializer_list<int> points, std::initializer_list<int> vital, int type = 1) {
    const int r = takeeyerecord();
    EXPECT_NE(r, 0);
    eyetype[r] = static_cast<uint8_t>(type);
    eyeside[r] = BLACK;
    for (int p : points) insertsorted(p, eyepoints[r]);
    for (int v : vital) insertsorted(v, eyevital[r]);
    eyemax[r] = eyemin[r] = eyesure[r] = eyehold[r] = 8;
    eyeko[r] = 3;
    return r;
  }
  std::vector<int> vitalof(int p) {
    std::vector<int> out = values(vitaleyes[p]);
    std::sort(out.begin(), out.end());
    return out;
  }
};

const Rows ring = {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . X X X X . .", ". . . X . . X . .",
                   ". . . X X X X . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."};

TEST_F(EyeRecords, RegisteringKeepsEachEmptyVitalPointOnceAndIndexesIt) {
  setup(ring);
  const int p = at(4, 4), q = at(5, 4), a = at(2, 4), b = at(4, 2), stone = at(3, 4);
  // a with both flags, b plain and flagged, a stone point, q with bit 14 only.
  const int r = fill({p, q}, {a | 0x4000, a | 0x8000, b, b | 0x8000, stone, q | 0x4000});
  registereyerecord(r);
  EXPECT_EQ(values(eyevital[r]), (std::vector<int>{b, a, q | 0x4000})) << "sorted, once each, stones dropped";
  EXPECT_EQ(pointeye[p], r);
  EXPECT_EQ(pointeye[q], r);
  EXPECT_EQ(vitalof(a), std::vector<int>{r});
  EXPECT_EQ(vitalof(q), std::vector<int>{r | 0x4000});
  EXPECT_TRUE(vitalof(stone).empty());
  for (int x : {a, b, q}) {
    EXPECT_EQ(insorted(EYEITEM + r, readpoints[x]), 1);
    EXPECT_EQ(inlist(x, readdeps[EYEITEM + r]), 1);
  }
  EXPECT_EQ(listlength(readdeps[EYEITEM + r]), 3);
}

TEST_F(EyeRecords, FreeingARegisteredRecordRestoresEveryTable) {
  setup(ring);
  // Without the stage's own record of the two points, which registering
  // the new one would delete.
  for (int p : {at(4, 4), at(5, 4)})
    if (pointeye[p] != 0) freeeyerecord(pointeye[p]);
  const TableSnapshot before = takesnapshot();
  const int free = listlength(eyefree);
  const int r = fill({at(4, 4), at(5, 4)}, {at(2, 4) | 0x4000, at(4, 2)});
  registereyerecord(r);
  EXPECT_NE(comparesnapshots(before, takesnapshot(), {}), "") << "the snapshot sees a registered record";
  freeeyerecord(r);
  EXPECT_EQ(comparesnapshots(before, takesnapshot(), {}), "");
  EXPECT_EQ(listlength(eyefree), free);
  EXPECT_EQ(listvalue[eyefree], r) << "given back at the front";
}

TEST_F(EyeRecords, AReleasedRecordHasAllFiveValuesZero) {
  setup(ring);
  for (const bool registered : {false, true}) {
    const int r = fill({at(4, 4)}, {at(4, 2)}, 9);
    if (registered) {
      registereyerecord(r);
      freeeyerecord(r);
    } else {
      dropeyerecord(r);
    }
    EXPECT_EQ(eyetype[r], 0);
    EXPECT_EQ(eyepoints[r], ENDLIST);
    EXPECT_EQ(eyevital[r], ENDLIST);
    for (int v : {eyemax[r], eyemin[r], eyesure[r], eyehold[r], eyeko[r]}) EXPECT_EQ(v, 0) << "registered " << registered;
    EXPECT_EQ(readdeps[EYEITEM + r], ENDLIST);
    EXPECT_EQ(pointeye[at(4, 4)], 0);
  }
}

TEST_F(EyeRecords, ANewRecordTakesPointsFromOlderOnes) {
  setup(ring);
  const int p = at(4, 4), q = at(5, 4);
  const int whole = fill({p}, {at(4, 2)});
  registereyerecord(whole);
  const int part = fill({p, q}, {});
  registereyerecord(part);
  EXPECT_EQ(eyetype[whole], 0) << "an older record that loses all of its points is deleted";
  EXPECT_TRUE(vitalof(at(4, 2)).empty());
  const int newest = fill({q}, {});
  registereyerecord(newest);
  EXPECT_EQ(values(eyepoints[part]), std::vector<int>{p}) << "one that loses some keeps the rest";
  EXPECT_EQ(eyemax[part], 8) << "and is not judged again";
  EXPECT_EQ(pointeye[p], part);
  EXPECT_EQ(pointeye[q], newest);
}

TEST_F(EyeRecords, TakingFromAnEmptyFreeListGivesNone) {
  setup(ring);
  uint16_t saved = eyefree;
  eyefree = ENDLIST;
  EXPECT_EQ(takeeyerecord(), 0);
  eyefree = saved;
}

}  // namespace
