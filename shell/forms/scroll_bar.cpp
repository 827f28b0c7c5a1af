#include "forms/controls.h"

#include <QScrollBar>
#include <cstdlib>

namespace toolbox {

// The widget's thumb runs from 0 at the top to |Max - Min| at the bottom.
int VScrollBar::ToThumb(int value) const { return max_ >= min_ ? value - min_ : min_ - value; }
int VScrollBar::FromThumb(int thumb) const { return max_ >= min_ ? min_ + thumb : min_ - thumb; }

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
  bar->setRange(0, std::abs(max_ - min_));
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
