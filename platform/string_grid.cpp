/*
 * Keeps the cell texts in a map keyed by (column, row) and mirrors them into a QTableWidget. The
 * map is the source: show_cell copies text, flags and background of one cell to the table, and the
 * setters call it for the cells they affect. Those changes run with the table's signals blocked,
 * so that user_moved and user_edited can take what reaches them as the user's doing. Qt addresses
 * cells as (row, column), so the order is swapped at each crossing.
 */
#include "platform/string_grid.h"

#include "platform/control_impl.h"
#include "platform/events.h"
#include "platform/qt_bridge.h"
#include "platform/string_grid_impl.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QStyle>
#include <QTableWidget>
#include <QToolTip>

#include <algorithm>

namespace platform {
namespace {

QTableWidget* table(const StringGrid& grid) { return static_cast<QTableWidget*>(widget_of(grid)); }

// The grid's table: a cell its column cuts shows its whole text while the mouse rests on it.
class GridTable : public QTableWidget {
public:
    GridTable() : QTableWidget(5, 5) {}

protected:
    // Text that comes back unshortened from shown_cell_text fits its column, so any open tip is
    // hidden. An invalid index, where the mouse is over no cell, is ruled out before anything is
    // measured. The cell's rectangle goes to showText so that the tip closes once the mouse leaves
    // the cell.
    bool viewportEvent(QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return QTableWidget::viewportEvent(event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString text = index.data().toString();
        if (index.isValid() && shown_cell_text(*this, index) != text)
            QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
        else
            QToolTip::hideText();
        return true;
    }
};

// Runs a change made by code without the table's own signals.
template <class Change>
void quietly(QTableWidget* table, Change change) {
    // The earlier state is put back rather than plain false, so a call nested in another leaves
    // the signals blocked until the outer one ends.
    const bool blocked = table->blockSignals(true);
    change();
    table->blockSignals(blocked);
}

}  // namespace

QString shown_cell_text(const QTableView& grid, const QModelIndex& index) {
    // The room the item's text has inside the cell, as the toolkit's item drawing keeps it.
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    // The margin counts on both sides: a cell rectangle 64 pixels wide with a margin of 3 leaves
    // 64 - 2 * 3 = 58 for the text.
    const int room = grid.visualRect(index).width() - 2 * margin;
    return grid.fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, room);
}

StringGrid::StringGrid(Control* parent, const std::string& name) : Control(parent, name) {
    auto* grid = new GridTable;
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setDefaultSectionSize(64);
    grid->verticalHeader()->setDefaultSectionSize(24);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    attach_widget(*this, grid);
    route_mouse_from(*this, grid->viewport());
    // Runs before the signals are connected and gives the new table its items, so the fixed cells
    // look like headings from the start. The last indexes are count - 1 because GridRect is
    // inclusive.
    show_cells({0, 0, column_count() - 1, row_count() - 1});
    // The table is also the context object, so Qt drops these connections, which capture this,
    // when the table is destroyed.
    QObject::connect(grid, &QTableWidget::currentCellChanged, grid,
                     [this](int row, int column, int previous_row, int previous_column) {
                         user_moved(column, row, previous_column, previous_row);
                     });
    QObject::connect(grid, &QTableWidget::cellChanged, grid,
                     [this](int row, int column) { user_edited(column, row); });
}

int StringGrid::column_count() const { return table(*this)->columnCount(); }
int StringGrid::row_count() const { return table(*this)->rowCount(); }

// A grid that grows shows the kept texts of its new cells; the cells it had stay as shown.
void StringGrid::set_column_count(int count) {
    // The old count is the index of the first new column: growing from 5 to 8 shows columns 5 to
    // 7. Shrinking gives a rectangle with left beyond right, which show_cells treats as empty; the
    // texts of the lost columns stay in cells_.
    const int before = column_count();
    quietly(table(*this), [&] { table(*this)->setColumnCount(count < 0 ? 0 : count); });
    show_cells({before, 0, column_count() - 1, row_count() - 1});
}

void StringGrid::set_row_count(int count) {
    const int before = row_count();
    quietly(table(*this), [&] { table(*this)->setRowCount(count < 0 ? 0 : count); });
    show_cells({0, before, column_count() - 1, row_count() - 1});
}

int StringGrid::fixed_columns() const { return fixed_columns_; }
int StringGrid::fixed_rows() const { return fixed_rows_; }

// Only the columns or rows that become fixed, or stop being fixed, look different.
void StringGrid::set_fixed_columns(int count) {
    // Going from 1 fixed column to 3, or back, redraws columns 1 and 2. An unchanged count gives
    // an empty rectangle, and a count beyond the grid is kept but drawn only as far as the grid
    // reaches.
    const int before = fixed_columns_;
    fixed_columns_ = count < 0 ? 0 : count;
    show_cells({std::min(before, fixed_columns_), 0, std::max(before, fixed_columns_) - 1,
                row_count() - 1});
}

void StringGrid::set_fixed_rows(int count) {
    const int before = fixed_rows_;
    fixed_rows_ = count < 0 ? 0 : count;
    show_cells({0, std::min(before, fixed_rows_), column_count() - 1,
                std::max(before, fixed_rows_) - 1});
}

std::string StringGrid::cell(int column, int row) const {
    auto found = cells_.find({column, row});
    return found == cells_.end() ? std::string() : found->second;
}

// An empty text removes the entry, so the map holds no empty texts and cell() answers the same for
// a cleared cell as for one never written. Negative positions are ignored.
void StringGrid::set_cell(int column, int row, const std::string& text) {
    if (column < 0 || row < 0) return;
    if (text.empty())
        cells_.erase({column, row});
    else
        cells_[{column, row}] = text;
    if (column < column_count() && row < row_count()) show_cell(column, row);
}

int StringGrid::column_width(int column) const { return table(*this)->columnWidth(column); }

void StringGrid::set_column_width(int column, int width) {
    table(*this)->setColumnWidth(column, width);
}

void StringGrid::set_default_column_width(int width) {
    table(*this)->horizontalHeader()->setDefaultSectionSize(width);
}

void StringGrid::set_default_row_height(int height) {
    QHeaderView* rows = table(*this)->verticalHeader();
    // The header holds its rows to a minimum height, so that limit is lowered before a small
    // default height is set.
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(height);
}

void StringGrid::set_editing(bool on) {
    editing_ = on;
    apply_edit_triggers();
    // Whether a cell is editable is also part of its item flags, so the cells are gone over again
    // besides the table's triggers.
    show_cells({0, 0, column_count() - 1, row_count() - 1});
}

void StringGrid::apply_edit_triggers() {
    QAbstractItemView::EditTriggers triggers = QAbstractItemView::NoEditTriggers;
    if (editing_) triggers = QAbstractItemView::AllEditTriggers;
    // AllEditTriggers includes CurrentChanged, which would open an editor on every move. The
    // result depends on both flags, so set_editing and set_range_select each come through here.
    if (editing_ && range_select_) triggers &= ~QAbstractItemView::CurrentChanged;
    table(*this)->setEditTriggers(triggers);
}

void StringGrid::set_range_select(bool on) {
    range_select_ = on;
    table(*this)->setSelectionMode(on ? QAbstractItemView::ContiguousSelection
                                      : QAbstractItemView::SingleSelection);
    apply_edit_triggers();
}

// Several selected ranges are merged into the rectangle that encloses them: columns 1-2 of row 1
// and columns 1-2 of rows 2-3 give left 1, top 1, right 2, bottom 3. With no selection and no
// current cell, all four sides are -1.
GridRect StringGrid::selection() const {
    const QList<QTableWidgetSelectionRange> ranges = table(*this)->selectedRanges();
    if (ranges.isEmpty()) return {column(), row(), column(), row()};
    GridRect rect{ranges[0].leftColumn(), ranges[0].topRow(), ranges[0].rightColumn(),
                  ranges[0].bottomRow()};
    for (const QTableWidgetSelectionRange& range : ranges) {
        rect.left = std::min(rect.left, range.leftColumn());
        rect.top = std::min(rect.top, range.topRow());
        rect.right = std::max(rect.right, range.rightColumn());
        rect.bottom = std::max(rect.bottom, range.bottomRow());
    }
    return rect;
}

void StringGrid::set_selection(const GridRect& rect) {
    // With one fixed row and column in a 5 by 5 grid, {0, 0, 9, 2} becomes {1, 1, 4, 2}. If
    // nothing remains after clipping, the current cell and the old marking stay.
    const int left = std::max(rect.left, fixed_columns_);
    const int top = std::max(rect.top, fixed_rows_);
    const int right = std::min(rect.right, column_count() - 1);
    const int bottom = std::min(rect.bottom, row_count() - 1);
    if (left > right || top > bottom) return;
    QTableWidget* grid = table(*this);
    quietly(grid, [&] {
        // Setting the current cell changes the selection too, so it comes first, is cleared, and
        // only then is the rectangle marked. Marking first would lose the rectangle.
        grid->setCurrentCell(top, left);
        grid->clearSelection();
        grid->setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
    });
}

int StringGrid::column() const { return table(*this)->currentColumn(); }
int StringGrid::row() const { return table(*this)->currentRow(); }

void StringGrid::set_current(int column, int row) {
    // A position outside the grid is ignored, but a fixed cell is accepted here, unlike in
    // set_selection.
    if (column < 0 || row < 0 || column >= column_count() || row >= row_count()) return;
    quietly(table(*this), [&] { table(*this)->setCurrentCell(row, column); });
}

void StringGrid::show_cells(const GridRect& cells) {
    // Clips on all four sides, so callers may pass empty or oversized rectangles without checking
    // them.
    const int right = std::min(cells.right, column_count() - 1);
    const int bottom = std::min(cells.bottom, row_count() - 1);
    for (int row = std::max(cells.top, 0); row <= bottom; ++row)
        for (int column = std::max(cells.left, 0); column <= right; ++column)
            show_cell(column, row);
}

// Shows the kept text of one cell; fixed cells look like headings and take no typing. A new
// cell is made whole before the table takes it, and a cell's look is changed only where it
// differs, so that filling a large grid does not redraw it once per property of each cell.
void StringGrid::show_cell(int column, int row) {
    QTableWidget* grid = table(*this);
    const bool fixed = column < fixed_columns_ || row < fixed_rows_;
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    if (!fixed) flags |= Qt::ItemIsSelectable;
    if (!fixed && editing_) flags |= Qt::ItemIsEditable;
    const QBrush& background = fixed ? grid->palette().button() : grid->palette().base();
    const QString text = to_qt(cell(column, row));
    // Setting an item or its properties makes the table emit cellChanged, which leads to
    // user_edited and from there back here; blocking the signals breaks that circle.
    quietly(grid, [&] {
        QTableWidgetItem* item = grid->item(row, column);
        if (!item) {
            item = new QTableWidgetItem(text);
            item->setFlags(flags);
            item->setBackground(background);
            // The table owns the item from here on and deletes it when its row or column goes.
            grid->setItem(row, column, item);
            return;
        }
        if (item->text() != text) item->setText(text);
        if (item->flags() != flags) item->setFlags(flags);
        if (item->background() != background) item->setBackground(background);
    });
}

// The table has already moved when this runs, so a refusal moves it back. set_current does that
// quietly, so on_select_cell is not asked again about the return. Without a previous cell (-1)
// there is nowhere to return to and the new cell stays.
void StringGrid::user_moved(int column, int row, int previous_column, int previous_row) {
    if (!events_live(*this) || row < 0 || column < 0) return;
    bool can_select = true;
    fire(on_select_cell, column, row, can_select);
    if (!can_select && previous_row >= 0 && previous_column >= 0)
        set_current(previous_column, previous_row);
}

// Text the user typed into a cell: kept when CP932 can hold it, otherwise the cell keeps
// its text.
void StringGrid::user_edited(int column, int row) {
    const QTableWidgetItem* item = table(*this)->item(row, column);
    if (item && fits_cp932(item->text())) {
        const std::string text = from_qt(item->text());
        if (text.empty())
            cells_.erase({column, row});
        else
            cells_[{column, row}] = text;
    }
    // Runs for refused text as well: the kept text differs from what was typed and overwrites it
    // in the table.
    show_cell(column, row);
}

}  // namespace platform
