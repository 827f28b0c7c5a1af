#include "forms/controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>

namespace toolbox {

namespace {

// The distance between two values, in 64 bits: Min - value overflows an int
// for values such as -2147483648, and Max - Min may exceed an int's largest.
long long Span(long long from, long long to) { return std::llabs(to - from); }

// The thumb counts in an int: over a range wider than an int's largest value
// it moves one step for every two values, and so still crosses the whole
// range, from Min at the top to Max at the bottom.
long long ValuesPerStep(long long span) { return span > INT_MAX ? 2 : 1; }
int Steps(long long span) { return static_cast<int>(span / ValuesPerStep(span)); }
// A SmallChange or LargeChange in steps of the thumb; at least one where a
// step is two values.
int InSteps(int values, long long per) {
  return per == 1 ? values : std::max(1, static_cast<int>(values / per));
}

// The value a key moves the thumb to, as the desktop's scroll bars move: an
// arrow by SmallChange and PageUp or PageDown by LargeChange, towards Min
// (up, left) or towards Max (down, right); Home to Min and End to Max. None
// for another key.
std::optional<int> KeyTarget(const VScrollBar& bar, int key) {
  const long long towardsMax = bar.Max() >= bar.Min() ? 1 : -1;
  long long step = 0;
  switch (key) {
    case Qt::Key_Home: return bar.Min();
    case Qt::Key_End: return bar.Max();
    case Qt::Key_Up:
    case Qt::Key_Left: step = -towardsMax * bar.SmallChange(); break;
    case Qt::Key_Down:
    case Qt::Key_Right: step = towardsMax * bar.SmallChange(); break;
    case Qt::Key_PageUp: step = -towardsMax * bar.LargeChange(); break;
    case Qt::Key_PageDown: step = towardsMax * bar.LargeChange(); break;
    default: return std::nullopt;
  }
  const long long low = std::min(bar.Min(), bar.Max()), high = std::max(bar.Min(), bar.Max());
  return static_cast<int>(std::clamp(bar.Value() + step, low, high));
}

// The keys that move the thumb run Scroll, then Change, as a drag does. The
// focus then stays where the key was pressed (the bar, or the picture that
// handed the key on), even where a handler gave it away as a click on the
// bar would, so that the next key moves on.
class ThumbKeys : public QObject {
 public:
  ThumbKeys(QObject* parent, VScrollBar& bar) : QObject(parent), bar_(bar) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return false;
    const std::optional<int> target = KeyTarget(bar_, key->key());
    if (!target) return false;
    if (bar_.Enabled() && *target != bar_.Value()) {
      const QPointer<QWidget> pressedOn = QApplication::focusWidget();
      bar_.Drag(*target);
      if (pressedOn && QApplication::focusWidget() != pressedOn)
        pressedOn->setFocus(Qt::OtherFocusReason);
    }
    return true;
  }

 private:
  VScrollBar& bar_;
};

}  // namespace

// The widget's thumb runs from 0 at Min to its last step at Max, whichever way
// the range runs.
int VScrollBar::ToThumb(int value) const {
  const long long span = Span(min_, max_);
  return static_cast<int>(Span(min_, value) / ValuesPerStep(span));
}
int VScrollBar::FromThumb(int thumb) const {
  const long long span = Span(min_, max_);
  if (thumb >= Steps(span)) return max_;
  const long long along = static_cast<long long>(std::max(thumb, 0)) * ValuesPerStep(span);
  return static_cast<int>(max_ >= min_ ? min_ + along : min_ - along);
}

int VScrollBar::Value() const { return value_; }

// A value beyond the range stands at the nearer end.
void VScrollBar::PlaceThumb(int value) {
  value_ = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  auto* bar = static_cast<QScrollBar*>(Widget());
  const QSignalBlocker block(bar);
  bar->setValue(ToThumb(value_));
}

void VScrollBar::ReportChange() {
  if (Value() == reported_) return;
  reported_ = Value();
  if (change_) change_();
}

void VScrollBar::ApplyRange() {
  auto* bar = static_cast<QScrollBar*>(Widget());
  const QSignalBlocker block(bar);
  const long long span = Span(min_, max_), per = ValuesPerStep(span);
  bar->setRange(0, Steps(span));
  bar->setSingleStep(InSteps(smallChange_, per));
  bar->setPageStep(InSteps(largeChange_, per));
}

void VScrollBar::Configure(int min, int max, int value, int smallChange, int largeChange) {
  min_ = min, max_ = max, smallChange_ = smallChange, largeChange_ = largeChange;
  ApplyRange();
  PlaceThumb(value);
  reported_ = Value();
}

void VScrollBar::SetHandlers(std::function<void()> change, std::function<void()> scroll) {
  change_ = std::move(change);
  scroll_ = std::move(scroll);
  auto* bar = static_cast<QScrollBar*>(Widget());
  QObject::connect(bar, &QScrollBar::valueChanged, bar, [this] { OnThumbValue(); });
  QObject::connect(bar, &QScrollBar::sliderReleased, bar, [this] { ReportChange(); });
  bar->installEventFilter(new ThumbKeys(bar, *this));
}

// While the thumb is held, each move is a Scroll; Change waits for the release.
void VScrollBar::OnThumbValue() {
  auto* bar = static_cast<QScrollBar*>(Widget());
  value_ = FromThumb(bar->value());
  if (bar->isSliderDown()) {
    if (scroll_) scroll_();
    return;
  }
  ReportChange();
}

void VScrollBar::SetValue(int value) {
  PlaceThumb(value);
  ReportChange();
}

void VScrollBar::Drag(int value) {
  PlaceThumb(value);
  if (scroll_) scroll_();
  ReportChange();
}

void VScrollBar::SetMax(int max) {
  const int value = Value();
  max_ = max;
  ApplyRange();
  PlaceThumb(value);
}
void VScrollBar::SetSmallChange(int change) {
  smallChange_ = change;
  ApplyRange();
}
void VScrollBar::SetLargeChange(int change) {
  largeChange_ = change;
  ApplyRange();
}

}  // namespace toolbox
