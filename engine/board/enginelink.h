// The engine's side of the engine link: what a long engine operation (a
// search on the engine thread or its Monte Carlo workers) reads of the
// service that runs it, and the one door through which it posts results
// while it runs.
//
// - enginebusy: 1 while a long operation may go on; the engine service sets
//   it before such a command and clears it to interrupt. Loops poll it.
// - resultowner: 1 while a result document exists to receive posts; the
//   service writes it whenever its result document changes.
// - the point labels of the running command, next to the engine text; the
//   service sends them after the command.
// - the report hook: the engine service installs it; without one (tools,
//   tests) posts go nowhere. A tool that searches sets enginebusy and
//   resultowner itself.
//
// Threads: all of it may be used from any thread; the hook is called on
// the posting thread and must not block on the user interface.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace board {

extern std::atomic<int> enginebusy;
extern std::atomic<int> resultowner;

// What an engine operation posts while it runs.
enum class postkind : int {
  highlight,      // number = engine point
  sequence,       // points = engine points (362 a pass); none removes the line
  comment,        // text
  variationmove,  // number = engine point, colour
  backcomment,    // number = engine point
  progress,       // number, colour, text (status of a search)
  cleartext,      // no payload
  flushtext,      // the engine text so far goes to the view now
  solutiontree,   // text (comment of the starting position), tree
};
// One move of a solution tree, in tree order: depth 1 is a move from the
// position the tree was asked in, depth d + 1 a reply to the last move of
// depth d before it. The comment belongs to the move's own node.
struct solutionmove {
  int depth = 1;
  int point = 0;  // engine point, 362 a pass
  int colour = 0;
  std::string comment;
};
struct enginepost {
  postkind kind = postkind::comment;
  int number = 0;
  int colour = 0;
  std::string text;
  std::vector<int> points;
  std::vector<solutionmove> tree;
};
using reporthook = std::function<bool(const enginepost&)>;

// Installs (or, with an empty hook, removes) the report hook.
void setreporthook(reporthook hook);
// Hands a post to the hook; false when there is none, no result owner, or
// the hook did not deliver it.
bool enginereport(const enginepost& post);

// ---- point labels (361 engine points) ----
// Sets a point's label, replacing an earlier one; a point outside 0..360
// is ignored.
void setpointlabel(int point, std::string_view text);
// True when a label was set since the last take.
bool pointlabelschanged();
// Hands the labels out (361 entries, "" none) and starts a fresh set.
std::vector<std::string> takepointlabels();

}  // namespace board
