// A seeded run of the editing commands over a sample of the shared SGF
// corpus: marks of several kinds, text labels, comments holding "]" and
// "\", setup stones, inserted, deleted and promoted moves and dragged
// stones. Each edited record is saved as SGF and as .go and read back, and
// two other readers look at the SGF: the npm package @sabaki/sgf (nodes,
// main line, marks) and GNU Go (the stones at the end of the main line).
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "documentfixture.h"
#include "gamewindow/gamedocument.h"
#include "gnugoreplies.h"
#include "platform/safefile.h"
#include "records/filedispatch.h"
#include "records/ishi.h"
#include "records/markrecord.h"
#include "records/sgf.h"
#include "records/sgf_testing.h"
#include "records/sgfcompare.h"
#include "sabakisgf.h"

namespace gamewindow {
namespace {

namespace fs = std::filesystem;
using records::packedmove;

// The next node in depth-first order, children in sibling order.
const records::movenode* nextnode(const records::movenode* node) {
  if (node->haschildren()) return node->firstchild;
  while (!node->isroot()) {
    const records::movenode* parent = node->parent;
    if (node->nextsibling != parent->firstchild) return node->nextsibling;
    node = parent;
  }
  return nullptr;
}

// What a .go file keeps of every node: the move, the setup stones and how
// many marks (circles and crosses come back as labels, so kinds may differ).
std::string goshape(const records::gametree& tree) {
  std::ostringstream out;
  for (const records::movenode* n = tree.root(); n; n = nextnode(n)) {
    out << n->move.value << ':' << n->blacksetup.size() << '/' << n->whitesetup.size() << '/' << n->marks.size()
        << ' ';
  }
  return out.str();
}

// Setup stones only at the root. A stone set up later may land on an
// occupied point, which SGF defines as overwriting; GNU Go reads such
// records differently, so it is asked about the others only.
bool setuponlyatroot(const records::gametree& tree) {
  for (const records::movenode* n = nextnode(tree.root()); n; n = nextnode(n))
    if (!n->blacksetup.empty() || !n->whitesetup.empty() || !n->emptysetup.empty()) return false;
  return true;
}

int markcount(const records::gametree& tree) {
  int total = 0;
  for (const records::movenode* n = tree.root(); n; n = nextnode(n)) total += static_cast<int>(n->marks.size());
  return total;
}

// Stones of a colour on the board, as GTP vertices.
std::set<std::string> stonesof(const records::gametree& tree, int colour) {
  std::set<std::string> out;
  const int size = tree.boardsize();
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (tree.board.stoneat(x, y) == colour)
        out.insert(std::string(1, "ABCDEFGHJKLMNOPQRST"[x]) + std::to_string(size - y));
  return out;
}

std::set<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::set<std::string> out;
  std::string w;
  while (in >> w)
    if (w != "=") out.insert(w);
  return out;
}

constexpr const char* sabakiscript = R"js(
const sgf = require(process.argv[2] + '/node_modules/@sabaki/sgf');
const fs = require('fs');
const marks = ['TR', 'SQ', 'CR', 'MA', 'LB', 'SL', 'TB', 'TW'];
const out = [];
for (const f of fs.readFileSync(process.argv[3], 'utf8').split('\n').filter(Boolean)) {
  const roots = sgf.parse(fs.readFileSync(f, 'utf8'));
  let count = 0, marked = 0;
  const stack = [roots[0]];
  while (stack.length) {
    const n = stack.pop();
    count++;
    for (const id of marks) if (n.data[id]) marked += n.data[id].length;
    for (const c of n.children) stack.push(c);
  }
  const moves = [];
  for (let n = roots[0]; n; n = n.children[0])
    for (const c of ['B', 'W']) if (n.data[c]) moves.push(c + ':' + n.data[c][0]);
  out.push([f, roots.length, count, marked, moves.join(' ')].join('\t'));
}
fs.writeFileSync(process.argv[4], out.join('\n') + '\n');
)js";

class EditRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    saved = gamesettings();
    gamesettings() = GameSettings{};
    // Text marks: take whatever letter the dialog offers.
    dialogs.answers.clear();
  }
  void TearDown() override {
    document.reset();
    gamesettings() = saved;
  }
  void answerlabel() {
    dialogs.answers.push_back([](QDialog& dialog) {
      auto* edit = dialog.findChild<QLineEdit*>();
      return static_cast<int>(edit && !edit->text().isEmpty() ? QDialog::Accepted : QDialog::Rejected);
    });
  }
  // A random empty point of the shown board, or false when there is none
  // after a few tries.
  bool emptypoint(std::mt19937& random, int& x, int& y) {
    const auto& board = document->record()->board;
    const int size = board.size;
    for (int tries = 0; tries < 50; ++tries) {
      x = static_cast<int>(random() % size);
      y = static_cast<int>(random() % size);
      if (board.stoneat(x, y) == records::NOCOLOUR) return true;
    }
    return false;
  }
  void edit(std::mt19937& random, int serial) {
    int x, y;
    switch (random() % 8) {
      case 0:
        for (int n = static_cast<int>(random() % 6); n > 0; --n) document->onforward1();
        break;
      case 1: {
        const int kinds[] = {records::MARKTRIANGLE, records::MARKSQUARE, records::MARKCIRCLE, records::MARKCROSS};
        const int kind = kinds[random() % 4];
        if (!emptypoint(random, x, y)) break;
        document->onmarkmode(kind);
        document->boardclick(x, y);
        document->onmarkmode(kind);
        break;
      }
      case 2:
        if (!emptypoint(random, x, y)) break;
        document->onmarkmode(records::MARKTEXTLABEL);
        answerlabel();
        document->boardclick(x, y);
        document->onmarkmode(records::MARKTEXTLABEL);
        break;
      case 3:
        // Typed into the comment pane; taken when the user moves on.
        window.comment = "edit " + std::to_string(serial) + ": a ] and a \\ in it";
        if (document->record()->atend()) document->onback1();
        else document->onforward1();
        break;
      case 4:
        if (!emptypoint(random, x, y)) break;
        document->onaddmove();
        document->boardclick(x, y);
        break;
      case 5:
        if (!document->record()->atroot()) document->ondeletelastmove();
        break;
      case 6:
        if (document->record()->atroot()) break;
        document->onvariation();
        document->onpromote();
        break;
      case 7: {
        const packedmove m = document->record()->currentmove();
        if (!m.ispoint() || !emptypoint(random, x, y)) break;
        document->movestone(m.x(), m.y(), x, y);
        break;
      }
    }
  }

  QTemporaryDir folder;
  GameSettings saved;
  ScriptedDialogs dialogs;
  ScriptedEngine engine;
  RecordingWindow window;
  MessageRecorder messages;
  std::unique_ptr<GameDocument> document;
};

TEST_F(EditRoundTrip, EditedRecordsComeBackAndOtherReadersAgree) {
  const fs::path corpus = fs::path(BROVAN_SHARED_DATA_DIR) / "sgf";
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no shared corpus at " << corpus;
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(corpus))
    if (e.is_regular_file() && e.path().extension() == ".sgf") files.push_back(e.path());
  std::sort(files.begin(), files.end());

  struct saved {
    fs::path sgf;
    int nodes, marks;
    std::string mainline;
    std::set<std::string> black, white;
    bool plain;  // no setup stones below the root
  };
  std::vector<saved> written;
  std::mt19937 random(20261213);
  int serial = 0;
  for (size_t i = 0; i < files.size(); i += 40) {
    SCOPED_TRACE(files[i].string());
    std::string bytes;
    ASSERT_TRUE(platform::readwholefile(files[i], bytes));
    auto tree = std::make_unique<records::gametree>(19, 0, true, 0);
    tree->setmessagehandler([](const std::string&) {});
    if (!records::readrecordtext(*tree, bytes, files[i].string(), 1, records::PROBLEMNONE)) continue;
    tree->toroot();
    tree->placesetup();
    document = std::make_unique<GameDocument>(&engine);
    document->setwindow(&window);
    document->setpausescale(0);
    document->setrecord(std::move(tree));
    document->setcomputercolour(2);
    document->onallowediting();
    // Two setup stones at the root.
    document->onsetupposition();
    int x, y;
    for (int k = 0; k < 2; ++k)
      if (emptypoint(random, x, y)) document->boardclick(x, y);
    document->onmarkmode(records::MARKTRIANGLE);
    document->onmarkmode(records::MARKTRIANGLE);
    for (int k = 0; k < 14; ++k) edit(random, ++serial);
    records::gametree& record = *document->record();

    // SGF: our reader gives back the same tree, node for node.
    std::string sgf;
    records::writesgf(record, sgf);
    records::gametree fromsgf(19, 0, true, 0);
    fromsgf.setmessagehandler([](const std::string&) {});
    ASSERT_TRUE(records::readrecordtext(fromsgf, sgf, "edited.sgf", 1, records::PROBLEMNONE)) << sgf;
    EXPECT_EQ(records::comparerecords(record, fromsgf), "");

    // .go: the moves, setup stones and marks of every node.
    std::string go;
    records::writeishiheader(record, go);
    records::gametree fromgo(19, 0, true, 0);
    fromgo.setmessagehandler([](const std::string&) {});
    ASSERT_TRUE(records::readishi(fromgo, go, 1, records::PROBLEMNONE)) << go;
    EXPECT_EQ(goshape(fromgo), goshape(record));

    // The main line's end as the other readers will see it.
    const fs::path path = fs::path(folder.path().toStdString()) / (std::to_string(i) + ".sgf");
    ASSERT_TRUE(platform::writefilesafely(path, sgf));
    saved s{path, records::countnodes(fromsgf), markcount(fromsgf), records::testing::mainline(fromsgf), {}, {},
            setuponlyatroot(fromsgf)};
    fromsgf.toroot();
    fromsgf.placesetup();
    while (!fromsgf.atend() && fromsgf.stepforward(false, true)) {
    }
    s.black = stonesof(fromsgf, records::BLACK);
    s.white = stonesof(fromsgf, records::WHITE);
    written.push_back(std::move(s));
  }
  ASSERT_GT(written.size(), 30u);

  // GNU Go: the same stones at the end of the main line.
  if (fs::exists(gnugo)) {
    size_t asked = 0;
    for (const saved& s : written) {
      if (!s.plain) continue;
      ++asked;
      SCOPED_TRACE(s.sgf.string());
      const auto replies = askgnugo({"loadsgf " + s.sgf.string(), "list_stones black", "list_stones white"});
      ASSERT_EQ(replies.size(), 3u);
      if (replies[0].rfind("=", 0) != 0) {
        ADD_FAILURE() << "GNU Go refused the record: " << replies[0];
        continue;
      }
      auto diff = [](const std::set<std::string>& a, const std::set<std::string>& b) {
        std::string out;
        for (const auto& v : a)
          if (!b.count(v)) out += v + " ";
        return out;
      };
      EXPECT_EQ(words(replies[1]), s.black) << "GNU Go only: " << diff(words(replies[1]), s.black)
                                            << "; ours only: " << diff(s.black, words(replies[1]));
      EXPECT_EQ(words(replies[2]), s.white) << "GNU Go only: " << diff(words(replies[2]), s.white)
                                            << "; ours only: " << diff(s.white, words(replies[2]));
    }
    EXPECT_GT(asked, written.size() / 2);
  }

  // @sabaki/sgf.
  fs::path sabaki;
  needsabakisgf(sabaki);
  if (IsSkipped()) return;
  {
    const fs::path dir = folder.path().toStdString();
    std::string list;
    for (const saved& s : written) list += s.sgf.string() + "\n";
    ASSERT_TRUE(platform::writefilesafely(dir / "list.txt", list));
    ASSERT_TRUE(platform::writefilesafely(dir / "check.js", sabakiscript));
    const std::string run = "node '" + (dir / "check.js").string() + "' '" + sabaki.string() + "' '" +
                            (dir / "list.txt").string() + "' '" + (dir / "result.txt").string() + "'";
    ASSERT_EQ(std::system(run.c_str()), 0);
    std::ifstream result(dir / "result.txt");
    std::string line;
    size_t checked = 0;
    for (const saved& s : written) {
      ASSERT_TRUE(std::getline(result, line));
      std::istringstream fields(line);
      std::string file, games, nodes, marks, moves;
      std::getline(fields, file, '\t');
      std::getline(fields, games, '\t');
      std::getline(fields, nodes, '\t');
      std::getline(fields, marks, '\t');
      std::getline(fields, moves);
      SCOPED_TRACE(file);
      EXPECT_EQ(file, s.sgf.string());
      EXPECT_EQ(games, "1");
      EXPECT_EQ(nodes, std::to_string(s.nodes));
      EXPECT_EQ(marks, std::to_string(s.marks));
      EXPECT_EQ(moves, s.mainline);
      ++checked;
    }
    EXPECT_EQ(checked, written.size());
  }
}

}  // namespace
}  // namespace gamewindow
