#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QStyledItemDelegate>
#include <vector>

namespace toolbox::launcher {

// Draws the list's cells of plain text on one line, each text laid out once
// and kept: the launcher measures its columns with the same layouts, so that
// the first paint lays out no text again. A cell too narrow for its text
// (a window made narrow) shows the text elided, as the list's own cells do.
class TextCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The width TEXT takes in FONT, from the layout that the cell draws.
  int TextWidth(const QString& text, const QFont& font) const;

  // Draws every text laid out so far once, out of sight, so that their
  // glyphs are rendered and cached before the list's first paint.
  void RenderGlyphs() const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  const QStaticText& Layout(const QString& text, const QFont& font) const;

  // The layouts of each font in use (the list's, the group headers' bold).
  struct Layouts {
    QFont font;
    QHash<QString, QStaticText> texts;
  };
  mutable std::vector<Layouts> layouts_;
};

}  // namespace toolbox::launcher
