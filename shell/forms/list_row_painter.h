#pragma once

#include <QAbstractItemModel>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class QAbstractItemDelegate;
class QAbstractItemView;
class QModelIndex;
class QPainter;
class QStyle;
class QStyleOptionViewItem;

namespace toolbox::detail {

// Draws the rows of a list view, each one line of plain text, with the
// pixels of the view's own item delegate, from text laid out once and kept:
// the delegate lays a row's text out three times at every paint (its size,
// its place, its drawing). What is kept belongs to the rows lately drawn,
// by their number.
//
// A line much wider than the list (thousands of digits) is measured by the
// advances of its characters alone, where the font sets those characters
// side by side without kerning or ligatures (checked once per font), and
// only the part of it in sight is laid out and drawn: it costs what a short
// line costs.
//
// What is kept goes when the rows change: the model's reset, changed or
// moved rows, rows put in before others; rows added at the end leave it.
//
// A row that is not plain text on one line (a font, colour or icon of its
// own, a line break), a view given a delegate of its own, or options that
// place the text otherwise (another alignment, wrapping, eliding) are drawn
// and measured by the view's delegate, as before.
class ListRowPainter {
 public:
  explicit ListRowPainter(QAbstractItemView& view);
  ~ListRowPainter();
  ListRowPainter(const ListRowPainter&) = delete;
  ListRowPainter& operator=(const ListRowPainter&) = delete;

  // The style changed: nothing kept holds.
  void Restyled();

  // Draws the row `index` in `option` (the view's options for the row:
  // its place and state), as the view's delegate would; `exposed` is the
  // part of the viewport being painted.
  void Paint(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
             const QRect& exposed);

  // The width of the row `index`, as the delegate's size hint gives it.
  int Width(const QStyleOptionViewItem& option, const QModelIndex& index);

  // Ends a paint: of many rows kept, those the last two paints did not
  // draw are dropped.
  void EndPaint();

 private:
  struct Row;
  struct Face;

  void Forget();
  // Follows the view's model: what is kept holds for its rows as they are.
  void Watch();
  QAbstractItemDelegate* DelegateFor(const QModelIndex& index) const;
  // The row as kept, laid out for `option`; null where the delegate draws it.
  Row* Kept(const QStyleOptionViewItem& option, const QModelIndex& index);
  Face& FaceOf(const QStyleOptionViewItem& option);
  void DrawText(QPainter& painter, Row& row, const QPointF& position, const QRect& shown) const;

  QAbstractItemView& view_;
  QAbstractItemDelegate* const ownDelegate_;  // the delegate the view was made with
  QPointer<QAbstractItemModel> model_;
  std::vector<QMetaObject::Connection> watching_;
  std::unordered_map<int, std::unique_ptr<Row>> rows_;  // by row number
  std::vector<std::unique_ptr<Face>> faces_;
  std::uint64_t paint_ = 0;
};

}  // namespace toolbox::detail
