// Printing a game: a page with the game's information in a box and a
// diagram under it. The diagram is the shown position with its marks, the
// current line with numbered moves, or, one page each, the main line cut
// into diagrams of a fixed number of moves.
//
// The diagram is worked out first as a plain model (what each point holds
// and the notes for moves played on points that already hold a printed
// stone), then painted; tests check the model and the pages.
//
// User-interface thread only.
#pragma once

#include <QRect>

#include <string>
#include <vector>

#include "gamewindow/boardrepaint.h"
#include "records/gametree.h"

class QPainter;
class QPrinter;
class QWidget;

namespace gamewindow {

class GameDocument;

// The four print settings.
struct PrintOptions {
  int style = 0;           // "Print style": 0 the current position, 1 the whole game
  int moves = 50;          // "Print moves": moves per diagram, 1..1000
  bool numbered = false;   // "Print diagram": style 0 numbers the line's moves
  int firstnumber = 1;     // "print diagram move": the first numbered move
  static PrintOptions fromsettings();
  void store() const;
};

struct DiagramPoint {
  int stone = 2;  // 0 black, 1 white, 2 empty
  int what = 0;   // a mark kind (boardrepaint.h); 3 with a label
  std::string label;
};

struct Diagram {
  int size = 0;
  std::vector<DiagramPoint> points;  // column * size + row
  std::vector<std::string> notes;    // "57@12"
  DiagramPoint& at(int column, int row) { return points[static_cast<std::size_t>(column * size + row)]; }
  const DiagramPoint& at(int column, int row) const {
    return points[static_cast<std::size_t>(column * size + row)];
  }
};

// Pages of the record under the options: style 1 one per diagram (at
// least one), style 0 one.
int printpages(records::gametree& record, const PrintOptions& options);

// Style 1, page from 1: the main line's moves before the page as plain
// stones, the page's moves numbered. The record's position is kept.
Diagram gamediagram(records::gametree& record, int page, int moves);
// Style 0 with numbers: moves before `firstnumber` plain, the rest of the
// line up to the current node numbered, then the current node's marks.
Diagram linediagram(records::gametree& record, int firstnumber);
// Style 0 without numbers: every point as the window shows it.
Diagram showndiagram(const BoardSource& shown);
// The diagram of one page for the document's options.
Diagram pagediagram(GameDocument& document, const PrintOptions& options, int page);

// The information lines: pairs of left and right column texts. The
// optional lines (copyright, source, analysis, description) appear only
// when not empty.
std::vector<std::pair<std::string, std::string>> infolines(const records::gametree& record);

// Paints one page in the rectangle. `preview` draws thin lines and the
// screen's font weights. Answers the diagram's square (one cell is its
// width over the board size); empty without a diagram.
QRect paintpage(QPainter& painter, const QRect& area, const records::gametree& record,
               const Diagram& diagram, bool preview);

// Prints the pages of the printer's range (all when none), a page each.
// False when the document has no record or the printer cannot start.
bool printdocument(QPrinter& printer, GameDocument& document, const PrintOptions& options,
                   bool preview);

// The document's window as a dialog parent (null without one).
QWidget* windowwidget(GameDocument& document);

// The commands: the print dialog with the diagram options, printing at
// once with the stored options, and the print preview.
void onprint(GameDocument& document, QWidget* parent);
void onprintdirect(GameDocument& document, QWidget* parent);
void onprintpreview(GameDocument& document, QWidget* parent);

}  // namespace gamewindow
