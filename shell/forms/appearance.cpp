#include "forms/appearance.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPalette>
#include <QTextLayout>
#include <cmath>
#include <map>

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

bool CaptionClipped(const QString& text, const QFont& font, const QRect& area, bool wrap) {
  if (text.isEmpty()) return false;
  const QFontMetricsF metrics(font);
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  qreal y = 0;
  bool clipped = false;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(area.width());
    line.setPosition(QPointF(0, y));
    // Trailing blanks leave no ink; leading ones move the text.
    QString shown = text.mid(line.textStart(), line.textLength());
    while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
    if (!shown.isEmpty()) {
      const qreal right = metrics.horizontalAdvance(shown) - metrics.rightBearing(shown.back());
      const qreal bottom = y + line.ascent() + metrics.tightBoundingRect(shown).bottom();
      if (right > area.width() + 0.5 || bottom > area.height() + 0.5) clipped = true;
    }
    y += line.height();
  }
  layout.endLayout();
  return clipped;
}

QFont FittingFont(const QString& text, const QFont& font, const QRect& area, bool wrap) {
  if (!CaptionClipped(text, font, area, wrap)) return font;
  QFont fitted = font;
  for (int spacing = 99; spacing >= 94; --spacing) {
    fitted.setLetterSpacing(QFont::PercentageSpacing, spacing);
    if (!CaptionClipped(text, fitted, area, wrap)) return fitted;
  }
  const int size = font.pixelSize();
  for (int smaller = size - 1; smaller * 7 >= size * 6; --smaller) {
    fitted.setPixelSize(smaller);
    if (!CaptionClipped(text, fitted, area, wrap)) return fitted;
  }
  return font;
}

Qt::Alignment HorizontalAlignment(int alignment) {
  switch (alignment) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

}  // namespace toolbox::detail
