/*
 * Shows a list by row arithmetic: the vertical scroll bar's value is the number of the row at the
 * top, and a row's place is its distance from that row times the row height. Hit testing,
 * scrolling, selection and painting convert between pixels and rows this way, so none of them
 * walks the whole list. The widest line is learnt as rows are painted, and a wider one sets the
 * sideways range anew. The text itself is drawn and measured through the shared painter, whose
 * paint is closed after the last row.
 */
#include "forms/list_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace toolbox::detail {

RowListView::RowListView(QWidget* parent) : ArithmeticListView(parent) {
  setUniformItemSizes(true);
  setVerticalScrollMode(ScrollPerItem);
  setHorizontalScrollMode(ScrollPerPixel);
}

int RowListView::WholeRowsHeight(int height) const {
  const int frame = 2 * frameWidth();
  // With a row height of 15 and a frame of 2 in all, 100 pixels hold 98 / 15 = 6 rows, so the
  // result is 92. One row is the least, however small `height` is.
  const int rows = std::max(1, (height - frame) / RowHeight());
  return rows * RowHeight() + frame;
}

int RowListView::TopRow() const { return verticalScrollBar()->value(); }

int RowListView::RowsInView() const { return std::max(1, viewport()->height() / RowHeight()); }

int RowListView::horizontalOffset() const { return horizontalScrollBar()->value(); }

int RowListView::verticalOffset() const { return TopRow() * RowHeight(); }

QRect RowListView::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.parent() != rootIndex()) return {};
  const int width = std::max(viewport()->width(), widest_);
  // With row 10 at the top and rows 15 high, row 12 lies at y = 30; rows above the top get a
  // negative y.
  return {-horizontalOffset(), (index.row() - TopRow()) * RowHeight(), width, RowHeight()};
}

QModelIndex RowListView::indexAt(const QPoint& point) const {
  // Division rounds towards zero, so without this test a point just above the viewport would hit
  // the top row.
  if (point.y() < 0 || model() == nullptr) return {};
  const int row = TopRow() + point.y() / RowHeight();
  return row < Rows() ? Index(row) : QModelIndex();
}

void RowListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid()) return;
  const int row = index.row(), top = TopRow(), shown = RowsInView();
  QScrollBar* bar = verticalScrollBar();
  switch (hint) {
    case PositionAtTop: bar->setValue(row); break;
    // Row 20 with 5 rows shown puts row 16 at the top. The bar clamps what falls outside its
    // range, so rows near either end need no check here.
    case PositionAtBottom: bar->setValue(row - shown + 1); break;
    case PositionAtCenter: bar->setValue(row - shown / 2); break;
    case EnsureVisible:
      if (row < top)
        bar->setValue(row);
      else if (row >= top + shown)
        bar->setValue(row - shown + 1);
      break;
  }
}

// Nothing to place row by row: the rows' places follow from their numbers.
void RowListView::doItemsLayout() {
  updateGeometries();
  viewport()->update();
}

// A reset forgets the widest line with the old ones.
void RowListView::reset() {
  ArithmeticListView::reset();
  widest_ = 0;
}

void RowListView::updateGeometries() {
  const int rows = Rows(), shown = RowsInView();
  QScrollBar* vertical = verticalScrollBar();
  // With 100 rows and 8 shown the top row goes up to 92, which leaves row 99 as the last whole
  // one.
  vertical->setRange(0, std::max(0, rows - shown));
  vertical->setSingleStep(1);
  vertical->setPageStep(shown);
  if (rows > 0) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Only the first row is measured here; the others count once painted. The width never shrinks
    // while rows remain, until a reset.
    widest_ = std::max(widest_, Painter().Width(option, Index(0)));
  }
  if (rows == 0) widest_ = 0;
  QScrollBar* horizontal = horizontalScrollBar();
  horizontal->setRange(0, std::max(0, widest_ - viewport()->width()));
  horizontal->setSingleStep(fontMetrics().averageCharWidth());
  horizontal->setPageStep(viewport()->width());
  QAbstractItemView::updateGeometries();
}

void RowListView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const int rows = Rows(), top = TopRow();
  const int first = top + std::max(0, event->rect().top()) / RowHeight();
  // An empty list gives -1, and the loop draws nothing.
  const int last = std::min(rows - 1, top + event->rect().bottom() / RowHeight());
  int widest = widest_;
  for (int row = first; row <= last; ++row) {
    const QStyleOptionViewItem item = PaintLine(painter, option, row, event->rect());
    widest = std::max(widest, Painter().Width(item, Index(row)));
  }
  Painter().EndPaint();
  // A line wider than those seen before widens the sideways range.
  if (widest > widest_) {
    // Stored first, as updateGeometries() takes the sideways range from it.
    widest_ = widest;
    updateGeometries();
  }
}

QModelIndex RowListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const int rows = Rows();
  if (rows == 0) return {};
  const QModelIndex current = currentIndex();
  // With no current row, -1 makes a step down land on row 0; a step up gives -2, clamped to 0
  // below.
  const int row = current.isValid() ? current.row() : -1;
  int target = row;
  switch (action) {
    case MoveUp:
    case MovePrevious: target = row - 1; break;
    case MoveDown:
    case MoveNext: target = row + 1; break;
    case MovePageUp: target = row - RowsInView(); break;
    case MovePageDown: target = row + RowsInView(); break;
    case MoveHome: target = 0; break;
    case MoveEnd: target = rows - 1; break;
    default: return current;
  }
  return Index(std::clamp(target, 0, rows - 1));
}

void RowListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  const int rows = Rows();
  if (rows == 0 || selectionModel() == nullptr) return;
  const QRect area = rect.normalized();
  const int first = std::clamp(TopRow() + area.top() / RowHeight(), 0, rows - 1);
  const int last = std::clamp(TopRow() + area.bottom() / RowHeight(), 0, rows - 1);
  selectionModel()->select(QItemSelection(Index(first), Index(last)), command);
}

QRegion RowListView::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  // One past the last whole row, so that a row cut off at the lower edge is included.
  const int top = TopRow(), bottom = top + RowsInView();
  for (const QItemSelectionRange& range : selection) {
    const int first = std::max(range.top(), top), last = std::min(range.bottom(), bottom);
    if (first > last) continue;
    region += QRect(0, (first - top) * RowHeight(), viewport()->width(),
                    (last - first + 1) * RowHeight());
  }
  return region;
}

}  // namespace toolbox::detail
