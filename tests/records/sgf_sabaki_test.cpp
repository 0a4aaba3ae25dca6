// An independent parser agrees with what we write: every corpus record we
// write as SGF is parsed by the npm package @sabaki/sgf, which must find the
// same number of nodes and the same main-line moves.
//
// The package is installed with npm into a scratch folder of the build
// tree the first time the test runs. Without npm the test is skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/safefile.h"
#include "records/sgfcompare.h"
#include "sgf_testing.h"
#include "sabakisgf.h"

namespace records {
namespace {

namespace fs = std::filesystem;

constexpr const char* script = R"js(
const sgf = require(process.argv[2] + '/node_modules/@sabaki/sgf');
const fs = require('fs');
const list = fs.readFileSync(process.argv[3], 'utf8').split('\n').filter(Boolean);
const out = [];
for (const f of list) {
  let line;
  try {
    const roots = sgf.parse(fs.readFileSync(f, 'utf8'));
    let count = 0;
    const stack = [roots[0]];
    while (stack.length) {
      const n = stack.pop();
      count++;
      for (const c of n.children) stack.push(c);
    }
    const moves = [];
    for (let n = roots[0]; n; n = n.children[0]) {
      for (const c of ['B', 'W']) if (n.data[c]) moves.push(c + ':' + n.data[c][0]);
    }
    line = f + '\t' + roots.length + '\t' + count + '\t' + moves.join(' ');
  } catch (e) {
    line = f + '\tERROR ' + e.message;
  }
  out.push(line);
}
fs.writeFileSync(process.argv[4], out.join('\n') + '\n');
)js";

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

TEST(SgfSabaki, IndependentParserAgreesWithWhatWeWrite) {
  fs::path scratch;
  needsabakisgf(scratch);
  if (IsSkipped()) return;
  fs::create_directories(scratch / "out");

  // Our records, written from the corpus.
  const fs::path corpus = fs::path(BROVAN_SHARED_DATA_DIR) / "sgf";
  std::map<std::string, std::pair<int, std::string>> ours;  // written file -> node count, main line
  std::string list;
  int n = 0;
  for (const auto& e : fs::recursive_directory_iterator(corpus)) {
    if (!e.is_regular_file() || e.path().extension() != ".sgf") continue;
    std::string bytes;
    platform::readwholefile(e.path(), bytes);
    auto r = testing::readtext(bytes, e.path().string());
    if (!r.ok) continue;
    const std::string written = testing::sgftext(*r.tree);
    const fs::path target = scratch / "out" / (std::to_string(n++) + ".sgf");
    ASSERT_TRUE(platform::writefilesafely(target, written));
    ours[target.string()] = {countnodes(*r.tree), testing::mainline(*r.tree)};
    list += target.string() + "\n";
  }
  ASSERT_GT(n, 1500);
  ASSERT_TRUE(platform::writefilesafely(scratch / "list.txt", list));
  ASSERT_TRUE(platform::writefilesafely(scratch / "check.js", script));
  const std::string run = "node " + quoted(scratch / "check.js") + " " + quoted(scratch) + " " +
                          quoted(scratch / "list.txt") + " " + quoted(scratch / "result.txt");
  ASSERT_EQ(std::system(run.c_str()), 0);

  std::ifstream result(scratch / "result.txt");
  std::string line;
  int checked = 0;
  while (std::getline(result, line)) {
    std::istringstream fields(line);
    std::string file, games, count, moves;
    std::getline(fields, file, '\t');
    std::getline(fields, games, '\t');
    std::getline(fields, count, '\t');
    std::getline(fields, moves);
    SCOPED_TRACE(file);
    const auto it = ours.find(file);
    ASSERT_NE(it, ours.end());
    EXPECT_EQ(games, "1");
    EXPECT_EQ(count, std::to_string(it->second.first));
    EXPECT_EQ(moves, it->second.second);
    ++checked;
  }
  EXPECT_EQ(checked, n);
}

}  // namespace
}  // namespace records
