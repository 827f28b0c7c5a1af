#include "driver/dump.h"

#include <QAction>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextEdit>

#include "forms/accessibility.h"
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

void Place(QJsonObject& json, const QWidget* widget) {
  const QRect g = widget->geometry();
  json["left"] = detail::PixelsToTwips(g.x());
  json["top"] = detail::PixelsToTwips(g.y());
  json["width"] = detail::PixelsToTwips(g.width());
  json["height"] = detail::PixelsToTwips(g.height());
}

// The index of the first character a text box shows at its left (a
// multi-line box: at its top left), counted in the text as `text` gives it.
int FirstShown(const TextBox& box) {
  if (auto* line = qobject_cast<QLineEdit*>(box.Widget())) {
    QStyleOptionFrame option;
    option.initFrom(line);
    option.lineWidth =
        line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QRect area = line->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, line)
                           .marginsRemoved(line->textMargins());
    // The view's offset is settled when the box paints.
    line->repaint();
    return line->cursorPositionAt(QPoint(area.left() + 3, area.center().y()));
  }
  const auto* edit = static_cast<const QTextEdit*>(box.Widget());
  // A point on the top line shown, just inside the left edge.
  const int y =
      static_cast<int>(edit->document()->documentMargin()) + edit->fontMetrics().height() / 2;
  const int position = edit->cursorForPosition(QPoint(1, y)).position();
  const QString text = edit->toPlainText();
  return position + static_cast<int>(text.left(position).count(u'\n'));
}

// The controls that share a container with this one and overlap it: those
// that lie above it, and those it lies above.
void Overlaps(QJsonObject& json, const QWidget* widget, const Form& form) {
  QJsonArray coveredBy, covers;
  const QWidget* parent = widget->parentWidget();
  if (parent != nullptr) {
    const QObjectList& stack = parent->children();  // from the bottom up
    const qsizetype mine = stack.indexOf(const_cast<QWidget*>(widget));
    for (qsizetype i = 0; i < stack.size(); ++i) {
      const auto* other = qobject_cast<const QWidget*>(stack[i]);
      if (other == nullptr || other == widget || other->isHidden()) continue;
      const Control* control = form.Find(other->objectName().toStdString());
      if (control == nullptr || control->Widget() != other) continue;
      if (!other->geometry().intersects(widget->geometry())) continue;
      (i > mine ? coveredBy : covers).append(other->objectName());
    }
  }
  json["coveredBy"] = coveredBy;
  json["covers"] = covers;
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
    json["accessibleName"] = detail::SpokenCaption(object.caption);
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
  json["accessibleName"] = widget->accessibleName();
  Overlaps(json, widget, form);
  // A scroll bar has neither a font nor colours.
  if (object.type != ObjectType::kVScrollBar) {
    json["font"] = FontJson(desc.FontOf(object));
    json["backColor"] = Optional(object.backColor);
    json["foreColor"] = Optional(object.foreColor);
  }

  switch (object.type) {
    case ObjectType::kLabel: {
      const auto* label = static_cast<const QLabel*>(widget);
      json["caption"] = label->text();
      json["alignment"] = object.alignment;
      json["clipped"] = detail::CaptionClipped(label->text(), label->font(), label->contentsRect(),
                                               label->wordWrap());
      break;
    }
    case ObjectType::kTextBox: {
      const auto& box = static_cast<const TextBox&>(control);
      json["text"] = QString::fromStdString(box.Text());
      json["alignment"] = box.Alignment();
      json["multiLine"] = object.multiLine;
      json["scrollBars"] = object.scrollBars;
      json["firstShown"] = FirstShown(box);
      break;
    }
    case ObjectType::kListBox: {
      const auto& list = static_cast<const ListBox&>(control);
      QJsonArray items;
      for (std::size_t i = 0; i < list.ListCount(); ++i)
        items.append(QString::fromStdString(list.List(i)));
      json["items"] = items;
      json["columns"] = object.columns;
      // The view: the row at its top, and how many rows it shows whole.
      const auto* view = static_cast<const QListView*>(widget);
      const QModelIndex top = view->indexAt(QPoint(1, 1));
      json["topRow"] = top.isValid() ? top.row() : 0;
      const int rowHeight =
          view->model()->rowCount() > 0 ? view->sizeHintForRow(0) : view->fontMetrics().height();
      json["rowsShown"] = rowHeight > 0 ? view->viewport()->height() / rowHeight : 0;
      break;
    }
    case ObjectType::kCommandButton: {
      const auto* button = static_cast<const QPushButton*>(widget);
      json["caption"] = button->text();
      QStyleOptionButton option;
      option.initFrom(button);
      const QRect area =
          button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      json["clipped"] = detail::CaptionClipped(button->text(), button->font(), area, true);
      break;
    }
    case ObjectType::kFrame:
      json["caption"] = static_cast<const QGroupBox*>(widget)->title();
      break;
    case ObjectType::kPictureBox: {
      const auto& picture = static_cast<const PictureBox&>(control);
      json["printed"] = Lines(picture.SurfaceWidget()->Printed());
      json["accessibleText"] = widget->accessibleDescription();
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
                       {"printed", Lines(client->Printed())},
                       {"accessibleText", live.Window()->accessibleDescription()}};
  QJsonArray controls;
  for (const ObjectDescription& object : desc.objects)
    controls.append(ObjectJson(desc, object, form));
  const QJsonObject dump{{"tool", QString::fromStdString(live.Tool().name)},
                         {"title", QString::fromStdString(live.Tool().title)},
                         {"focus", QString::fromStdString(live.FocusName())},
                         {"form", formJson},
                         {"controls", controls}};
  return QJsonDocument(dump).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace toolbox
