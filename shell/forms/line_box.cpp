#include "forms/line_box.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <algorithm>

#include "forms/clipboard_text.h"

namespace toolbox::detail {
namespace {

// An entry of the box's menu, as Qt's own edit menu shows it.
QAction* AddEntry(QMenu* menu, const char* text, const char* icon, bool enabled,
                  QKeySequence::StandardKey key = QKeySequence::UnknownKey) {
  QString caption = QLineEdit::tr(text);
  if (key != QKeySequence::UnknownKey)
    caption += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
  QAction* action = menu->addAction(caption);
  action->setEnabled(enabled);
  const QIcon themed = QIcon::fromTheme(QString::fromLatin1(icon));
  if (!themed.isNull()) action->setIcon(themed);
  return action;
}

}  // namespace

LineBox::LineBox(QWidget* parent) : LineView(parent) { setMaxLength(kLineBoxLength); }

qsizetype LineBox::Room(bool replacesSelection) const {
  const qsizetype kept = text().size() - (replacesSelection ? selectedText().size() : 0);
  return std::max<qsizetype>(maxLength() - kept, 0);
}

void LineBox::Paste(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  const QString text =
      TextStart(QGuiApplication::clipboard()->mimeData(mode), Room(true), /*firstLine=*/true);
  // As Qt's paste: an empty text still takes the place of a selection.
  if (text.isEmpty() && !hasSelectedText()) return;
  // Undone alone, as Qt's own paste is: the edit keeps typing next to an
  // edit in one undo step unless the caret has moved in between. (Replacing
  // a selection parts them by itself.)
  if (!hasSelectedText()) NudgeCaret();
  insert(text);
  NudgeCaret();
}

void LineBox::NudgeCaret() {
  if (text().isEmpty()) return;
  const int at = cursorPosition();
  setCursorPosition(at > 0 ? at - 1 : at + 1);
  setCursorPosition(at);
}

void LineBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    // Ctrl+Shift+Insert pastes the selection where the desktop has one.
    const bool selection = event->key() == Qt::Key_Insert &&
                           event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                           QGuiApplication::clipboard()->supportsSelection();
    Paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
    event->accept();
    return;
  }
  LineView::keyPressEvent(event);
}

void LineBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
      !isReadOnly()) {
    deselect();
    Paste(QClipboard::Selection);
    event->accept();
    return;
  }
  LineView::mouseReleaseEvent(event);
}

void LineBox::contextMenuEvent(QContextMenuEvent* event) {
  // Qt's menu reads the whole clipboard to know whether Paste has anything
  // to paste; this one only asks whether it holds text.
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const bool editable = !isReadOnly();
  if (editable) {
    connect(AddEntry(menu, "&Undo", "edit-undo", isUndoAvailable(), QKeySequence::Undo),
            &QAction::triggered, this, &QLineEdit::undo);
    connect(AddEntry(menu, "&Redo", "edit-redo", isRedoAvailable(), QKeySequence::Redo),
            &QAction::triggered, this, &QLineEdit::redo);
    menu->addSeparator();
    connect(AddEntry(menu, "Cu&t", "edit-cut", hasSelectedText(), QKeySequence::Cut),
            &QAction::triggered, this, &QLineEdit::cut);
  }
  connect(AddEntry(menu, "&Copy", "edit-copy", hasSelectedText(), QKeySequence::Copy),
          &QAction::triggered, this, &QLineEdit::copy);
  if (editable) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    connect(AddEntry(menu, "&Paste", "edit-paste", data != nullptr && data->hasText(),
                     QKeySequence::Paste),
            &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
    connect(AddEntry(menu, "Delete", "edit-delete", hasSelectedText()), &QAction::triggered, this,
            &QLineEdit::del);
  }
  menu->addSeparator();
  const bool allSelected = !text().isEmpty() && selectedText().size() == text().size();
  connect(AddEntry(menu, "Select All", "edit-select-all", !text().isEmpty() && !allSelected,
                   QKeySequence::SelectAll),
          &QAction::triggered, this, &QLineEdit::selectAll);
  menu->popup(event->globalPos());
}

void LineBox::dropEvent(QDropEvent* event) {
  // Qt's edit drops the dragged text whole; it is offered the part that fits.
  QMimeData fits;
  fits.setText(TextStart(event->mimeData(), Room(false), /*firstLine=*/true));
  QDropEvent bounded(event->position(), event->possibleActions(), &fits, event->buttons(),
                     event->modifiers(), event->type());
  bounded.setDropAction(event->dropAction());
  LineView::dropEvent(&bounded);
  event->setDropAction(bounded.dropAction());
  event->setAccepted(bounded.isAccepted());
}

}  // namespace toolbox::detail
