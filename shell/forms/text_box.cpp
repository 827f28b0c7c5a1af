#include "forms/controls.h"

#include <QLineEdit>
#include <QTextEdit>

#include "forms/appearance.h"

namespace toolbox {

namespace {

QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::string TextBox::Text() const {
  if (!multiLine_) return static_cast<QLineEdit*>(Widget())->text().toStdString();
  return static_cast<QTextEdit*>(Widget())->toPlainText().replace('\n', "\r\n").toStdString();
}

void TextBox::SetText(std::string_view text) {
  if (!multiLine_) {
    static_cast<QLineEdit*>(Widget())->setText(ToQt(text));
    return;
  }
  auto* edit = static_cast<QTextEdit*>(Widget());
  edit->setPlainText(ToQt(text).replace("\r\n", "\n"));
  SetAlignment(alignment_);
}

void TextBox::SetAlignment(int alignment) {
  alignment_ = alignment;
  const Qt::Alignment horizontal = detail::HorizontalAlignment(alignment);
  if (!multiLine_) {
    static_cast<QLineEdit*>(Widget())->setAlignment(horizontal | Qt::AlignVCenter);
    return;
  }
  auto* edit = static_cast<QTextEdit*>(Widget());
  QTextOption option = edit->document()->defaultTextOption();
  option.setAlignment(horizontal);
  edit->document()->setDefaultTextOption(option);
  // Text already in the box takes the new alignment too.
  QTextCursor cursor(edit->document());
  cursor.select(QTextCursor::Document);
  QTextBlockFormat format;
  format.setAlignment(horizontal);
  cursor.mergeBlockFormat(format);
}

}  // namespace toolbox
