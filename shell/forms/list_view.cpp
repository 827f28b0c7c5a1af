#include "forms/list_view.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "forms/list_model.h"

namespace toolbox::detail {

bool LinesToCome(const QAbstractItemModel* model) {
  const auto* lines = dynamic_cast<const ListModel*>(model);
  return lines != nullptr && lines->Count() > static_cast<std::size_t>(lines->rowCount({}));
}

RowListView::RowListView(QWidget* parent) : QListView(parent), painter_(*this) {
  setUniformItemSizes(true);
  setVerticalScrollMode(ScrollPerItem);
  setHorizontalScrollMode(ScrollPerPixel);
  MeasureRows();
}

// A row is as tall as the style draws one line of text as an item.
void RowListView::MeasureRows() {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.features |= QStyleOptionViewItem::HasDisplay;
  option.text = QStringLiteral("0");
  rowHeight_ = std::max(
      1, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height());
}

void RowListView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) MeasureRows();
  if (event->type() == QEvent::StyleChange) painter_.Restyled();
  QListView::changeEvent(event);
}

int RowListView::WholeRowsHeight(int height) const {
  const int frame = 2 * frameWidth();
  const int rows = std::max(1, (height - frame) / rowHeight_);
  return rows * rowHeight_ + frame;
}

int RowListView::Rows() const { return model() == nullptr ? 0 : model()->rowCount(rootIndex()); }

int RowListView::TopRow() const { return verticalScrollBar()->value(); }

int RowListView::RowsInView() const { return std::max(1, viewport()->height() / rowHeight_); }

int RowListView::horizontalOffset() const { return horizontalScrollBar()->value(); }

int RowListView::verticalOffset() const { return TopRow() * rowHeight_; }

QRect RowListView::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.parent() != rootIndex()) return {};
  const int width = std::max(viewport()->width(), widest_);
  return {-horizontalOffset(), (index.row() - TopRow()) * rowHeight_, width, rowHeight_};
}

QModelIndex RowListView::indexAt(const QPoint& point) const {
  if (point.y() < 0 || model() == nullptr) return {};
  const int row = TopRow() + point.y() / rowHeight_;
  return row < Rows() ? model()->index(row, modelColumn(), rootIndex()) : QModelIndex();
}

void RowListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid()) return;
  const int row = index.row(), top = TopRow(), shown = RowsInView();
  QScrollBar* bar = verticalScrollBar();
  switch (hint) {
    case PositionAtTop: bar->setValue(row); break;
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

// New rows take effect at once: the layout Qt would do at its next timer,
// after the form's next paint, is done now, so that the list is drawn with
// them in that paint.
void RowListView::rowsInserted(const QModelIndex& parent, int start, int end) {
  QListView::rowsInserted(parent, start, end);
  executeDelayedItemsLayout();
  updateGeometries();
}

// A handler that empties a list mostly fills it again, and the lines it adds
// are announced once it returns: the scroll bars follow the reset then, so
// that they do not go with the old lines and come back with the new ones,
// laying the list out and drawing it twice.
void RowListView::reset() {
  QListView::reset();
  widest_ = 0;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (LinesToCome(model())) return;
        executeDelayedItemsLayout();
        updateGeometries();
      },
      Qt::QueuedConnection);
}

void RowListView::updateGeometries() {
  const int rows = Rows(), shown = RowsInView();
  QScrollBar* vertical = verticalScrollBar();
  vertical->setRange(0, std::max(0, rows - shown));
  vertical->setSingleStep(1);
  vertical->setPageStep(shown);
  if (rows > 0) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    widest_ =
        std::max(widest_, painter_.Width(option, model()->index(0, modelColumn(), rootIndex())));
  }
  if (rows == 0) widest_ = 0;
  QScrollBar* horizontal = horizontalScrollBar();
  horizontal->setRange(0, std::max(0, widest_ - viewport()->width()));
  horizontal->setSingleStep(fontMetrics().averageCharWidth());
  horizontal->setPageStep(viewport()->width());
  QAbstractItemView::updateGeometries();
}

void RowListView::scrollContentsBy(int, int) { viewport()->update(); }

void RowListView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const int rows = Rows(), top = TopRow();
  const int first = top + std::max(0, event->rect().top()) / rowHeight_;
  const int last = std::min(rows - 1, top + event->rect().bottom() / rowHeight_);
  const QModelIndex current = currentIndex();
  const QItemSelectionModel* selection = selectionModel();
  int widest = widest_;
  for (int row = first; row <= last; ++row) {
    const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
    QStyleOptionViewItem item = option;
    item.rect = visualRect(index);
    item.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    if (selection != nullptr && selection->isSelected(index)) item.state |= QStyle::State_Selected;
    if (index == current && hasFocus()) item.state |= QStyle::State_HasFocus;
    painter_.Paint(painter, item, index, event->rect());
    widest = std::max(widest, painter_.Width(item, index));
  }
  painter_.EndPaint();
  // A line wider than those seen before widens the sideways range.
  if (widest > widest_) {
    widest_ = widest;
    updateGeometries();
  }
}

QModelIndex RowListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const int rows = Rows();
  if (rows == 0) return {};
  const QModelIndex current = currentIndex();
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
  return model()->index(std::clamp(target, 0, rows - 1), modelColumn(), rootIndex());
}

void RowListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  const int rows = Rows();
  if (rows == 0 || selectionModel() == nullptr) return;
  const QRect area = rect.normalized();
  const int first = std::clamp(TopRow() + area.top() / rowHeight_, 0, rows - 1);
  const int last = std::clamp(TopRow() + area.bottom() / rowHeight_, 0, rows - 1);
  const QItemSelection selection(model()->index(first, modelColumn(), rootIndex()),
                                 model()->index(last, modelColumn(), rootIndex()));
  selectionModel()->select(selection, command);
}

QRegion RowListView::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  const int top = TopRow(), bottom = top + RowsInView();
  for (const QItemSelectionRange& range : selection) {
    const int first = std::max(range.top(), top), last = std::min(range.bottom(), bottom);
    if (first > last) continue;
    region +=
        QRect(0, (first - top) * rowHeight_, viewport()->width(), (last - first + 1) * rowHeight_);
  }
  return region;
}

// The list's own selection report would list every selected row, ten million
// after Ctrl+A: only the rows shown are repainted.
void RowListView::selectionChanged(const QItemSelection& selected,
                                   const QItemSelection& deselected) {
  QAbstractItemView::selectionChanged(selected, deselected);
}

}  // namespace toolbox::detail
