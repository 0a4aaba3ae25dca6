/*
 * Holds komi, the playing level and the level's constant tables, and builds the tables that depend
 * on level and board size. buildlevels turns the status and distance factors into integer
 * influence weights, cut off beyond the level's reach. It also sets the four ray steps for the
 * current width. setkomi keeps komipoints in step with komi.
 */
#include "engine/board/levels.h"

#include "engine/board/tables.h"

namespace board {

// 325 fiftieths is 6.5 points, so komipoints starts at 6.
int komi = 325;
int komipoints = 6;
int playlevel = 2;

const int levelpasses[LEVELS] = {1, 1, 1, 1, 5, 5, 5};
const int levelwidth[LEVELS] = {1, 2, 3, 8, 20, 20, 20};
const double levelnoise[LEVELS] = {4.0, 3.0, 2.0, 1.0, 0.25, 0.1, 0.1};
const int levelresign[LEVELS] = {40, 40, 35, 30, 25, 20, 15};
const uint8_t readwidth[LEVELS] = {1, 1, 2, 3, 3, 3, 3};
const uint8_t readwidth2[LEVELS] = {1, 1, 1, 2, 3, 3, 3};
const int8_t readwidth3[LEVELS] = {1, 1, 1, 2, 2, 2, 2};
const int readbudget[LEVELS] = {3, 5, 15, 50, 100, 100, 100};
const uint8_t radiatereach[LEVELS] = {1, 1, 2, 3, 10, 7, 7};

int radiateweights[WEIGHTROWS][STATUSCODES];
int ownweights[WEIGHTROWS][STATUSCODES];
int enemyweights[WEIGHTROWS][STATUSCODES];
int influencethreshold = 33;
int raydir[4], rayside[4], raydiag[4];

// Own influence by status code 0..25: settled groups radiate in full, weak
// ones less, dead ones not at all.
const double ownfactors[STATUSCODES] = {0,   1,   1,   0.95, 0.95, 0.95, 0.9, 0.9, 0.8, 0.5, 0.5, 0.5, 0.5,
                                      0.5, 0.5, 0.5, 0.3, 0.2, 0.1,  0,    0,    0,   0,   0,   0,   0};

namespace {

// Distance decays (distance 1..14; entry 0 unused).
constexpr float decayfactors[WEIGHTROWS] = {0, 1, 0.66666f, 0.44444f, 0.3f, 0.2f, 0.13f, 0.08f,
                                            0.05f, 0.03f, 0.02f, 0.008f, 0.005f, 0.003f, 0.002f};
// Enemy influence fades out after distance 7.
constexpr float enemydecay[WEIGHTROWS] = {0, 1, 0.66f, 0.44f, 0.3f, 0.15f, 0.07f, 0.03f, 0, 0, 0, 0, 0, 0, 0};

// Status factors by status code 0..25.
constexpr double radiatefactors[STATUSCODES] = {0,   1,   1,   0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7,
                                                0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0,   0};
constexpr double enemyfactors[STATUSCODES] = {0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0.4, 0.5,
                                              0.5, 0.5, 0.5, 0.7, 0.7, 0.7, 0.7, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8};

int weight(double factor, float decay) {
  return static_cast<int>(((factor * 225.0) * static_cast<double>(decay)) * 2.0 * 0.25 + 0.5);
}

}  // namespace

void setkomi(int k) {
  komi = k;
  // Integer division truncates: 325 gives 6.
  komipoints = k / 50;
}

void buildlevels() {
  // 0.3 * 2 * 225 * 0.25 is 33.75, truncated to 33.
  const float threshold = ((0.3f * 2.0f) * 225.0f) * 0.25f;
  influencethreshold = static_cast<int>(threshold);
  const int level = tablelevel();
  const int reach = radiatereach[level];
  for (int s = 0; s < STATUSCODES; ++s) {
    radiateweights[0][s] = ownweights[0][s] = enemyweights[0][s] = 0;
    for (int d = 1; d < WEIGHTROWS; ++d) {
      int radiate = 0, own = 0, enemy = 0;
      // Distances past the reach stay 0: at level 0 (reach 1) only distance 1 carries weight.
      if (d <= reach) {
        radiate = weight(radiatefactors[s], decayfactors[d]);
        own = weight(ownfactors[s], decayfactors[d]);
        enemy = weight(enemyfactors[s], enemydecay[d]);
        // Levels 0 to 2 also drop every weight of 6 or less.
        if (level <= 2) {
          if (radiate <= 6) radiate = 0;
          if (own <= 6) own = 0;
          if (enemy <= 6) enemy = 0;
        }
      }
      radiateweights[d][s] = radiate;
      ownweights[d][s] = own;
      enemyweights[d][s] = enemy;
    }
  }
  const int size = boardsize;
  // side[k] is dir[k + 1] taken cyclically, the next direction in the order right, down, left, up.
  // raydiag is the sum, so raydiag[0] is size + 1, down-right.
  const int dir[4] = {1, size, -1, -size};
  const int side[4] = {size, -1, -size, 1};
  for (int k = 0; k < 4; ++k) {
    raydir[k] = dir[k];
    rayside[k] = side[k];
    raydiag[k] = dir[k] + side[k];
  }
}

}  // namespace board
