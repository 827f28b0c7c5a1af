#include "forms/accessibility.h"

#include <QAbstractScrollArea>
#include <QMetaObject>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "forms/form.h"
#include "forms/surface_widget.h"
#include "suite/suite.h"

namespace toolbox::detail {
namespace {

// The words of a text, whatever blanks and line breaks stand between them.
QString OneLine(const QString& text) { return text.simplified(); }

bool LetterSpaced(const QStringList& parts) {
  return parts.size() > 1 && std::all_of(parts.begin(), parts.end(), [](const QString& part) {
           return part.size() == 1 && part[0].isLetterOrNumber();
         });
}

bool Named(ObjectType type) {
  switch (type) {
    case ObjectType::kTextBox:
    case ObjectType::kListBox:
    case ObjectType::kPictureBox:
    case ObjectType::kVScrollBar: return true;
    default: return false;
  }
}

struct Box {
  int left, top, right, bottom;
  int MiddleX() const { return (left + right) / 2; }
  int MiddleY() const { return (top + bottom) / 2; }
};

Box BoxOf(const ObjectDescription& object) {
  return {object.left, object.top, object.left + object.width, object.top + object.height};
}

bool Within(int value, int low, int high) { return low <= value && value <= high; }

bool Boxlike(ObjectType type) { return Named(type) || type == ObjectType::kCommandButton; }

// Whether another control stands on the label's row between it and `box`:
// the label then names that control, not this one.
bool Between(const FormDescription& desc, const ObjectDescription& box, const Box& label) {
  const Box place = BoxOf(box);
  return std::any_of(desc.objects.begin(), desc.objects.end(), [&](const ObjectDescription& other) {
    if (&other == &box || !Boxlike(other.type) || desc.ContainerOf(other) != desc.ContainerOf(box))
      return false;
    const Box middle = BoxOf(other);
    return middle.left >= label.MiddleX() && middle.right <= place.left &&
           Within(label.MiddleY(), middle.top, middle.bottom);
  });
}

// A label that can name a box: one with words, and not the credit line,
// which begins with the suite's name.
bool HasCaption(const ObjectDescription& label) {
  return label.type == ObjectType::kLabel &&
         !OneLine(QString::fromStdString(label.caption)).isEmpty() &&
         !std::string_view(label.caption).starts_with(kToolboxName);
}

// The nearest label to the left of `box` on its row, with no other control
// between them; of two as near, the one whose top is nearer the box's.
const ObjectDescription* LabelBeside(const FormDescription& desc, const ObjectDescription& box) {
  const Box place = BoxOf(box);
  const ObjectDescription* found = nullptr;
  std::pair<long, long> best{std::numeric_limits<long>::max(), 0};
  for (const ObjectDescription& label : desc.objects) {
    if (!HasCaption(label) || desc.ContainerOf(label) != desc.ContainerOf(box)) continue;
    const Box other = BoxOf(label);
    // The label stands beside the box's first line.
    const bool sameRow = Within(other.MiddleY(), place.top, place.bottom) &&
                         other.top < place.top + (other.bottom - other.top);
    if (!sameRow || other.MiddleX() >= place.left || Between(desc, box, other)) continue;
    const std::pair<long, long> gap{std::abs(place.left - other.right),
                                    std::abs(place.top - other.top)};
    if (gap < best) best = gap, found = &label;
  }
  return found;
}

// The nearest label above `box`, over the same columns, among those not in
// `taken`: a heading over a list, or over the row of inputs above it.
const ObjectDescription* LabelAbove(const FormDescription& desc, const ObjectDescription& box,
                                    const std::set<const ObjectDescription*>& taken) {
  const Box place = BoxOf(box);
  const ObjectDescription* found = nullptr;
  long best = std::numeric_limits<long>::max();
  for (const ObjectDescription& label : desc.objects) {
    if (!HasCaption(label) || taken.count(&label) != 0 ||
        desc.ContainerOf(label) != desc.ContainerOf(box)) {
      continue;
    }
    const Box other = BoxOf(label);
    const bool overColumns = other.left < place.right && place.left < other.right;
    if (!overColumns || other.MiddleY() >= place.top) continue;
    const long gap = std::abs(place.top - other.bottom);
    if (gap < best) best = gap, found = &label;
  }
  return found;
}

// What a label or a button says, as the name of another control.
QString CaptionSpoken(const ObjectDescription& object) {
  if (object.type == ObjectType::kCommandButton) return SpokenCaption(object.caption);
  return OneLine(QString::fromStdString(object.caption));
}

// The printed text of a surface as a reader says it: a line per printed
// line, without the blank lines and the runs of blanks that only place it.
QString PrintedText(const SurfaceWidget& surface) {
  QStringList lines;
  for (const std::string& printed : surface.Printed()) {
    const QString line = OneLine(QString::fromStdString(printed));
    if (!line.isEmpty()) lines.append(line);
  }
  return lines.join('\n');
}

// The surface fills a picture box or a form's window, which is what takes
// the focus or holds the title: both carry the text.
void Describe(SurfaceWidget& surface) {
  const QString text = PrintedText(surface);
  surface.setAccessibleDescription(text);
  if (QWidget* shown = surface.parentWidget()) shown->setAccessibleDescription(text);
}

constexpr char kReadingDue[] = "toolboxReadingDue";

}  // namespace

QString SpokenCaption(std::string_view caption) {
  QString text = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
  // "&&" stands for an ampersand; a lone "&" marks the access key.
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove('&');
  text.replace(QChar(1), '&');
  const QStringList words =
      text.trimmed().split(QRegularExpression(QStringLiteral("\\s{2,}")), Qt::SkipEmptyParts);
  if (LetterSpaced(words)) return words.join(QString());
  QStringList spoken;
  for (const QString& word : words) {
    const QStringList letters = word.split(' ', Qt::SkipEmptyParts);
    spoken.append(LetterSpaced(letters) ? letters.join(QString()) : letters.join(' '));
  }
  return spoken.join(' ');
}

void NameControlsForReaders(const FormDescription& desc, Form& form) {
  // A name given in the table comes first, then the label beside a box.
  // The boxes without either take the nearest label above them that names
  // no other box, else the caption of their frame. A far label is never
  // borrowed: a credit line or a paragraph of explanation names nothing.
  std::map<const ObjectDescription*, QString> names;
  std::set<const ObjectDescription*> taken;
  for (const ObjectDescription& object : desc.objects) {
    if (!Named(object.type)) continue;
    if (!object.spoken.empty()) {
      names[&object] = QString::fromStdString(object.spoken);
    } else if (!object.spokenAfter.empty()) {
      const ObjectDescription* by = desc.Find(object.spokenAfter);
      if (by == nullptr)
        throw std::logic_error("no such control to name by: " + object.spokenAfter);
      names[&object] = CaptionSpoken(*by);
      taken.insert(by);
    } else if (const ObjectDescription* label = LabelBeside(desc, object)) {
      names[&object] = CaptionSpoken(*label);
      taken.insert(label);
    }
  }
  for (const ObjectDescription& object : desc.objects) {
    if (!Named(object.type) || names.count(&object) != 0) continue;
    if (const ObjectDescription* label = LabelAbove(desc, object, taken)) {
      names[&object] = CaptionSpoken(*label);
    } else if (const ObjectDescription* group = desc.Find(desc.ContainerOf(object));
               group != nullptr && group->type == ObjectType::kFrame) {
      names[&object] = OneLine(QString::fromStdString(group->caption));
    }
  }
  // A box inside a picture box (a scrolled output and its scroll bar) that
  // has no name of its own is named after the picture box that holds it.
  const auto spoken = [&](const ObjectDescription& object, auto& self) -> QString {
    if (const auto found = names.find(&object); found != names.end()) return found->second;
    const ObjectDescription* holder = desc.Find(object.container);
    if (holder == nullptr || holder == &object || !Named(holder->type)) return {};
    return self(*holder, self);
  };
  for (const ObjectDescription& object : desc.objects) {
    Control* control = form.Find(object.name);
    if (control == nullptr) continue;
    QWidget* widget = control->Widget();
    if (object.type == ObjectType::kCommandButton) {
      widget->setAccessibleName(SpokenCaption(object.caption));
      continue;
    }
    if (!Named(object.type)) continue;
    const QString name = spoken(object, spoken);
    if (name.isEmpty()) continue;
    widget->setAccessibleName(name);
    // The scroll bars of a box or list, and the inner area of a picture box,
    // are read as parts of it.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
      area->horizontalScrollBar()->setAccessibleName(name);
      area->verticalScrollBar()->setAccessibleName(name);
    }
    if (object.type == ObjectType::kPictureBox)
      form.Get<PictureBox>(object.name).SurfaceWidget()->setAccessibleName(name);
  }
  form.SurfaceWidget()->setAccessibleName(OneLine(QString::fromStdString(desc.caption)));
}

void OfferPrintedTextToReaders(SurfaceWidget& surface) {
  // Read when the handler that prints has ended, as the surface repaints
  // then: a long print is read once, not once per Print. The reading is
  // dropped with the surface.
  if (surface.property(kReadingDue).toBool()) return;
  surface.setProperty(kReadingDue, true);
  QMetaObject::invokeMethod(
      &surface,
      [&surface] {
        surface.setProperty(kReadingDue, false);
        Describe(surface);
      },
      Qt::QueuedConnection);
}

}  // namespace toolbox::detail
