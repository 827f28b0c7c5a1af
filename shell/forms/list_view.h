#pragma once

#include <QListView>

#include "forms/list_row_painter.h"

namespace toolbox::detail {

// Whether MODEL, a list box's, holds lines that it has not yet announced to
// its views: a handler added them, and they are announced once it returns.
bool LinesToCome(const QAbstractItemModel* model);

// The view of a one-column list box: every row is one line of the same
// height, so the view places a row by arithmetic and never visits the rows
// it does not show. A list of ten million lines lays out, scrolls and jumps
// as fast as one of ten. Its height is trimmed to whole rows, its top kept,
// as the desktop's list boxes are. Its rows are drawn from text laid out
// once and kept for the rows on screen (ListRowPainter).
class RowListView : public QListView {
 public:
  explicit RowListView(QWidget* parent);

  int RowHeight() const { return rowHeight_; }
  // The height that shows whole rows only, for a list the table makes
  // `height` pixels tall.
  int WholeRowsHeight(int height) const;

  QRect visualRect(const QModelIndex& index) const override;
  QModelIndex indexAt(const QPoint& point) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint) override;
  void doItemsLayout() override;
  void reset() override;

 protected:
  void changeEvent(QEvent* event) override;
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  void paintEvent(QPaintEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void updateGeometries() override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

 private:
  int Rows() const;
  int TopRow() const;
  int RowsInView() const;  // whole rows that fit in the viewport, at least 1
  void MeasureRows();

  ListRowPainter painter_;
  int rowHeight_ = 1;
  int widest_ = 0;  // the widest line shown so far, for the sideways range
};

}  // namespace toolbox::detail
