#pragma once

#include <QPoint>
#include <QString>
#include <string>
#include <vector>

namespace toolbox::detail {

class SurfaceWidget;

// Whether a printed line holds any text, not blanks alone.
inline bool HoldsText(const std::string& line) {
  return line.find_first_not_of(' ') != std::string::npos;
}

// Printed lines as a copy puts them on the clipboard: from the first line
// that holds any text to the last, without the blanks that all of them start
// with and those they end with, each ended by a line break. Tab columns stay
// padded with blanks, as the lines give them, so that they line up in the
// fixed-width face an editor shows plain text in.
QString CopiedText(const std::vector<std::string>& lines);

// Gives the surface's focus holder Copy (Ctrl+C) and Select All (Ctrl+A);
// on a picture box, it also hands the keys that scroll (PageUp, PageDown,
// Home, End and the arrows) to the scroll bar that moves the picture, and
// opens the context menu for the frame.
void AddPrintedCommands(SurfaceWidget& surface);

// The context menu of the printed text, Copy and Select All, at `at` on the
// screen; both are greyed while nothing is printed.
void ShowPrintedMenu(SurfaceWidget& surface, QPoint at);

}  // namespace toolbox::detail
