#include "forms/surface_widget.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <system_error>

#include "forms/accessibility.h"
#include "forms/held_picture.h"
#include "forms/printed_copy.h"
#include "forms/units.h"
#include "runtime/number_text.h"
#include "startup/start_ahead.h"

namespace toolbox::detail {
namespace {

// Printed text advances by whole pixels, as the forms were laid out for: a
// line of 60 digits in groups then fills its picture box exactly instead of
// running a few pixels past its edge.
QFont FullyHinted(QFont font) {
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// The width of a Tab column: the average width of a character as the
// original faces state it, the mean of the small letters and the blank
// weighted by how often each occurs in English text. The stand-in face's
// own average counts every glyph it holds, capitals and symbols among
// them, and sets columns a fifth wider, so that the forms' columns ran past
// their edges.
qreal ColumnWidth(const QFontMetricsF& metrics) {
  static constexpr int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6,  35, 20, 56,
                                       56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2,  166};
  qreal sum = 0;
  int weights = 0;
  for (int i = 0; i < 27; ++i) {
    const QChar c = i < 26 ? QChar(u'a' + i) : QChar(u' ');
    sum += kWeights[i] * metrics.horizontalAdvance(c);
    weights += kWeights[i];
  }
  return sum / weights;
}

}  // namespace

SurfaceWidget::SurfaceWidget(QWidget* parent, QColor back, QColor fore, QFont font)
    : QWidget(parent),
      back_(back),
      fore_(fore),
      font_(FullyHinted(font)),
      metrics_(font_),
      columnWidth_(ColumnWidth(QFontMetricsF(font_))),
      printed_(font_),
      // A picture box lies in a frame, which takes the focus for it; the
      // form's own surface fills its window.
      holder_(parent == nullptr || parent->isWindow() ? static_cast<QWidget*>(this) : parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  AddPrintedCommands(*this);
}

SurfaceWidget::~SurfaceWidget() = default;

void SurfaceWidget::SetPicture(const std::string& svg) {
  svg_ = QByteArray::fromStdString(svg);
  // Drawn by the build, where the program holds it at this size and density;
  // else drawn at once on a thread of its own while the window is built, shown
  // and framed: a picture with text in it takes milliseconds to render.
  if (size().isEmpty()) return;
  if (devicePixelRatioF() == 1.0) backdrop_ = HeldPicture(svg, size(), back_);
  if (!backdrop_.isNull()) return;
  try {
    pending_ = std::async(std::launch::async, [svg, size = size(), ratio = devicePixelRatioF(),
                                               back = back_, here = CurrentProcessor()] {
      KeepOffProcessor(here);
      return BackdropFromVectors(svg, size, ratio, back);
    });
  } catch (const std::system_error&) {
    // No thread to spare: the first paint draws it.
  }
}

int SurfaceWidget::LineHeight() const { return metrics_.height(); }

double SurfaceWidget::CurrentY() const { return PixelsToTwips(line_ * LineHeight()); }

void SurfaceWidget::Write(const std::string& text) {
  if (text.empty()) {
    lineOpen_ = true;
    return;
  }
  const QString shown = QString::fromStdString(text);
  printed_.Add(line_, x_, shown);
  x_ += metrics_.horizontalAdvance(shown);
  text_.back() += text;
  lineOpen_ = true;
  update();
}

void SurfaceWidget::NewLine() {
  ++line_;
  x_ = 0;
  text_.emplace_back();
  lineOpen_ = false;
}

void SurfaceWidget::TabTo(int column) {
  // Columns are as wide as the font's average character, column 1 at the
  // left edge. A position already past the column moves to the next line.
  const int target = std::max(column - 1, 0);
  const int targetX = static_cast<int>(std::lround(target * columnWidth_));
  if (x_ > targetX) NewLine();
  x_ = targetX;
  std::string& line = text_.back();
  if (line.size() < static_cast<std::size_t>(target)) line.append(target - line.size(), ' ');
  lineOpen_ = true;
}

void SurfaceWidget::Print(std::initializer_list<PrintItem> items, LineEnd end) {
  for (const PrintItem& item : items) {
    switch (item.kind()) {
      case PrintItem::Kind::kText: Write(item.text()); break;
      case PrintItem::Kind::kNumber: Write(NumberText(item.number()) + " "); break;
      case PrintItem::Kind::kSingle:
        Write(SingleNumberText(static_cast<float>(item.number())) + " ");
        break;
      case PrintItem::Kind::kTab: TabTo(item.column()); break;
    }
  }
  if (end == kEndLine) NewLine();
  OfferPrintedTextToReaders(*this);
}

void SurfaceWidget::Cls() {
  printed_.Clear();
  text_.assign(1, std::string());
  selected_ = false;
  line_ = 0;
  x_ = 0;
  lineOpen_ = false;
  update();
  OfferPrintedTextToReaders(*this);
}

std::vector<std::string> SurfaceWidget::Printed() const {
  std::vector<std::string> lines(text_.begin(), text_.end() - 1);
  if (lineOpen_) lines.push_back(text_.back());
  return lines;
}

const QImage& SurfaceWidget::Backdrop(qreal ratio) {
  if (pending_.valid()) {
    try {
      backdrop_ = pending_.get();
    } catch (const std::exception&) {
      // Drawn again below.
    }
  }
  if (backdrop_.size() != size() * ratio || backdrop_.devicePixelRatio() != ratio) {
    if (!picture_) picture_ = std::make_unique<QSvgRenderer>(svg_);
    backdrop_ = BackdropFromVectors(*picture_, size(), ratio, back_);
  }
  return backdrop_;
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  // Qt clips the painter to the region being repainted.
  QPainter painter(this);
  if (!svg_.isEmpty()) {
    painter.drawImage(QPointF(0, 0), Backdrop(painter.device()->devicePixelRatioF()));
  } else {
    painter.fillRect(rect(), back_);
  }
  for (const DrawnLine& line : lines_) {
    painter.setPen(
        QPen(palette().color(QPalette::WindowText), line.width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(line.from, line.to);
  }
  painter.setFont(font_);
  const int height = metrics_.height();
  if (selected_) {
    // Each line is marked from the left edge to the end of its text.
    const std::vector<int> ends = InkEnds();
    for (std::size_t line = 0; line < ends.size(); ++line) {
      const QRect marked(0, static_cast<int>(line) * height, ends[line], height);
      if (ends[line] > 0 && marked.intersects(event->rect()))
        painter.fillRect(marked, palette().color(QPalette::Highlight));
    }
    painter.setPen(palette().color(QPalette::HighlightedText));
  } else {
    painter.setPen(fore_);
  }
  // Where the text lies on the background colour alone, its lines are kept
  // drawn.
  const bool plain = picture_ == nullptr && lines_.empty() && !selected_;
  printed_.Draw(painter, event->region(), plain ? std::optional<QColor>(back_) : std::nullopt);
}

bool SurfaceWidget::InPrintedArea(QPoint at) const {
  if (holder_ != this) return true;
  const auto first = std::find_if(text_.begin(), text_.end(), HoldsText);
  if (first == text_.end()) return false;
  const auto last = std::find_if(text_.rbegin(), text_.rend(), HoldsText).base();
  const int top = static_cast<int>(first - text_.begin()) * LineHeight();
  const int bottom = static_cast<int>(last - text_.begin()) * LineHeight();
  return at.y() >= top && at.y() < bottom && rect().contains(at);
}

QRect SurfaceWidget::ShownRect() const {
  QRect shown = rect();
  for (const QWidget* widget = this; !widget->isWindow() && widget->parentWidget() != nullptr;
       widget = widget->parentWidget()) {
    const QWidget* holder = widget->parentWidget();
    shown &= QRect(mapFrom(holder, QPoint(0, 0)), holder->size());
  }
  return shown;
}

SurfaceWidget& SurfaceWidget::CopySource() {
  if (!printed_.Pieces().empty() || holder_ == this) return *this;
  // The class has no meta-object of its own, so the widgets are told apart
  // by their C++ type.
  for (QWidget* widget : findChildren<QWidget*>()) {
    auto* inner = dynamic_cast<SurfaceWidget*>(widget);
    if (inner != nullptr && !inner->printed_.Pieces().empty()) return *inner;
  }
  return *this;
}

void SurfaceWidget::SelectAll() {
  SurfaceWidget& source = CopySource();
  if (source.printed_.Pieces().empty() || source.selected_) return;
  source.selected_ = true;
  source.update();
}

// Measured when asked for, on a hover or a marked repaint, so that Print
// costs what it did.
std::vector<int> SurfaceWidget::InkEnds() const {
  std::vector<int> ends(text_.size(), 0);
  for (const PrintedLines::Piece& piece : printed_.Pieces()) {
    // A piece's ink ends before the blanks that end it.
    qsizetype inked = piece.text.size();
    while (inked > 0 && piece.text[inked - 1] == u' ') --inked;
    if (inked == 0) continue;
    const int end = piece.x + metrics_.horizontalAdvance(piece.text.left(inked));
    ends[piece.line] = std::max(ends[piece.line], end);
  }
  return ends;
}

QString SurfaceWidget::HiddenLine(int line) const {
  if (line < 0 || static_cast<std::size_t>(line) >= text_.size()) return {};
  if (InkEnds()[line] <= ShownRect().right() + 1) return {};
  return QString::fromStdString(text_[line]).trimmed();
}

bool SurfaceWidget::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const int line = help->pos().y() / LineHeight();
  const QString whole = HiddenLine(line);
  if (whole.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  QToolTip::showText(help->globalPos(), whole, this,
                     QRect(0, line * LineHeight(), width(), LineHeight()));
  return true;
}

// A click on the printed text gives its holder the focus, so that Ctrl+A and
// Ctrl+C reach it; on a form, a click beside the text leaves the focus where
// it was. The Tab order stays the table's: a form's surface never takes the
// focus from Tab.
void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
  if (!InPrintedArea(event->position().toPoint())) return QWidget::mousePressEvent(event);
  SurfaceWidget& source = CopySource();
  if (event->button() == Qt::LeftButton && source.selected_) {
    source.selected_ = false;
    source.update();
  }
  if (holder_->isEnabled()) holder_->setFocus(Qt::MouseFocusReason);
  event->accept();
}

// From a form's printed text, which stands outside the Tab order, Tab goes
// to the first control of that order and Shift+Tab to its last.
bool SurfaceWidget::focusNextPrevChild(bool next) {
  if (holder_ != this || !hasFocus()) return QWidget::focusNextPrevChild(next);
  QWidget* chosen = nullptr;
  int chosenIndex = 0;
  for (QWidget* control : window()->findChildren<QWidget*>()) {
    const QVariant tabIndex = control->property("tabIndex");
    if (!tabIndex.isValid() || !(control->focusPolicy() & Qt::TabFocus) || !control->isEnabled() ||
        !control->isVisibleTo(window()))
      continue;
    const int index = tabIndex.toInt();
    if (chosen == nullptr || (next ? index < chosenIndex : index >= chosenIndex)) {
      chosen = control;
      chosenIndex = index;
    }
  }
  if (chosen == nullptr) return QWidget::focusNextPrevChild(next);
  chosen->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void SurfaceWidget::contextMenuEvent(QContextMenuEvent* event) {
  // The menu key opens it where the text begins, for a surface with the focus.
  if (event->reason() == QContextMenuEvent::Keyboard) {
    if (!holder_->hasFocus()) return event->ignore();
    ShowPrintedMenu(*this, mapToGlobal(ShownRect().topLeft()));
    return;
  }
  if (!InPrintedArea(event->pos())) return event->ignore();
  ShowPrintedMenu(*this, event->globalPos());
}

}  // namespace toolbox::detail
