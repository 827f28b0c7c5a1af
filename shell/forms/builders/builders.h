#pragma once

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "forms/description.h"
#include "forms/form.h"

namespace toolbox::detail {

class SurfaceWidget;

// What the builder of one object works with: the form it joins, the widget
// that holds it, and the form's window and containers.
struct BuildSite {
  const FormDescription& desc;
  Form& form;
  QWidget& window;                         // carries the menu bar
  QWidget* parent;                         // the object's container, already built
  std::map<std::string, QWidget*>& inner;  // container name -> where its children go

  // The object's font as its table gives it: its own, else the form's.
  QFont FontOf(const ObjectDescription& object) const;
  // A handler as a widget's signal runs it, on this form.
  std::function<void()> Bind(const Handler& handler) const;
};

// Builds one object of a form: its widget, colours, font and place, then
// what follows from them (its first text, its handlers, its caption fitted).
using Builder = void (*)(const ObjectDescription& object, BuildSite& site);
Builder BuilderOf(ObjectType type);

void BuildLabel(const ObjectDescription& object, BuildSite& site);
void BuildTextBox(const ObjectDescription& object, BuildSite& site);
void BuildListBox(const ObjectDescription& object, BuildSite& site);
void BuildCommandButton(const ObjectDescription& object, BuildSite& site);
void BuildPictureBox(const ObjectDescription& object, BuildSite& site);
void BuildVScrollBar(const ObjectDescription& object, BuildSite& site);
void BuildFrame(const ObjectDescription& object, BuildSite& site);
void BuildLine(const ObjectDescription& object, BuildSite& site);
void BuildMenu(const ObjectDescription& object, BuildSite& site);

// Whether a control of the type takes the focus: it stands in the tab order
// and above the labels and frames beside it.
bool TakesFocus(ObjectType type);

// An object's place and size in pixels.
QRect Geometry(const ObjectDescription& object);

// Sets the colours a table gives a widget; a colour it does not give stays
// as the palette has it.
void SetColours(QWidget* widget, QPalette::ColorRole backRole, QPalette::ColorRole foreRole,
                const std::optional<Colour>& back, const std::optional<Colour>& fore);

// The inner area of a form or picture box, in the colours its table gives,
// else the button face and window text of the application's palette.
SurfaceWidget* NewSurface(QWidget* parent, const std::optional<Colour>& back,
                          const std::optional<Colour>& fore, const QFont& font);

// Gives a control its name, font and place, then what its table says of it
// beside them: enabled or not, shown or hidden, its tab index, and whether
// it takes the focus.
void Settle(QWidget* widget, const ObjectDescription& object, const QFont& font,
            const QRect& place);

}  // namespace toolbox::detail
