/*
 * Copies printed text to the clipboard and serves the keys and the menu of a picture's frame.
 * AddPrintedCommands puts the copy and select actions on the focus holder, and ShowPrintedMenu
 * reads them back from there, so menu and shortcuts run the same code. The text is fetched through
 * CopySource at each use, so it is what is printed at that moment.
 */
#include "forms/printed_copy.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <algorithm>

#include "forms/copy_commands.h"
#include "forms/picture_bar.h"
#include "forms/surface_widget.h"

namespace toolbox::detail {
namespace {

void Copy(SurfaceWidget& surface) {
  const QString text = CopiedText(surface.CopySource().Printed());
  // With nothing printed, the clipboard keeps what it held.
  if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

bool MovesThumb(int key) {
  switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: return true;
    default: return false;
  }
}

// A picture box takes the focus on its frame: the frame's keys that scroll
// go to its scroll bar, and its context menu is the printed text's.
class PictureFrameEvents : public QObject {
 public:
  explicit PictureFrameEvents(SurfaceWidget& surface) : QObject(&surface), surface_(surface) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ContextMenu) {
      auto* menu = static_cast<QContextMenuEvent*>(event);
      ShowPrintedMenu(surface_, menu->globalPos());
      return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!MovesThumb(key->key())) return false;
    QScrollBar* bar = ScrollBarOf(surface_);
    if (bar == nullptr) return false;
    QApplication::sendEvent(bar, key);
    // A key the bar leaves unaccepted goes on to the frame's own handling.
    return key->isAccepted();
  }

 private:
  SurfaceWidget& surface_;
};

}  // namespace

// The lines "  ab ", "" and "   c" share an indent of 2 and become "ab", an empty line and " c".
QString CopiedText(const std::vector<std::string>& lines) {
  const auto first = std::find_if(lines.begin(), lines.end(), HoldsText);
  if (first == lines.end()) return {};
  // base() gives the position one past the last line with text, the end the loops need.
  const auto last = std::find_if(lines.rbegin(), lines.rend(), HoldsText).base();
  std::size_t indent = std::string::npos;
  for (auto line = first; line != last; ++line) {
    if (HoldsText(*line)) indent = std::min(indent, line->find_first_not_of(' '));
  }
  QString text;
  for (auto line = first; line != last; ++line) {
    const std::size_t end = line->find_last_not_of(' ');
    if (end != std::string::npos) {
      // The indent is never past this line's first non-blank, so the length cannot wrap below
      // zero.
      text += QString::fromStdString(line->substr(indent, end + 1 - indent));
    }
    text += u'\n';
  }
  return text;
}

void AddPrintedCommands(SurfaceWidget& surface) {
  QWidget* holder = surface.FocusHolder();
  const CopyCommands commands = AddCopyCommandsTo(holder);
  QObject::connect(commands.copy, &QAction::triggered, &surface, [&surface] { Copy(surface); });
  QObject::connect(commands.selectAll, &QAction::triggered, &surface,
                   [&surface] { surface.SelectAll(); });
  // The filter is the surface's child and is deleted with it. A surface that holds its own focus
  // needs none.
  if (holder != &surface) holder->installEventFilter(new PictureFrameEvents(surface));
}

void ShowPrintedMenu(SurfaceWidget& surface, QPoint at) {
  const QList<QAction*> commands = surface.FocusHolder()->actions();
  const std::vector<std::string>& lines = surface.CopySource().Printed();
  const bool printed = std::any_of(lines.begin(), lines.end(), HoldsText);
  // This also switches the shortcuts off while the menu is open, since they belong to the same
  // actions.
  for (QAction* command : commands) command->setEnabled(printed);
  QMenu menu;
  menu.addActions(commands);
  menu.exec(at);
  // The keys stay on: they copy whatever is printed by the time they are pressed.
  for (QAction* command : commands) command->setEnabled(true);
}

}  // namespace toolbox::detail
