#include "forms/appearance.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPalette>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace toolbox::detail {
namespace {

// The system colours the tables use, by their index in the low byte.
QPalette::ColorRole SystemRole(unsigned index) {
  switch (index) {
    case 5: return QPalette::Base;         // window background
    case 8: return QPalette::Text;         // window text
    case 15: return QPalette::Button;      // button face
    case 18: return QPalette::ButtonText;  // button text
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    default: return QPalette::WindowText;
  }
}

}  // namespace

QColor ToQColor(Colour colour) {
  if (colour & 0x80000000u) return QApplication::palette().color(SystemRole(colour & 0xFFu));
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

QString ColourText(Colour colour) {
  return QStringLiteral("&H%1&").arg(QString::number(colour, 16).toUpper().rightJustified(8, '0'));
}

QFont ToQFont(const Font& font) {
  static const std::map<std::string, QString> kInstalled = {
      {"MS Sans Serif", QStringLiteral("Liberation Sans")},
      {"Arial", QStringLiteral("Liberation Sans")},
  };
  const auto mapped = kInstalled.find(font.name);
  QFont qfont(mapped != kInstalled.end() ? mapped->second : QString::fromStdString(font.name));
  qfont.setPixelSize(static_cast<int>(std::lround(font.size * 96.0 / 72.0)));
  qfont.setBold(font.bold);
  qfont.setStyleHint(QFont::SansSerif);
  return qfont;
}

namespace {

// The ink of a caption laid out from the top left of `area`, its words
// wrapped at the area's width or not: the bounds of its glyphs' outlines,
// the same at every scale of the screen, where the rounded boxes of the
// glyphs drawn at one scale would differ by a pixel from those at another.
// Empty where every line's box (its advance, from the top of its ascent to
// the foot of its descent) lies a pixel inside the area and within
// `shown`: the ink of plain text never leaves those boxes, and measuring
// outlines costs far more than laying the lines out.
QRectF CaptionInk(const QString& text, const QFont& font, const QRect& area, bool wrap,
                  const QRect& shown) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  struct Line {
    QPointF baseline;
    QString text;
  };
  std::vector<Line> lines;
  qreal y = 0, widest = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(area.width());
    line.setPosition(QPointF(0, y));
    // Trailing blanks leave no ink; leading ones move the text.
    QString ink = text.mid(line.textStart(), line.textLength());
    while (!ink.isEmpty() && ink.back().isSpace()) ink.chop(1);
    if (!ink.isEmpty()) {
      lines.push_back({QPointF(area.left(), area.top() + y + line.ascent()), ink});
      widest = std::max(widest, line.naturalTextWidth());
    }
    y += line.height();
  }
  layout.endLayout();
  if (widest + 1 <= area.width() && area.top() >= shown.top() &&
      area.top() + y <= shown.top() + shown.height())
    return {};
  QPainterPath outlines;
  for (const Line& line : lines) outlines.addText(line.baseline, font, line.text);
  return outlines.boundingRect();
}

bool Wider(const QRectF& ink, const QRect& area) {
  return !ink.isEmpty() && ink.right() > area.left() + area.width() + 0.5;
}

bool AboveOrBelow(const QRectF& ink, const QRect& shown) {
  return !ink.isEmpty() &&
         (ink.bottom() > shown.top() + shown.height() + 0.5 || ink.top() < shown.top() - 0.5);
}

}  // namespace

bool CaptionClipped(const QString& text, const QFont& font, const QRect& area, bool wrap,
                    const QRect& shown) {
  if (text.isEmpty()) return false;
  const QRectF ink = CaptionInk(text, font, area, wrap, shown);
  return Wider(ink, area) || AboveOrBelow(ink, shown);
}

bool CaptionClipped(const QString& text, const QFont& font, const QRect& area, bool wrap) {
  return CaptionClipped(text, font, area, wrap, area);
}

FittedCaption FitCaption(const QString& text, const QFont& font, const QRect& area, bool wrap,
                         const QRect& shown) {
  FittedCaption fitted{0, font};
  if (text.isEmpty()) return fitted;
  const QRectF ink = CaptionInk(text, font, area, wrap, shown);
  if (!Wider(ink, area) && !AboveOrBelow(ink, shown)) return fitted;
  // Letters that run below the label are raised by a pixel or two, no more
  // than a sixth of a line: the caption keeps its place beside its
  // neighbours.
  if (AboveOrBelow(ink, shown)) {
    const int most = QFontMetrics(font).height() / 6;
    for (int lift = 1; lift <= most && fitted.lift == 0; ++lift)
      if (!AboveOrBelow(ink.translated(0, -lift), shown)) fitted.lift = lift;
  }
  const QRect raised = area.translated(0, -fitted.lift);
  if (!Wider(ink, area) && !AboveOrBelow(ink.translated(0, -fitted.lift), shown)) return fitted;
  // The largest size that fits, each size first at its own spacing, then a
  // little tighter.
  QFont smaller = font;
  const int size = font.pixelSize();
  for (int pixels = size; pixels * 7 >= size * 6; --pixels) {
    smaller.setPixelSize(pixels);
    for (int spacing = 100; spacing >= 94; --spacing) {
      smaller.setLetterSpacing(QFont::PercentageSpacing, spacing);
      if (!CaptionClipped(text, smaller, raised, wrap, shown)) {
        fitted.font = smaller;
        return fitted;
      }
    }
  }
  return fitted;
}

Qt::Alignment HorizontalAlignment(int alignment) {
  switch (alignment) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

}  // namespace toolbox::detail
