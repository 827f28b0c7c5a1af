#pragma once

#include <algorithm>
#include <cstdint>

#include "forms/arithmetic_list_view.h"

namespace toolbox::detail {

// The view of a list box of columns: its lines run down one column of the
// grid (gridSize()), then on into the next, and the list scrolls sideways a
// column at a time. Its lines are placed by arithmetic (ArithmeticListView):
// a list of millions of lines lays out, scrolls and paints in the memory of
// one screen, and a failed allocation is met by our code, never by Qt's
// (whose layout of a wrapping list holds two positions per line, in code
// that cannot report a failure). The lines are placed, drawn, selected and
// moved through as a wrapping QListView places them.
class ColumnListView : public ArithmeticListView {
 public:
  explicit ColumnListView(QWidget* parent);

  QRect visualRect(const QModelIndex& index) const override;
  QModelIndex indexAt(const QPoint& point) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint) override;
  void doItemsLayout() override;

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void updateGeometries() override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;

 private:
  // An area in the coordinates of the whole grid, which can be wider than an
  // int counts.
  struct Area {
    std::int64_t left, top, right, bottom;
  };

  int ColumnHeight() const;
  int PerColumn() const;  // the lines in every column but the last
  int Columns() const;
  int CellWidth() const { return std::max(1, gridSize().width()); }
  // The grid can step by less than a line is tall: the lines then overlap
  // by the difference.
  int CellStep() const { return std::max(1, gridSize().height()); }
  std::int64_t ContentsHeight() const;
  // The place of `row` in the grid: its column's left edge, its top, and the
  // line as tall as the style draws it.
  Area Cell(int row) const;
  QRect ToViewport(const Area& area) const;
  Area ToGrid(const QRect& rect) const;
  // Calls visit(row) for every line whose cell meets `area`, column by
  // column, top to bottom.
  template <typename Visit>
  void ForEachRowIn(const Area& area, Visit visit) const;
  int LastRowAt(std::int64_t x, std::int64_t y) const;  // -1 where there is none
  QItemSelection RowsIn(const Area& area) const;
};

}  // namespace toolbox::detail
