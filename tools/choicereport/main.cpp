// choicereport: the engine's whole move choice at one position of a game
// record, to find out why it chose what it chose.
//
//   choicereport [--level L] [--time SECONDS] [--divisor D] [--rules NAME|CODE]
//                [--noise 0|1] [--seed N] [--top K]
//                [--armies-only 1 [--then "MOVE ..."]] RECORD MOVE
//
// The record's main line is played up to the position before move MOVE
// (moves count from 1, setup stones not counted); the side to move is the
// record's player of move MOVE (or the side after the last move when MOVE
// is past the end). Then one classic move choice runs for it at level L
// (default 4) with the time (default 20 s) and divisor (default 3, as
// enginematch plans), the game's rules (default Chinese) and the record's
// komi, and the report says:
//   - the level asked for and the level used after the time rule, the time
//     target T, the hard limit H and the lookahead's deadline, the time
//     and lookahead nodes spent and the node budget, each pass's best move
//     and value, why it stopped;
//   - the chosen move and the record's own move;
//   - every candidate (the K best by value, default all): its value in the
//     last pass that counted, its reason total as the choice summed it,
//     the noise added, the expected line after it, and each of its reasons
//     (kind, value, what it added to the total, the group or match it
//     concerns, whether the lookahead found it still holding);
//   - the evaluation behind it: each army with its stones, liberties,
//     status code and text, eyes (eye space now and at best), and the
//     groups in it and what its stones add to the estimate; the score terms
//     (pass score, territory, stones, armies, strings, komi), the side's
//     score estimate and the area count of the position; each army's figures
//     (run, eyes, the life evaluation's values and moves), the liberties its
//     run value counted with their run classes, its eye records
//     (number, points, vital points, values) and eye potentials with the
//     moves that make and destroy each (a vital point's potential names the
//     eye records that point belongs to). --armies-only 1 prints only the evaluation, at once, judged
//     at level L with the score bias of the position; --then plays the moves
//     named (e.g. "s9 g19", colours alternating from the side to move) as
//     the lookahead plays them, each followed by an incremental evaluation,
//     and prints the evaluation a search node sees there.
// Exit status 0, 1 when the record cannot be read or replayed, 2 for bad
// arguments.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/board/board.h"
#include "engine/entry/enginesetup.h"
#include "engine/board/enginelink.h"
#include "engine/board/enginetext.h"
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/messages.h"
#include "engine/board/random.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/linkpoints.h"
#include "engine/evaluate/links.h"
#include "engine/evaluate/stages.h"
#include "engine/knowledge/knowledge.h"
#include "engine/knowledge/patternmatch.h"
#include "engine/knowledge/patterntables.h"
#include "engine/evaluate/eyepotentialpoints.h"
#include "engine/movechoice/lookahead.h"
#include "engine/movechoice/movechoice.h"
#include "engine/board/pointnames.h"
#include "engine/movechoice/reasonkinds.h"
#include "engine/movechoice/reasons.h"
#include "engine/movechoice/score.h"
#include "engine/movechoice/selectmove.h"
#include "tools/common/mainline.h"
#include "tools/common/replaybefore.h"

namespace {

using namespace board;
namespace mc = movechoice;

struct options {
  int level = 4;
  int timems = 20000;
  int divisor = 3;
  int rules = RULESCHINESE;
  int noise = 0;
  int seed = 7;
  int top = 1000;
  int armiesonly = 0;
  std::string then;
  std::string record;
  int move = 0;
};

int usage(const char* problem) {
  std::fprintf(stderr,
               "choicereport: %s\nusage: choicereport [--level 0..4] [--time SECONDS] [--divisor D] "
               "[--rules japanese|american|chinese|goe|cgos] [--noise 0|1] [--seed N] [--top K] [--armies-only 1 [--then \"MOVE ...\"]] "
               "RECORD MOVE\n",
               problem);
  return 2;
}

std::string name(int p) {
  if (p == PASS) return "pass";
  if (p < 0 || p >= boardpoints) return "-";
  return mc::pointname(p, boardsize);
}

void printboard(int lastmove) {
  for (int y = 0; y < boardsize; ++y) {
    std::printf("%2d ", boardsize - y);
    for (int x = 0; x < boardsize; ++x) {
      const int p = pointat(x, y);
      const int g = pointgroup[p];
      char c = g == NOGROUP ? '.' : groupcolor[g] == 0 ? 'X' : 'O';
      if (p == lastmove && g != NOGROUP) c = groupcolor[g] == 0 ? 'x' : 'o';
      std::printf(" %c", c);
    }
    std::printf("\n");
  }
  std::printf("   ");
  for (int x = 0; x < boardsize; ++x) std::printf(" %c", "ABCDEFGHJKLMNOPQRST"[x]);
  std::printf("\n");
}

void printcandidate(int p) {
  const int value = p < POINTTABLE ? mc::searchedvalues[p] : -32767;
  const int total = p < boardpoints ? mc::reasontotals[0][p] : 0;
  const int noise = p < boardpoints ? mc::choicenoise[p] : 0;
  std::printf("%-5s value %6d  total %6d  noise %4d  line:", name(p).c_str(), value, total, noise);
  const uint16_t line = p < POINTTABLE ? mc::expectedsequences[p] : ENDLIST;
  for (uint16_t n = line; n != ENDLIST; n = listnext[n]) std::printf(" %s", name(listvalue[n]).c_str());
  std::printf("\n");
  if (p >= boardpoints) return;
  std::vector<int> records;
  for (uint16_t n = mc::reasonheads[p]; n != ENDLIST; n = listnext[n]) records.push_back(listvalue[n]);
  std::reverse(records.begin(), records.end());
  records.erase(std::unique(records.begin(), records.end()), records.end());
  for (const int r : records) {
    if (r < 0 || r >= mc::reasoncount) continue;
    const mc::reasonrecord& reason = mc::reasonrecords[r];
    const mc::reasonkind& kind = mc::reasonkinds[reason.kind];
    std::string about;
    if (kind.flags & mc::REASONPATTERN) {
      // The file and the pattern's place in it (the first pattern of a
      // file is number 1 there), to find its text. The first pattern of
      // the first file has index 0, as every other kind's record does.
      const int file = knowledge::patterns.fileof(reason.pattern);
      about = file < 0 ? "pattern " + std::to_string(reason.pattern)
                       : std::string(knowledge::patternfilenames[file]) + " #" +
                             std::to_string(reason.pattern - knowledge::patterns.files[file].first + 1);
    }
    else if (reason.reference < boardpoints) about = "at " + name(reason.reference);
    std::printf("      %3d %-22s value %6d  adds %6d  %-12s %s  %s\n", reason.kind, kind.name, reason.value,
                reason.total, about.c_str(), reason.held ? "held" : "not held",
                getstring(mc::REASONTEXTPAGE, reason.kind).c_str());
  }
}

void printevaluation(int colour, int handicap, int rules) {
  // The saving and killing values as a move choice at this position sets
  // them (the lookahead leaves those of its last node behind).
  mc::setstrategy(colour, handicap, rules, komi);
  std::printf("\narmies:\n");
  std::vector<int> seen;
  for (int p = 0; p < boardpoints; ++p) {
    const int g = pointgroup[p];
    if (g == NOGROUP) continue;
    const int a = grouparmy[g];
    if (a >= NOARMY || std::find(seen.begin(), seen.end(), a) != seen.end()) continue;
    seen.push_back(a);
    const uint16_t first = evaluate::armygroups[a];
    const int lead = first == ENDLIST ? g : listvalue[first];
    const int code = groupstatus[lead] & STATUSMASK;
    std::printf("  %s army %3d  stones %3d libs %3d  status %2d %-40s eyes now %3d best %3d  groups:",
                groupcolor[lead] == 0 ? "X" : "O", a, evaluate::armystones[a], evaluate::armylibcount[a], code,
                code < evaluate::STATUSCODECOUNT ? evaluate::statustext[code] : "?", evaluate::eyespacenow[a],
                evaluate::eyespace[a]);
    for (uint16_t n = first; n != ENDLIST; n = listnext[n]) {
      const int h = listvalue[n];
      std::printf(" %s(%d st, %d lib, tact %d)", name(anchorpoint(h)).c_str(), groupsize[h], libcount[h],
                  tactstatus[h]);
    }
    // What the army's stones add to the running estimate (white's view):
    // each stone weighs its group's status value.
    int stoneterm = 0;
    for (uint16_t n = first; n != ENDLIST; n = listnext[n]) {
      const int h = listvalue[n];
      stoneterm += groupvalue[h] * groupsize[h] * (groupcolor[h] == 0 ? -1 : 1);
    }
    std::printf("  stone term %d\n", stoneterm);
    // The figures the classification read, and the values it gave.
    std::printf("      run %d linkrun %d eyecount %d make %d at %s second %d at %s after %d at %s kill %s linked %d"
                " rest %d hold %d ko %d potential %d capture %d moves %d fight %d/%d weak %d values %d/%d pair %d/%d"
                " save %d kill %d\n",
                evaluate::runvalue[a], evaluate::linkrun[a], evaluate::eyecount[a], evaluate::makevalue[a],
                name(evaluate::bestmakemove[a]).c_str(), evaluate::secondvalue[a],
                name(evaluate::secondmove[a]).c_str(), evaluate::aftervalue[a], name(evaluate::aftermove[a]).c_str(),
                name(evaluate::killmove[a]).c_str(), evaluate::linkedvalue[a], evaluate::restvalue[a],
                evaluate::eyeholdsum[a], evaluate::kovalue[a], evaluate::lifepotential[a], evaluate::capturevalue[a],
                evaluate::eyemovecount[a], evaluate::fighteyes[a], evaluate::fighteyesfirst[a],
                evaluate::weakcount[a], evaluate::statusvalue1[lead], evaluate::statusvalue2[lead],
                evaluate::statuspair[lead][0], evaluate::statuspair[lead][1], movechoice::savevalue[lead],
                movechoice::killvalue[lead]);
    // The liberties the run value counted, by run class.
    std::printf("      run points:");
    for (int d = 0; d < evaluate::RUNCLASSCOUNT; ++d)
      for (uint16_t n = evaluate::armyrunpoints[a][d]; n != ENDLIST; n = listnext[n]) {
        std::string point = name(listvalue[n]);
        while (!point.empty() && point.back() == ' ') point.pop_back();
        std::printf(" %s:%d", point.c_str(), d);
      }
    std::printf("\n");
    std::printf("      eyes:");
    for (uint16_t n = evaluate::armyeyes[a]; n != ENDLIST; n = listnext[n]) {
      const int e = listvalue[n];
      if (e <= 0 || e >= evaluate::EYERECORDS) continue;
      int points = 0;
      std::string where;
      uint16_t at = evaluate::eyepoints[e];
      for (uint16_t k = at; k != ENDLIST; k = listnext[k]) {
        ++points;
        std::string point = name(listvalue[k]);
        while (!point.empty() && point.back() == ' ') point.pop_back();
        where += " " + point;
      }
      std::string vital;
      for (uint16_t k = evaluate::eyevital[e]; k != ENDLIST; k = listnext[k]) {
        std::string point = name(listvalue[k] & 0x3fff);
        while (!point.empty() && point.back() == ' ') point.pop_back();
        vital += " " + point;
      }
      std::printf(" [#%d type %d at %s, %d points%s, vital%s, min %d max %d sure %d hold %d]", e, evaluate::eyetype[e],
                  at == ENDLIST ? "-" : name(listvalue[at]).c_str(), points, where.c_str(),
                  vital.empty() ? " -" : vital.c_str(), evaluate::eyemin[e], evaluate::eyemax[e],
                  evaluate::eyesure[e], evaluate::eyehold[e]);
    }
    std::printf("\n");
    std::printf("      potentials:");
    for (uint16_t n = evaluate::armypotentials[a]; n != ENDLIST; n = listnext[n]) {
      const int r = listvalue[n];
      if (r <= 0 || r >= evaluate::POTRECORDS) continue;
      const int what = evaluate::potwhat[r];
      const int kind = evaluate::potkind[r];
      std::string at = kind == 4 ? "link " + std::to_string(what)
                       : kind == 2 || kind == 3 || kind == 6 ? "army " + std::to_string(what)
                                                             : name(what & 0x3fff);
      std::printf(" [k%d %s %d/%d", kind, at.c_str(), evaluate::potfirst[r], evaluate::potsecond[r]);
      if (kind == 1 && (what & 0x3fff) < NOSQUARE) {
        // The eye records this vital point belongs to.
        std::printf(" of");
        for (uint16_t k = evaluate::vitaleyes[what & 0x3fff]; k != ENDLIST; k = listnext[k])
          std::printf(" #%d", listvalue[k] & 0x3fff);
      }
      // The moves that make and that destroy this eye, as the life
      // evaluation weighs them.
      for (int kill = 0; kill < 2; ++kill) {
        uint16_t moves = kill ? mc::killeyepoints(a, r) : mc::makeeyepoints(a, r);
        if (moves == ENDLIST) continue;
        std::printf(kill ? " kill" : " make");
        for (uint16_t k = moves; k != ENDLIST; k = listnext[k]) std::printf(" %s", name(listvalue[k]).c_str());
        freelist(moves);
      }
      std::printf("]");
    }
    std::printf("\n");
  }
  std::printf("links (state, points of each kind: liberties A B C D, type, the points that keep and that cut it):\n");
  for (int l = 0; l < evaluate::LINKS; ++l) {
    const int f = evaluate::linkfirst[l], s = evaluate::linksecond[l];
    if (f >= NOGROUP || s >= NOGROUP || groupinuse[f] == 0 || groupinuse[s] == 0) continue;
    int points = 0;
    for (int k = 0; k < 5; ++k) points += evaluate::linkpointcount[l][k];
    if (points == 0) continue;
    std::printf("  link %3d  %s-%s  state %d  %d %d %d %d %d%s\n", l, name(anchorpoint(f)).c_str(),
                name(anchorpoint(s)).c_str(), evaluate::linkstate[l], evaluate::linkpointcount[l][0],
                evaluate::linkpointcount[l][1], evaluate::linkpointcount[l][2], evaluate::linkpointcount[l][3],
                evaluate::linkpointcount[l][4], grouparmy[f] == grouparmy[s] ? "  same army" : "");
    // The keeping and cutting points as the eye potentials of a link read
    // them (from the first group's army): two links whose cutting points
    // differ count as two ways to connect.
    const int army = grouparmy[f];
    if (army >= NOARMY) continue;
    std::printf("        type %d  keep", evaluate::linktype[l]);
    uint16_t keep = mc::linkmakepoints(army, l);
    for (uint16_t k = keep; k != ENDLIST; k = listnext[k]) std::printf(" %s", name(listvalue[k]).c_str());
    freelist(keep);
    std::printf("  cut");
    uint16_t cut = mc::linkbreakpoints(army, l);
    for (uint16_t k = cut; k != ENDLIST; k = listnext[k]) std::printf(" %s", name(listvalue[k]).c_str());
    freelist(cut);
    std::printf("\n");
  }
  std::printf("pass score %d, territory total %d, stone total %d, army terms %d, string terms %d, komi %d "
              "(fiftieths, white's view)\n",
              passscore, evaluate::territorytotal, stonevaluetotal, mc::armyscore(), mc::stringscore(), komi);
  std::printf("score estimate for %s: %d fiftieths\n", colour == 0 ? "black" : "white",
              mc::scoreposition(colour, handicap, rules, komi));
  std::printf("territory (+ white, - black, fiftieths of ownership):\n");
  for (int y = 0; y < boardsize; ++y) {
    std::printf("%2d ", boardsize - y);
    for (int x = 0; x < boardsize; ++x) std::printf(" %4d", evaluate::pointterritory[pointat(x, y)]);
    std::printf("\n");
  }
  static int32_t owners[362], dead[362];
  const int lead = mc::countscore(rules, handicap, -1, owners, dead);
  std::printf("count: white leads by %d (komi included)\n", lead);
  for (int y = 0; y < boardsize; ++y) {
    std::printf("%2d ", boardsize - y);
    for (int x = 0; x < boardsize; ++x) {
      const int p = pointat(x, y);
      const int g = pointgroup[p];
      char c = '?';
      if (g != NOGROUP) c = dead[p] ? (groupcolor[g] == 0 ? 'x' : 'o') : (groupcolor[g] == 0 ? 'X' : 'O');
      else c = owners[p] == 0 ? 'b' : owners[p] == 1 ? 'w' : '.';
      std::printf(" %c", c);
    }
    std::printf("\n");
  }
  std::printf("(X O live stones, x o dead, b w owned points)\n");
}

}  // namespace

int main(int argc, char** argv) {
  options o;
  std::vector<std::string> plain;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--", 0) == 0) {
      if (i + 1 >= argc) return usage("missing value");
      const std::string v = argv[++i];
      if (a == "--level") o.level = std::atoi(v.c_str());
      else if (a == "--time") o.timems = static_cast<int>(std::atof(v.c_str()) * 1000);
      else if (a == "--divisor") o.divisor = std::atoi(v.c_str());
      else if (a == "--rules") o.rules = tools::rulesfrom(v);
      else if (a == "--noise") o.noise = std::atoi(v.c_str());
      else if (a == "--seed") o.seed = std::atoi(v.c_str());
      else if (a == "--top") o.top = std::atoi(v.c_str());
      else if (a == "--armies-only") o.armiesonly = std::atoi(v.c_str());
      else if (a == "--then") o.then = v;
      else return usage(("bad option " + a).c_str());
    } else {
      plain.push_back(a);
    }
  }
  if (plain.size() != 2) return usage("a record and a move number are needed");
  if (o.level < 0 || o.level > 4 || o.rules < 0 || o.timems <= 0) return usage("bad level, rules or time");
  o.record = plain[0];
  o.move = std::atoi(plain[1].c_str());
  if (o.move < 1) return usage("moves count from 1");

  tools::mainline record;
  if (!tools::readmainline(o.record, record)) {
    std::fprintf(stderr, "choicereport: cannot read %s\n", o.record.c_str());
    return 1;
  }
  knowledge::setprogramfolder(BROVAN_DATA_DIR "/");
  openmessages(BROVAN_DATA_DIR "/");
  inittuvo("", 1000);
  const int komififtieths = static_cast<int>(record.komi * 50 + (record.komi < 0 ? -0.5 : 0.5));
  initgame(record.size, komififtieths, 1, 1000);
  seedrandom(static_cast<unsigned>(o.seed));
  const tools::replayedposition at = tools::replaybefore(record, o.move, o.rules);
  if (at.refused != 0) {
    std::fprintf(stderr, "choicereport: move %d (%s) is refused by the engine\n", at.refused, name(at.refusedpoint).c_str());
    return 1;
  }
  const int played = at.played, colour = at.colour, recordmove = at.recordmove;
  evaluate::evaluateposition(evaluate::EVALFULL);
  std::printf("%s, position before move %d, %s to move, komi %.1f, %s\n", o.record.c_str(), played + 1,
              colour == 0 ? "black" : "white", record.komi, o.rules == RULESCHINESE ? "Chinese rules" : "rules");
  printboard(movecount > 0 ? movesquare[movecount - 1] : NOSQUARE);
  if (o.armiesonly != 0) {
    // Judged at the level asked, as a choice at that level judges it (the
    // level's tables set the thresholds of the evaluation).
    playlevel = o.level;
    buildlevels();
    evaluate::evaluateposition(evaluate::EVALFULL);
    evaluate::setscorebias();
    // Further moves played as the lookahead plays them, each followed by an
    // incremental pass: the evaluation a search node sees there.
    int mover = colour;
    for (size_t at = 0; at < o.then.size();) {
      const size_t end = std::min(o.then.find(' ', at), o.then.size());
      const std::string word = o.then.substr(at, end - at);
      at = end + 1;
      if (word.empty()) continue;
      int p = PASS;
      if (word != "pass") {
        const std::string columns = "abcdefghjklmnopqrst";
        const size_t x = columns.find(static_cast<char>(std::tolower(static_cast<unsigned char>(word[0]))));
        const int row = std::atoi(word.c_str() + 1);
        if (x == std::string::npos || static_cast<int>(x) >= boardsize || row < 1 || row > boardsize)
          return usage(("bad point " + word).c_str());
        p = pointat(static_cast<int>(x), boardsize - row);
      }
      if (gamemove(p, mover, o.rules, nullptr, 0) != MOVEPLAYED) return usage(("refused move " + word).c_str());
      evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
      std::printf("then %s %s\n", mover == 0 ? "black" : "white", word.c_str());
      mover = 1 - mover;
    }
    if (!o.then.empty()) printboard(movesquare[movecount - 1]);
    printevaluation(mover, record.handicap, o.rules);
    return 0;
  }

  enginebusy = 1;
  resultowner = 1;
  std::vector<std::vector<int>> lines;
  setreporthook([&](const enginepost& post) {
    if (post.kind == postkind::sequence && !post.points.empty()) lines.push_back(post.points);
    return true;
  });
  mc::movechoice out;
  const long long called = mc::tickcount();
  const int code = mc::selectmove(o.noise, colour, record.handicap, o.rules, komi, out, o.timems, o.divisor, o.level,
                                  2, 1);
  const long long wall = mc::tickcount() - called;
  takeenginetext();
  const mc::choicerecord& c = mc::lastchoice;
  std::printf("\nlevel asked %d, used %d; time %d ms, divisor %d: target T %lld ms, hard limit H %lld ms, lookahead "
              "deadline %lld ms\n",
              c.asked, c.level, o.timems, o.divisor, c.target, c.hard, c.search);
  std::printf("spent %lld ms in the passes, %lld ms in the whole choice; %lld lookahead nodes of a budget of %lld; "
              "%d passes\n",
              c.spent, wall, c.nodes, c.budget, c.passes);
  for (int p = 0; p < c.passes && p < mc::CHOICEPASSES; ++p)
    std::printf("  pass %d: best %s value %d, %s, ended at %lld ms\n", p + 1, name(c.best[p]).c_str(), c.value[p],
                c.counted[p] ? "counted" : "not counted", c.passspent[p]);
  std::printf("stopped: %s\n", c.stop);
  std::printf("new best lines as they were found:\n");
  for (const std::vector<int>& line : lines) {
    std::printf("  ");
    for (int p : line) std::printf(" %s", name(p).c_str());
    std::printf("\n");
  }
  std::printf("chosen %s (result code %d, value %d); the record played %s\n", name(out.point).c_str(), code,
              out.value, name(recordmove).c_str());

  std::vector<int> candidates(mc::choicecandidates, mc::choicecandidates + mc::choicecount);
  std::stable_sort(candidates.begin(), candidates.end(), [](int a, int b) {
    const int va = a < POINTTABLE ? mc::searchedvalues[a] : -32767, vb = b < POINTTABLE ? mc::searchedvalues[b] : -32767;
    if (va != vb) return va > vb;
    return (a < boardpoints ? mc::reasontotals[0][a] : 0) > (b < boardpoints ? mc::reasontotals[0][b] : 0);
  });
  std::printf("\n%d candidates (value -32767: not searched, refused or no reason held):\n", mc::choicecount);
  int shown = 0;
  for (int p : candidates) {
    if (shown++ >= o.top) break;
    printcandidate(p);
  }
  if (recordmove != NOSQUARE && std::find(candidates.begin(), candidates.end(), recordmove) == candidates.end()) {
    std::printf("the record's move %s was no candidate:\n", name(recordmove).c_str());
    printcandidate(recordmove);
  }
  setreporthook({});
  printevaluation(colour, record.handicap, o.rules);
  return 0;
}
