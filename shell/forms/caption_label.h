#pragma once

#include <QLabel>

namespace toolbox::detail {

// A label whose caption may stand a pixel or two higher than its top edge
// puts it: one whose letters would otherwise run below its bottom edge.
class CaptionLabel : public QLabel {
 public:
  using QLabel::QLabel;

  void SetLift(int pixels);
  int Lift() const { return lift_; }
  // Where the caption is laid out: the contents raised by the lift.
  QRect CaptionArea() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int lift_ = 0;
};

}  // namespace toolbox::detail
