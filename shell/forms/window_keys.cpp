/*
 * Ties the form window's keys to help and to the program's end; the close and quit keys are joined
 * into one list with one action.
 */
#include "forms/window_keys.h"

#include <QWidget>
#include <string>

#include "desktop/desktop_keys.h"
#include "forms/description.h"
#include "forms/help_window.h"
#include "forms/live_form.h"

namespace toolbox::detail {

void InstallWindowKeys(LiveForm& live) {
  QWidget& window = *live.Window();
  // A copy, since the handler runs after this function has returned.
  const std::string tool = live.Tool().name;
  OnKeys(window, DesktopKeys(QKeySequence::HelpContents, Qt::Key_F1),
         [&window, tool] { ShowHelp(window, tool); });
  OnKeys(window,
         DesktopKeys(QKeySequence::Close, Qt::CTRL | Qt::Key_W) +
             DesktopKeys(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q),
         [] { EndProgram(); });
}

}  // namespace toolbox::detail
