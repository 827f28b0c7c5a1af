/*
 * Describes a live form as a single line of JSON, for the driver to report. DumpForm writes the
 * form's own properties first, then walks the described objects in order and has ObjectJson build
 * one JSON object for each, mixing what the description says with what the widgets now hold. The
 * lines of list boxes bypass the JSON classes and are streamed by WriteJsonString. To add to an
 * object already turned into text, DumpForm drops its closing brace and writes it again later, so
 * the order of the writes matters.
 */
#include "driver/dump.h"

#include <QAbstractItemView>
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

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <utility>
#include <vector>

#include "forms/accessibility.h"
#include "forms/appearance.h"
#include "forms/caption_label.h"
#include "forms/form.h"
#include "forms/live_form.h"
#include "forms/surface_widget.h"
#include "forms/units.h"
#include "forms/whole_text.h"

namespace toolbox {
namespace {

// A colour that is not set becomes null, so the key is present either way.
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

// The position is relative to the parent widget, so it is measured within the container. It is
// read from the widget in pixels and converted, and thus follows a layout that has changed since
// the form was opened.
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
    // initFrom fills in just the common fields, so the frame's width must be set by hand for the
    // style to leave it out of the contents area.
    option.initFrom(line);
    option.lineWidth =
        line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QRect area = line->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, line)
                           .marginsRemoved(line->textMargins());
    // The view's offset is settled when the box paints.
    line->repaint();
    // The point is a little inside the left edge, at middle height, so that it falls on the first
    // character in view.
    return line->cursorPositionAt(QPoint(area.left() + 3, area.center().y()));
  }
  const auto* edit = static_cast<const QTextEdit*>(box.Widget());
  // A point on the top line shown, just inside the left edge.
  const int y =
      static_cast<int>(edit->document()->documentMargin()) + edit->fontMetrics().height() / 2;
  // The point is in the viewport's coordinates, so the answer follows the scrolling.
  const int position = edit->cursorForPosition(QPoint(1, y)).position();
  const QString text = edit->toPlainText();
  // The document counts a line break as one character, and this adds one more for each break
  // before the position, making it two. With "ab", a break and "cd", a view whose top line is "cd"
  // has position 3 and gives 4.
  return position + static_cast<int>(text.left(position).count(u'\n'));
}

// The controls that share a container with this one and overlap it: those
// that lie above it, and those it lies above.
void Overlaps(QJsonObject& json, const QWidget* widget, const Form& form) {
  QJsonArray coveredBy, covers;
  const QWidget* parent = widget->parentWidget();
  if (parent != nullptr) {
    // Qt keeps child widgets in stacking order, so a higher index means nearer to the user, and
    // comparing it with this widget's index tells which covers which.
    const QObjectList& stack = parent->children();  // from the bottom up
    const qsizetype mine = stack.indexOf(const_cast<QWidget*>(widget));
    for (qsizetype i = 0; i < stack.size(); ++i) {
      const auto* other = qobject_cast<const QWidget*>(stack[i]);
      // isHidden tells whether the widget itself is hidden; isVisible would also be false for a
      // sibling whose window is not shown.
      if (other == nullptr || other == widget || other->isHidden()) continue;
      // Children that are no control's main widget, such as helpers inside the container, are left
      // out: the name must lead to a control, and that control back to this very widget.
      const Control* control = form.Find(other->objectName().toStdString());
      if (control == nullptr || control->Widget() != other) continue;
      // Siblings share their parent's coordinates, so the rectangles compare directly. Edges that
      // merely touch do not count as an overlap.
      if (!other->geometry().intersects(widget->geometry())) continue;
      (i > mine ? coveredBy : covers).append(other->objectName());
    }
  }
  json["coveredBy"] = coveredBy;
  json["covers"] = covers;
}

// The rows a list has selected, as [first, last] runs in order, runs that
// touch joined: a list of ten million lines all selected is one run.
QJsonArray SelectedRows(const QAbstractItemView* view) {
  // A selection holds ranges in no particular order, so they are sorted by first row before
  // joining. Ranges 5-7, 0-2 and 3-3 become 0-2, 3-3, 5-7; 3 is at most 2 + 1 and joins, 5 is more
  // than 3 + 1 and does not, giving [0, 3] and [5, 7].
  std::vector<std::pair<int, int>> runs;
  if (view->selectionModel() != nullptr) {
    for (const QItemSelectionRange& range : view->selectionModel()->selection())
      runs.emplace_back(range.top(), range.bottom());
  }
  std::sort(runs.begin(), runs.end());
  QJsonArray selected;
  for (std::size_t i = 0; i < runs.size();) {
    auto [first, last] = runs[i];
    // The inner loop moves i past the joined runs, which is why the outer loop has no step. The
    // larger end is kept in the line below because a run may lie inside the one before it.
    for (++i; i < runs.size() && runs[i].first <= last + 1; ++i)
      last = std::max(last, runs[i].second);
    selected.append(QJsonArray{first, last});
  }
  return selected;
}

// Builds the JSON of one object: the keys shared by all, then those of its type. Lines and menu
// items return early, as the middle part works on a control's widget. The casts further down rely
// on object.type matching the class of the control and of its widget.
QJsonObject ObjectJson(const FormDescription& desc, const ObjectDescription& object,
                       const Form& form) {
  QJsonObject json{{"name", QString::fromStdString(object.name)},
                   {"type", TypeName(object.type)},
                   {"container", QString::fromStdString(desc.ContainerOf(object))}};
  if (object.type == ObjectType::kLine) {
    // For a line these four fields hold its two end points, so width and height are the second
    // point's coordinates and not a size.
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
  // The pointer is used unchecked: each object that gets here must have a control of its name in
  // the form.
  const Control& control = *form.Find(object.name);
  const QWidget* widget = control.Widget();
  Place(json, widget);
  const QVariant tabIndex = widget->property("tabIndex");
  // The property is absent on widgets that were given no tab index; null keeps that apart from an
  // index of 0.
  json["tabIndex"] =
      tabIndex.isValid() ? QJsonValue(tabIndex.toInt()) : QJsonValue(QJsonValue::Null);
  json["enabled"] = widget->isEnabled();
  // Reports the control's own setting, so a shown control inside a hidden container still counts
  // as visible.
  json["visible"] = !widget->isHidden();
  json["accessibleName"] = widget->accessibleName();
  Overlaps(json, widget, form);
  // A scroll bar has neither a font nor colours.
  if (object.type != ObjectType::kVScrollBar) {
    // Font and colours come from the description, not from the widget, whose palette would not
    // tell an unset colour from a chosen one.
    json["font"] = FontJson(desc.FontOf(object));
    json["backColor"] = Optional(object.backColor);
    json["foreColor"] = Optional(object.foreColor);
  }

  switch (object.type) {
    case ObjectType::kLabel: {
      const auto* label = static_cast<const detail::CaptionLabel*>(widget);
      json["caption"] = label->text();
      json["alignment"] = object.alignment;
      // The caption is measured with the label's live font and wrapping, against the area the
      // label gives its caption.
      json["clipped"] = detail::CaptionClipped(label->text(), label->font(), label->CaptionArea(),
                                               label->wordWrap(), label->rect());
      break;
    }
    case ObjectType::kTextBox: {
      const auto& box = static_cast<const TextBox&>(control);
      json["text"] = QString::fromStdString(box.Text());
      json["alignment"] = box.Alignment();
      json["multiLine"] = object.multiLine;
      json["scrollBars"] = object.scrollBars;
      json["firstShown"] = FirstShown(box);
      // Whether some of the text lies beyond the box's edges, and the tip
      // that then offers it whole.
      json["clipped"] = detail::HidesText(widget);
      json["toolTip"] = widget->toolTip();
      break;
    }
    case ObjectType::kListBox: {
      // The lines ("items") are written by DumpForm straight to its output.
      const auto* view = static_cast<const QAbstractItemView*>(widget);
      const std::size_t count = static_cast<const ListBox&>(control).ListCount();
      // The row at the viewport's top left corner is the first in view. An empty list has none,
      // and then topRow and rowsShown are both 0.
      const QModelIndex top = count == 0 ? QModelIndex() : view->indexAt(QPoint(0, 0));
      int shown = 0;
      // Counts from the top row until one is not wholly inside the viewport. In a viewport 100
      // pixels high, rows of 16 starting at 0 give 6, as the seventh would end at 112. Just the
      // rows in view are visited, so the list's length does not matter.
      for (int row = top.isValid() ? top.row() : 0; top.isValid(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        if (!index.isValid() || !view->viewport()->rect().contains(view->visualRect(index))) break;
        ++shown;
      }
      json["topRow"] = top.isValid() ? top.row() : 0;
      json["rowsShown"] = shown;
      json["selected"] = SelectedRows(view);
      json["columns"] = object.columns;
      break;
    }
    case ObjectType::kCommandButton: {
      const auto* button = static_cast<const QPushButton*>(widget);
      json["caption"] = button->text();
      // The style decides how much of the button is left for its caption once borders and margins
      // are taken off, so it is asked with the button's current state and size.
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
      // The printed lines are kept by the surface widget, so they are read there.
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

// The result has no line breaks and ends with the object's closing brace; DumpForm relies on both.
std::string Compact(const QJsonObject& json) {
  return QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString();
}

// A text as a JSON string, as QJsonDocument writes one: UTF-8 kept, quotes,
// backslashes and control characters escaped.
void WriteJsonString(std::ostream& out, std::string_view text) {
  out << '"';
  std::size_t plain = 0;  // the start of the characters not yet written
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Without the cast, bytes of 0x80 and above could be negative where char is signed, and UTF-8
    // text would be taken for control characters.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    // Writes the run of plain characters before this one in a single call. For a"b the quote at
    // index 1 writes a, sets plain to 2 and adds the escaped quote; b follows after the loop.
    out.write(text.data() + plain, static_cast<std::streamsize>(i - plain));
    plain = i + 1;
    switch (c) {
      case '"': out << "\\\""; break;
      case '\\': out << "\\\\"; break;
      case '\n': out << "\\n"; break;
      case '\r': out << "\\r"; break;
      case '\t': out << "\\t"; break;
      default: {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
        out << escaped;
      }
    }
  }
  // Writes what follows the last escaped character, or the whole text if nothing needed escaping.
  out.write(text.data() + plain, static_cast<std::streamsize>(text.size() - plain));
  out << '"';
}

}  // namespace

void DumpForm(const detail::LiveForm& live, std::ostream& out) {
  const FormDescription& desc = live.Tool().form;
  const Form& form = live.TheForm();
  const detail::SurfaceWidget* client = live.Client();

  // Left and top are the described values, whereas width and height are those of the live client
  // area, without the window's frame.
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
  const QJsonObject head{{"tool", QString::fromStdString(live.Tool().name)},
                         {"title", QString::fromStdString(live.Tool().title)},
                         {"focus", QString::fromStdString(live.FocusName())},
                         {"form", formJson}};
  // Written piece by piece: a list's lines go to the output one at a time,
  // so that a dump of ten million lines holds no second copy of them.
  std::string text = Compact(head);
  // Removes the head's closing brace so that "controls" becomes one more key of the same object;
  // the last write of the function puts the brace back.
  text.pop_back();
  out << text << ",\"controls\":[";
  bool first = true;
  for (const ObjectDescription& object : desc.objects) {
    // The comma goes before each object but the first, so none trails at the end and a form
    // without objects gives an empty array.
    if (!first) out << ',';
    first = false;
    text = Compact(ObjectJson(desc, object, form));
    if (object.type != ObjectType::kListBox) {
      out << text;
      continue;
    }
    // Opens the list's object again in the same way, to add "items" as its last key.
    text.pop_back();
    out << text << ",\"items\":[";
    const auto& list = static_cast<const ListBox&>(*form.Find(object.name));
    for (std::size_t i = 0; i < list.ListCount(); ++i) {
      if (i > 0) out << ',';
      // Lines are fetched and written one by one; an empty list leaves "items" as an empty array.
      WriteJsonString(out, list.List(i));
    }
    // Closes the items and then the list's own object.
    out << "]}";
  }
  // Closes the controls and the outermost object. No line break follows; adding one is left to the
  // caller.
  out << "]}";
}

// Holds the whole dump in memory, so the stream form suits very long lists better.
std::string DumpForm(const detail::LiveForm& live) {
  std::ostringstream out;
  DumpForm(live, out);
  return out.str();
}

}  // namespace toolbox
