// What a game document asks of the engine: the requests of one game
// window, addressed by the document's id. The program implements it over
// the engine service (or an outside GTP program); the tests over a
// scripted engine.
//
// Requests return at once; results come back to the document as result
// messages (engineresults.h). User-interface thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/knowledge/learnrecord.h"
#include "engineservice/enginehost.h"
#include "records/enginesink.h"

namespace gamewindow {

using engineservice::documentid;

struct SetupRequest {
  documentid document = engineservice::nodocument;
  int boardsize = 19;
  int komi = 325;  // fiftieths
  int rules = 0;
  int handicap = 0;
  int threads = 1;
  int levels[2] = {6, 6};    // per colour; 7 an outside GTP program
  engineservice::gtpprogram programs[2];  // per colour, for level 7
  int computercolour = 2;
  int testmode = 0;  // the program's problem-test mode (3: the problem solver answers)
};

struct MoveRequest {
  documentid document = engineservice::nodocument;
  bool randomize = true;
  int colour = 0;
  int handicap = 0;
  int rules = 0;
  int display = 0;              // 1 search stats, 2 lookahead
  std::int64_t timems = 0;      // thinking time
  int otstones = 0;             // the engine divides the time by it
  int level = 6;
  bool allowresign = true;
  std::vector<int> marked;      // a problem's marked stones (y * size + x) for problem mode
};

class EngineLink {
 public:
  virtual ~EngineLink() = default;
  // The document the engine plays for; nodocument when none.
  virtual documentid owner() const = 0;
  // Sets the engine up for a new game and makes the document its owner.
  virtual void setupengine(const SetupRequest& request) = 0;
  // Where the record sends its plays to keep the engine's board in step.
  virtual records::enginesink& sink() = 0;
  virtual void getcompmove(const MoveRequest& request) = 0;
  // Stops the owner's GTP programs and clears the owner.
  virtual void releaseengine() = 0;
  // Stops a running search (the computer plays neither colour now).
  virtual void stopsearch() = 0;
  // The document closes: nothing more is delivered to it.
  virtual void forget(documentid document) = 0;
  // The owner's komi changed (fiftieths of a point).
  virtual void setkomi(documentid document, int komi) = 0;
  // Labels of move ideas for the colour to move; `flags` selects the kinds.
  virtual void getsuggestions(documentid document, int flags, int colour) = 0;
  // Both colours' points and territory, White's first.
  virtual void territory(documentid document, int handicap, int boardsize, int rules) = 0;
  // The score with the dead groups; `clicked` a point (y * size + x)
  // whose group changes its status, -1 for none. A link without scoring
  // drops it.
  virtual void score(documentid, int /*handicap*/, int /*boardsize*/, int /*clicked*/, int /*rules*/,
                     bool /*final*/) {}
  // One colour's points (0 Black, 1 White) with the dead stones.
  virtual void points(documentid, int /*colour*/, int /*handicap*/, int /*boardsize*/, int /*rules*/) {}
  // A finished game for the learning database.
  virtual void fuslearn(documentid, std::unique_ptr<knowledge::learnrecord>) {}
  // One value of the score graph (montecarlo 0) or the win-rate graph
  // (1) for the position, with `redraw` handed back with it.
  virtual void geteval(documentid, int /*montecarlo*/, bool /*redraw*/, int /*colour*/, int /*handicap*/,
                       int /*rules*/, int /*komi*/) {}
  // The analysis requests. Moves are packed moves, points engine points.
  virtual void gstat(documentid, records::packedmove) {}
  virtual void why(documentid, records::packedmove, bool /*tocomment*/, int /*colour*/) {}
  virtual void hint(documentid, int /*colour*/, int /*handicap*/, int /*rules*/) {}
  virtual void showmoves(documentid, int /*grouppoint*/, int /*secondpoint*/, int /*colour*/) {}
  virtual void solve(documentid, int /*grouppoint*/, int /*colour*/) {}
  virtual void bestseq(documentid, int /*point*/) {}
  virtual void analyze(documentid, int /*rules*/, int /*handicap*/) {}
  // The game database import: one game to learn (the document becomes
  // the owner; gameadded answers it) and the save at the end. A link
  // without learning databases drops both and answers false.
  virtual bool learngame(documentid, std::unique_ptr<knowledge::learnrecord>) { return false; }
  virtual void savegamedb() {}

  // ---- The tutors' questions: synchronous, answered only to the owner ----
  // Points are engine points (y * size + x); none of these take the engine.
  // Whether the engine is free to answer a question now (not searching).
  virtual bool idle() const { return true; }
  // Whether the joseki library (or the learning database) knows the move
  // for the colour in the owner's position: non-zero when it does.
  virtual int isjoseki(documentid, records::packedmove, int /*colour*/) { return 0; }
  virtual int isfuseki(documentid, records::packedmove, int /*colour*/) { return 0; }
  // The library's first move for the colour in the corner (0..3); the pass
  // point (362) or any point off the board when it has none.
  virtual int onejoseki(documentid, int /*corner*/, int /*colour*/) { return 362; }
  // Every book continuation of the corner as one letter per point (361
  // entries; 0 none); the answer is their count.
  virtual int josekilabels(documentid, int /*corner*/, int /*colour*/, std::vector<std::uint8_t>& labels) {
    labels.assign(361, 0);
    return 0;
  }
  // The moves the learning database has seen in the position for the
  // colour, with how often each was seen.
  virtual std::vector<std::pair<int, int>> seenmoves(documentid, int /*colour*/) { return {}; }
};

}  // namespace gamewindow
