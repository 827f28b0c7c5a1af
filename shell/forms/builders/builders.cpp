/*
 * Chooses the function that builds an object by its type, and supplies the steps those builders
 * share: finding a font, turning twips into pixels, colouring a widget and settling it in its
 * container. These helpers keep no state of their own; they work on the description, site and
 * widget passed in.
 */
#include "forms/builders/builders.h"

#include <QApplication>
#include <QVariant>
#include <stdexcept>

#include "forms/appearance.h"
#include "forms/application.h"
#include "forms/surface_widget.h"
#include "forms/units.h"

namespace toolbox::detail {

QFont BuildSite::FontOf(const ObjectDescription& object) const {
  return ToQFont(desc.FontOf(object));
}

std::function<void()> BuildSite::Bind(const Handler& handler) const {
  // The form is captured by reference and the handler by copy, so the result may outlive this site
  // but not the form.
  return [&form = form, handler] { RunHandler(handler, form); };
}

Builder BuilderOf(ObjectType type) {
  switch (type) {
    case ObjectType::kLabel: return BuildLabel;
    case ObjectType::kTextBox: return BuildTextBox;
    case ObjectType::kListBox: return BuildListBox;
    case ObjectType::kCommandButton: return BuildCommandButton;
    case ObjectType::kPictureBox: return BuildPictureBox;
    case ObjectType::kVScrollBar: return BuildVScrollBar;
    case ObjectType::kFrame: return BuildFrame;
    case ObjectType::kLine: return BuildLine;
    case ObjectType::kMenu: return BuildMenu;
  }
  throw std::logic_error("no builder for an object of this type");
}

bool TakesFocus(ObjectType type) {
  switch (type) {
    case ObjectType::kTextBox:
    case ObjectType::kListBox:
    case ObjectType::kCommandButton:
    case ObjectType::kPictureBox:
    case ObjectType::kVScrollBar: return true;
    default: return false;
  }
}

QRect Geometry(const ObjectDescription& object) {
  return {TwipsToPixels(object.left), TwipsToPixels(object.top), TwipsToPixels(object.width),
          TwipsToPixels(object.height)};
}

void SetColours(QWidget* widget, QPalette::ColorRole backRole, QPalette::ColorRole foreRole,
                const std::optional<Colour>& back, const std::optional<Colour>& fore) {
  // Changed on a copy and set back whole; without a colour group, setColor covers the active,
  // inactive and disabled states alike.
  QPalette palette = widget->palette();
  if (back) palette.setColor(backRole, ToQColor(*back));
  if (fore) palette.setColor(foreRole, ToQColor(*fore));
  widget->setPalette(palette);
}

SurfaceWidget* NewSurface(QWidget* parent, const std::optional<Colour>& back,
                          const std::optional<Colour>& fore, const QFont& font) {
  const QPalette palette = QApplication::palette();
  return new SurfaceWidget(parent, back ? ToQColor(*back) : palette.color(QPalette::Button),
                           fore ? ToQColor(*fore) : palette.color(QPalette::WindowText), font);
}

void Settle(QWidget* widget, const ObjectDescription& object, const QFont& font,
            const QRect& place) {
  widget->setObjectName(QString::fromStdString(object.name));
  widget->setFont(font);
  widget->setGeometry(place);
  widget->setEnabled(object.enabled);
  // A visible control needs no call: a child that was never hidden explicitly is shown together
  // with its parent.
  if (!object.visible) widget->hide();
  // An invalid QVariant leaves the widget without this property, which keeps a missing tab index
  // apart from an index of 0.
  widget->setProperty("tabIndex", object.tabIndex ? QVariant(*object.tabIndex) : QVariant());
  widget->setFocusPolicy(TakesFocus(object.type) ? Qt::StrongFocus : Qt::NoFocus);
}

}  // namespace toolbox::detail
