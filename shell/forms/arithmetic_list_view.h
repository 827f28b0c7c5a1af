#pragma once

#include <QListView>

#include "forms/list_row_painter.h"

namespace toolbox::detail {

// What the views of a list box share: every line is as tall as the style
// draws one line of text as an item, and its place follows from its number,
// so a view keeps nothing per line but the laid-out text of the lines on
// screen (ListRowPainter) and visits only the lines it shows. Each view says
// where its lines go (their places, the line at a point, the scroll bars,
// the keys, the selection); this class measures the lines, draws one in its
// place, and follows the model's resets and new lines.
class ArithmeticListView : public QListView {
 public:
  void reset() override;

 protected:
  explicit ArithmeticListView(QWidget* parent);

  int Rows() const;
  QModelIndex Index(int row) const;
  int LineHeight() const { return lineHeight_; }
  void MeasureLines();
  ListRowPainter& Painter() { return painter_; }
  // Draws the line `row` with `option`, the view's options for its lines:
  // in its place, selected and current as it is; `exposed` is the part of
  // the viewport being painted. Returns the options it was drawn with.
  QStyleOptionViewItem PaintLine(QPainter& painter, const QStyleOptionViewItem& option, int row,
                                 const QRect& exposed);

  void changeEvent(QEvent* event) override;
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  void scrollContentsBy(int dx, int dy) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

 private:
  ListRowPainter painter_;
  int lineHeight_ = 1;
};

}  // namespace toolbox::detail
