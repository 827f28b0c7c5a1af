/*
 * Makes the rows of a form's table and answers the questions that need a fallback or a search over
 * them. Each maker sets the type, the name and at most a caption or end points; the other fields
 * keep their defaults until a chained setter changes them. Font and container lookups go from the
 * object to the form.
 */
#include "forms/description.h"

namespace toolbox {
namespace {

ObjectDescription Make(ObjectType type, std::string name, std::string caption = "") {
  ObjectDescription object;
  object.type = type;
  object.name = std::move(name);
  object.caption = std::move(caption);
  return object;
}

}  // namespace

const char* TypeName(ObjectType type) {
  switch (type) {
    case ObjectType::kLabel: return "Label";
    case ObjectType::kTextBox: return "TextBox";
    case ObjectType::kListBox: return "ListBox";
    case ObjectType::kCommandButton: return "CommandButton";
    case ObjectType::kPictureBox: return "PictureBox";
    case ObjectType::kVScrollBar: return "VScrollBar";
    case ObjectType::kFrame: return "Frame";
    case ObjectType::kLine: return "Line";
    case ObjectType::kMenu: return "Menu";
  }
  // Reached only by a value outside the enumeration, as each enumerator returns above.
  return "?";
}

namespace table {

ObjectDescription Label(std::string name, std::string caption) {
  return Make(ObjectType::kLabel, std::move(name), std::move(caption));
}
ObjectDescription TextBox(std::string name) { return Make(ObjectType::kTextBox, std::move(name)); }
ObjectDescription ListBox(std::string name) { return Make(ObjectType::kListBox, std::move(name)); }
ObjectDescription CommandButton(std::string name, std::string caption) {
  return Make(ObjectType::kCommandButton, std::move(name), std::move(caption));
}
ObjectDescription PictureBox(std::string name) {
  return Make(ObjectType::kPictureBox, std::move(name));
}
ObjectDescription VScrollBar(std::string name) {
  return Make(ObjectType::kVScrollBar, std::move(name));
}
ObjectDescription Frame(std::string name, std::string caption) {
  return Make(ObjectType::kFrame, std::move(name), std::move(caption));
}
ObjectDescription Line(std::string name, int x1, int y1, int x2, int y2) {
  ObjectDescription line = Make(ObjectType::kLine, std::move(name));
  // The end point is stored as it is, not as an extent: a line from (100, 50) to (400, 50) gets
  // width 400 and height 50, not 300 and 0.
  line.left = x1, line.top = y1, line.width = x2, line.height = y2;
  return line;
}
ObjectDescription Menu(std::string name, std::string caption) {
  return Make(ObjectType::kMenu, std::move(name), std::move(caption));
}

}  // namespace table

toolbox::Font FormDescription::FormFont() const { return font.value_or(toolbox::Font{}); }

toolbox::Font FormDescription::FontOf(const ObjectDescription& object) const {
  // The object's font replaces the form's as a whole; name, size and weight are not merged one by
  // one.
  return object.font ? *object.font : FormFont();
}

const std::string& FormDescription::ContainerOf(const ObjectDescription& object) const {
  // Returns a reference into this description or into the object, so it must not outlive either.
  return object.container.empty() ? name : object.container;
}

const ObjectDescription* FormDescription::Find(const std::string& objectName) const {
  for (const ObjectDescription& object : objects) {
    // The first row with the name wins. The pointer is valid only while the objects vector is left
    // unchanged.
    if (object.name == objectName) return &object;
  }
  return nullptr;
}

}  // namespace toolbox
