#pragma once

#include "forms/arithmetic_list_view.h"

namespace toolbox::detail {

// The view of a one-column list box: every row is one line of the same
// height, so the view places a row by arithmetic and never visits the rows
// it does not show. A list of ten million lines lays out, scrolls and jumps
// as fast as one of ten. Its height is trimmed to whole rows, its top kept,
// as the desktop's list boxes are.
class RowListView : public ArithmeticListView {
 public:
  explicit RowListView(QWidget* parent);

  int RowHeight() const { return LineHeight(); }
  // The height that shows whole rows only, for a list the table makes
  // `height` pixels tall.
  int WholeRowsHeight(int height) const;

  QRect visualRect(const QModelIndex& index) const override;
  QModelIndex indexAt(const QPoint& point) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint) override;
  void doItemsLayout() override;
  void reset() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void updateGeometries() override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;

 private:
  int TopRow() const;
  int RowsInView() const;  // whole rows that fit in the viewport, at least 1

  int widest_ = 0;  // the widest line shown so far, for the sideways range
};

}  // namespace toolbox::detail
