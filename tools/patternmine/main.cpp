// patternmine: mines frequent local shapes from professional games, and
// scores the pattern database against them.
//
//   patternmine FOLDER [OUTPUT]
//       reads every .sgf under FOLDER (sorted by path) and writes the
//       frequent shapes with their replies as pattern text to OUTPUT
//       (default pro.pat) for review. Before the last line "patterns P"
//       (a shape whose replies extend stones in danger is written twice: those
//       replies under a status condition on the stones, the others without);
//       last line "games G, moves M, shapes S, written W".
//       --shapes N writes at most N shapes (default 400); --seen N writes
//       only shapes seen N times or more (default 40), --replies N only
//       replies played N times or more (default 12); --categories A,B,C
//       gives a reply chosen in half the shape's cases or more move category
//       A, in a third or more B, else C (1..15; default 9,8,7); --block 7
//       mines 7x7 blocks instead of 5x5; --hold-out SAMPLE
//       leaves out every 50th record (in name order) under SAMPLE, the
//       records candidatecheck measures by default, so that the figure is
//       taken on games the mined shapes never saw.
//   patternmine --score FOLDER [PATTERNS.DAT] [EVERY]
//       replays every EVERY-th game (default 50) of FOLDER with the compiled
//       patterns (default data/patterns.dat) and prints how often the move
//       played was among the answers to the last move or had a pattern
//       reason, then one line per pattern file: of the moves its matches
//       propose, how often the professional played one; then the patterns
//       that proposed 20 times or more and were never played.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "editors/patterndb/patternmine.h"
#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/entry/enginesetup.h"
#include "engine/evaluate/gamemove.h"
#include "engine/board/levels.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/patternmatch.h"
#include "engine/movechoice/patternreasons.h"
#include "engine/evaluate/services.h"
#include "platform/safefile.h"
#include "tools/common/recordfiles.h"

namespace {

int mine(const std::filesystem::path& folder, const std::filesystem::path& output, const patterndb::minesettings& settings,
         const std::filesystem::path& holdout) {
  std::vector<std::filesystem::path> leftout;
  if (!holdout.empty()) {
    const auto sample = tools::sgffilesunder(holdout);
    for (size_t i = 0; i < sample.size(); i += 50) leftout.push_back(std::filesystem::weakly_canonical(sample[i]));
    std::sort(leftout.begin(), leftout.end());
  }
  patterndb::shapeminer miner(settings.block);
  int held = 0;
  for (const auto& file : tools::sgffilesunder(folder)) {
    if (!leftout.empty() && std::binary_search(leftout.begin(), leftout.end(), std::filesystem::weakly_canonical(file))) {
      ++held;
      continue;
    }
    std::string text;
    if (!platform::readwholefile(file, text)) continue;
    miner.addgame(patterndb::readminedgame(text));
  }
  const std::string out = miner.text(settings);
  std::string error;
  if (!platform::writefilesafely(output, out, &error)) {
    std::fprintf(stderr, "%s: %s\n", output.string().c_str(), error.c_str());
    return 1;
  }
  if (!holdout.empty()) std::printf("held out %d records\n", held);
  std::printf("patterns %d\n", miner.patterns);
  std::printf("games %lld, moves %lld, shapes %lld, written %d\n", miner.games, miner.moves, miner.shapes(),
              miner.written);
  return 0;
}

int score(const std::filesystem::path& folder, const std::string& dat, int every) {
  using namespace board;
  inittuvo("", 1000);
  std::string message;
  if (!knowledge::loadpatternfile(dat, message)) {
    std::fprintf(stderr, "%s", message.c_str());
    return 1;
  }
  playlevel = 2;
  buildlevels();
  const knowledge::patterndata& d = knowledge::patterns;
  long long moves = 0, answered = 0, reasoned = 0, either = 0;
  std::vector<long long> proposals(knowledge::PATTERNFILES), played(knowledge::PATTERNFILES);
  std::vector<long long> patternproposals(d.patterns.size()), patternplayed(d.patterns.size());
  const std::vector<std::filesystem::path> files = tools::sgffilesunder(folder);
  int games = 0;
  for (size_t f = 0; f < files.size(); f += static_cast<size_t>(every)) {
    std::string text;
    if (!platform::readwholefile(files[f], text)) continue;
    const patterndb::minedgame game = patterndb::readminedgame(text);
    if (game.size != 19 || game.moves.empty()) continue;
    ++games;
    initgame(19, 325, 1, 1000);
    int last = NOSQUARE;
    for (const auto& [point, kind] : game.moves) {
      const int colour = kind & 1;
      const int move = point < 0 ? PASS : point;
      if (kind < 2 && move != PASS && last != NOSQUARE && pointgroup[move] == NOGROUP) {
        evaluate::evaluateposition(0);
        ++moves;
        bool isanswer = false;
        for (int drawn = 0; drawn < 2; ++drawn) {
          uint16_t list = knowledge::matchpatterns(last, drawn, colour);
          for (int i = 0; i < knowledge::answercount; ++i) {
            ++proposals[knowledge::OBVIOUSFILE];
            if (knowledge::answerpoints[i].point == move) {
              ++played[knowledge::OBVIOUSFILE];
              isanswer = true;
            }
          }
          freelist(list);
        }
        movechoice::clearreasons(0, 0);
        knowledge::patternmoves(colour, 0);
        bool hasreason = false;
        for (uint16_t n = movechoice::reasonheads[move]; n != ENDLIST; n = listnext[n])
          // The pattern code's reason kinds are the ones that keep a per-point best.
          if (movechoice::kindhas(movechoice::reasonrecords[listvalue[n]].kind, movechoice::REASONPATTERN)) hasreason = true;
        // Per file: the moves the live matches propose to the side to move.
        for (int p = 0; p < boardpoints; ++p)
          for (uint16_t n = knowledge::matchlists[p]; n != ENDLIST; n = listnext[n]) {
            const int r = listvalue[n];
            const int pat = knowledge::matchpattern[r];
            int a1, a2, p1, p2, p3;
            const bool pass =
                knowledge::patternattributes(pat, knowledge::matchorient[r], p, a1, a2, p1, p2, p3, NOGROUP);
            if (!pass && knowledge::matchcursor[r] == d.patterns[pat].firstmove) continue;
            if (!knowledge::minedplaceholds(r)) continue;
            const int side = colour ^ knowledge::matchreversed[r];
            bool proposes = false, hit = false;
            for (int i = knowledge::matchcursor[r]; i >= 0; i = knowledge::nextsibling(d.moves, i)) {
              const knowledge::pmove& m = d.moves[i];
              if (m.side() != side || knowledge::patternmovevalue[m.category()] == 0) continue;
              const int q = knowledge::patternpoint(p, knowledge::matchorient[r], m.cell);
              if (q == NOSQUARE || pointgroup[q] != NOGROUP) continue;
              proposes = true;
              if (q == move) hit = true;
            }
            if (!proposes) continue;
            const int file = d.fileof(pat);
            if (file >= 0) {
              ++proposals[file];
              if (hit) ++played[file];
            }
            ++patternproposals[pat];
            if (hit) ++patternplayed[pat];
          }
        answered += isanswer;
        reasoned += hasreason;
        either += isanswer || hasreason;
      }
      if (kind >= 2) {
        if (move != PASS && pointgroup[move] == NOGROUP) gamemove(move, colour, RULESCHINESE, nullptr, 1);
      } else if (gamemove(move, colour, RULESCHINESE, nullptr, 1) != MOVEPLAYED) {
        break;
      }
      last = kind < 2 ? move : last;
      if (last == PASS) last = NOSQUARE;
    }
  }
  const auto percent = [](long long a, long long b) { return b ? 100.0 * static_cast<double>(a) / static_cast<double>(b) : 0.0; };
  std::printf("games %d, moves %lld: answer to the last move %.1f%%, pattern reason %.1f%%, either %.1f%%\n", games,
              moves, percent(answered, moves), percent(reasoned, moves), percent(either, moves));
  for (int f = 0; f < knowledge::PATTERNFILES; ++f)
    std::printf("%-13s patterns %4d, proposals %8lld, played %7lld (%.1f%%)\n", knowledge::patternfilenames[f],
                d.files[f].end - d.files[f].first, proposals[f], played[f], percent(played[f], proposals[f]));
  for (size_t p = 0; p < d.patterns.size(); ++p)
    if (patternproposals[p] >= 20 && patternplayed[p] == 0)
      std::printf("never played: pattern %zu (%s, index %d in the file) proposed %lld times\n", p,
                  knowledge::patternfilenames[d.fileof(static_cast<int>(p))],
                  static_cast<int>(p) - d.files[d.fileof(static_cast<int>(p))].first, patternproposals[p]);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--score") {
    if (args.size() < 2 || args.size() > 4) return 2;
    const std::string dat = args.size() > 2 ? args[2] : "data/patterns.dat";
    const int every = args.size() > 3 ? std::max(1, std::atoi(args[3].c_str())) : 50;
    return score(args[1], dat, every);
  }
  patterndb::minesettings settings;
  std::filesystem::path holdout;
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--shapes" && i + 1 < args.size()) {
      settings.maximumshapes = std::max(1, std::atoi(args[++i].c_str()));
    } else if (args[i] == "--seen" && i + 1 < args.size()) {
      settings.minimumshape = std::max(1, std::atoi(args[++i].c_str()));
    } else if (args[i] == "--replies" && i + 1 < args.size()) {
      settings.minimumreply = std::max(1, std::atoi(args[++i].c_str()));
    } else if (args[i] == "--categories" && i + 1 < args.size()) {
      int c[3];
      if (std::sscanf(args[++i].c_str(), "%d,%d,%d", &c[0], &c[1], &c[2]) != 3 ||
          std::any_of(c, c + 3, [](int v) { return v < 1 || v > 15; })) {
        rest.clear();
        break;
      }
      std::copy(c, c + 3, settings.categories);
    } else if (args[i] == "--block" && i + 1 < args.size()) {
      settings.block = std::atoi(args[++i].c_str());
      if (settings.block != 5 && settings.block != 7) {
        rest.clear();
        break;
      }
    } else if (args[i] == "--hold-out" && i + 1 < args.size()) {
      holdout = args[++i];
    } else if (args[i].rfind("--", 0) == 0) {
      rest.clear();
      break;
    } else {
      rest.push_back(args[i]);
    }
  }
  if (rest.empty() || rest.size() > 2) {
    std::fprintf(stderr,
                 "usage: patternmine [--shapes N] [--seen N] [--replies N] [--categories A,B,C] [--block 5|7] [--hold-out SAMPLE]\n"
                 "                   FOLDER [OUTPUT]\n"
                 "       patternmine --score FOLDER [PATTERNS.DAT] [EVERY]\n");
    return 2;
  }
  return mine(rest[0], rest.size() > 1 ? rest[1] : "pro.pat", settings, holdout);
}
