#include "driver/dump.h"

#include <QAction>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "forms/appearance.h"
#include "forms/form.h"
#include "forms/live_form.h"
#include "forms/surface_widget.h"
#include "forms/units.h"

namespace toolbox {
namespace {

QJsonValue Optional(const std::optional<Colour>& colour) {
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

// A list box's items are written into the dump as text, a block at a time,
// in place of a mark: a JSON tree of a list of ten million lines would take
// twice the memory of its text, and the text once more to write it.
QString ItemsMark(const std::string& list) {
  return QString::fromStdString("\x01items of " + list);
}

// The items of a list as a JSON array, as QJsonDocument writes one.
void AppendItemsText(std::string& out, const ListBox& list) {
  constexpr std::size_t kBlock = 65536;
  out += '[';
  for (std::size_t start = 0; start < list.ListCount(); start += kBlock) {
    QJsonArray block;
    for (std::size_t i = start; i < std::min(start + kBlock, list.ListCount()); ++i)
      block.append(QString::fromStdString(list.List(i)));
    const QByteArray text = QJsonDocument(block).toJson(QJsonDocument::Compact);
    if (start > 0) out += ',';
    out.append(text.constData() + 1, static_cast<std::size_t>(text.size() - 2));  // no [ ]
  }
  out += ']';
}

void Place(QJsonObject& json, const QWidget* widget) {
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
  if (object.type == ObjectType::kLine) {
    json["x1"] = object.left, json["y1"] = object.top;
    json["x2"] = object.width, json["y2"] = object.height;
    json["borderWidth"] = object.borderWidth;
    return json;
  }
  if (object.type == ObjectType::kMenu) {
    const MenuItem& item = form.Menu(object.name);
    json["caption"] = item.Action()->text();
    json["enabled"] = item.Enabled();
    json["visible"] = item.Action()->isVisible();
    return json;
  }
  const Control& control = *form.Find(object.name);
  const QWidget* widget = control.Widget();
  Place(json, widget);
  const QVariant tabIndex = widget->property("tabIndex");
  json["tabIndex"] =
      tabIndex.isValid() ? QJsonValue(tabIndex.toInt()) : QJsonValue(QJsonValue::Null);
  json["enabled"] = widget->isEnabled();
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
    case ObjectType::kListBox:
      // A mark that DumpForm replaces with the items (ItemsText).
      json["items"] = ItemsMark(object.name);
      json["columns"] = object.columns;
      break;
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

}  // namespace

std::string DumpForm(const detail::LiveForm& live) {
  const FormDescription& desc = live.Tool().form;
  const Form& form = live.TheForm();
  const detail::SurfaceWidget* client = live.Client();

  QJsonObject formJson{{"name", QString::fromStdString(desc.name)},
                       {"type", "Form"},
                       {"caption", live.Window()->windowTitle()},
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
  for (const ObjectDescription& object : desc.objects)
    controls.append(ObjectJson(desc, object, form));
  const QJsonObject dump{{"tool", QString::fromStdString(live.Tool().name)},
                         {"title", QString::fromStdString(live.Tool().title)},
                         {"focus", QString::fromStdString(live.FocusName())},
                         {"form", formJson},
                         {"controls", controls}};
  const QByteArray skeleton = QJsonDocument(dump).toJson(QJsonDocument::Compact);
  // Each list's mark, in the order of the description, gives way to its items.
  std::string text;
  qsizetype from = 0;
  for (const ObjectDescription& object : desc.objects) {
    if (object.type != ObjectType::kListBox) continue;
    // The key and the mark as JSON writes them; a text that holds the same
    // has its quotes escaped, so it cannot match.
    const QByteArray mark = "\"items\":" + QJsonDocument(QJsonArray{ItemsMark(object.name)})
                                               .toJson(QJsonDocument::Compact)
                                               .chopped(1)
                                               .mid(1);
    const qsizetype at = skeleton.indexOf(mark, from);
    if (at < 0) continue;
    text.append(skeleton.constData() + from, static_cast<std::size_t>(at - from));
    text += "\"items\":";
    AppendItemsText(text, static_cast<const ListBox&>(*form.Find(object.name)));
    from = at + mark.size();
  }
  text.append(skeleton.constData() + from, static_cast<std::size_t>(skeleton.size() - from));
  return text;
}

}  // namespace toolbox
