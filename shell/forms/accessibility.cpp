#include "forms/accessibility.h"

#include <QRegularExpression>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>

#include "forms/form.h"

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

bool HasCaption(const ObjectDescription& label) {
  return label.type == ObjectType::kLabel &&
         !OneLine(QString::fromStdString(label.caption)).isEmpty();
}

// The nearest label to the left of `box` on its row, with no other control
// between them.
const ObjectDescription* LabelBeside(const FormDescription& desc, const ObjectDescription& box) {
  const Box place = BoxOf(box);
  const ObjectDescription* found = nullptr;
  long best = std::numeric_limits<long>::max();
  for (const ObjectDescription& label : desc.objects) {
    if (!HasCaption(label) || desc.ContainerOf(label) != desc.ContainerOf(box)) continue;
    const Box other = BoxOf(label);
    // The label stands beside the box's first line.
    const bool sameRow = Within(other.MiddleY(), place.top, place.bottom) &&
                         other.top < place.top + (other.bottom - other.top);
    if (!sameRow || other.MiddleX() >= place.left || Between(desc, box, other)) continue;
    const long gap = std::abs(place.left - other.right);
    if (gap < best) best = gap, found = &label;
  }
  return found;
}

// The label nearest to `box` among those not in `taken`: above it first (over
// the same columns), else to its left or above at all.
const ObjectDescription* LabelNear(const FormDescription& desc, const ObjectDescription& box,
                                   const std::set<const ObjectDescription*>& taken) {
  const Box place = BoxOf(box);
  const ObjectDescription* above = nullptr;
  const ObjectDescription* near = nullptr;
  long aboveGap = std::numeric_limits<long>::max(), nearGap = aboveGap;
  for (const ObjectDescription& label : desc.objects) {
    if (!HasCaption(label) || taken.count(&label) != 0 ||
        desc.ContainerOf(label) != desc.ContainerOf(box)) {
      continue;
    }
    const Box other = BoxOf(label);
    const bool overColumns = other.left < place.right && place.left < other.right;
    if (overColumns && other.MiddleY() < place.top) {
      const long gap = std::abs(place.top - other.bottom);
      if (gap < aboveGap) aboveGap = gap, above = &label;
    }
    if (other.left < place.left || other.top < place.top) {
      const long dx = std::max({0, other.left - place.right, place.left - other.right});
      const long dy = std::max({0, other.top - place.bottom, place.top - other.bottom});
      if (dx * dx + dy * dy < nearGap) nearGap = dx * dx + dy * dy, near = &label;
    }
  }
  return above ? above : near;
}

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
  // A label beside a box names that box. The boxes without one take the
  // nearest label that names no other box (a heading above a list, say),
  // else the nearest label at all.
  std::map<const ObjectDescription*, const ObjectDescription*> names;
  std::set<const ObjectDescription*> taken;
  for (const ObjectDescription& object : desc.objects) {
    if (!Named(object.type)) continue;
    names[&object] = LabelBeside(desc, object);
    if (names[&object] != nullptr) taken.insert(names[&object]);
  }
  for (auto& [box, label] : names) {
    if (label == nullptr) label = LabelNear(desc, *box, taken);
    if (label == nullptr) label = LabelNear(desc, *box, {});
  }
  // A box inside a picture box that holds no label (a scrolled output and
  // its scroll bar) is named after the picture box that holds it.
  const auto spoken = [&](const ObjectDescription& object, auto& self) -> QString {
    if (names[&object] != nullptr) return OneLine(QString::fromStdString(names[&object]->caption));
    const ObjectDescription* holder = desc.Find(object.container);
    if (holder == nullptr || holder == &object || !Named(holder->type)) return {};
    const QString outer = self(*holder, self);
    if (outer.isEmpty() || object.type != ObjectType::kVScrollBar) return outer;
    return outer + QStringLiteral(", scroll bar");
  };
  for (const ObjectDescription& object : desc.objects) {
    Control* control = form.Find(object.name);
    if (control == nullptr) continue;
    if (object.type == ObjectType::kCommandButton) {
      control->Widget()->setAccessibleName(SpokenCaption(object.caption));
    } else if (Named(object.type)) {
      const QString name = spoken(object, spoken);
      if (!name.isEmpty()) control->Widget()->setAccessibleName(name);
    }
  }
}

}  // namespace toolbox::detail
