// The 3x3 pattern weights of the playout policy: two tables indexed by a
// point's neighbourhood code and the side to move, one for first-line
// points and one for the rest, built at start-up from the shapes below.
#include <iterator>

#include "engine/montecarlo/playout.h"

namespace montecarlo {

float innerpatterns[6561][2];
float edgepatterns[6561][2];
uint8_t patternclass[6561][2];
float patternvalue[16];

namespace {

struct textpattern {
  const char* rows[3];  // top, middle, bottom
  float weight;
  bool edge;  // also entered for first-line points, the bottom row off the board
};

// '+' empty, '@' and 'O' stones of opposite colours, 'x' anything; a 'b'
// centre means the '@' stones are the side to move's, a '+' centre either.
// Later shapes overwrite earlier ones where their codes meet.
constexpr textpattern shapes[] = {
    {{"@+@", "++O", "+++"}, 2.0f, true},
    {{"@@@", "++O", "@@+"}, 2.0f, true},
    {{"@OO", "+++", "@@x"}, 2.0f, true},
    {{"+O+", "++@", "+++"}, 2.0f, true},
    {{"O+@", "+++", "+++"}, 1.5f, true},
    {{"O+@", "+++", "++O"}, 3.0f, true},
    {{"+Ox", "@b@", "@++"}, 2.0f, false},
    {{"xO@", "@++", "x+x"}, 4.0f, true},
    {{"+O@", "+++", "x@x"}, 2.0f, true},
    {{"xO@", "@++", "@@@"}, 2.0f, true},
    {{"x@x", "O+O", "O++"}, 2.0f, false},
    {{"@OO", "O++", "+@+"}, 3.0f, true},
    {{"@O@", "+++", "xxx"}, 4.0f, true},
    {{"@O+", "+++", "x+x"}, 2.0f, true},
    {{"@Ox", "@++", "x+x"}, 4.0f, true},
    {{"@OO", "+b+", "x+x"}, 2.0f, true},
    {{"@Ox", "O+O", "x@x"}, 2.0f, true},
    {{"@Ox", "O+@", "x@x"}, 2.0f, true},
    {{"@Ox", "O+@", "x+x"}, 4.0f, false},
    {{"@Ox", "O++", "x+x"}, 3.0f, false},
    {{"x@x", "O+O", "+++"}, 4.0f, true},
    {{"x@x", "O+O", "@+x"}, 4.0f, true},
    {{"x@x", "O+O", "x@x"}, 4.0f, true},
};

void expandcells(char* ring, int from, float (*table)[2], float weight, bool bothcolours) {
  for (int i = from; i < 8; ++i)
    if (ring[i] == 'x') {
      for (char v : {'+', '@', 'O'}) {
        ring[i] = v;
        expandcells(ring, i + 1, table, weight, bothcolours);
      }
      ring[i] = 'x';
      return;
    }
  int c = 0, swapped = 0;
  for (int i = 0; i < 8; ++i) {
    const int digit = ring[i] == '@' ? 1 : ring[i] == 'O' ? 2 : 0;
    const int other = digit == 0 ? 0 : 3 - digit;
    c = c * 3 + digit;
    swapped = swapped * 3 + other;
  }
  table[c][0] = weight;
  table[swapped][1] = weight;
  if (bothcolours) {
    table[c][1] = weight;
    table[swapped][0] = weight;
  }
}

// The ring and its three rotations.
void enterrotations(const char* ring, float (*table)[2], float weight, bool bothcolours) {
  for (int r = 0; r < 4; ++r) {
    char turned[8];
    for (int i = 0; i < 8; ++i) turned[i] = ring[(i + 2 * r) % 8];
    expandpattern(turned, table, weight, bothcolours);
  }
}

void mirror(const char* ring, char* out) {
  static constexpr int swapcell[8] = {2, 1, 0, 7, 6, 5, 4, 3};
  for (int i = 0; i < 8; ++i) out[i] = ring[swapcell[i]];
}

// The distinct weights of the shapes and the unmatched 0.5.
constexpr int distinctweights() {
  int n = 1;
  for (int i = 0; i < static_cast<int>(std::size(shapes)); ++i) {
    bool seen = shapes[i].weight == 0.5f;
    for (int j = 0; j < i; ++j) seen = seen || shapes[j].weight == shapes[i].weight;
    n += seen ? 0 : 1;
  }
  return n;
}
static_assert(distinctweights() <= 16, "the packed pattern table holds sixteen weights");

constexpr bool everyshapeabove1() {
  for (const textpattern& shape : shapes)
    if (!(shape.weight > 1.0f)) return false;
  return true;
}
static_assert(everyshapeabove1(), "class 0 (0.5) is the only weight of 1 or less (see patternshapeclass)");

// Packs the two float tables into patternclass (every entry is 0.5 or a
// shape's weight); the unmatched 0.5 is class 0.
void packpatterns() {
  int values = 0;
  auto classof = [&values](float w) {
    for (int i = 0; i < values; ++i)
      if (patternvalue[i] == w) return i;
    patternvalue[values] = w;
    return values++;
  };
  classof(0.5f);
  for (int c = 0; c < 6561; ++c)
    for (int s = 0; s < 2; ++s)
      patternclass[c][s] = static_cast<uint8_t>(classof(innerpatterns[c][s]) | classof(edgepatterns[c][s]) << 4);
  for (int i = values; i < 16; ++i) patternvalue[i] = 0.5f;
}

}  // namespace

void expandpattern(const char* ring, float (*table)[2], float weight, bool bothcolours) {
  char cells[8];
  for (int i = 0; i < 8; ++i) cells[i] = ring[i];
  expandcells(cells, 0, table, weight, bothcolours);
}

void buildpatterntables() {
  for (int c = 0; c < 6561; ++c)
    for (int s = 0; s < 2; ++s) innerpatterns[c][s] = edgepatterns[c][s] = 0.5f;
  for (const textpattern& shape : shapes) {
    const char* top = shape.rows[0];
    const char* mid = shape.rows[1];
    const char* bottom = shape.rows[2];
    const char ring[8] = {top[0], top[1], top[2], mid[2], bottom[2], bottom[1], bottom[0], mid[0]};
    const bool both = mid[1] == '+';
    char mirrored[8];
    mirror(ring, mirrored);
    enterrotations(ring, innerpatterns, shape.weight, both);
    enterrotations(mirrored, innerpatterns, shape.weight, both);
    if (!shape.edge) continue;
    char edge[8];
    for (int i = 0; i < 8; ++i) edge[i] = ring[i];
    edge[4] = edge[5] = edge[6] = '+';
    char edgemirrored[8];
    mirror(edge, edgemirrored);
    enterrotations(edge, edgepatterns, shape.weight, both);
    enterrotations(edgemirrored, edgepatterns, shape.weight, both);
  }
  packpatterns();
}

}  // namespace montecarlo
