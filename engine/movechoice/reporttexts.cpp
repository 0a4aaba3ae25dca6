// The message helpers of the reports and the group letters of the
// explanations.
#include <algorithm>

#include "engine/board/enginelink.h"
#include "engine/board/messages.h"
#include "engine/movechoice/reports.h"

namespace movechoice {

using namespace board;

// Every entry starts free (-1), as resetgroupletters leaves them.
int groupletters[GROUPLETTERS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                  -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

std::string fillfirst(std::string_view text, std::string_view mark, std::string_view fill) {
  // An empty mark never matches, so the text returns unchanged; fillfirst("a %s b %s", "%s", "x")
  // gives "a x b %s".
  const size_t at = mark.empty() ? std::string_view::npos : text.find(mark);
  if (at == std::string_view::npos) return std::string(text);
  std::string out(text.substr(0, at));
  out += fill;
  out += text.substr(at + mark.size());
  return out;
}

char linechar(std::string_view line, int index) {
  return index >= 0 && static_cast<size_t>(index) < line.size() ? line[static_cast<size_t>(index)] : '?';
}

void resetgroupletters() { std::fill(std::begin(groupletters), std::end(groupletters), -1); }

int groupletterentry(int g) {
  int j = 0;
  while (j < GROUPLETTERS - 1 && groupletters[j] != g && groupletters[j] != -1) ++j;
  // The scan stops at entry 19 at the latest, so once 0..18 all hold other groups every further
  // group overwrites entry 19.
  groupletters[j] = g;
  return j;
}

void setgrouplabel(int g, std::string_view text) {
  // A group out of range or no longer in use gets no label.
  if (g < 0 || g >= NOGROUP || !groupinuse[g]) return;
  forstones(g, [&](int t) {
    if (t >= 0 && t < NOSQUARE) setpointlabel(t, text);
  });
}

}  // namespace movechoice
