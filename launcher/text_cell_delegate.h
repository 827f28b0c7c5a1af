#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <QStyledItemDelegate>
#include <vector>

class QAbstractItemView;

namespace toolbox::launcher {

// A cell that holds true under this role is greyed: drawn with the disabled
// colours, chosen or not, so that a chosen greyed row still looks unavailable.
inline constexpr int kGreyedRole = Qt::UserRole + 16;

// Gives PALETTE's disabled text, selection and selected text colours to its
// active and inactive groups too: what the style then draws with it, a
// chosen row included, looks disabled whatever the list's state.
void Grey(QPalette& palette);

// Draws the list's cells of plain text on one line, each text laid out once
// and kept: the launcher measures its columns with the same layouts, so that
// the first paint lays out no text again. A cell too narrow for its text
// (a column made narrow) shows the text elided, as the list's own cells do;
// a cell whose text is elided or runs past the list's edge shows it whole in
// its tooltip.
class TextCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The width TEXT takes in FONT, from the layout that the cell draws.
  int TextWidth(const QString& text, const QFont& font) const;

  // Draws, out of sight, the line of every cell of VIEW as it shows it on
  // the list's own background, and keeps it: a cell that is neither chosen
  // nor focused then copies its line instead of drawing its glyphs, which
  // makes the list's first paint a few copies. The glyphs are rendered and
  // cached on the way, for the cells that still draw them.
  void RenderLines(const QAbstractItemView& view) const;
  // How many lines are kept.
  int KeptLines() const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  const QStaticText& Layout(const QString& text, const QFont& font) const;

  // Where a cell's text goes, its pen and the background under it.
  struct Cell {
    QRect area;
    QColor pen, background;
  };
  Cell CellOf(const QStyleOptionViewItem& cell) const;

  // A text as a cell draws it on its background: the area's height and the
  // device's pixel ratio decide where its glyphs fall.
  struct Line {
    QFont font;
    QColor pen, background;
    int height = 0;
    qreal ratio = 1;
    QImage image;
  };
  const Line* FindLine(const QString& text, const QFont& font, const Cell& cell, qreal ratio) const;
  void DrawText(QPainter& painter, const QStaticText& layout, const QRect& area) const;

  // The layouts of each font in use (the list's, the group headers' bold).
  struct Layouts {
    QFont font;
    QHash<QString, QStaticText> texts;
  };
  mutable std::vector<Layouts> layouts_;
  mutable QHash<QString, std::vector<Line>> lines_;  // by text
};

}  // namespace toolbox::launcher
