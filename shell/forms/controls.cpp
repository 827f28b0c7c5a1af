/*
 * Carries out the handles' reads and writes on the Qt widgets, the list model and the print
 * surface behind them. Text crosses this border as UTF-8, and sizes cross it in twips while the
 * widgets count pixels. The scroll bar does the most work: its range may run downwards, so each
 * value is mapped to a thumb position counted from 0, and the last reported value decides whether
 * the Change handler runs. Writes to its thumb are silent, and the calling method then chooses
 * which handlers to run.
 */
#include "forms/controls.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <algorithm>
#include <cstdlib>

#include "forms/accessibility.h"
#include "forms/appearance.h"
#include "forms/list_model.h"
#include "forms/surface_widget.h"
#include "forms/units.h"

namespace toolbox {
namespace {

QString ToQt(std::string_view text) {
  // The length is passed along because a string_view need not end in a null character.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

bool Control::Enabled() const { return widget_->isEnabled(); }
void Control::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }
void Control::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

std::string TextBox::Text() const {
  if (!multiLine_) return static_cast<QLineEdit*>(Widget())->text().toStdString();
  // Qt separates the lines with a bare "\n", so two lines "a" and "b" read back as "a\r\nb".
  return static_cast<QTextEdit*>(Widget())->toPlainText().replace('\n', "\r\n").toStdString();
}

void TextBox::SetText(std::string_view text) {
  if (!multiLine_) {
    static_cast<QLineEdit*>(Widget())->setText(ToQt(text));
    return;
  }
  auto* edit = static_cast<QTextEdit*>(Widget());
  edit->setPlainText(ToQt(text).replace("\r\n", "\n"));
  // The whole text has been replaced, so the stored alignment is applied again to the paragraphs
  // just made.
  SetAlignment(alignment_);
}

void TextBox::SetAlignment(int alignment) {
  alignment_ = alignment;
  const Qt::Alignment horizontal = detail::HorizontalAlignment(alignment);
  if (!multiLine_) {
    static_cast<QLineEdit*>(Widget())->setAlignment(horizontal | Qt::AlignVCenter);
    return;
  }
  auto* edit = static_cast<QTextEdit*>(Widget());
  // The document's default serves paragraphs that set no alignment of their own; the merge below
  // deals with those already there.
  QTextOption option = edit->document()->defaultTextOption();
  option.setAlignment(horizontal);
  edit->document()->setDefaultTextOption(option);
  // Text already in the box takes the new alignment too.
  QTextCursor cursor(edit->document());
  cursor.select(QTextCursor::Document);
  QTextBlockFormat format;
  format.setAlignment(horizontal);
  // Merging changes the alignment alone and leaves the other paragraph properties as they are.
  cursor.mergeBlockFormat(format);
}

void ListBox::AddItem(std::string_view item) { model_->Append(item); }
void ListBox::Reserve(std::size_t items, std::size_t bytes) { model_->Reserve(items, bytes); }
void ListBox::Clear() { model_->Clear(); }
std::size_t ListBox::ListCount() const { return model_->Count(); }
std::string ListBox::List(std::size_t index) const { return std::string(model_->Line(index)); }

void CommandButton::SetCaption(std::string_view caption) {
  static_cast<QPushButton*>(Widget())->setText(ToQt(caption));
  Widget()->setAccessibleName(detail::SpokenCaption(caption));
}

void Surface::Print(std::initializer_list<PrintItem> items, LineEnd end) {
  surface_->Print(items, end);
}
void Surface::Cls() { surface_->Cls(); }
double Surface::CurrentY() const { return surface_->CurrentY(); }
double Surface::ScaleHeight() const { return detail::PixelsToTwips(surface_->height()); }
double Surface::TextHeight(std::string_view text) const {
  // Counts breaks, not lines: "a\nb" has one break and measures two lines, and an empty text still
  // measures one.
  const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
  return detail::PixelsToTwips(static_cast<int>(lines) * surface_->LineHeight());
}

std::vector<std::string> Surface::PrintedLines() const { return surface_->Printed(); }

double PictureBox::Top() const { return detail::PixelsToTwips(Widget()->y()); }
void PictureBox::SetTop(double twips) {
  Widget()->move(Widget()->x(), detail::TwipsToPixels(twips));
}
double PictureBox::Height() const { return detail::PixelsToTwips(Widget()->height()); }
void PictureBox::SetHeight(double twips) {
  auto* frame = static_cast<QFrame*>(Widget());
  frame->resize(frame->width(), detail::TwipsToPixels(twips));
  // The inner area does not follow the frame by itself; it is fitted to what the border leaves
  // free.
  SurfaceWidget()->setGeometry(frame->contentsRect());
}

// The widget's thumb runs from 0 at the top to |Max - Min| at the bottom.
int VScrollBar::ToThumb(int value) const { return max_ >= min_ ? value - min_ : min_ - value; }
// Undoes ToThumb. With Min 100 and Max 0, the value 30 stands at thumb 70, and 100 - 70 gives 30
// again.
int VScrollBar::FromThumb(int thumb) const { return max_ >= min_ ? min_ + thumb : min_ - thumb; }

int VScrollBar::Value() const { return FromThumb(static_cast<QScrollBar*>(Widget())->value()); }

void VScrollBar::PlaceThumb(int value) {
  auto* bar = static_cast<QScrollBar*>(Widget());
  // Without the block, valueChanged would reach OnThumbValue and run a handler before the caller
  // has decided which ones are due.
  const QSignalBlocker block(bar);
  bar->setValue(ToThumb(value));
}

void VScrollBar::ReportChange() {
  // A release after a drag that came back to its starting value ends here, with no Change.
  if (Value() == reported_) return;
  reported_ = Value();
  if (change_) change_();
}

void VScrollBar::ApplyRange() {
  auto* bar = static_cast<QScrollBar*>(Widget());
  // A narrower range can make Qt move the thumb, which must not count as a change made by the
  // user.
  const QSignalBlocker block(bar);
  bar->setRange(0, std::abs(max_ - min_));
  bar->setSingleStep(smallChange_);
  bar->setPageStep(largeChange_);
}

void VScrollBar::Configure(int min, int max, int value, int smallChange, int largeChange) {
  min_ = min, max_ = max, smallChange_ = smallChange, largeChange_ = largeChange;
  ApplyRange();
  PlaceThumb(value);
  // The first value counts as already seen, so setting up the bar runs no Change handler.
  reported_ = Value();
}

void VScrollBar::SetHandlers(std::function<void()> change, std::function<void()> scroll) {
  change_ = std::move(change);
  scroll_ = std::move(scroll);
  auto* bar = static_cast<QScrollBar*>(Widget());
  // The bar is the context object, so the connections end with it; this handle must live as long
  // as the bar does. Call SetHandlers once, as each call adds another pair of connections.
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
  // The thumb moves silently, so Scroll is run by hand, even if the value stays the same; Change
  // still needs a new value.
  PlaceThumb(value);
  if (scroll_) scroll_();
  ReportChange();
}

void VScrollBar::SetMax(int max) {
  // Read before max_ changes, because the thumb is translated back with the old range. With Min 0,
  // lowering Max from 100 to 10 puts a value of 50 at 10. No handler runs here.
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

bool MenuItem::Enabled() const { return action_->isEnabled(); }

}  // namespace toolbox
