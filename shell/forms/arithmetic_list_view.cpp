#include "forms/arithmetic_list_view.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "forms/list_model.h"

namespace toolbox::detail {

namespace {

// Whether MODEL, a list box's, holds lines that it has not yet announced to
// its views: a handler added them, and they are announced once it returns.
bool LinesToCome(const QAbstractItemModel* model) {
  const auto* lines = dynamic_cast<const ListModel*>(model);
  return lines != nullptr && lines->Count() > static_cast<std::size_t>(lines->rowCount({}));
}

}  // namespace

ArithmeticListView::ArithmeticListView(QWidget* parent) : QListView(parent), painter_(*this) {
  MeasureLines();
}

// A line is as tall as the style draws one line of text as an item.
void ArithmeticListView::MeasureLines() {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.features |= QStyleOptionViewItem::HasDisplay;
  option.text = QStringLiteral("0");
  lineHeight_ = std::max(
      1, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height());
}

void ArithmeticListView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) MeasureLines();
  if (event->type() == QEvent::StyleChange) painter_.Restyled();
  QListView::changeEvent(event);
}

int ArithmeticListView::Rows() const {
  return model() == nullptr ? 0 : model()->rowCount(rootIndex());
}

QModelIndex ArithmeticListView::Index(int row) const {
  return model()->index(row, modelColumn(), rootIndex());
}

QStyleOptionViewItem ArithmeticListView::PaintLine(QPainter& painter,
                                                   const QStyleOptionViewItem& option, int row,
                                                   const QRect& exposed) {
  const QModelIndex index = Index(row);
  QStyleOptionViewItem item = option;
  item.rect = visualRect(index);
  const QItemSelectionModel* selection = selectionModel();
  if (selection != nullptr && selection->isSelected(index)) item.state |= QStyle::State_Selected;
  if ((hasFocus() || viewport()->hasFocus()) && index == currentIndex())
    item.state |= QStyle::State_HasFocus;
  painter_.Paint(painter, item, index, exposed);
  return item;
}

// New lines take effect at once: the layout Qt would do at its next timer,
// after the form's next paint, is done now, so that the list is drawn with
// them in that paint.
void ArithmeticListView::rowsInserted(const QModelIndex& parent, int start, int end) {
  QListView::rowsInserted(parent, start, end);
  executeDelayedItemsLayout();
  updateGeometries();
}

// A handler that empties a list mostly fills it again, and the lines it adds
// are announced once it returns: the scroll bars follow the reset then, so
// that they do not go with the old lines and come back with the new ones,
// laying the list out and drawing it twice.
void ArithmeticListView::reset() {
  QListView::reset();
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (LinesToCome(model())) return;
        executeDelayedItemsLayout();
        updateGeometries();
      },
      Qt::QueuedConnection);
}

void ArithmeticListView::scrollContentsBy(int, int) { viewport()->update(); }

// The list's own selection report would list every selected line, millions
// after Ctrl+A: only the lines shown are repainted.
void ArithmeticListView::selectionChanged(const QItemSelection& selected,
                                          const QItemSelection& deselected) {
  QAbstractItemView::selectionChanged(selected, deselected);
}

}  // namespace toolbox::detail
