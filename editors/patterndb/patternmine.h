// Mining local shapes from game records: around every move, the shape of
// the 5x5 block (or 7x7) it stands in (centred on it, or starting at the
// board's side where a centred block would leave the board) with the reply
// that was played inside it, counted canonically over the eight orientations
// and both colours. A block that touches no edge gives an open shape, one
// that touches one edge an edge shape (drawn with the edge on its left), two
// a corner shape; the move choice takes a shape's reasons only where its
// block touches the same edges (knowledge::minedplaceholds). The frequent
// ones are written as "pro.pat" text for review.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace patterndb {

struct minedgame {
  int size = 19;
  // (y * size + x or -1 for a pass, kind): kind 0 and 1 are black and white
  // moves, 2 and 3 black and white setup stones.
  std::vector<std::pair<int, int>> moves;
};

// The main line of an SGF text (its first game), read by the records
// library: each node's setup stones before its move. Size 0 when the text
// could not be read.
minedgame readminedgame(const std::string& sgf);

// True when a reply at cell (column << 4 | row) of a shape's key (its place
// letter, then the block's rows, '.' empty, 'B' the replier's stones, 'W'
// the mover's) would stand alone with at most one liberty, capturing nothing
// the block shows: a sacrifice or a self-atari whose worth depends on stones
// the shape does not see. The miner writes no such reply.
bool unsurestone(const std::string& key, int block, int cell);

// The replier's strings in danger that a reply at cell extends or joins:
// one cell of each string beside it with at most two liberties the block
// shows (in atari or nearly so), where the move choice must first ask that
// the stones are not captured even moving first. Empty when the reply
// captures a string of the mover the block shows whole (it takes the
// attacker, it does not run), or touches no such string.
std::vector<int> endangeredstrings(const std::string& key, int block, int cell);

struct minesettings {
  int minimumshape = 40;     // a shape is written when seen this often
  int minimumreply = 12;     // a reply is written when played this often...
  int minimumshare = 15;     // ...and in at least this percentage of the shape's cases
  int maximumshapes = 400;   // written shapes at most
  int block = 5;             // the side of the mined block, 5 or 7
  // The move categories (0..15) of a reply chosen in half the shape's cases
  // or more, in a third or more, and less often.
  int categories[3] = {9, 8, 7};
};

class shapeminer {
 public:
  // block: the side of the square block, 5 or 7 (other values give 5).
  explicit shapeminer(int block = 5) : block_(block == 7 ? 7 : 5) {}
  // Counts the shapes of one game (19x19 only; other sizes are skipped).
  void addgame(const minedgame& game);
  // The "pro.pat" text of the frequent shapes; sets written (shapes) and
  // patterns (a shape whose replies run stones in danger is written twice).
  std::string text(const minesettings& settings);
  long long games = 0, moves = 0;
  int written = 0, patterns = 0;
  long long shapes() const { return static_cast<long long>(counts_.size()); }

 private:
  struct shapecount {
    long long total = 0;
    std::map<int, long long> replies;  // reply cell (column << 4 | row) -> times
    char place = 'A';
  };
  std::map<std::string, shapecount> counts_;  // place letter + block cells
  int block_;
};

}  // namespace patterndb
