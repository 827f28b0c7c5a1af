#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "catalogue/catalogue_list.h"
#include "launcher/program_locator.h"
#include "launcher/text_cell_delegate.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace toolbox::launcher {

class HelpWindow;

// Starts EXECUTABLE as a process of its own, in DIRECTORY; false when it
// could not be started. Tests put a recorder in its place.
using Starter = std::function<bool(const QString& executable, const QString& directory)>;

// The real start: a detached process that outlives the launcher.
bool StartDetached(const QString& executable, const QString& directory);

// The launcher's window: a filter field with the focus, the programs grouped
// under their subjects' headings and icons (each program's name, file name
// and what it answers), a Start button and a status line. Up and Down move
// through the programs from the filter field; typing in the list goes on in
// the filter; Escape in either empties the filter; Return or a double-click
// starts the chosen one, and the window stays open. F1 (or Help) opens the
// help and About; Ctrl+W and Ctrl+Q close the window. It opens no larger
// than the screen it opens on has room for.
class LauncherWindow : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(LauncherWindow)

 public:
  LauncherWindow(const std::vector<ProgramInfo>& programs, ProgramLocator locator, Starter starter);

  QLineEdit* FilterField() const { return filter_; }
  QTreeWidget* ProgramList() const { return list_; }
  QPushButton* StartButton() const { return start_; }
  QPushButton* HelpButton() const { return help_button_; }
  // The help window, once F1 or Help has opened it; nullptr before.
  HelpWindow* Help() const { return help_; }
  QLabel* StatusLine() const { return status_; }
  // The names of the programs the filter lets through, in order.
  QStringList ShownPrograms() const;
  // The name of the chosen program, or an empty text.
  QString ChosenProgram() const;

  // Showing the window the first time fills the list.
  void setVisible(bool visible) override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildList();
  // Sets the widths of the columns, each that of its longest entry; gives
  // the width of a window that shows every column whole.
  int SizeColumns();
  // Widens the last column, what each program answers, to fill a list wider
  // than the columns; in a narrower one it keeps the width of its longest
  // text, and the list scrolls sideways to it.
  void FillLastColumn();
  // The window's icon and the subjects', from the desktop's icon theme where
  // it has them, else those the launcher holds.
  void ShowThemedIcons();
  void EnableClearButton();
  void ApplyFilter(const QString& query);
  void ChooseFirstShown();
  // Empties the filter; the chosen program stays chosen.
  void ClearFilter();
  // Moves the choice by STEP shown programs, stopping at either end.
  void MoveChoice(int step);
  // Moves the choice a page down (DIRECTION 1) or up (-1): to the farthest
  // program within as many rows as the list shows whole.
  void MovePage(int direction);
  void ChoiceChanged();
  void Start(QTreeWidgetItem* item);
  void ShowHelp();
  const ProgramInfo* ProgramOf(const QTreeWidgetItem* item) const;
  void ShowAvailability(QTreeWidgetItem* item, bool available);
  std::vector<QTreeWidgetItem*> ShownItems() const;

  std::vector<ProgramInfo> programs_;
  ProgramLocator locator_;
  Starter starter_;
  QLineEdit* filter_;
  QTreeWidget* list_;
  QPushButton* start_;
  QPushButton* help_button_;
  QLabel* status_;
  HelpWindow* help_ = nullptr;
  TextCellDelegate* cells_;
  int summary_width_ = 0;
  bool painted_ = false;
};

}  // namespace toolbox::launcher
