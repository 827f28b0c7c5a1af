#include <QFontMetricsF>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "forms/appearance.h"
#include "forms/controls.h"

namespace toolbox {

namespace {

QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The advances of the plain characters of a font, measured once per font:
// a text's width is then their sum, without shaping the text a second time.
// Only numbers are kept beyond the call, none of Qt's font objects, which
// must not outlive the application.
const std::array<qreal, 128>& AsciiAdvances(const QFont& font) {
  static std::map<QString, std::array<qreal, 128>> byFont;
  const QString key = font.key();
  auto found = byFont.find(key);
  if (found == byFont.end()) {
    const QFontMetricsF metrics(font);
    std::array<qreal, 128> advances{};
    for (char16_t c = 0; c < 128; ++c) advances[c] = metrics.horizontalAdvance(QChar(c));
    found = byFont.emplace(key, advances).first;
  }
  return found->second;
}

// The width a box whose lines never wrap lays its text out in: the box's
// own, or the longest line's where that is wider. Centred and right-aligned
// lines then stand where the box's alignment puts them, and a line too long
// for the box starts at its left edge and scrolls. A pixel of slack covers
// kerning.
int LayoutWidth(const QTextEdit* edit, const QString& text) {
  const std::array<qreal, 128>& ascii = AsciiAdvances(edit->font());
  const QFontMetricsF metrics(edit->font());
  qreal longest = 0, line = 0;
  for (const QChar c : text) {
    if (c == u'\n') {
      line = 0;
      continue;
    }
    line += c.unicode() < 128 ? ascii[c.unicode()] : metrics.horizontalAdvance(c);
    longest = std::max(longest, line);
  }
  const qreal margins = 2 * edit->document()->documentMargin() + edit->cursorWidth() + 1;
  return std::max(edit->viewport()->width(), static_cast<int>(std::ceil(longest + margins)));
}

constexpr char kNarrowDue[] = "toolboxNarrowDue";

// A box left empty is as wide as its view, so that its scroll bar has
// nothing to scroll. It is narrowed once the handler has ended and only if
// it is still empty then: a RUN that empties the box before it writes the
// row keeps the width, which the row would only set again.
void NarrowOnceEmpty(QTextEdit* edit) {
  if (edit->property(kNarrowDue).toBool()) return;
  edit->setProperty(kNarrowDue, true);
  QMetaObject::invokeMethod(
      edit,
      [edit] {
        edit->setProperty(kNarrowDue, false);
        const int width = edit->viewport()->width();
        if (edit->document()->isEmpty() && edit->lineWrapColumnOrWidth() != width)
          edit->setLineWrapColumnOrWidth(width);
      },
      Qt::QueuedConnection);
}

}  // namespace

std::string TextBox::Text() const {
  if (!multiLine_) return static_cast<QLineEdit*>(Widget())->text().toStdString();
  return static_cast<QTextEdit*>(Widget())->toPlainText().replace('\n', "\r\n").toStdString();
}

void TextBox::SetText(std::string_view text) {
  if (!multiLine_) {
    auto* edit = static_cast<QLineEdit*>(Widget());
    edit->setText(ToQt(text));
    // A text set by the program shows from its first character, as the
    // desktop's boxes show it; typing moves the view with the caret.
    edit->setCursorPosition(0);
    return;
  }
  // The text is laid out once: the width it needs is set while the box is
  // empty, and the alignment comes from the document's default option.
  auto* edit = static_cast<QTextEdit*>(Widget());
  const QString shown = ToQt(text).replace("\r\n", "\n");
  if (edit->lineWrapMode() == QTextEdit::FixedPixelWidth) {
    if (shown.isEmpty()) {
      NarrowOnceEmpty(edit);
    } else if (const int width = LayoutWidth(edit, shown); width != edit->lineWrapColumnOrWidth()) {
      edit->document()->clear();
      edit->setLineWrapColumnOrWidth(width);
    }
  }
  // The document's own setter: the box's would lay the line out again to
  // bring the caret into view.
  edit->document()->setPlainText(shown);
  // and the view goes back to the text's first character.
  for (QScrollBar* bar : {edit->horizontalScrollBar(), edit->verticalScrollBar()})
    if (bar->value() != 0) bar->setValue(0);
}

void TextBox::SetAlignment(int alignment) {
  alignment_ = alignment;
  const Qt::Alignment horizontal = detail::HorizontalAlignment(alignment);
  if (!multiLine_) {
    static_cast<QLineEdit*>(Widget())->setAlignment(horizontal | Qt::AlignVCenter);
    return;
  }
  // Every line of the box follows the document's default alignment; a new
  // one lays the text out again, so an unchanged one is left alone.
  QTextDocument* document = static_cast<QTextEdit*>(Widget())->document();
  QTextOption option = document->defaultTextOption();
  if (option.alignment() == horizontal) return;
  option.setAlignment(horizontal);
  document->setDefaultTextOption(option);
}

}  // namespace toolbox
