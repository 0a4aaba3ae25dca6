// The SGF reader: applies the properties of a scanned game to a gametree.

#include <cstdlib>
#include <string>

#include "records/recordtexts.h"
#include "records/sgf.h"
#include "records/sgfcharset.h"
#include "records/sgfparse.h"

namespace records {

namespace {

struct annotation {
  std::string_view id;
  const char* text;
};
constexpr annotation annotations[] = {
    {"CH", "checked."},        {"GB", "good for black."}, {"GW", "good for white."},
    {"TE", "good move"},       {"BM", "bad move."},       {"DM", "even position."},
    {"IT", "interesting move."}, {"DO", "doubtful move."}, {"UC", "unclear."},
    {"HO", "interesting."},    {"SI", "sigma."},
};

struct simplemark {
  std::string_view id;
  int kind;
};
constexpr simplemark simplemarks[] = {
    {"CR", MARKCIRCLE}, {"TR", MARKTRIANGLE}, {"SQ", MARKSQUARE},   {"MA", MARKCROSS},
    {"M", MARKCROSS},   {"SL", MARKSELECTED}, {"TB", MARKBLACKTERRITORY}, {"TW", MARKWHITETERRITORY},
    {"SC", MARKTRIANGLE}, {"RG", MARKTRIANGLE},
};

bool isdropped(std::string_view id) {
  for (std::string_view d : {"VW", "WS", "BS", "CI", "DG", "AP", "LT", "NW", "NB", "CA"}) {
    if (id == d) return true;
  }
  return false;
}

class sgfbuilder {
 public:
  sgfbuilder(gametree& tree, const sgfgame& game, std::string_view path)
      : tree_(tree), game_(game), path_(path) {}

  // False when the game must not be read further (a refused value).
  bool build();

 private:
  bool apply(const sgfproperty& p, std::string_view v, char& nextletter, int nesting);
  void keep(const sgfproperty& p, std::string_view v);

  gametree& tree_;
  const sgfgame& game_;
  std::string_view path_;
  int size_ = MAXBOARDSIZE;  // a game without SZ is 19 x 19
  int running_ = 1;
  int format_ = 1;
  bool badmovewarned_ = false;
};

bool sgfbuilder::build() {
  // The board size comes first: every point of the game is read on it. SZ
  // is a root property; an SZ anywhere else is passed over.
  if (!game_.nodes.empty()) {
    const sgfnode& root = game_.nodes[0];
    for (uint32_t i = 0; i < root.propertycount; ++i) {
      const sgfproperty& p = game_.properties[root.firstproperty + i];
      if (p.id != "SZ" || p.valuecount == 0) continue;
      const std::string_view v = game_.value(p, p.valuecount - 1);
      const size_t colon = v.find(':');
      const int n = wholenumber(v.substr(0, colon));
      const bool square = colon == std::string_view::npos || wholenumber(v.substr(colon + 1)) == n;
      if (!square || n < 2 || n > MAXBOARDSIZE) {
        tree_.showmessage("Board size not supported (2 to 19, square): SZ[" + std::string(v) + "] in " +
                          std::string(path_));
        return false;
      }
      size_ = n;
    }
  }
  tree_.setboardsize(size_);
  std::vector<movenode*> map(game_.nodes.size(), nullptr);
  movenode* previous = tree_.root();
  for (size_t k = 0; k < game_.nodes.size(); ++k) {
    const sgfnode& node = game_.nodes[k];
    if (k == 0) {
      tree_.setcurrent(tree_.root());
    } else {
      movenode* parent = map[static_cast<size_t>(node.parent)];
      // After a variation closed, numbering goes on from the branch point.
      if (parent != previous) running_ = parent->number + 1;
      tree_.setcurrent(parent);
      tree_.addchild(packedmove(EMPTYMOVE), running_);
      tree_.setnesting(node.nesting);
    }
    for (uint32_t pi = 0; pi < node.propertycount; ++pi) {
      const sgfproperty& p = game_.properties[node.firstproperty + pi];
      if (p.id.empty()) continue;
      char nextletter = 'a';
      for (uint32_t vi = 0; vi < p.valuecount; ++vi) {
        if (!apply(p, game_.value(p, vi), nextletter, node.nesting)) {
          tree_.toroot();
          return false;
        }
      }
    }
    map[k] = tree_.current();
    previous = map[k];
  }
  // A last empty ";" closed at the top level is dropped when nothing else
  // hangs from its parent.
  if (game_.trailingemptynode && !game_.nodes.empty()) {
    movenode* last = map.back();
    movenode* parent = last->parent;
    if (!last->isroot() && !last->haschildren() && last->move.isnone() && parent->firstchild == last &&
        last->nextsibling == last) {
      tree_.setcurrent(parent);
      tree_.deletechildren();
    }
  }
  tree_.toroot();
  return true;
}

void sgfbuilder::keep(const sgfproperty& p, std::string_view v) {
  movenode* node = tree_.current();
  for (keptproperty& k : node->kept) {
    if (k.identifier == p.id) {
      k.values.emplace_back(v);
      return;
    }
  }
  node->kept.push_back(keptproperty{std::string(p.written), std::string(p.id), {std::string(v)}});
}

// Identifiers of one or two characters as one number, for the switch below.
constexpr uint32_t idcode(std::string_view id) {
  if (id.size() == 1) return static_cast<unsigned char>(id[0]);
  if (id.size() == 2) return (static_cast<uint32_t>(static_cast<unsigned char>(id[0])) << 8) | static_cast<unsigned char>(id[1]);
  return 0;
}

bool sgfbuilder::apply(const sgfproperty& p, std::string_view v, char& nextletter, int nesting) {
  const std::string_view id = p.id;
  movenode* node = tree_.current();
  switch (idcode(id)) {
    case idcode("B"):
    case idcode("W"):
      if (v.size() == 0 || v.size() == 2) {
        // A second move in one node (servers write ";B[tt]W[tt]") becomes
        // the next node, so no move of the record is lost.
        if (node->isroot() || !node->move.isnone()) {
          tree_.addchild(packedmove(EMPTYMOVE), running_);
          tree_.setnesting(nesting);
          node = tree_.current();
        }
        // A value that names no move leaves the node without one (as the
        // writer will write it), but still counts for the numbering.
        const packedmove move = parsemove(size_, id == "B" ? BLACK : WHITE, v);
        if (!move.isnone()) node->move = move;
        ++running_;
      } else if (!node->isroot() && !badmovewarned_) {
        badmovewarned_ = true;
        tree_.showmessage("Bad move format - ignored: " + std::string(path_) + ": " + std::string(id) + "[" +
                          std::string(v) + "]");
      }
      return true;
    case idcode("C"):
      tree_.addtocomment(v);
      return true;
    case idcode("N"):
      node->name.append(v);
      return true;
    case idcode("MN"): {
      const int n = wholenumber(v);
      running_ = format_ >= 4 ? n : running_ + n;
      node->number = running_;
      return true;
    }
    case idcode("BL"):
    case idcode("WL"):
      tree_.settimeleft(id == "BL" ? BLACK : WHITE, wholenumber(v));
      return true;
    case idcode("AB"):
      tree_.addblacksetup(parsepointlist(size_, BLACK, v));
      return true;
    case idcode("AW"):
      tree_.addwhitesetup(parsepointlist(size_, WHITE, v));
      return true;
    case idcode("AE"):
      tree_.addemptysetup(parsepointlist(size_, NOCOLOUR, v));
      return true;
    case idcode("PL"):
      tree_.setplayer(v == "B" ? BLACK : WHITE);
      return true;
    case idcode("RN"):
      if (v == "1") tree_.rnflag = 1;
      return true;
    case idcode("LB"): {
      const packedmove point = parsemove(size_, NOCOLOUR, v.substr(0, 2));
      const size_t colon = v.find(':');
      tree_.addmark(point, MARKTEXTLABEL, colon == std::string_view::npos ? std::string_view() : v.substr(colon + 1));
      return true;
    }
    case idcode("L"): {
      const char letter[2] = {nextletter, 0};
      tree_.addmark(parsemove(size_, NOCOLOUR, v), MARKTEXTLABEL, letter);
      if (nextletter < 'z') ++nextletter;
      return true;
    }
    case idcode("V"): {
      const double value = std::strtod(std::string(v).c_str(), nullptr);
      const double cut = value > 600 ? 600 : value < -600 ? -600 : value;
      tree_.setvalue(static_cast<int>(cut) * -50);
      return true;
    }
    case idcode("GC"):
      tree_.setproperty("GC", v);
      return true;
    case idcode("GM"):
      return v.empty() || v == "1";
    case idcode("HA"): {
      const int h = wholenumber(v);
      tree_.handicap = h < 0 ? 0 : h > 361 ? 361 : h;
      return true;
    }
    case idcode("KM"):
      parsekomi(tree_, v);
      return true;
    case idcode("RE"):
      parseresult(tree_, v);
      if (tree_.getproperty("result").empty()) tree_.setproperty("result", v);
      return true;
    case idcode("WR"):
    case idcode("BR"):
      // The rank follows the last rank text, so that it always agrees with
      // the BR or WR text kept (and written back). The program's own rank
      // names ("3 dan", "3 dan pro", "5 kyu": the texts the .go reader
      // gives a rank it reads) mean what they say, as the .go writer reads
      // them.
      (id == "WR" ? tree_.whiterank : tree_.blackrank) =
          rankofvalue(id != "WR", v, tree_.boardsize()).value_or(NORANK);
      tree_.setproperty(id, v);
      return true;
    case idcode("RU"):
      tree_.setproperty("RU", v);
      setrules(tree_, v);
      return true;
    case idcode("SZ"):
      return true;  // taken before the game was read
    case idcode("FF"):
      format_ = wholenumber(v) < 1 ? 1 : wholenumber(v);
      return true;
    case idcode("ST"):
      if (v == "0") tree_.setshowchildren(true);
      if (v == "1") tree_.setshowsiblings(true);
      return true;
    default:
      break;
  }
  for (const simplemark& m : simplemarks) {
    if (id == m.id) {
      for (packedmove point : parsepointlist(size_, NOCOLOUR, v)) tree_.addmark(point, m.kind, "");
      return true;
    }
  }
  for (const annotation& a : annotations) {
    if (id == a.id) {
      if (id == "TE" && (v == "2" || v == "3")) {
        // A correct answer of a problem; the flag is written back as TE[2].
        tree_.setcorrect(true);
        return true;
      }
      std::string text = "\n\n";
      if (v == "2" && id != "TE") text += "very ";
      text += a.text;
      text += "\n\n";
      tree_.addtocomment(text);
      return true;
    }
  }
  if (id == SGFMARKKINDS) {
    const size_t colon = v.find(':');
    if (colon == std::string_view::npos) return true;
    const packedmove point = parsemove(size_, NOCOLOUR, v.substr(0, colon));
    const int kind = wholenumber(v.substr(colon + 1));
    if (!point.ispoint() || kind <= MARKNONE || kind >= MARKKINDCOUNT) return true;
    const std::string text = kind == MARKPLAINLABEL ? tree_.marktextat(point.x(), point.y()) : std::string();
    tree_.addmark(point, kind, text);
    return true;
  }
  if (tree_.setproperty(id, v)) return true;
  if (isdropped(id)) return true;
  keep(p, v);
  return true;
}

}  // namespace

stonelist parsepointlist(int size, int colour, std::string_view value) {
  stonelist list;
  const size_t colon = value.find(':');
  if (colon == std::string_view::npos) {
    const packedmove m = parsemove(size, colour, value);
    if (m.ispoint()) list.push_back(m);
    return list;
  }
  const packedmove a = parsemove(size, colour, value.substr(0, colon));
  const packedmove b = parsemove(size, colour, value.substr(colon + 1));
  if (!a.ispoint() || !b.ispoint()) return list;
  // The last point of the column-by-column order first.
  for (int x = b.x(); x >= a.x(); --x) {
    for (int y = b.y(); y >= a.y(); --y) list.push_back(packedmove::point(x, y, colour));
  }
  return list;
}

int sgfgamecount(std::string_view text) { return countsgfgames(text); }

bool readsgf(gametree& tree, std::string_view text, int index, std::string_view path) {
  // Kept between reads so that its arrays keep their capacity; a read never
  // starts another read on the same thread.
  thread_local sgfgame game;
  sgfscanresult result = scansgfgame(text, index, game);
  if (result == sgfscanresult::notfound) return false;
  // Decode the text when its character set is not UTF-8, and scan it again.
  std::string decoded;
  std::string_view charset;
  if (!game.nodes.empty()) {
    const sgfnode& root = game.nodes[0];
    for (uint32_t i = 0; i < root.propertycount; ++i) {
      const sgfproperty& p = game.properties[root.firstproperty + i];
      if (p.id == "CA" && p.valuecount > 0) charset = game.value(p, 0);
    }
  }
  bool rescan = false;
  // A conversion that leaves bytes that are not UTF-8 (a charset name that
  // the converter takes for UTF-8 itself, which passes bad bytes through)
  // is not used: such bytes would be written back and read another way.
  if (!charset.empty() && !isutf8charset(charset) && decodetoutf8(text, charset, decoded) &&
      isvalidutf8(decoded)) {
    rescan = true;
  } else if (!isvalidutf8(text)) {
    decoded = latin1toutf8(text);
    rescan = true;
  }
  if (rescan) result = scansgfgame(decoded, index, game);
  const bool complete = sgfbuilder(tree, game, path).build();
  if (game.malformedproperties > 0) {
    tree.showmessage("Malformed property - ignored: " + std::string(path));
  }
  if (result == sgfscanresult::unexpectedend) {
    tree.showmessage("SGF file ended unexpectedly");
    return false;
  }
  return complete && result == sgfscanresult::found;
}

}  // namespace records
