#pragma once

class QAction;
class QWidget;

namespace toolbox::detail {

// A list's and the printed text's Copy (Ctrl+C) and Select All (Ctrl+A): on
// their keys while HOLDER has the focus, and on its context menu.
struct CopyCommands {
  QAction* copy;
  QAction* selectAll;
};
CopyCommands AddCopyCommandsTo(QWidget* holder);

}  // namespace toolbox::detail
