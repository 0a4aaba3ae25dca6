// The engine thread's report kinds: the group status (8), Why (9), the
// hints (10), the move ideas on the board (17), the expected sequence (21)
// and the analysis of the last move (22). Their texts and labels go out
// with the engine thread's loop after the command; the hints and the
// analysis also say when they are done, so the window stops waiting.
#include "engine/board/enginelink.h"
#include "engine/board/tables.h"
#include "engine/movechoice/reports.h"
#include "engineservice/servicestate.h"
#include "records/packedmove.h"

namespace engineservice {

namespace {

inline constexpr int groupstatuskind = 8, whykind = 9, hintkind = 10, suggestionkind = 17, bestseqkind = 21,
                     analyzekind = 22;

}  // namespace

bool service::state::reportcommand(gocommand& command) {
  const bool ready = link.enginestate == 0;
  const int size = link.boardsize;
  switch (command.kind) {
    case groupstatuskind:
      if (ready) movechoice::groupreport(records::movepoint(records::packedmove(command.move), size));
      return true;
    case whykind:
      if (ready) movechoice::explainmove(records::movepoint(records::packedmove(command.move), size), true, true);
      return true;
    case hintkind: {
      const auto done = [this] {
        resultmessage message;
        message.kind = resultkind::hintsdone;
        posttoview(std::move(message));
      };
      if (ready && startlong(command)) {
        movechoice::givehints(command.colour & 1, command.handicap, command.rules, game.komi, command.timems, done);
      } else {
        done();
      }
      return true;
    }
    case suggestionkind:
      if (ready) {
        movechoice::markcell cells[movechoice::MARKCELLS];
        movechoice::boardmarkup(command.tag, command.colour & 1, cells);
        for (int p = 0; p < movechoice::MARKCELLS; ++p)
          if (cells[p][0] != 0) board::setpointlabel(p, cells[p]);
      }
      return true;
    case bestseqkind:
      if (ready) movechoice::numbersequence(command.pointa);
      return true;
    case analyzekind:
      if (ready && startlong(command)) {
        if (movechoice::analyzelastmove(command.rules, command.handicap, game.komi) == movechoice::ANALYSISBOARDLOST) {
          // The last move could not be put back: the engine's board would
          // lack it from here on.
          text.add("The last move could not be put back on the engine's board after the analysis; the board is set "
                   "up again from the game record.\n");
          rebuildboard(command.rules);
        }
      }
      {
        resultmessage message;
        message.kind = resultkind::analysisdone;
        posttoview(std::move(message));
      }
      return true;
    default:
      return false;
  }
}

}  // namespace engineservice
