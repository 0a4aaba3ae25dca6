// The engine thread: its start, its loop and what it does for each
// command kind; the results it sends to the result document.
#include <algorithm>

#include "engine/entry/enginesetup.h"
#include "engine/board/enginetext.h"
#include "engine/board/reader.h"
#include "engine/board/messages.h"
#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/knowledge.h"
#include "engine/montecarlo/montecarlo.h"
#include "engine/movechoice/fightreport.h"
#include "engine/movechoice/problemsolver.h"
#include "engine/movechoice/score.h"
#include "engineservice/servicestate.h"
#include "records/packedmove.h"
#include "platform/process.h"

namespace engineservice {

namespace {

// A folder as the engine's file functions take it: with a separator at
// the end, empty for the current folder.
std::string withseparator(const std::filesystem::path& folder) {
  std::string text = folder.string();
  if (!text.empty() && text.back() != '/') {
    text += '/';
  }
  return text;
}

// What an engine operation posts while it runs, as result messages.
bool reportpost(service::state& s, const board::enginepost& post) {
  resultmessage message;
  const int size = s.link.boardsize;
  auto packed = [size](int point, int colour) {
    return point == records::PASSPOINT ? records::packedmove::pass(colour).value
                                       : records::movefrompoint(point, size, colour).value;
  };
  switch (post.kind) {
    case board::postkind::highlight:
      message.kind = resultkind::point;
      message.number = post.number;
      break;
    case board::postkind::sequence:
      message.kind = resultkind::sequence;
      for (int p : post.points) message.points.push_back(static_cast<std::uint16_t>(p));
      break;
    case board::postkind::comment:
      message.kind = resultkind::comment;
      message.text = post.text;
      break;
    case board::postkind::variationmove:
      message.kind = resultkind::addmove;
      message.number = packed(post.number, post.colour);
      break;
    case board::postkind::backcomment:
      message.kind = resultkind::backcomment;
      message.number = packed(post.number, records::NOCOLOUR);
      break;
    case board::postkind::cleartext:
      message.kind = resultkind::cleartext;
      break;
    case board::postkind::progress:
      if (!post.text.empty()) s.text.add(post.text);
      s.flushtext(0);
      return true;
    case board::postkind::flushtext:
      s.flushtext(0);
      return true;
    case board::postkind::solutiontree:
      message.kind = resultkind::solutiontree;
      message.text = post.text;
      for (const board::solutionmove& m : post.tree)
        message.tree.push_back(solutionentry{m.depth, packed(m.point, m.colour), m.comment});
      break;
  }
  return s.posttoview(std::move(message));
}

}  // namespace

void service::state::run() {
  board::setreporthook([this](const board::enginepost& post) { return reportpost(*this, post); });
  // The engine thinks at the lowest of the program's priorities so the
  // windows stay responsive; the Monte Carlo workers it starts inherit it.
  platform::lowerthreadpriority(platform::loweststeps);
  int expected = 3;
  link.enginestate.compare_exchange_strong(expected, 0);
  // The engine's start-up. Its result 2 means the learning databases did
  // not load and the engine works without them: that is a good start.
  // The engine loads its compiled knowledge from the program folder.
  knowledge::setprogramfolder(withseparator(startprogram));
  int started = board::inittuvo(withseparator(startdata), startsettings.maxmemory) & 0xFFFF;
  if (started != board::ENGINEREADY && started != board::ENGINEREADYNOLEARNING) {
    link.enginestate = 1;
  }
  board::openmessages(withseparator(startprogram));
  while (true) {
    std::unique_ptr<gocommand> command = queue.nextcommand();
    if (!command) {
      text.add("Go thread error - null command");
      continue;
    }
    // Labels set while there was no result document are dropped here.
    if (board::pointlabelschanged()) {
      board::takepointlabels();
    }
    if (!dispatch(*command)) {
      break;
    }
    flushtext(command->kind == 9 ? command->commentflag : 0);
    postlabels();
  }
  board::setreporthook({});
}

// A long operation marks the engine busy, then looks for a quit or a stop:
// each sets its flag before it clears the word, so either the operation
// sees the flag, or the clearing comes after its start and stops it. A stop
// request is never lost because the engine had not started yet.
bool service::state::startlong(const gocommand& command) {
  link.enginebusy = 1;
  if (quitting) {
    link.enginebusy = 0;
    return false;
  }
  if (command.order != 0 && command.order <= stoppedthrough.load()) link.enginebusy = 0;
  return true;
}

bool service::state::dispatch(gocommand& command) {
  switch (command.kind) {
    case engineservice::setupengine:
      link.resultdoc = command.document;
      board::resultowner = command.document != nodocument ? 1 : 0;
      initplayers(command);
      break;
    case engineservice::playmove:
      if (link.enginestate != 0) {
        text.add("Init error, can't make a move\n");
      } else {
        tellmove(command.move, command.rules);
      }
      break;
    case engineservice::takeback:
      if (link.engineowner != nodocument) {
        takeback(command.rules);
      }
      break;
    case engineservice::computermove: {
      std::uint16_t move = emptymove;
      // The counters never go back, except the engine's pass counter,
      // which the problem solver zeroes before each search and counts
      // itself.
      const int passes = evaluate::evalpasses, solverpasses = movechoice::solverpasses;
      const int reads = board::readnodes, stable = movechoice::solverpositions;
      if (link.enginestate == 0 && startlong(command)) {
        move = state::computermove(command);
      }
      resultmessage message;
      message.kind = resultkind::move;
      message.number = move;
      message.block.assign(moveworkwords, 0);
      message.block[moveworkevals] = board::enginemode == 3 ? movechoice::solverpasses - solverpasses
                                                            : std::max(0, evaluate::evalpasses - passes);
      message.block[moveworktactical] = board::readnodes - reads;
      message.block[moveworkstable] = movechoice::solverpositions - stable;
      posttoview(std::move(message));
      break;
    }
    case engineservice::score:
    case engineservice::whitepoints:
    case engineservice::blackpoints: {
      // The count with the owner of every point and the dead stones; the
      // territory requests count without touching the user's corrections.
      const bool withflag = command.kind == engineservice::score;
      std::vector<std::int32_t> block(withflag ? scoreblockwords : territoryblockwords, 0);
      const int clicked = withflag ? command.clickedpoint : movechoice::COUNTKEEP;
      int count = 0;
      if (link.enginestate == 0) {
        count = movechoice::countscore(command.rules, command.handicap, clicked, block.data(),
                                       block.data() + movechoice::COUNTPOINTS);
      } else {
        // An engine that never started has no board to count: every point
        // belongs to no one.
        std::fill(block.begin(), block.begin() + movechoice::COUNTPOINTS, movechoice::OWNERNEITHER);
      }
      if (withflag) block.back() = command.finalflag;
      resultmessage message;
      message.kind = command.kind == engineservice::score         ? resultkind::score
                     : command.kind == engineservice::whitepoints ? resultkind::whitepoints
                                                                  : resultkind::blackpoints;
      message.number = count;
      message.block = std::move(block);
      posttoview(std::move(message));
      break;
    }
    case engineservice::evaluation:
      if (command.montecarlo == 0 && link.enginestate == 0) {
        // The classic value: the count in fiftieths, the score bias
        // leaning toward the side asked about. The bias is set after the
        // count, which moves the engine to level 4, so every point of the
        // graph carries the bias of that level.
        std::int32_t owners[movechoice::COUNTPOINTS], dead[movechoice::COUNTPOINTS];
        const int count = movechoice::countscore(command.rules, command.handicap, movechoice::COUNTRESET, owners, dead);
        evaluate::setscorebias();
        const int bias = evaluate::scorebias;
        resultmessage message;
        message.kind = resultkind::eval;
        message.number = 50 * count + ((command.side & 1) == 0 ? -bias : bias);
        message.flag = command.tag;
        posttoview(std::move(message));
      } else if (link.enginestate == 0 && startlong(command)) {
        // The win rate of a short search, as white's lead.
        montecarlo::mcrequest request;
        request.level = 6;
        request.colour = command.side & 1;
        request.handicap = command.handicap;
        request.rules = command.rules;
        request.komi = game.komi;
        request.timems = 500;
        request.movesleft = 1;
        const montecarlo::mcresult result = montecarlo::mcgenmove(request);
        const float white = request.colour == 1 ? result.winrate : 1.0f - result.winrate;
        resultmessage message;
        message.kind = resultkind::eval;
        message.number = montecarlo::mcevalvalue(white);
        message.flag = command.tag;
        posttoview(std::move(message));
      } else {
        text.add("Bad command received by go engine");
      }
      break;
    case engineservice::setkomi:
      state::setkomi(command.komi);
      break;
    case engineservice::showmoves:
      // The moves of the group's fight as text, numbered on the board
      // through the point labels that go out after the command.
      if (link.enginestate == 0) {
        movechoice::printfightmoves(command.pointb, command.pointa, command.side);
      }
      break;
    case engineservice::solve:
      solve(command);
      break;
    case 13:
      // Reloads "patterns.dat"; a failed load keeps the tables the engine
      // had and says why in the engine text.
      knowledge::loadpatterns();
      break;
    case engineservice::isjoseki: {
      // The first corner that knows the move answers.
      const int point = records::movepoint(records::packedmove(command.move), board::boardsize);
      int answer = 0;
      for (int corner = 0; corner < 4 && answer == 0; ++corner) {
        answer = knowledge::isjosekimove(command.colour, point, corner);
      }
      link.josekianswer = answer;
      replysem.release();
      break;
    }
    case engineservice::getonejoseki:
      link.onejosekianswer = static_cast<std::int16_t>(knowledge::onejosekimove(command.corner, command.colour, 1));
      replysem.release();
      break;
    case engineservice::getjoseki:
      link.josekilistanswer = static_cast<std::int16_t>(
          knowledge::josekicontinuations(command.corner, command.colour, link.josekilabels.data()));
      replysem.release();
      break;
    case engineservice::isfuseki:
      link.fusekianswer = knowledge::isfusekimove(records::movepoint(records::packedmove{command.move}, link.boardsize),
                                                  command.colour);
      replysem.release();
      break;
    case engineservice::fuslearn:
      if (command.game) {
        knowledge::learnfromgame(*command.game, 1);
      }
      command.game.reset();
      knowledge::savelearn();
      break;
    case engineservice::learngame:
      link.resultdoc = command.document;
      if (command.game) {
        bool replayed = false;
        knowledge::addgame(*command.game, &replayed);
        if (replayed) {
          // The learned game is now the engine's game.
          link.boardsize = board::boardsize;
          game.line.clear();
        }
      }
      command.game.reset();
      {
        resultmessage message;
        message.kind = resultkind::gameadded;
        posttoview(std::move(message));
      }
      break;
    case engineservice::savegamedb:
      text.add(knowledge::savelearn() ? "Add games complete\r\n" : "Can't save game database.\r\n");
      break;
    case engineservice::seenmoves: {
      knowledge::seenmove entries[knowledge::MAXSEEN];
      int strength = -30, stored = 0;
      int results[3] = {0, 0, 0};
      int count = knowledge::movesseen(command.colour, entries, &strength, results, &stored);
      if (command.seen) {
        command.seen->moves.clear();
        for (int i = 0; i < count; ++i) {
          command.seen->moves.push_back({entries[i].point, entries[i].count});
        }
        command.seen->strength = strength;
        command.seen->results = {results[0], results[1], results[2]};
        command.seen->game = stored;
      }
      link.seenanswer = count;
      replysem.release();
      break;
    }
    case engineservice::quitengine:
      link.resultdoc = nodocument;
      board::resultowner = 0;
      board::takepointlabels();
      montecarlo::mcshutdown();
      board::closemessages();
      knowledge::freelearn();
      return false;
    default:
      if (reportcommand(command)) break;
      // Every kind whose requester waits has its own case above.
      text.add("Bad command received by go engine");
      // A window that waits for a hint's or an analysis's end hears of it
      // even from a kind this engine does not do, so it never stays busy.
      if (command.kind == 10 || command.kind == 15 || command.kind == 22) {
        resultmessage message;
        message.kind = command.kind == 10 ? resultkind::hintsdone : resultkind::analysisdone;
        posttoview(std::move(message));
      }
      break;
  }
  return true;
}

// Solve: the solution tree of the clicked group goes to the window as one
// result, then the text and the done message.
void service::state::solve(const gocommand& command) {
  if (link.enginestate == 0 && startlong(command)) {
    movechoice::solvegroup(command.pointb, command.side & 1, command.level);
    text.add("Analysis complete\n");
  }
  resultmessage message;
  message.kind = resultkind::analysisdone;
  flushtext(0);
  posttoview(std::move(message));
}

bool service::state::posttoview(resultmessage message) {
  if (abandoned) {
    return false;
  }
  documentid document = link.resultdoc;
  if (document == nodocument) {
    return false;
  }
  return host.postresult(document, std::move(message));
}

void service::state::flushtext(int commentflag) {
  if (link.resultdoc == nodocument || text.empty()) {
    return;
  }
  resultmessage message;
  message.kind = resultkind::text;
  message.number = commentflag;
  message.text = viewtext(text.take());
  posttoview(std::move(message));
}

void service::state::postlabels() {
  if (link.resultdoc == nodocument || !board::pointlabelschanged()) {
    return;
  }
  resultmessage message;
  message.kind = resultkind::labels;
  message.labels = board::takepointlabels();
  posttoview(std::move(message));
}

void service::state::showmessage(std::string message) {
  if (!abandoned) {
    host.showmessage(std::move(message));
  }
}

}  // namespace engineservice
