#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class QWidget;
class QAction;

namespace toolbox {

namespace detail {
class SurfaceWidget;
class ListModel;
}  // namespace detail

// A control of a live form, reached by its form name. The handles hide the
// widgets: a tool reads and writes its controls only through them.
class Control {
 public:
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  bool Enabled() const;
  void SetEnabled(bool enabled);
  void SetFocus();

  QWidget* Widget() const { return widget_; }

 protected:
  Control(std::string name, QWidget* widget) : name_(std::move(name)), widget_(widget) {}

 private:
  std::string name_;
  QWidget* widget_;
};

class Label : public Control {
 public:
  Label(std::string name, QWidget* widget) : Control(std::move(name), widget) {}
};

class TextBox : public Control {
 public:
  TextBox(std::string name, QWidget* widget, bool multiLine)
      : Control(std::move(name), widget), multiLine_(multiLine) {}
  // A line break inside a multi-line box reads and writes as "\r\n".
  std::string Text() const;
  void SetText(std::string_view text);
  int Alignment() const { return alignment_; }
  void SetAlignment(int alignment);

 private:
  bool multiLine_;
  int alignment_ = 0;
};

class ListBox : public Control {
 public:
  ListBox(std::string name, QWidget* widget, detail::ListModel* model)
      : Control(std::move(name), widget), model_(model) {}
  void AddItem(std::string_view item);
  // Adds `count` lines at once, each given by a rule: `line` writes the line
  // at `row` (0 for the first of them) into its string. Nothing is stored
  // per line; a line is made when it is shown, copied or read, so a list can
  // hold millions of them at no cost. A long copy makes its lines in parts
  // side by side: the rule may be called from several threads at once, and
  // gives the same line for the same row each time.
  void AddItems(std::size_t count, std::function<void(std::size_t row, std::string& line)> line);
  // Empties the list; what it shows next starts from its first line.
  void Clear();
  std::size_t ListCount() const;
  std::string List(std::size_t index) const;

 private:
  detail::ListModel* model_;
};

class CommandButton : public Control {
 public:
  CommandButton(std::string name, QWidget* widget) : Control(std::move(name), widget) {}
  void SetCaption(std::string_view caption);
};

// Print's items: a text as it stands, a number as NumberText and one blank,
// a single-precision number the same way with up to seven digits, and a Tab
// to a column (column 1 is the left edge).
struct Tab {
  int column;
};
struct Single {
  float value;
};

class PrintItem {
 public:
  enum class Kind { kText, kNumber, kSingle, kTab };
  PrintItem(const char* text) : kind_(Kind::kText), text_(text) {}
  PrintItem(std::string text) : kind_(Kind::kText), text_(std::move(text)) {}
  PrintItem(std::string_view text) : kind_(Kind::kText), text_(text) {}
  PrintItem(double number) : kind_(Kind::kNumber), number_(number) {}
  PrintItem(int number) : kind_(Kind::kNumber), number_(number) {}
  PrintItem(Single number) : kind_(Kind::kSingle), number_(number.value) {}
  PrintItem(Tab tab) : kind_(Kind::kTab), column_(tab.column) {}

  Kind kind() const { return kind_; }
  const std::string& text() const { return text_; }
  double number() const { return number_; }
  int column() const { return column_; }

 private:
  Kind kind_;
  std::string text_;
  double number_ = 0;
  int column_ = 0;
};

// Whether a Print ends its line, or keeps it open as a trailing semicolon does.
enum class LineEnd { kEndLine, kKeepLine };
constexpr LineEnd kEndLine = LineEnd::kEndLine;
constexpr LineEnd kKeepLine = LineEnd::kKeepLine;

// What can be printed on: the form itself and picture boxes. Printed text is
// kept, so it survives every repaint.
class Surface {
 public:
  explicit Surface(detail::SurfaceWidget* surface) : surface_(surface) {}
  void Print(std::initializer_list<PrintItem> items, LineEnd end = kEndLine);
  void Print() { Print({}); }
  void Cls();
  double CurrentY() const;     // twips from the top of the inner area
  double ScaleHeight() const;  // height of the inner area, in twips
  double TextHeight(std::string_view text) const;
  // The printed text, a string per line as a fixed-width font would show it
  // (a Tab pads with blanks); an open line is included.
  std::vector<std::string> PrintedLines() const;

  detail::SurfaceWidget* SurfaceWidget() const { return surface_; }

 private:
  detail::SurfaceWidget* surface_;
};

class PictureBox : public Control, public Surface {
 public:
  PictureBox(std::string name, QWidget* widget, detail::SurfaceWidget* surface)
      : Control(std::move(name), widget), Surface(surface) {}
  double Top() const;
  void SetTop(double twips);
  // The outer height in twips; a new height sizes the inner area with it.
  double Height() const;
  void SetHeight(double twips);
};

class Frame : public Control {
 public:
  Frame(std::string name, QWidget* widget) : Control(std::move(name), widget) {}
};

// A vertical scroll bar whose Max may lie below its Min: the thumb then moves
// from Min at the top towards Max at the bottom all the same.
class VScrollBar : public Control {
 public:
  VScrollBar(std::string name, QWidget* widget) : Control(std::move(name), widget) {}
  // A value beyond Min or Max stands at that end, as the thumb shows it.
  int Value() const;
  void SetValue(int value);  // runs the Change handler when the value changes
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetMax(int max);
  int SmallChange() const { return smallChange_; }
  int LargeChange() const { return largeChange_; }
  void SetSmallChange(int change);
  void SetLargeChange(int change);

  // Moves the thumb as a user dragging it would: Scroll, then Change.
  void Drag(int value);

  // Set by the builder: the range, and what runs on Change and on Scroll.
  void Configure(int min, int max, int value, int smallChange, int largeChange);
  void SetHandlers(std::function<void()> change, std::function<void()> scroll);

 private:
  void ApplyRange();
  void OnThumbValue();
  // Runs the Change handler if the value differs from the one it last saw.
  void ReportChange();
  // Sets the value, held at the nearer end of the range, and moves the thumb
  // to it without a signal.
  void PlaceThumb(int value);
  int ToThumb(int value) const;
  int FromThumb(int thumb) const;
  int min_ = 0, max_ = 32767, smallChange_ = 1, largeChange_ = 1;
  int value_ = 0;     // the value itself: the thumb counts in steps of 2 over a wider range
  int reported_ = 0;  // the value the Change handler last saw
  std::function<void()> change_, scroll_;
};

class MenuItem {
 public:
  MenuItem(std::string name, QAction* action) : name_(std::move(name)), action_(action) {}
  const std::string& Name() const { return name_; }
  bool Enabled() const;
  QAction* Action() const { return action_; }

 private:
  std::string name_;
  QAction* action_;
};

}  // namespace toolbox
