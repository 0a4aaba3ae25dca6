// The playout board: ko, legality classes, eyes, superko, the generator,
// copies, the full history, and the incremental tables against a rebuild
// from the stones over seeded random games.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "playoutfixture.h"

using namespace mctest;

namespace {

TEST(PlayoutBoard, SingleCaptureLeavesKoTwoStonesNone) {
  auto b = std::make_unique<playoutboard>();
  setup(*b, {". X O . . . .",
             "X O . O . . .",
             ". X O . . . .",
             ". . . . . . .",
             ". . . . . . .",
             ". . . . . . .",
             ". . . . . . ."});
  playoutplay(*b, at(2, 1), 0);  // black takes the white stone at (1,1)
  EXPECT_EQ(b->capturecount, 1);
  EXPECT_EQ(b->kopoint, at(1, 1));
  EXPECT_EQ(pointclass(*b, at(1, 1), 1), 1) << "the retake is refused";
  EXPECT_EQ(checkplayoutboard(*b), "");
}

TEST(PlayoutBoard, KoPointTable) {
  struct Case {
    std::vector<std::string> rows;
    int x, y, colour, captures, kox, koy;  // kox -1: no ko
  };
  const std::vector<Case> cases = {
      {{". X O . . . .", "X O . O . . .", ". X O . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."},
       2, 1, 0, 1, 1, 1},
      // two white stones taken: no ko
      {{". X X O . . .", "X O O . O . .", ". X X O . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."},
       3, 1, 0, 2, -1, -1},
      // one stone taken, but the capturing stone keeps two liberties
      {{". X . . . . .", "X O X . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."},
       1, 2, 0, 1, -1, -1},
  };
  auto b = std::make_unique<playoutboard>();
  for (const Case& c : cases) {
    setup(*b, c.rows);
    playoutplay(*b, at(c.x, c.y), c.colour);
    EXPECT_EQ(b->capturecount, c.captures);
    EXPECT_EQ(b->kopoint, c.kox < 0 ? 0 : at(c.kox, c.koy));
    EXPECT_EQ(checkplayoutboard(*b), "");
  }
}

TEST(PlayoutBoard, PointClasses) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int x, y, colour, ko, expected;
  };
  // Black at (2, 3) takes the white stone at (2, 2).
  const std::vector<std::string> kotake = {". . . . . . .", ". . X . . . .", ". X O X . . .", ". O . O . . .",
                                           ". . O . . . .", ". . . . . . .", ". . . . . . ."};
  const std::vector<Case> cases = {
      {"taking a lone stone whose liberty is the point", kotake, 2, 3, 0, 0, 0},
      {"the same point as the ko point", kotake, 2, 3, 0, 1, 1},
      {"a suicide",
       {". . . . . . .", ". . O . . . .", ". O . O . . .", ". . O . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."},
       2, 2, 0, 0, 1},
      {"an eye of one group",
       {". . . . . . .", ". X X X . . .", ". X . X . . .", ". X X X . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."},
       2, 2, 0, 0, 2},
      {"third line, two groups, one enemy diagonal",
       {". . . . . . .", ". . . . . . .", ". O X . . . .", ". X . X . . .", ". . X X . . .", ". . . . . . .", ". . . . . . ."},
       2, 3, 0, 0, 3},
      {"first line, two groups, one enemy diagonal: no eye",
       {". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". O X . X . .", "X X . X X . ."},
       2, 6, 0, 0, 0},
      {"first line, the special case: enemy diagonal with two liberties",
       {". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". O X . . . .", "X O X X X . .", ". X . X . . ."},
       2, 6, 0, 0, 3},
  };
  auto b = std::make_unique<playoutboard>();
  for (const Case& c : cases) {
    setup(*b, c.rows);
    if (c.ko) b->kopoint = at(c.x, c.y);
    ASSERT_EQ(b->emptycount[at(c.x, c.y)], 0) << c.what;
    EXPECT_EQ(pointclass(*b, at(c.x, c.y), c.colour), c.expected) << c.what;
  }
}

// The rules ask a group's neighbours in the order its chain meets them;
// a liberty limit keeps that order and leaves out only the stronger ones.
TEST(PlayoutBoard, EnemyGroupsInChainOrderWithALibertyLimit) {
  auto b = std::make_unique<playoutboard>();
  setup(*b, {". . . . . . .",
             ". O . . . . .",
             "O X X X O . .",
             ". O . . O . .",
             ". . . . . . .",
             ". . . . . . .",
             ". . . . . . ."});
  const int g = b->group[at(1, 2)];
  int all[8];
  const int n = adjacentenemies(*b, g, all, 8);
  ASSERT_EQ(n, 4);
  struct Case {
    int maxlibs;
    std::vector<int> libs;  // the liberties of the groups kept, in order
  };
  // In chain order: above (1,1) 3 liberties, left (0,2) 2, below (1,3) 3,
  // right of (3,2) the two stones at (4,2) 5.
  const std::vector<Case> cases = {{CELLS, {3, 2, 3, 5}}, {3, {3, 2, 3}}, {2, {2}}, {1, {}}};
  for (const Case& c : cases) {
    int kept[8];
    const int k = adjacentenemies(*b, g, kept, 8, c.maxlibs);
    std::vector<int> got, order;
    for (int i = 0; i < k; ++i) got.push_back(b->libs[kept[i]]);
    EXPECT_EQ(got, c.libs) << "limit " << c.maxlibs;
    // The kept groups come in the order of the full list.
    for (int i = 0, j = 0; i < k; ++i) {
      while (j < n && all[j] != kept[i]) ++j;
      EXPECT_LT(j, n) << "limit " << c.maxlibs << ": group " << kept[i] << " out of order";
    }
  }
}

// A surrounded point asks the eye tests for a point to play instead: none
// for a settled eye, the empty diagonal of a half-made one.
TEST(PlayoutBoard, EyeRepairAndSpoilingPoints) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int x, y, tomove;
    bool improve;
    int ax, ay;  // -1: no point
  };
  const std::vector<Case> cases = {
      {"a settled eye: nothing to mend",
       {". . . . . . .", ". X X X . . .", ". X . X . . .", ". X X X . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."},
       2, 2, 0, true, -1, -1},
      {"a settled eye: nothing for the opponent to spoil",
       {". . . . . . .", ". X X X . . .", ". X . X . . .", ". X X X . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."},
       2, 2, 1, false, -1, -1},
      {"an open diagonal: the opponent takes it",
       {". . . . . . .", ". X X . . . .", ". X . X . . .", ". X X X . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."},
       2, 2, 1, false, 3, 1},
  };
  auto b = std::make_unique<playoutboard>();
  for (const Case& c : cases) {
    setup(*b, c.rows, c.tomove);
    const int p = at(c.x, c.y);
    const int got = c.improve ? improveeye(*b, p) : falsifyeye(*b, p);
    EXPECT_EQ(got, c.ax < 0 ? 0 : at(c.ax, c.ay)) << c.what;
  }
}

// The eye tests and the self-atari test answer their common cases inline
// before calling the full tests: over the positions of seeded playouts
// each inline answer equals the full test's (the same point, the same
// random draws), on every surrounded point for both eye tests and on every
// point for the self-atari shortcut.
TEST(PlayoutBoard, InlineEyeAndSelfAtariAnswersMatchTheFullTests) {
  auto b = std::make_unique<playoutboard>();
  long long eyes = 0, shortcuts = 0, freegroups = 0;
  for (int size : {9, 13}) {
    geometry(size);
    for (int game = 0; game < (size == 9 ? 24 : 6); ++game) {
      initplayoutboard(*b, 7, size, 1000 + game);
      while (b->movecount < 2 * size * size && b->movecount < MAXMOVES - 1) {
        const int s = b->tomove;
        for (int i = 0; i < b->emptytotal; ++i) {
          const int p = b->emptylist[i];
          for (int c : {0, 1}) {
            if (!joinsfreegroup(*b, p, c)) continue;
            ++freegroups;
            ASSERT_EQ(selfatarirest(*b, p, c), 0) << "size " << size << " move " << b->movecount << " cell " << p;
          }
          if (b->emptycount[p] != 0) continue;
          ++eyes;
          const uint64_t state = b->rng;
          const int spoil = falsifyeye(*b, p);
          const uint64_t afterspoil = b->rng;
          b->rng = state;
          ASSERT_EQ(spoil, eyefix(*b, p, 1 - s)) << "spoiling, cell " << p;
          ASSERT_EQ(afterspoil, b->rng);
          b->rng = state;
          const int mend = improveeye(*b, p);
          const uint64_t aftermend = b->rng;
          b->rng = state;
          ASSERT_EQ(mend, eyefix(*b, p, s)) << "mending, cell " << p;
          ASSERT_EQ(aftermend, b->rng);
          b->rng = state;
          shortcuts += spoil == 0 && mend == 0;
        }
        const int m = playoutmove(*b);
        if (m == 0) break;
        playoutplace(*b, m, b->tomove, true);
      }
    }
  }
  std::printf("surrounded points %lld (no point either way %lld), points beside a free own group %lld\n", eyes,
              shortcuts, freegroups);
  EXPECT_GT(shortcuts, 1000);
  EXPECT_GT(eyes - shortcuts, 100);
  EXPECT_GT(freegroups, 1000);
}

TEST(PlayoutBoard, GeometryAndTheEdgeTableOfEachGame) {
  geometry(19);
  EXPECT_EQ(cellcolumn[padded(3, 5)], 3);
  EXPECT_EQ(cellrow[padded(3, 5)], 5);
  EXPECT_EQ(distance(at(4, 4), at(4, 5)), 2);
  EXPECT_EQ(distance(at(4, 4), at(5, 5)), 3);
  EXPECT_EQ(distance(at(4, 4), at(4, 6)), 4);
  EXPECT_EQ(distance(at(4, 4), at(5, 6)), 5);
  EXPECT_EQ(firstliboffset[2 | 8], -1);
  EXPECT_EQ(secondliboffset[2 | 8], 20);
  EXPECT_EQ(maskbits[15], 4);
  mcnewgame(9, 1, 1000);
  EXPECT_EQ(edgeline[at(0, 0)], 0);
  EXPECT_EQ(edgeline[at(8, 8)], 0);
  EXPECT_EQ(edgeline[at(4, 0)], 1);
  EXPECT_EQ(edgeline[at(4, 4)], 5);
  EXPECT_EQ(edgeline[at(9, 4)], 0) << "off the board";
  mcnewgame(19, 1, 1000);
  EXPECT_EQ(edgeline[at(8, 8)], 9);
  EXPECT_EQ(edgeline[at(18, 0)], 0);
  EXPECT_EQ(edgeline[at(18, 5)], 1);
}

TEST(PlayoutBoard, SuperkoCountsRepeatsTwoOrMoreMovesBack) {
  auto b = std::make_unique<playoutboard>();
  geometry(9);
  initplayoutboard(*b, 0, 9, 3);
  EXPECT_EQ(issuperko(*b), 0);
  playoutplay(*b, 0, 0);
  playoutplay(*b, 0, 1);
  EXPECT_EQ(issuperko(*b), 1) << "two passes repeat the empty board two moves back";
  initplayoutboard(*b, 0, 9, 3);
  playoutplay(*b, at(4, 4), 0);
  playoutplay(*b, 0, 1);
  EXPECT_EQ(issuperko(*b), 0) << "a pass repeats only the position one move back";
  // A ko taken and taken back: the position of two moves back returns.
  setup(*b, {". X O . . . . . .", "X O . O . . . . .", ". X O . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
             ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."});
  b->movecount = 0;
  b->hash[0] = positionhash(*b);
  playoutplay(*b, at(2, 1), 0);
  EXPECT_EQ(issuperko(*b), 0);
  playoutplay(*b, at(1, 1), 1);
  EXPECT_EQ(issuperko(*b), 1);
  EXPECT_EQ(b->hash[b->movecount], positionhash(*b));
}

TEST(PlayoutBoard, GeneratorFollowsItsFormula) {
  struct Row {
    uint64_t seed;
    uint32_t n;
    uint64_t state;
    uint32_t value;
  };
  // state' = state * 2862933555777941757 + 3037000493; v = bits 16..47;
  // value = v * n / 2^32.
  const Row rows[] = {
      {0, 1, 3037000493ULL, 0},
      {3037000493ULL, 7, 7130919190303094438ULL, 0},
      {7130919190303094438ULL, 361, 15808069148326827323ULL, 196},
      {12345, 1, 17399844927936646018ULL, 0},
      {17399844927936646018ULL, 7, 5516761748041265831ULL, 3},
      {5516761748041265831ULL, 361, 9483397540791915064ULL, 287},
  };
  auto b = std::make_unique<playoutboard>();
  for (const Row& r : rows) {
    b->rng = r.seed;
    EXPECT_EQ(playoutrandom(*b, r.n), r.value);
    EXPECT_EQ(b->rng, r.state);
  }
}

TEST(PlayoutBoard, PositionKeysComeFromTheirSeed) {
  uint64_t state = positionkeyseed;
  auto next = [&state]() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  };
  for (int i = 0; i < CELLS; ++i)
    for (int c = 0; c < 2; ++c) ASSERT_EQ(positionkeys[i][c], next()) << i;
}

TEST(PlayoutBoard, SeededAlikeAndCopiesPlayTheSame) {
  geometry(9);
  auto a = std::make_unique<playoutboard>();
  auto b = std::make_unique<playoutboard>();
  initplayoutboard(*a, 7, 9, 99);
  initplayoutboard(*b, 7, 9, 99);
  ASSERT_EQ(std::memcmp(a->emptylist, b->emptylist, sizeof a->emptylist), 0);
  auto c = std::make_unique<playoutboard>();
  initplayoutboard(*c, 7, 9, 100);
  EXPECT_NE(std::memcmp(a->emptylist, c->emptylist, sizeof a->emptylist), 0);
  EXPECT_EQ(checkplayoutboard(*a), "");
  playoutplay(*a, at(2, 2), 0);
  playoutplay(*a, at(6, 6), 1);
  copyplayoutboard(*c, *a);
  auto d = std::make_unique<playoutboard>();
  copyplayoutboard(*d, *a);
  const int wa = playout(*a, MCCHINESE, 0);
  const int wc = playout(*c, MCCHINESE, 0);
  EXPECT_EQ(wa, wc);
  ASSERT_EQ(a->movecount, c->movecount);
  EXPECT_EQ(std::memcmp(a->moves, c->moves, sizeof(int16_t) * a->movecount), 0);
  EXPECT_EQ(std::memcmp(a->rule, c->rule, a->movecount), 0);
  // A copy that keeps the game's part of the history plays the same too.
  copyplayoutboard(*c, *d, 2);
  EXPECT_EQ(playout(*c, MCCHINESE, 0), wa);
  EXPECT_EQ(std::memcmp(a->moves, c->moves, sizeof(int16_t) * a->movecount), 0);
  // A fresh board asked to keep the game's history has none to keep: it
  // is copied whole and plays the same.
  auto fresh = std::make_unique<playoutboard>();
  copyplayoutboard(*fresh, *d, 2);
  EXPECT_EQ(std::memcmp(fresh->moves, d->moves, sizeof(int16_t) * 2), 0);
  EXPECT_EQ(playout(*fresh, MCCHINESE, 0), wa);
  EXPECT_EQ(std::memcmp(a->moves, fresh->moves, sizeof(int16_t) * a->movecount), 0);
  // Seeded alike from the start: the same playout.
  initplayoutboard(*b, 7, 9, 99);
  initplayoutboard(*d, 7, 9, 99);
  EXPECT_EQ(playout(*b, MCJAPANESE, 0), playout(*d, MCJAPANESE, 0));
  EXPECT_EQ(b->movecount, d->movecount);
  EXPECT_EQ(std::memcmp(b->moves, d->moves, sizeof(int16_t) * b->movecount), 0);
}

// A board holding 1,443 moves: nothing more is written, a playout ends at
// once and is scored as at its move limit.
TEST(PlayoutBoard, AFullHistoryRefusesMoves) {
  geometry(9);
  auto b = std::make_unique<playoutboard>();
  initplayoutboard(*b, 7, 9, 5);
  playoutplay(*b, at(4, 4), 0);
  while (b->movecount < MAXMOVES) ASSERT_TRUE(playoutplay(*b, 0, b->tomove));
  EXPECT_EQ(b->movecount, 1443);
  auto before = std::make_unique<playoutboard>();
  std::memcpy(before.get(), b.get(), sizeof(playoutboard));
  EXPECT_FALSE(playoutplay(*b, at(3, 3), b->tomove));
  EXPECT_FALSE(playoutplay(*b, 0, b->tomove));
  EXPECT_FALSE(playoutplace(*b, at(3, 3), b->tomove, true));
  EXPECT_EQ(std::memcmp(before.get(), b.get(), sizeof(playoutboard)), 0) << "nothing written";
  const int winner = playout(*b, MCCHINESE, 0);
  EXPECT_EQ(b->movecount, 1443);
  EXPECT_EQ(b->territory[0], 4) << "scored as at the move limit: the points next to black's stone";
  EXPECT_EQ(b->territory[2], 76);
  EXPECT_EQ(winner, 1) << "1 stone and 4 points against a komi of 7";

  // The root board of a game longer than the history reports it.
  mcnewgame(9, 1, 1000);
  for (int i = 0; i < 1500; ++i) ASSERT_TRUE(mcappend(362, i % 2, 9));
  EXPECT_FALSE(mcrootboard(*b, 7, 1));
  EXPECT_EQ(b->movecount, MAXMOVES);
  mcnewgame(9, 1, 1000);
  mcappend(40, 0, 9);
  mcappend(41, 1, 9);
  EXPECT_TRUE(mcrootboard(*b, 7, 1));
  EXPECT_EQ(b->movecount, 2);
  EXPECT_EQ(b->colour[at(4, 4)], 0);
  EXPECT_EQ(b->rule[0], RULEGAME);
}

// The move limit counts the playout's own moves, not the game's.
TEST(PlayoutBoard, MoveLimitCountsFromTheStartBoard) {
  geometry(9);
  auto b = std::make_unique<playoutboard>();
  initplayoutboard(*b, 7, 9, 11);
  for (int i = 0; i < 200; ++i) playoutplay(*b, 0, b->tomove);
  const int start = b->movecount;
  playout(*b, MCCHINESE, 0);
  EXPECT_GT(b->movecount - start, 20) << "a long game still leaves the playout its moves";
  EXPECT_LE(b->movecount - start, 2 * 81 + 1);
}

// Seeded random games: after every move the tables equal a rebuild, the
// hash equals the stones' keys, and pointclass agrees with the records
// board where a point has no empty neighbour.
TEST(PlayoutBoard, RandomGamesKeepEveryTable) {
  std::map<std::string, int> seen;
  auto b = std::make_unique<playoutboard>();
  auto model = std::make_unique<records::goboard>();
  uint64_t seed = 1;
  for (int size : {7, 9, 13, 19}) {
    const int games = size == 19 ? 1 : size == 13 ? 2 : 4;
    for (int game = 0; game < games; ++game) {
      geometry(size);
      initplayoutboard(*b, 0, size, seed++);
      model->setsize(size);
      model->clearboard();
      records::packedmove ko = records::packedmove::none(0);
      for (int move = 0; move < size * size * 2; ++move) {
        const int s = b->tomove;
        // pointclass against the records board on every point without an
        // empty neighbour, every other move.
        for (int i = 0; i < b->emptytotal && move % 2 == 0; ++i) {
          const int p = b->emptylist[i];
          if (b->emptycount[p] != 0) continue;
          const int cls = pointclass(*b, p, s);
          const bool legal = model->islegal(records::packedmove::point(cellcolumn[p], cellrow[p], s), records::RULESJAPANESE, ko);
          if (cls == 0) ASSERT_TRUE(legal) << "class 0 on a refused point";
          if (cls == 1) ASSERT_FALSE(legal) << "class 1 on a legal point";
          ++seen[cls == 0 ? "class 0" : cls == 1 ? "class 1" : "eye"];
        }
        // A random legal move that is no own eye; pass when none.
        int p = 0;
        for (int tries = 0; tries < 40 && p == 0; ++tries) {
          const int q = b->emptylist[playoutrandom(*b, static_cast<uint32_t>(b->emptytotal))];
          if (b->emptycount[q] > 0 || pointclass(*b, q, s) == 0) p = q;
        }
        const int groups = p ? b->nbrcount[p][s] : 0;
        int twosided = 0;
        if (p) {
          const int o = 1 - s;
          for (int i = 0; i < b->nbrcount[p][o]; ++i) {
            const int e = b->nbrgroups[p][o][i];
            int sides = 0;
            for (int d : {-20, -1, 1, 20}) sides += b->colour[p + d] == o && b->group[p + d] == e;
            if (b->libs[e] == 1 && sides >= 2) twosided = 1;
          }
        }
        const records::packedmove m = p ? records::packedmove::point(cellcolumn[p], cellrow[p], s) : records::packedmove::pass(s);
        ASSERT_TRUE(model->islegal(m, records::RULESJAPANESE, ko));
        records::stonelist taken;
        ASSERT_TRUE(model->boardplay(m, records::RULESJAPANESE, ko, taken));
        ASSERT_TRUE(playoutplay(*b, p, s));
        ASSERT_EQ(checkplayoutboard(*b), "") << "size " << size << " move " << move;
        ASSERT_EQ(b->hash[b->movecount], positionhash(*b));
        ASSERT_EQ(static_cast<int>(taken.size()), p ? b->capturecount : 0);
        ASSERT_EQ(b->kopoint != 0, ko.ispoint());
        if (ko.ispoint()) ASSERT_EQ(b->kopoint, padded(ko.x(), ko.y()));
        if (b->kopoint) ++seen["ko"];
        if (groups >= 3) ++seen["merge of three"];
        if (twosided) ++seen["capture touching on two sides"];
        int groupscaptured = 0;
        for (int i = 0; i < b->capturecount; ++i) {
          const int t = b->captured[i];
          bool first = true;
          for (int j = 0; j < i; ++j)
            for (int d : {-20, -1, 1, 20}) first = first && b->captured[j] != t + d;
          groupscaptured += first;
        }
        if (groupscaptured >= 2) ++seen["several groups captured"];
        if (b->emptytotal < 3) break;
      }
    }
  }
  for (const auto& [what, n] : seen) std::printf("%s: %d\n", what.c_str(), n);
  for (const char* what : {"class 0", "class 1", "eye", "ko", "merge of three", "capture touching on two sides",
                           "several groups captured"})
    EXPECT_GT(seen[what], 0) << what << " never happened";
}

// Every record of the corpus: stones, captures and the ko point agree with
// the records board after each move, the superko test with a scan of the
// earlier positions; every sixty-fourth record is also played on the engine's
// board (its game moves keep the whole evaluation, so all would be slow).
// The records are shared out between two tests (the even and the odd ones)
// so that neither runs long on a slow machine.
class PlayoutBoardCorpus : public ::testing::TestWithParam<int> {};

TEST_P(PlayoutBoardCorpus, CorpusReplaysAgreeWithTheRecordsBoard) {
  auto b = std::make_unique<playoutboard>();
  auto model = std::make_unique<records::goboard>();
  int records = 0, moves = 0, repeats = 0, enginemoves = 0, index = 0;
  for (const auto& path : corpusfiles()) {
    const Record r = readrecord(path);
    if (r.size < 7 || r.size > 19) continue;
    if (index++ % 2 != GetParam()) continue;
    bool engine = records % 32 == 0;
    ++records;
    if (engine) board::initgame(r.size, 0, 1, 1000);
    geometry(r.size);
    initplayoutboard(*b, 0, r.size, 7);
    model->setsize(r.size);
    model->clearboard();
    records::packedmove ko = records::packedmove::none(0);
    std::vector<uint64_t> positions{0};
    for (const auto& [point, colour] : r.moves) {
      if (historyfull(*b)) break;
      const records::packedmove m = point < 0 ? records::packedmove::pass(colour)
                                              : records::packedmove::point(point % 32, point / 32, colour);
      if (!model->islegal(m, records::RULESJAPANESE, ko)) break;
      records::stonelist taken;
      if (!model->boardplay(m, records::RULESJAPANESE, ko, taken)) break;
      const int p = point < 0 ? 0 : padded(point % 32, point / 32);
      ASSERT_TRUE(playoutplay(*b, p, colour));
      ++moves;
      if (engine) {
        const int point = p == 0 ? board::PASS : board::pointat(cellcolumn[p], cellrow[p]);
        if (board::gamemove(point, colour, board::RULESJAPANESE, nullptr, 0) == board::MOVEPLAYED) {
          ++enginemoves;
          for (int y = 0; y < r.size; ++y)
            for (int x = 0; x < r.size; ++x) {
              const int g = board::pointgroup[board::pointat(x, y)];
              ASSERT_EQ(g == board::NOGROUP ? EMPTY : board::groupcolor[g], b->colour[padded(x, y)]) << r.name;
            }
          const bool engineko = board::kopoint != board::NOSQUARE;
          ASSERT_EQ(engineko, b->kopoint != 0) << r.name;
          if (engineko) ASSERT_EQ(padded(board::pointx[board::kopoint], board::pointy[board::kopoint]), b->kopoint);
        } else {
          engine = false;  // past what the engine's game takes: the records board goes on alone
        }
      }
      ASSERT_EQ(static_cast<int>(taken.size()), p ? b->capturecount : 0) << r.name;
      for (int y = 0; y < r.size; ++y)
        for (int x = 0; x < r.size; ++x) ASSERT_EQ(model->stoneat(x, y), b->colour[padded(x, y)]) << r.name;
      ASSERT_EQ(b->kopoint != 0, ko.ispoint()) << r.name;
      if (ko.ispoint()) ASSERT_EQ(b->kopoint, padded(ko.x(), ko.y())) << r.name;
      const uint64_t h = b->hash[b->movecount];
      ASSERT_EQ(h, positionhash(*b)) << r.name;
      const bool repeated = positions.size() >= 2 && std::find(positions.begin(), positions.end() - 1, h) != positions.end() - 1;
      ASSERT_EQ(issuperko(*b), repeated ? 1 : 0) << r.name;
      repeats += repeated;
      positions.push_back(h);
    }
  }
  std::printf("%d records, %d moves (%d also on the engine board), %d repeated positions\n", records, moves, enginemoves, repeats);
  EXPECT_GT(enginemoves, 2000);
  EXPECT_GT(records, 500);
  EXPECT_GT(repeats, 0);
}

INSTANTIATE_TEST_SUITE_P(Halves, PlayoutBoardCorpus, ::testing::Values(0, 1));

}  // namespace
