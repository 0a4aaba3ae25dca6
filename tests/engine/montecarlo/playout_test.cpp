// Playouts: every move they make is legal for the records board, their
// score equals a plain count of the final board, the special endings and
// scoring terms, the rules' proposals over real playouts, and no
// allocation while they run.
//
// The real-data runs are sampled so the suite stays quick in the
// sanitizer build; BROVAN_PLAYOUT_FULL=1 runs the full counts (10,000
// checked playouts; the majority-winner figure over every counted 9x9
// record with 1,000 playouts each).
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <random>

#include "playoutfixture.h"

namespace {
std::atomic<long> allocations{0};
}

// A counting global allocator for the whole test program: malloc and free
// underneath, which the compiler cannot see pair with new and delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  ++allocations;
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  ++allocations;
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
// The library's temporary buffers (std::stable_sort in the classic engine)
// come from the nothrow forms and go back through the plain delete.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(n == 0 ? 1 : n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(n == 0 ? 1 : n);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace mctest;

namespace {

bool full() {
  const char* v = std::getenv("BROVAN_PLAYOUT_FULL");
  return v != nullptr && *v == '1';
}

struct Root {
  std::string name;
  int size = 9;
  int moves = 0;
  std::unique_ptr<playoutboard> board = std::make_unique<playoutboard>();
  std::unique_ptr<records::goboard> model = std::make_unique<records::goboard>();
};

// Corpus positions on 9x9 and 19x19 at several move numbers.
std::vector<std::unique_ptr<Root>> roots() {
  std::vector<std::unique_ptr<Root>> out;
  int nine = 0, nineteen = 0;
  for (const auto& path : corpusfiles()) {
    const Record r = readrecord(path);
    if (r.size != 9 && r.size != 19) continue;
    int& taken = r.size == 9 ? nine : nineteen;
    if (taken >= 12) continue;
    const std::vector<int> at = r.size == 9 ? std::vector<int>{0, 10, 25, 45} : std::vector<int>{20, 80, 160};
    bool used = false;
    for (int k : at) {
      if (k > static_cast<int>(r.moves.size())) continue;
      auto root = std::make_unique<Root>();
      root->name = r.name;
      root->size = r.size;
      root->moves = replay(r, k, *root->board, *root->model);
      if (root->moves < k) continue;
      root->board->komi = 7;
      out.push_back(std::move(root));
      used = true;
    }
    taken += used;
  }
  return out;
}

// The score of the final board counted from scratch.
int referencescore(const playoutboard& b, int rules, int handicap) {
  int stones[2] = {0, 0}, area[2] = {0, 0}, passes[2] = {0, 0};
  for (int y = 0; y < b.size; ++y)
    for (int x = 0; x < b.size; ++x) {
      const int p = padded(x, y);
      if (b.colour[p] <= 1) {
        ++stones[b.colour[p]];
        continue;
      }
      bool touches[2] = {false, false};
      for (int d : {-20, -1, 1, 20})
        if (b.colour[p + d] <= 1) touches[b.colour[p + d]] = true;
      if (touches[0] != touches[1]) ++area[touches[0] ? 0 : 1];
    }
  for (int i = 0; i < b.movecount; ++i)
    if (b.moves[i] < 2) ++passes[b.moves[i]];
  int d = stones[1] - stones[0] + area[1] - area[0] + b.komi;
  if (rules == MCJAPANESE) d += passes[1] - passes[0];
  if (rules != MCGOE) d += handicap > 0 && rules != MCCHINESE ? handicap - 1 : handicap;
  return d;
}

TEST(Playouts, LegalMovesAndAPlainCountOverCorpusPositions) {
  const std::vector<std::unique_ptr<Root>> start = roots();
  ASSERT_GT(start.size(), 20u);
  const int total = full() ? 10000 : 400;
  auto b = std::make_unique<playoutboard>();
  auto model = std::make_unique<records::goboard>();
  long codes[RULECOUNT] = {};
  int ended[3] = {0, 0, 0};  // by lead, by counting, by the move limit
  std::mt19937 pick(5);
  for (int n = 0; n < total; ++n) {
    const Root& root = *start[n % start.size()];
    geometry(root.size);
    copyplayoutboard(*b, *root.board);
    b->rng = 1000003ULL * static_cast<uint64_t>(n) + 17;
    const int rules = n % 3 == 0 ? MCJAPANESE : n % 3 == 1 ? MCCHINESE : MCGOE;
    const int handicap = n % 5 == 0 ? 2 : 0;
    const int first = b->movecount;
    const int winner = playout(*b, rules, handicap);
    ASSERT_EQ(checkplayoutboard(*b), "");
    *model = *root.model;
    records::packedmove ko = records::packedmove::none(0);
    if (root.board->kopoint) ko = records::packedmove::point(cellcolumn[root.board->kopoint], cellrow[root.board->kopoint], 0);
    for (int i = first; i < b->movecount; ++i) {
      const int m = b->moves[i];
      const records::packedmove move = m < 2 ? records::packedmove::pass(m)
                                             : records::packedmove::point(cellcolumn[m >> 1], cellrow[m >> 1], m & 1);
      ASSERT_TRUE(model->islegal(move, records::RULESJAPANESE, ko)) << root.name << " playout " << n << " move " << i;
      records::stonelist taken;
      ASSERT_TRUE(model->boardplay(move, records::RULESJAPANESE, ko, taken));
      ++codes[b->rule[i]];
    }
    for (int y = 0; y < root.size; ++y)
      for (int x = 0; x < root.size; ++x) ASSERT_EQ(model->stoneat(x, y), b->colour[padded(x, y)]);
    const int area = root.size * root.size;
    int black = b->colourstones[0], white = b->colourstones[1];
    if (rules == MCJAPANESE) {
      int passes[2] = {0, 0};
      for (int i = 0; i < b->movecount; ++i)
        if (b->moves[i] < 2) ++passes[b->moves[i]];
      black += passes[0];
      white += passes[1];
    }
    if (b->movecount - first < 2 * area && std::abs(black - white) > area / 3) {
      ASSERT_EQ(winner, white > black ? 1 : 0);
      ++ended[0];
    } else {
      ASSERT_EQ(winner, referencescore(*b, rules, handicap) >= 0 ? 1 : 0) << root.name << " playout " << n;
      ASSERT_EQ(playoutscore(*b, rules, handicap), referencescore(*b, rules, handicap));
      ++ended[b->movecount - first >= 2 * area ? 2 : 1];
    }
  }
  std::printf("%d playouts: %d ended by a lead, %d counted, %d at the move limit\nrule codes:", total, ended[0],
              ended[1], ended[2]);
  for (int c = 0; c < RULECOUNT; ++c)
    if (codes[c]) std::printf(" %d=%ld", c, codes[c]);
  std::printf("\n");
  for (int c : {7, 8, 22, 23}) EXPECT_EQ(codes[c], 0) << playoutrulename(c);
  for (int c : {2, 3, 4, 5, 6, 14}) EXPECT_GT(codes[c], 0) << playoutrulename(c);
  EXPECT_GT(ended[0], 0);
  EXPECT_GT(ended[1], 0);
}

// The rules' proposals at every move of real playouts.
TEST(Playouts, RuleProposalsKeepTheirLimits) {
  const std::vector<std::unique_ptr<Root>> start = roots();
  auto b = std::make_unique<playoutboard>();
  candidatelist c, priors;
  int afterpass = 0, captures = 0;
  for (size_t n = 0; n < start.size(); ++n) {
    const Root& root = *start[n];
    geometry(root.size);
    copyplayoutboard(*b, *root.board);
    b->rng = n + 99;
    const int first = b->movecount;
    while (b->movecount - first < 2 * root.size * root.size && b->movecount < MAXMOVES - 1) {
      rulecandidates(*b, c, 0);
      rulecandidates(*b, priors, 1);
      const bool passed = b->movecount > 0 && b->moves[b->movecount - 1] < 2;
      for (int i = 0; i < c.count; ++i) {
        const int p = c.points[i];
        ASSERT_EQ(b->colour[p], EMPTY) << "code " << int(c.codes[i]);
        if (edgeline[p] == 0) {
          ASSERT_TRUE(c.codes[i] != RULEKILLEYE && c.codes[i] != RULEPATTERN);
        }
        if (passed) {
          ASSERT_TRUE(c.codes[i] == RULESAVEADJACENT || c.codes[i] == RULENAKADEKEY || c.codes[i] == RULELADDER);
        }
        if (c.codes[i] == RULECAPTURELAST) {
          ASSERT_EQ(i, 0);
          ++captures;
        }
      }
      afterpass += passed && c.count > 0;
      for (int i = 0; i < priors.count; ++i) ASSERT_NE(priors.codes[i], RULELADDER);
      const int m = playoutmove(*b);
      if (m == 0) break;
      ASSERT_TRUE(playable(*b, m, b->tomove));
      playoutplace(*b, m, b->tomove, true);
    }
  }
  EXPECT_GT(captures, 0);
  std::printf("captures of the last move proposed: %d; proposals after a pass: %d\n", captures, afterpass);
}

// 7x7: black's group on the left, white's on the right, each with three
// single-point eyes and nothing else empty.
std::vector<std::string> fullboard() {
  return {"X X X X O O O", "X . X X O . O", "X X X X O O O", "X . X X O . O",
          "X X X X O O O", "X . X X O . O", "X X X X O O O"};
}

TEST(Playouts, FullBoardWithEyesBothPassAndTheEyesCount) {
  auto b = std::make_unique<playoutboard>();
  struct Case {
    int rules, komi, handicap, score;
  };
  // Stones 25 black, 18 white; eyes 3 each; black passes once.
  const Case cases[] = {
      {MCCHINESE, 7, 0, 0},   // a tie goes to white
      {MCCHINESE, 6, 0, -1},
      {MCJAPANESE, 7, 0, -1},  // black passed once more: a point back
      {MCCHINESE, 5, 2, 0},    // the whole handicap to white
      {MCGOE, 5, 2, -2},       // none under GOE
      {MCJAPANESE, 7, 2, 0},   // one less than the handicap elsewhere
  };
  for (const Case& c : cases) {
    setup(*b, fullboard(), 0);
    b->komi = static_cast<int16_t>(c.komi);
    const int first = b->movecount;
    const int winner = playout(*b, c.rules, c.handicap);
    EXPECT_EQ(b->movecount, first + 1) << "black's pass";
    EXPECT_EQ(b->moves[first], 0);
    EXPECT_EQ(b->rule[first], RULEPASS);
    EXPECT_EQ(b->territory[0], 3);
    EXPECT_EQ(b->territory[1], 3);
    EXPECT_EQ(b->territory[2], 0);
    EXPECT_EQ(playoutscore(*b, c.rules, c.handicap), c.score);
    EXPECT_EQ(winner, c.score >= 0 ? 1 : 0);
  }
}

TEST(Playouts, ALeadOfAThirdEndsAfterTheFirstMove) {
  auto b = std::make_unique<playoutboard>();
  std::vector<std::string> rows(9, ". . . . . . . . .");
  for (int y = 0; y < 4; ++y) rows[y] = "X X X X X X X X X";
  rows[8] = ". . . . O . . . .";
  for (int side : {0, 1}) {
    setup(*b, rows, side);
    const int first = b->movecount;
    EXPECT_EQ(playout(*b, MCCHINESE, 0), 0);
    EXPECT_EQ(b->movecount, first + 1);
  }
}

TEST(Playouts, NoAllocationWhilePlaying) {
  geometry(19);
  auto root = std::make_unique<playoutboard>();
  auto b = std::make_unique<playoutboard>();
  initplayoutboard(*root, 7, 19, 3);
  int white = 0;
  const long before = allocations.load();
  for (int n = 0; n < 1000; ++n) {
    copyplayoutboard(*b, *root);
    b->rng = static_cast<uint64_t>(n) * 7919 + 1;
    white += playout(*b, MCCHINESE, 0);
  }
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_GT(white, 0);
  EXPECT_LT(white, 1000);
}

// The playouts' moves for a fixed random stream. Work on the playout's
// speed must leave every move, the rule that chose it and every result as
// they were; a deliberate change of the policy writes the new digests here.
TEST(Playouts, FixedSeedPlayoutsKeepTheirMoves) {
  struct Case {
    const char* record;
    int moves;
    int rules;
    long long playouts;
    uint64_t digest;
  };
  const Case cases[] = {
      {"CrazyStone1.sgf", 20, MCCHINESE, 200, 0xf660bcbf866286f5ULL},
      {"CrazyStone1.sgf", 45, MCJAPANESE, 200, 0x95fb3defbe8985b1ULL},
      {"arion.sgf", 100, MCCHINESE, 12, 0x89e4846c216c4b85ULL},
  };
  for (const Case& c : cases) {
    const Record r = readrecord(corpus() / c.record);
    auto root = std::make_unique<playoutboard>();
    auto model = std::make_unique<records::goboard>();
    ASSERT_EQ(replay(r, c.moves, *root, *model), c.moves) << c.record;
    root->komi = 7;
    long long moves = 0, white = 0;
    const uint64_t digest = playoutsdigest(*root, c.playouts, 12345, c.rules, &moves, &white);
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    EXPECT_EQ(digest, c.digest) << c.record << " after " << c.moves << ": digest 0x" << text << " (" << moves
                                << " moves, " << white << " white wins)";
  }
}

// A figure, not a pass mark: from the final positions of the 9x9 records
// with a counted result, how often the majority of playouts names the
// winner the record gives.
TEST(Playouts, MajorityWinnerAgreesWithCountedResults) {
  const int perrecord = full() ? 1000 : 100;
  const int limit = full() ? 100000 : 15;
  auto root = std::make_unique<playoutboard>();
  auto b = std::make_unique<playoutboard>();
  auto model = std::make_unique<records::goboard>();
  int counted = 0, agree = 0;
  for (const auto& path : corpusfiles()) {
    if (counted >= limit) break;
    const Record r = readrecord(path);
    if (r.size != 9 || r.result.size() < 3 || (r.result[0] != 'B' && r.result[0] != 'W') || r.result[1] != '+') continue;
    if (!std::isdigit(static_cast<unsigned char>(r.result[2]))) continue;
    replay(r, 100000, *root, *model);
    root->komi = static_cast<int16_t>(std::floor(r.komi));
    ++counted;
    int white = 0;
    for (int n = 0; n < perrecord; ++n) {
      copyplayoutboard(*b, *root);
      b->rng = static_cast<uint64_t>(n) * 2654435761ULL + 1;
      white += playout(*b, MCCHINESE, r.handicap);
    }
    agree += (2 * white > perrecord) == (r.result[0] == 'W');
  }
  std::printf("majority winner agrees with the record on %d of %d counted 9x9 records (%d playouts each)\n", agree,
              counted, perrecord);
  EXPECT_GT(counted, 0);
}

}  // namespace
