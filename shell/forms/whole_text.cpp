#include "forms/whole_text.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextEdit>
#include <cmath>

namespace toolbox::detail {
namespace {

// The room a one-line box lays its text out in, as the box measures it: its
// contents inside the frame and text margins, less a margin of two pixels
// at either side.
int LineRoom(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
  const QRect contents = edit.style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
                             .marginsRemoved(edit.textMargins());
  return contents.width() - 2 * 2;
}

bool LineHidesText(const QLineEdit& edit) {
  if (edit.text().isEmpty()) return false;
  // The box scrolls once the text, a pixel of slack and the caret no
  // longer fit beside one another.
  const qreal text = QFontMetricsF(edit.font()).horizontalAdvance(edit.text());
  const int caret = edit.style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, &edit);
  return static_cast<int>(std::lround(text)) + 1 + caret > LineRoom(edit);
}

bool AreaHidesText(const QTextEdit& edit) {
  if (edit.document()->isEmpty()) return false;
  const QSizeF text = edit.document()->size();
  const QSize view = edit.viewport()->size();
  return text.width() > view.width() + 0.5 || text.height() > view.height() + 0.5;
}

bool HasScrollBars(const QTextEdit& edit) {
  return edit.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ||
         edit.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

void RenewTip(QWidget* box, const QString& text) {
  const QString tip = HidesText(box) ? text : QString();
  if (box->toolTip() != tip) box->setToolTip(tip);
}

}  // namespace

bool HidesText(const QWidget* box) {
  if (const auto* line = qobject_cast<const QLineEdit*>(box)) return LineHidesText(*line);
  if (const auto* area = qobject_cast<const QTextEdit*>(box)) return AreaHidesText(*area);
  return false;
}

void OfferWholeText(QWidget* box) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) {
    QObject::connect(line, &QLineEdit::textChanged, line,
                     [line](const QString& text) { RenewTip(line, text); });
    return;
  }
  // A box with scroll bars shows by them that there is more to see; laying
  // its text out to find whether it fits would cost what they save.
  auto* area = qobject_cast<QTextEdit*>(box);
  if (area == nullptr || HasScrollBars(*area)) return;
  QObject::connect(area, &QTextEdit::textChanged, area,
                   [area] { RenewTip(area, area->toPlainText()); });
}

}  // namespace toolbox::detail
