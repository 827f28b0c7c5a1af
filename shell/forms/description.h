#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace toolbox {

class Form;

// A handler bound to an event: it receives the live form.
using Handler = std::function<void(Form&)>;

// Ends the program at once. It is the whole of every EXIT button's Click,
// which a table binds as .Click(EndProgram).
void EndProgram();

// &H00BBGGRR&: red in the lowest byte. A value with the top bit set names a
// system colour (&H80000008& is the window text colour).
using Colour = std::uint32_t;

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
};

inline Font MsSansSerif(double size, bool bold) { return {"MS Sans Serif", size, bold}; }
inline Font Arial(double size, bool bold) { return {"Arial", size, bold}; }
constexpr bool kBold = true;
constexpr bool kRegular = false;

enum class ObjectType {
  kLabel,
  kTextBox,
  kListBox,
  kCommandButton,
  kPictureBox,
  kVScrollBar,
  kFrame,
  kLine,
  kMenu
};

const char* TypeName(ObjectType type);

// One object of a form, as a form's table gives it. Places and sizes are in
// twips; for a Line, left/top/width/height hold X1, Y1, X2, Y2.
struct ObjectDescription {
  std::string name;
  ObjectType type = ObjectType::kLabel;
  std::string container;  // empty: the form itself
  std::string caption;    // label, button, frame, menu; a text box's first text
  int left = 0, top = 0, width = 0, height = 0;
  std::optional<Colour> backColor, foreColor;
  std::optional<toolbox::Font> font;
  std::optional<int> tabIndex;
  int alignment = 0;  // 0 left, 1 right, 2 centred
  bool multiLine = false;
  int scrollBars = 0;  // 0 none, 1 horizontal, 2 vertical, 3 both
  int columns = 0;
  bool autoRedraw = false;
  int borderStyle = 1;
  bool enabled = true;
  bool visible = true;
  int value = 0, min = 0, max = 32767, smallChange = 1, largeChange = 1;
  int borderWidth = 1;
  std::string pictureSvg;      // a fixed image, drawn to the box's size
  bool linesByBlanks = false;  // a wrapped caption whose runs of blanks place its lines
  std::string spoken;          // the name a screen reader says, where no label gives one
  std::string spokenAfter;     // the label or button whose caption names this control
  // The name that the form's own words give this control (the label beside
  // it or above it, the control SpokenAfter names, the picture box that holds
  // it), as its table records it: the tests check that the form still says it.
  std::string spokenFromForm;
  Handler click, change, scroll;

  // Chained setters, so that a form's table reads as a list of rows.
  ObjectDescription& In(std::string frameOrPicture) {
    return container = std::move(frameOrPicture), *this;
  }
  ObjectDescription& At(int l, int t) { return left = l, top = t, *this; }
  ObjectDescription& Size(int w, int h) { return width = w, height = h, *this; }
  ObjectDescription& BackColor(Colour c) { return backColor = c, *this; }
  ObjectDescription& ForeColor(Colour c) { return foreColor = c, *this; }
  ObjectDescription& WithFont(toolbox::Font f) { return font = std::move(f), *this; }
  ObjectDescription& TabIndex(int i) { return tabIndex = i, *this; }
  ObjectDescription& Alignment(int a) { return alignment = a, *this; }
  ObjectDescription& MultiLine() { return multiLine = true, *this; }
  ObjectDescription& ScrollBars(int s) { return scrollBars = s, *this; }
  ObjectDescription& Columns(int c) { return columns = c, *this; }
  ObjectDescription& AutoRedraw() { return autoRedraw = true, *this; }
  ObjectDescription& BorderStyle(int b) { return borderStyle = b, *this; }
  ObjectDescription& Disabled() { return enabled = false, *this; }
  ObjectDescription& Range(int lo, int hi) { return min = lo, max = hi, *this; }
  ObjectDescription& Value(int v) { return value = v, *this; }
  ObjectDescription& SmallChange(int s) { return smallChange = s, *this; }
  ObjectDescription& LargeChange(int l) { return largeChange = l, *this; }
  ObjectDescription& BorderWidth(int w) { return borderWidth = w, *this; }
  ObjectDescription& Picture(std::string svg) { return pictureSvg = std::move(svg), *this; }
  ObjectDescription& LinesByBlanks() { return linesByBlanks = true, *this; }
  ObjectDescription& Text(std::string t) { return caption = std::move(t), *this; }
  ObjectDescription& Spoken(std::string name) { return spoken = std::move(name), *this; }
  ObjectDescription& SpokenAfter(std::string labelOrButton) {
    return spokenAfter = std::move(labelOrButton), *this;
  }
  ObjectDescription& SpokenFromForm(std::string name) {
    return spokenFromForm = std::move(name), *this;
  }
  ObjectDescription& Click(Handler h) { return click = std::move(h), *this; }
  // A Click that needs nothing of the form, such as EndProgram.
  ObjectDescription& Click(void (*h)()) {
    return click = [h](Form&) { h(); }, *this;
  }
  ObjectDescription& Change(Handler h) { return change = std::move(h), *this; }
  ObjectDescription& Scroll(Handler h) { return scroll = std::move(h), *this; }
};

// The rows of a form's table, one maker per object type.
namespace table {
ObjectDescription Label(std::string name, std::string caption);
ObjectDescription TextBox(std::string name);
ObjectDescription ListBox(std::string name);
ObjectDescription CommandButton(std::string name, std::string caption);
ObjectDescription PictureBox(std::string name);
ObjectDescription VScrollBar(std::string name);
ObjectDescription Frame(std::string name, std::string caption = "");
ObjectDescription Line(std::string name, int x1, int y1, int x2, int y2);
ObjectDescription Menu(std::string name, std::string caption);
}  // namespace table

// The form's own properties and its objects, in the order of its table.
struct FormDescription {
  std::string name = "Form1";
  std::string caption;
  int left = 0, top = 0, width = 0, height = 0;  // the inner area, in twips
  std::optional<Colour> backColor, foreColor;
  std::optional<toolbox::Font> font;
  int startUpPosition = 3;  // 2 centre of the screen, 3 placed by the system
  int borderStyle = 2;      // 1 fixed single, 2 sizable
  bool maxButton = true;
  bool minButton = true;
  bool autoRedraw = false;
  std::string iconSvg;  // the window icon, drawn from vectors; empty: the standard icon
  std::vector<ObjectDescription> objects;

  // The form's font: its own, else the default.
  toolbox::Font FormFont() const;
  // The font of an object: its own, else the form's.
  toolbox::Font FontOf(const ObjectDescription& object) const;
  // The name of what holds an object: its frame or picture box, else the form.
  const std::string& ContainerOf(const ObjectDescription& object) const;
  const ObjectDescription* Find(const std::string& objectName) const;
};

// A deliverable: its name, the application title of its message boxes, and
// its form.
struct ToolDefinition {
  std::string name;
  std::string title;
  FormDescription form;
};

}  // namespace toolbox
