#pragma once

class QListView;

namespace toolbox::detail {

class ListModel;

// Ctrl+C (and Copy in the list's context menu) puts the selected lines of a
// list on the clipboard, one a line, or every line when none is selected;
// Ctrl+A selects every line.
void AddCopyCommands(QListView* view, const ListModel* model);

}  // namespace toolbox::detail
