#include "forms/column_list_view.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>

namespace toolbox::detail {

namespace {

int ToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

ColumnListView::ColumnListView(QWidget* parent) : ArithmeticListView(parent) {
  setFlow(TopToBottom);
  setWrapping(true);
  setUniformItemSizes(true);
}

// The lines are measured again for a new style, as well as for a new font.
void ColumnListView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::StyleChange) MeasureLines();
  ArithmeticListView::changeEvent(event);
}

// A column is as tall as the viewport with the sideways bar shown, whether or
// not it shows, so that the bar's coming does not move the lines.
int ColumnListView::ColumnHeight() const {
  int height = maximumViewportSize().height();
  if (horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded) {
    height -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, horizontalScrollBar());
    if (style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, this)) {
      QStyleOption option;
      option.initFrom(this);
      height -= 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option);
    }
  }
  return height;
}

// A line starts a new column where it would reach the column's end.
int ColumnListView::PerColumn() const { return std::max(1, (ColumnHeight() - 1) / CellStep()); }

int ColumnListView::Columns() const {
  const int rows = Rows();
  return rows == 0 ? 0 : (rows - 1) / PerColumn() + 1;
}

// How far down the lines reach: the column's end once there are two.
std::int64_t ColumnListView::ContentsHeight() const {
  if (Columns() > 1) return ColumnHeight() - 1;
  return static_cast<std::int64_t>(Rows()) * CellStep();
}

ColumnListView::Area ColumnListView::Cell(int row) const {
  const int per = PerColumn();
  const std::int64_t left = static_cast<std::int64_t>(row / per) * CellWidth();
  const std::int64_t top = static_cast<std::int64_t>(row % per) * CellStep();
  return {left, top, left + CellWidth() - 1, top + LineHeight() - 1};
}

QRect ColumnListView::ToViewport(const Area& area) const {
  const std::int64_t dx = static_cast<std::int64_t>(horizontalScrollBar()->value()) * CellWidth();
  const std::int64_t dy = verticalOffset();
  return QRect(QPoint(ToInt(area.left - dx), ToInt(area.top - dy)),
               QPoint(ToInt(area.right - dx), ToInt(area.bottom - dy)));
}

ColumnListView::Area ColumnListView::ToGrid(const QRect& rect) const {
  const std::int64_t dx = static_cast<std::int64_t>(horizontalScrollBar()->value()) * CellWidth();
  const std::int64_t dy = verticalOffset();
  return {rect.left() + dx, rect.top() + dy, rect.right() + dx, rect.bottom() + dy};
}

template <typename Visit>
void ColumnListView::ForEachRowIn(const Area& area, Visit visit) const {
  const int rows = Rows();
  if (rows == 0) return;
  const int per = PerColumn(), columns = Columns(), width = CellWidth(), step = CellStep();
  // From the column whose left edge is the last at or before the area's left.
  std::int64_t column = area.left < 0 ? 0 : std::min<std::int64_t>(area.left / width, columns);
  for (; column < columns && column * width <= area.right; ++column) {
    const int first = static_cast<int>(column) * per;
    const int count = std::min(per, rows - first);
    if (static_cast<std::int64_t>(count) * step < area.top) continue;
    std::int64_t line = area.top < 0 ? 0 : std::min<std::int64_t>(area.top / step, count - 1);
    for (; line < count && line * step <= area.bottom; ++line)
      visit(first + static_cast<int>(line));
  }
}

int ColumnListView::LastRowAt(std::int64_t x, std::int64_t y) const {
  int found = -1;
  ForEachRowIn({x, y, x, y}, [&](int row) { found = row; });
  return found;
}

// The lines whose cells meet `area`, as runs of consecutive rows.
QItemSelection ColumnListView::RowsIn(const Area& area) const {
  QItemSelection selection;
  int first = -1, last = -1;
  ForEachRowIn(area, [&](int row) {
    if (first >= 0 && row == last + 1) {
      last = row;
      return;
    }
    if (first >= 0) selection.select(Index(first), Index(last));
    first = last = row;
  });
  if (first >= 0) selection.select(Index(first), Index(last));
  return selection;
}

int ColumnListView::horizontalOffset() const {
  return ToInt(static_cast<std::int64_t>(horizontalScrollBar()->value()) * CellWidth());
}

int ColumnListView::verticalOffset() const { return verticalScrollBar()->value(); }

QRect ColumnListView::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.parent() != rootIndex() || index.row() >= Rows()) return {};
  return ToViewport(Cell(index.row()));
}

QModelIndex ColumnListView::indexAt(const QPoint& point) const {
  if (model() == nullptr) return {};
  const Area at = ToGrid(QRect(point, QSize(1, 1)));
  const int row = LastRowAt(at.left, at.top);
  if (row < 0) return {};
  const QModelIndex index = Index(row);
  return visualRect(index).contains(point) ? index : QModelIndex();
}

void ColumnListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid() || index.parent() != rootIndex()) return;
  const QRect rect = visualRect(index);
  if (!rect.isValid()) return;
  const QRect area = viewport()->rect();
  if (hint == EnsureVisible && area.contains(rect)) {
    viewport()->update(rect);
    return;
  }
  if (rect.left() < area.left())
    hint = PositionAtTop;
  else if (rect.right() > area.right() && rect.left() > area.left())
    hint = PositionAtBottom;
  if (hint == EnsureVisible) return;
  // The columns from the line's own leftwards that fit beside it, down to
  // the first one shown now.
  QScrollBar* bar = horizontalScrollBar();
  const int column = index.row() / PerColumn();
  int left = column;
  while (left > bar->value() &&
         static_cast<std::int64_t>(column - left + 2) * CellWidth() <= area.width())
    --left;
  const int fitting = column - left + 1;
  switch (hint) {
    case PositionAtTop: bar->setValue(column); break;
    case PositionAtBottom: bar->setValue(column - fitting + 1); break;
    case PositionAtCenter: bar->setValue(column - fitting / 2); break;
    case EnsureVisible: break;
  }
}

// Nothing to place line by line: the lines' places follow from their numbers.
void ColumnListView::doItemsLayout() { QAbstractItemView::doItemsLayout(); }

void ColumnListView::resizeEvent(QResizeEvent* event) { QAbstractItemView::resizeEvent(event); }

// The sideways bar counts columns, a page being the columns the viewport
// shows whole; the lines never scroll up or down.
void ColumnListView::updateGeometries() {
  QScrollBar* horizontal = horizontalScrollBar();
  QScrollBar* vertical = verticalScrollBar();
  if (geometry().isEmpty() || Rows() == 0) {
    horizontal->setRange(0, 0);
    vertical->setRange(0, 0);
  } else {
    const int columns = Columns(), width = viewport()->width();
    const bool fits = static_cast<std::int64_t>(columns) * CellWidth() <= width;
    const int page = fits ? columns + 1 : width / CellWidth();
    horizontal->setSingleStep(1);
    horizontal->setPageStep(page);
    horizontal->setRange(0, std::max(0, columns - page));
    vertical->setSingleStep(LineHeight());
    vertical->setPageStep(viewport()->height());
    vertical->setRange(0, 0);
  }
  QAbstractItemView::updateGeometries();
}

// The lines of an enabled list are drawn in the colours of an active window,
// as a wrapping QListView draws them.
void ColumnListView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  if ((option.state & QStyle::State_Enabled) != 0)
    option.palette.setCurrentColorGroup(QPalette::Normal);
  ForEachRowIn(ToGrid(event->rect()),
               [&](int row) { PaintLine(painter, option, row, event->rect()); });
  Painter().EndPaint();
}

QModelIndex ColumnListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const int rows = Rows();
  if (rows == 0) return {};
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return Index(0);
  const int row = current.row(), per = PerColumn();
  const int top = row - row % per;  // the first line of the row's column
  const bool tiny = CellStep() >= viewport()->height();
  switch (action) {
    case MoveUp:
    case MovePrevious: return row > 0 ? Index(row - 1) : current;
    case MoveDown:
    case MoveNext: return row + 1 < rows ? Index(row + 1) : current;
    case MoveLeft: return row >= per ? Index(row - per) : current;
    case MoveRight: {
      // The line beside it in the next column; where that column is shorter,
      // its last line, if it ends just above.
      if (top + per >= rows) return current;
      const int below = rows - (top + per);
      if (row % per < below) return Index(row + per);
      return row % per == below ? Index(rows - 1) : current;
    }
    // A page is the rest of the column, up or down.
    case MovePageUp: return tiny ? moveCursor(MoveUp, {}) : Index(top);
    case MovePageDown:
      return tiny ? moveCursor(MoveDown, {}) : Index(std::min(rows, top + per) - 1);
    case MoveHome: return Index(0);
    case MoveEnd: return Index(rows - 1);
  }
  return current;
}

void ColumnListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  if (selectionModel() == nullptr) return;
  // Only a rectangle that meets the lines' area selects.
  const QRect lines(0, 0,
                    ToInt(std::max<std::int64_t>(static_cast<std::int64_t>(Columns()) * CellWidth(),
                                                 viewport()->width())),
                    ToInt(std::max<std::int64_t>(ContentsHeight(), viewport()->height())));
  if (!lines.intersects(rect)) return;
  const Area grid = ToGrid(rect);
  QItemSelection selection;
  if (rect.width() == 1 && rect.height() == 1) {
    // A click selects the line under it.
    const int row = LastRowAt(grid.left, grid.top);
    if (row >= 0) selection.select(Index(row), Index(row));
  } else if (state() == DragSelectingState) {
    // A drag selects the lines it covers.
    selection = RowsIn(grid);
  } else {
    // Shift with a key or a click selects the lines from one corner's line to
    // the other's, in their order.
    const int from = LastRowAt(grid.left, grid.top), to = LastRowAt(grid.right, grid.bottom);
    if (from >= 0 && to >= 0) {
      Area first = Cell(from), last = Cell(to);
      if (first.left + first.right > last.left + last.right) std::swap(first, last);
      Area middle{0, 0, -1, -1};
      if (first.left != last.left) {
        first.bottom = ContentsHeight();
        last.top = 0;
        middle = {first.left + CellWidth(), 0, last.left - 1, ContentsHeight()};
      } else if (first.bottom < last.top) {
        first.bottom = last.top - 1;
      } else {
        last.bottom = first.top - 1;
      }
      selection.merge(RowsIn(first), QItemSelectionModel::Select);
      selection.merge(RowsIn(middle), QItemSelectionModel::Select);
      selection.merge(RowsIn(last), QItemSelectionModel::Select);
    }
  }
  selectionModel()->select(selection, command);
}

QRegion ColumnListView::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  const int rows = Rows();
  if (rows == 0) return region;
  const int per = PerColumn(), shownFrom = horizontalScrollBar()->value();
  const int shownTo = std::min(Columns() - 1, shownFrom + viewport()->width() / CellWidth() + 1);
  for (const QItemSelectionRange& range : selection) {
    if (!range.isValid() || range.parent() != rootIndex()) continue;
    for (int column = shownFrom; column <= shownTo; ++column) {
      const int first = std::max(range.top(), column * per);
      const int last = std::min({range.bottom(), column * per + per - 1, rows - 1});
      if (first > last) continue;
      const Area top = Cell(first), bottom = Cell(last);
      region += ToViewport({top.left, top.top, top.right, bottom.bottom});
    }
  }
  return region;
}

}  // namespace toolbox::detail
