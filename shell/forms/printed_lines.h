#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

class QPainter;
class QRegion;

namespace toolbox::detail {

// The text printed on a surface, each piece at its line and its left edge,
// and its lines kept drawn: a repaint copies the lines in view from what was
// drawn before, with the pixels that QPainter::drawText gave them, and
// draws only those it has not drawn yet.
//
// A line's band of rows is kept as drawn on a plain background with the
// lines above and below it, whose ink may reach into it; it is kept by what
// those three lines hold, for as long as the surface lives, so that text
// printed again (the same digits of every RUN) is not drawn again. On any
// other background (a picture, lines, the text marked), where a piece is not
// printable ASCII, or where the painter does not set pixels one to one, the
// pieces are drawn by drawText, as they always were.
class PrintedLines {
 public:
  struct Piece {
    int line;
    int x;  // pixels
    QString text;
  };

  explicit PrintedLines(const QFont& font);

  // Adds a piece at `line`, which is the last line printed or one below it.
  void Add(int line, int x, const QString& text);
  void Clear();

  const std::vector<Piece>& Pieces() const { return pieces_; }
  int LineHeight() const { return metrics_.height(); }  // pixels
  int Ascent() const { return metrics_.ascent(); }

  // Draws the lines whose rows meet `exposed` in the painter's pen and font
  // (the font given above), over `plain`, the background already painted
  // where it is one colour throughout.
  void Draw(QPainter& painter, const QRegion& exposed, std::optional<QColor> plain);

 private:
  void DrawPieces(QPainter& painter, int from, int to) const;
  bool KeepsBands(const QPainter& painter, int width) const;
  // What decides the pixels of line `band`'s rows: its own pieces and those
  // of the lines on either side; empty where none holds any.
  QString BandKey(int band) const;
  std::size_t Begin(int line) const { return line <= 0 ? 0 : ends_[line - 1]; }
  std::size_t End(int line) const { return ends_[line]; }
  int Lines() const { return static_cast<int>(ends_.size()); }

  QFontMetrics metrics_;
  bool inkStaysNear_;  // no glyph of printable ASCII reaches past the next line
  std::vector<Piece> pieces_;
  std::vector<std::size_t> ends_;  // by line: one past its last piece
  bool allAscii_ = true;
  // The bands drawn, by what decides their pixels, for one background, pen,
  // font and image format.
  QHash<QString, QImage> bands_;
  qsizetype bandBytes_ = 0;
  QColor bandBack_, bandPen_;
  QFont bandFont_;
  QImage::Format bandFormat_ = QImage::Format_Invalid;
  int bandWidth_ = 0;
};

}  // namespace toolbox::detail
