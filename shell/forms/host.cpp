/*
 * Opens a tool's form without needing a screen and lets a caller drive it by control name, then
 * read back its state or picture. A HeadlessApplication has to exist before a FormHost, since
 * widgets need a running QApplication. The host points the shared hooks at the caller's events,
 * opens the form, and after each action lets pending events run, so that the next call finds the
 * form settled. Dump follows the rows of the description and mixes their fixed properties with
 * values read from the live controls. A request that names the wrong kind of control throws a
 * HostError.
 */
#include "forms/host.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <map>

#include "forms/appearance.h"
#include "forms/application.h"
#include "forms/form.h"
#include "forms/live_form.h"
#include "forms/surface_widget.h"
#include "forms/units.h"

namespace toolbox {
namespace {

QJsonValue Optional(const std::optional<Colour>& colour) {
  // Null tells a colour that was never set from one set to 0, which is black.
  return colour ? QJsonValue(detail::ColourText(*colour)) : QJsonValue(QJsonValue::Null);
}

QJsonObject FontJson(const Font& font) {
  return {{"name", QString::fromStdString(font.name)}, {"size", font.size}, {"bold", font.bold}};
}

QJsonArray Lines(const std::vector<std::string>& lines) {
  QJsonArray array;
  for (const std::string& line : lines) array.append(QString::fromStdString(line));
  return array;
}

void Place(QJsonObject& json, const QWidget* widget) {
  // The geometry is relative to the parent widget, so an object in a frame is placed from that
  // frame, not from the form.
  const QRect g = widget->geometry();
  json["left"] = detail::PixelsToTwips(g.x());
  json["top"] = detail::PixelsToTwips(g.y());
  json["width"] = detail::PixelsToTwips(g.width());
  json["height"] = detail::PixelsToTwips(g.height());
}

QJsonObject ObjectJson(const FormDescription& desc, const ObjectDescription& object,
                       const Form& form) {
  QJsonObject json{{"name", QString::fromStdString(object.name)},
                   {"type", TypeName(object.type)},
                   {"container", QString::fromStdString(desc.ContainerOf(object))}};
  // A line is reported from its row alone, with no control looked up; its four place fields hold
  // the two end points.
  if (object.type == ObjectType::kLine) {
    json["x1"] = object.left, json["y1"] = object.top;
    json["x2"] = object.width, json["y2"] = object.height;
    json["borderWidth"] = object.borderWidth;
    return json;
  }
  if (object.type == ObjectType::kMenu) {
    // Menu items live in a map of their own, so Find would not see them; Menu throws if the name
    // is absent.
    const MenuItem& item = form.Menu(object.name);
    json["caption"] = item.Action()->text();
    json["enabled"] = item.Enabled();
    json["visible"] = item.Action()->isVisible();
    return json;
  }
  // Each remaining row must have a control under its name, as the result of Find is used without a
  // test for null. The casts in the switch likewise rely on the control being of the row's type.
  const Control& control = *form.Find(object.name);
  const QWidget* widget = control.Widget();
  Place(json, widget);
  // The index is a dynamic property of the widget; one that was never set reads as invalid and is
  // written as null.
  const QVariant tabIndex = widget->property("tabIndex");
  json["tabIndex"] =
      tabIndex.isValid() ? QJsonValue(tabIndex.toInt()) : QJsonValue(QJsonValue::Null);
  json["enabled"] = widget->isEnabled();
  // isHidden looks at this widget alone, while isVisible would also be false for a control inside
  // a hidden parent.
  json["visible"] = !widget->isHidden();
  // A scroll bar has neither a font nor colours.
  if (object.type != ObjectType::kVScrollBar) {
    json["font"] = FontJson(desc.FontOf(object));
    json["backColor"] = Optional(object.backColor);
    json["foreColor"] = Optional(object.foreColor);
  }

  switch (object.type) {
    case ObjectType::kLabel:
      json["caption"] = static_cast<const QLabel*>(widget)->text();
      json["alignment"] = object.alignment;
      break;
    case ObjectType::kTextBox: {
      const auto& box = static_cast<const TextBox&>(control);
      json["text"] = QString::fromStdString(box.Text());
      json["alignment"] = box.Alignment();
      json["multiLine"] = object.multiLine;
      json["scrollBars"] = object.scrollBars;
      break;
    }
    case ObjectType::kListBox: {
      const auto& list = static_cast<const ListBox&>(control);
      QJsonArray items;
      // Writes out the entire list, so the time and the size of the dump grow with its length.
      for (std::size_t i = 0; i < list.ListCount(); ++i)
        items.append(QString::fromStdString(list.List(i)));
      json["items"] = items;
      json["columns"] = object.columns;
      break;
    }
    case ObjectType::kCommandButton:
      json["caption"] = static_cast<const QPushButton*>(widget)->text();
      break;
    case ObjectType::kFrame:
      json["caption"] = static_cast<const QGroupBox*>(widget)->title();
      break;
    case ObjectType::kPictureBox: {
      const auto& picture = static_cast<const PictureBox&>(control);
      json["printed"] = Lines(picture.SurfaceWidget()->Printed());
      json["autoRedraw"] = object.autoRedraw;
      json["borderStyle"] = object.borderStyle;
      break;
    }
    case ObjectType::kVScrollBar: {
      const auto& bar = static_cast<const VScrollBar&>(control);
      json["value"] = bar.Value();
      json["min"] = bar.Min();
      json["max"] = bar.Max();
      json["smallChange"] = bar.SmallChange();
      json["largeChange"] = bar.LargeChange();
      break;
    }
    default: break;
  }
  return json;
}

// Without a screen Qt remarks on what it cannot do (window hints, runtime
// folders); only its errors matter to a scripted run.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // This handler takes the place of Qt's own output, so a warning dropped here is not printed
  // elsewhere.
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
  }
}

}  // namespace

HeadlessApplication::HeadlessApplication(int& argc, char** argv) {
  // Qt picks its platform when the application object is made, so the variable has to be set
  // before that. A platform already chosen in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Installed before the application exists, so that remarks made while Qt starts are filtered
  // too.
  qInstallMessageHandler(QuietMessages);
  app_ = std::make_unique<QApplication>(argc, argv);
  detail::PrepareApplication();
}

// Defined here, where QApplication is a complete type that app_ can delete.
HeadlessApplication::~HeadlessApplication() = default;

FormHost::FormHost(const ToolDefinition& tool, Events events) {
  auto& hooks = detail::Hooks();
  // The hooks are set before the form opens, so a message or an end during opening already reaches
  // the caller.
  hooks.message = events.message;
  // The hook keeps a pointer to this host, which therefore must stay at its address until the
  // destructor clears the hook.
  hooks.end = [this, end = events.end] {
    // Set first, so the caller's own handler already finds the host marked as ended.
    ended_ = true;
    if (end) end();
  };
  live_ = detail::OpenForm(tool);
  QCoreApplication::processEvents();
}

FormHost::~FormHost() {
  // The form goes first, while the hooks still lead to this host; after that they are cleared, as
  // the end hook would point to a destroyed object.
  live_.reset();
  auto& hooks = detail::Hooks();
  hooks.message = nullptr;
  hooks.end = nullptr;
}

Form& FormHost::TheForm() { return live_->TheForm(); }

void FormHost::Type(const std::string& control, const std::string& text) {
  // An unknown name and a control of another type both give null here, and so the same error.
  auto* box = dynamic_cast<TextBox*>(live_->TheForm().Find(control));
  if (box == nullptr) throw HostError("not a text box: " + control);
  // Replaces the whole text instead of sending keys, so nothing is appended and a disabled box is
  // filled as well.
  box->SetText(text);
  QCoreApplication::processEvents();
}

// Returns the seconds the click took, with the handlers it ran directly. The clock stops before
// the pending events are handled, so repaints left for later are not counted unless the handler
// itself yields to them.
double FormHost::Click(const std::string& control) {
  Form& form = live_->TheForm();
  const auto start = std::chrono::steady_clock::now();
  if (auto* button = dynamic_cast<CommandButton*>(form.Find(control))) {
    // A mouse click moves the focus to the button first, as on screen.
    auto* widget = static_cast<QPushButton*>(button->Widget());
    // A disabled button takes no focus, and the click below then does nothing.
    if (widget->isEnabled()) widget->setFocus(Qt::MouseFocusReason);
    widget->click();
  } else if (MenuItem* item = form.FindMenu(control)) {
    // A disabled item ignores the trigger, so its handler does not run.
    item->Action()->trigger();
  } else {
    throw HostError("not a command button or menu item: " + control);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  QCoreApplication::processEvents();
  return seconds;
}

void FormHost::Scroll(const std::string& control, int value) {
  auto* bar = dynamic_cast<VScrollBar*>(live_->TheForm().Find(control));
  if (bar == nullptr) throw HostError("not a scroll bar: " + control);
  // Drag runs Scroll and then, for a new value, Change; a value beyond the range stops at its end.
  bar->Drag(value);
  QCoreApplication::processEvents();
}

void FormHost::Key(const std::string& key) {
  static const std::map<std::string, Qt::Key> kKeys = {
      {"Tab", Qt::Key_Tab}, {"Return", Qt::Key_Return}, {"Escape", Qt::Key_Escape}};
  const auto found = kKeys.find(key);
  if (found == kKeys.end()) throw HostError("unknown key: " + key);
  QWidget* target = QApplication::focusWidget();
  // With no focused widget the window itself gets the key.
  if (target == nullptr) target = live_->Window();
  QKeyEvent press(QEvent::KeyPress, found->second, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, found->second, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  // The press may have moved the focus, so it is asked for again: a Tab pressed in one box is
  // released in the next, as on a keyboard. If no widget has the focus by then, no release is
  // sent.
  if (QApplication::focusWidget() != nullptr)
    QApplication::sendEvent(QApplication::focusWidget(), &release);
  QCoreApplication::processEvents();
}

std::string FormHost::Dump() const {
  const FormDescription& desc = live_->Tool().form;
  const Form& form = live_->TheForm();
  const detail::SurfaceWidget* client = live_->Client();

  // Left and top repeat the table, while the caption, the width and the height are read from the
  // live window, so a resized form reports its present size.
  QJsonObject formJson{{"name", QString::fromStdString(desc.name)},
                       {"type", "Form"},
                       {"caption", live_->Window()->windowTitle()},
                       {"left", desc.left},
                       {"top", desc.top},
                       {"width", detail::PixelsToTwips(client->width())},
                       {"height", detail::PixelsToTwips(client->height())},
                       {"backColor", Optional(desc.backColor)},
                       {"foreColor", Optional(desc.foreColor)},
                       {"font", FontJson(desc.FormFont())},
                       {"borderStyle", desc.borderStyle},
                       {"maxButton", desc.maxButton},
                       {"minButton", desc.minButton},
                       {"startUpPosition", desc.startUpPosition},
                       {"autoRedraw", desc.autoRedraw},
                       {"printed", Lines(client->Printed())}};
  QJsonArray controls;
  // The rows keep the order of the table, lines and menu items included.
  for (const ObjectDescription& object : desc.objects)
    controls.append(ObjectJson(desc, object, form));
  const QJsonObject dump{{"tool", QString::fromStdString(live_->Tool().name)},
                         {"title", QString::fromStdString(live_->Tool().title)},
                         {"focus", QString::fromStdString(live_->FocusName())},
                         {"form", formJson},
                         {"controls", controls}};
  // The compact form has no line breaks, and those inside strings are escaped, so a dump is a
  // single line.
  return QJsonDocument(dump).toJson(QJsonDocument::Compact).toStdString();
}

void FormHost::Shot(const std::string& file) const {
  // Lets waiting layouts and repaints finish, so the picture shows the state after the last
  // action.
  QCoreApplication::processEvents();
  // Takes the inner area only, without the window's title bar or border.
  const QPixmap pixels = live_->Client()->grab();
  if (!pixels.save(QString::fromStdString(file), "PNG")) throw HostError("cannot write " + file);
}

}  // namespace toolbox
