/*
 * Shows the server's lists in windows. A `sortablelist` copies a `listrows` into tree items. A
 * `fittingdelegate` paints each cell's text cut to its column width. A `listwindow` puts a list
 * above a row of buttons. A heading click goes to the rows' `clickcolumn`, and `refill` then
 * rebuilds every item, so the rows hold the order and the widget only mirrors it. Each item keeps
 * its row index as `Qt::UserRole` data in column 0, which is how `selectedrow` and the
 * double-click handlers find their row again. `wholist`, `gamelist` and `storedgames` add buttons
 * whose handlers read cells of the chosen row and call the server client.
 */
#include "remote/windows/listwindows.h"

#include "platform/qt/uiservice.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace remote {

// Headings, widths and alignment all come from `rows_.columns()`. `rows_` is a reference, so the
// `listrows` must outlive this widget.
sortablelist::sortablelist(listrows& rows, QWidget* parent) : QTreeWidget(parent), rows_(rows) {
  setObjectName(QStringLiteral("list"));
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setAllColumnsShowFocus(true);
  // The delegate is parented to the list, so it is deleted with it.
  setItemDelegate(new fittingdelegate(this));
  QStringList headings;
  for (const listcolumn& column : rows_.columns()) headings << QString::fromUtf8(column.heading);
  setHeaderLabels(headings);
  header()->setSectionsClickable(true);
  // Without a stretching last section, the widths set below stay as given.
  header()->setStretchLastSection(false);
  for (int c = 0; c < static_cast<int>(rows_.columns().size()); ++c) {
    const listcolumn& column = rows_.columns()[static_cast<std::size_t>(c)];
    setColumnWidth(c, column.width);
    headerItem()->setTextAlignment(c, column.rightalign ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
  }
  // Sorting is left to the rows; `QTreeWidget`'s own sorting is never switched on here. After
  // `clickcolumn` reorders the rows, `refill` redraws them in the new order.
  connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
    rows_.clickcolumn(column);
    refill();
  });
}

// `clear` deletes every item, so the selected index is read first. The same index is selected
// again afterwards, whatever row now sits there.
void sortablelist::refill() {
  const int selected = selectedrow();
  clear();
  QList<QTreeWidgetItem*> items;
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    auto* item = new QTreeWidgetItem;
    for (std::size_t c = 0; c < rows_.columns().size(); ++c) {
      item->setText(static_cast<int>(c), QString::fromStdString(rows_.cell(r, c)));
      item->setTextAlignment(static_cast<int>(c), rows_.columns()[c].rightalign ? Qt::AlignRight | Qt::AlignVCenter
                                                                                  : Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The row's index in `rows_`, read back by `selectedrow` and the double-click handlers.
    item->setData(0, Qt::UserRole, static_cast<int>(r));
    items << item;
  }
  // Adds all rows in one call rather than item by item.
  addTopLevelItems(items);
  // When the rows shrank below the old index (for example emptied by `reopen`), nothing is
  // selected.
  if (selected >= 0 && selected < topLevelItemCount()) setCurrentItem(topLevelItem(selected));
}

// Single selection means at most one item is chosen. Its stored row index is returned, not its
// place on screen.
int sortablelist::selectedrow() const {
  const QList<QTreeWidgetItem*> chosen = selectedItems();
  if (chosen.isEmpty()) return -1;
  return chosen.front()->data(0, Qt::UserRole).toInt();
}

// Lets the style paint the row without text, then paints the text itself so that it can be cut to
// fit. `initStyleOption` fills `cell.text` from the model; that text is kept in `full` and cleared
// from the option before drawing.
void fittingdelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QString full = cell.text;
  cell.text.clear();
  // The row's background and selection only; the text is drawn below, fitted.
  QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
  style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
  const QFontMetrics metrics(cell.font);
  // `fitcell` measures candidate texts with the cell's own font, so the cut matches what is drawn.
  const std::string fitted =
      fitcell(full.toStdString(), option.rect.width(), [&metrics](std::string_view text) {
        return metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
      });
  // Leaves 2 pixels at each side and 1 at the top between the text and the cell edge.
  const QRect inside = option.rect.adjusted(2, 1, -2, 0);
  painter->save();
  // The clip keeps text from spilling into the next column. `save` and `restore` keep the pen and
  // clip from leaking into later cells.
  painter->setClipRect(option.rect);
  // Selected rows use the palette's highlighted-text colour, so the text stays readable on the
  // selection background.
  painter->setPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                         : option.palette.text().color());
  painter->drawText(inside, static_cast<int>(cell.displayAlignment), QString::fromStdString(fitted));
  painter->restore();
}

// `Qt::Window` makes this a top-level window even though it has a parent. With `WA_QuitOnClose`
// off, an open list window does not keep the program from quitting.
listwindow::listwindow(srvclient& client, listrows& rows, const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Window), client_(client) {
  setWindowTitle(title);
  list_ = new sortablelist(rows, this);
  buttons_ = new QWidget(this);
  auto* row = new QHBoxLayout(buttons_);
  row->setContentsMargins(0, 0, 0, 0);
  auto* layout = new QVBoxLayout(this);
  // Stretch 1 gives the list all the extra height; the button row keeps its natural height.
  layout->addWidget(list_, 1);
  layout->addWidget(buttons_);
  setAttribute(Qt::WA_QuitOnClose, false);
}

QPushButton* listwindow::addbutton(const QString& text) {
  auto* button = new QPushButton(text, buttons_);
  // `button(text)` finds the button by this name, and returns null when no button has that text.
  button->setObjectName(text);
  // Not auto-default, so Enter in the list does not press a button.
  button->setAutoDefault(false);
  buttons_->layout()->addWidget(button);
  return button;
}

QPushButton* listwindow::button(const QString& text) const { return buttons_->findChild<QPushButton*>(text); }

void listwindow::message(const std::string& text) { platform::ui().message(QString::fromStdString(text)); }

// The rows are emptied and shown empty until the client fills them again. `showNormal` also undoes
// the minimising that `gamelist` does after Observe.
void listwindow::reopen() {
  list_->rows().clear();
  list_->refill();
  showNormal();
  raise();
}

// ---------------------------------------------------------------- who list

wholist::wholist(srvclient& client, QWidget* parent)
    : listwindow(client, client.wholist, QStringLiteral("Who is on-line now (Click column button to sort)"), parent) {
  setObjectName(QStringLiteral("wholist"));
  resize(560, 420);
  // Returns an empty string only when no row is selected, after telling the user. An empty cell
  // comes back as " ", so callers can treat empty as "no selection".
  auto selected = [this](int column) -> std::string {
    const int row = list_->selectedrow();
    if (row < 0) {
      message("Select a player first.");
      return {};
    }
    const std::string& cell = client_.wholist.cell(static_cast<std::size_t>(row), static_cast<std::size_t>(column));
    return cell.empty() ? std::string(" ") : cell;
  };
  // Column 0 holds the player's name and column 3 the game. A game cell starting with "-" is read
  // as "not playing".
  auto name = [this](int row) { return client_.wholist.cell(static_cast<std::size_t>(row), 0); };
  auto playing = [this](int row) { return client_.wholist.cell(static_cast<std::size_t>(row), 3); };
  connect(addbutton(QStringLiteral("Talk")), &QPushButton::clicked, this, [this, selected] {
    const std::string player = selected(0);
    if (!player.empty()) client_.openchat(player);
  });
  connect(addbutton(QStringLiteral("Match")), &QPushButton::clicked, this, [this, name, playing] {
    const int row = list_->selectedrow();
    if (row < 0) return message("Select a player first.");
    // An empty game cell gives an empty `substr`, which is not "-", so such a player counts as
    // playing.
    if (playing(row).substr(0, 1) != "-") return message("That player is already playing a game.");
    client_.requestmatch(name(row));
  });
  connect(addbutton(QStringLiteral("Observe")), &QPushButton::clicked, this, [this, playing] {
    const int row = list_->selectedrow();
    if (row < 0) return message("Select a player first.");
    if (playing(row).substr(0, 1) == "-") return message("That player is not playing a game now.");
    client_.observegame(playing(row));
  });
  connect(addbutton(QStringLiteral("Stats")), &QPushButton::clicked, this, [this, name] {
    const int row = list_->selectedrow();
    if (row < 0) return message("Select a player first.");
    client_.requeststats(name(row));
  });
  connect(addbutton(QStringLiteral("New")), &QPushButton::clicked, this, [this] { client_.newwho(); });
  connect(addbutton(QStringLiteral("Refresh")), &QPushButton::clicked, this, [this] { client_.refreshwho(); });
  connect(addbutton(QStringLiteral("Close")), &QPushButton::clicked, this, &QWidget::hide);
  // A double-click carries its own item, so no selection check is needed. A free player gets a
  // match request; a playing one is observed.
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this, name, playing](QTreeWidgetItem* item) {
    const int row = item->data(0, Qt::UserRole).toInt();
    if (playing(row).substr(0, 1) == "-") {
      client_.requestmatch(name(row));
    } else {
      client_.observegame(playing(row));
    }
  });
}

// ---------------------------------------------------------------- game list

gamelist::gamelist(srvclient& client, QWidget* parent)
    : listwindow(client, client.gamelist, QStringLiteral("Games played now (Click column button to sort)"), parent) {
  setObjectName(QStringLiteral("gamelist"));
  resize(700, 420);
  // Column 0 of a game row is what `observegame` receives. The list is minimised after asking.
  auto observe = [this](int row) {
    client_.observegame(client_.gamelist.cell(static_cast<std::size_t>(row), 0));
    showMinimized();
  };
  connect(addbutton(QStringLiteral("Observe")), &QPushButton::clicked, this, [this, observe] {
    const int row = list_->selectedrow();
    if (row < 0) return message("Please select a game first");
    observe(row);
  });
  connect(addbutton(QStringLiteral("Refresh")), &QPushButton::clicked, this, [this] { client_.refreshgames(); });
  connect(addbutton(QStringLiteral("Close")), &QPushButton::clicked, this, &QWidget::hide);
  connect(list_, &QTreeWidget::itemDoubleClicked, this,
          [observe](QTreeWidgetItem* item) { observe(item->data(0, Qt::UserRole).toInt()); });
}

// ---------------------------------------------------------------- stored games

storedgames::storedgames(srvclient& client, QWidget* parent)
    : listwindow(client, client.storedlist, QStringLiteral("Saved Unfinshed Games"), parent) {
  setObjectName(QStringLiteral("storedgames"));
  resize(260, 380);
  // Builds "load white-black" from columns 0 and 1. For example, "alpha" and "beta" give "load
  // alpha-beta". The window hides once the command is queued.
  auto restore = [this](int row) {
    const std::string white = client_.storedlist.cell(static_cast<std::size_t>(row), 0);
    const std::string black = client_.storedlist.cell(static_cast<std::size_t>(row), 1);
    client_.queueload("load " + white + "-" + black);
    hide();
  };
  connect(addbutton(QStringLiteral("Restore")), &QPushButton::clicked, this, [this, restore] {
    const int row = list_->selectedrow();
    if (row < 0) return message("Please select a game first");
    restore(row);
  });
  connect(addbutton(QStringLiteral("Cancel")), &QPushButton::clicked, this, &QWidget::hide);
  connect(list_, &QTreeWidget::itemDoubleClicked, this,
          [restore](QTreeWidgetItem* item) { restore(item->data(0, Qt::UserRole).toInt()); });
}

}  // namespace remote
