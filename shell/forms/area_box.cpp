#include "forms/area_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "forms/clipboard_text.h"

namespace toolbox::detail {
namespace {

// Whether the key puts text into the box, as Qt's text edit reads it.
bool Inserts(const QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return true;
  const QString text = event->text();
  return !text.isEmpty() && (text.front().isPrint() || text.front() == u'\t');
}

}  // namespace

qsizetype AreaBox::Room() const {
  const QTextCursor cursor = textCursor();
  const qsizetype held = document()->characterCount() - 1;  // less the closing paragraph mark
  const qsizetype selected = cursor.selectionEnd() - cursor.selectionStart();
  return std::max<qsizetype>(kAreaBoxLength - (held - selected), 0);
}

bool AreaBox::canInsertFromMimeData(const QMimeData* source) const {
  // Qt's edit makes the whole text to see whether it is empty.
  return source != nullptr && source->hasText();
}

void AreaBox::insertFromMimeData(const QMimeData* source) {
  QMimeData fits;
  fits.setText(TextStart(source, Room(), /*firstLine=*/false));
  QTextEdit::insertFromMimeData(&fits);
}

void AreaBox::keyPressEvent(QKeyEvent* event) {
  if (!isReadOnly() && Inserts(event) && Room() < std::max<qsizetype>(event->text().size(), 1)) {
    // Full: the key is taken and puts nothing in, as in a full one-line box.
    event->accept();
    return;
  }
  QTextEdit::keyPressEvent(event);
}

void AreaBox::inputMethodEvent(QInputMethodEvent* event) {
  const qsizetype room = Room();
  if (event->commitString().size() <= room) {
    QTextEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent fits(event->preeditString(), event->attributes());
  fits.setCommitString(event->commitString().left(room), event->replacementStart(),
                       event->replacementLength());
  QTextEdit::inputMethodEvent(&fits);
  event->setAccepted(fits.isAccepted());
}

}  // namespace toolbox::detail
