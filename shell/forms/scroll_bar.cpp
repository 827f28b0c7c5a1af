#include "forms/controls.h"

#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cstdlib>

namespace toolbox {

namespace {

// The distance between two values, in 64 bits: Min - value overflows an int
// for values such as -2147483648. A range wider than an int's largest value
// keeps that width.
int Span(long long from, long long to) {
  return static_cast<int>(std::min<long long>(std::llabs(to - from), INT_MAX));
}

}  // namespace

// The widget's thumb runs from 0 at Min to the span at Max, whichever way the
// range runs; a value beyond the range stands at the nearer end.
int VScrollBar::ToThumb(int value) const {
  return Span(min_, std::clamp(value, std::min(min_, max_), std::max(min_, max_)));
}
int VScrollBar::FromThumb(int thumb) const {
  return static_cast<int>(max_ >= min_ ? static_cast<long long>(min_) + thumb
                                       : static_cast<long long>(min_) - thumb);
}

int VScrollBar::Value() const { return FromThumb(static_cast<QScrollBar*>(Widget())->value()); }

void VScrollBar::PlaceThumb(int value) {
  auto* bar = static_cast<QScrollBar*>(Widget());
  const QSignalBlocker block(bar);
  bar->setValue(ToThumb(value));
}

void VScrollBar::ReportChange() {
  if (Value() == reported_) return;
  reported_ = Value();
  if (change_) change_();
}

void VScrollBar::ApplyRange() {
  auto* bar = static_cast<QScrollBar*>(Widget());
  const QSignalBlocker block(bar);
  bar->setRange(0, Span(min_, max_));
  bar->setSingleStep(smallChange_);
  bar->setPageStep(largeChange_);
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
}

// While the thumb is held, each move is a Scroll; Change waits for the release.
void VScrollBar::OnThumbValue() {
  if (static_cast<QScrollBar*>(Widget())->isSliderDown()) {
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
