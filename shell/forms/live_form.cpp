#include "forms/live_form.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "forms/accessibility.h"
#include "forms/appearance.h"
#include "forms/application.h"
#include "forms/area_box.h"
#include "forms/caption_label.h"
#include "forms/column_list_view.h"
#include "forms/line_box.h"
#include "forms/list_copy.h"
#include "forms/list_model.h"
#include "forms/list_view.h"
#include "forms/surface_widget.h"
#include "forms/units.h"
#include "forms/whole_text.h"
#include "startup/start_ahead.h"

namespace toolbox::detail {
namespace {

// A command button clicks on Return and Space when it has the focus, and is
// never the form's default button.
class Button : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }

  void paintEvent(QPaintEvent* event) override {
    DrawButton(event);
    if (hasFocus()) DrawFocusMark();
  }

 private:
  // A caption wider than the button wraps onto further lines, centred, as
  // the tall buttons of some forms expect; one that fits is drawn as usual.
  void DrawButton(QPaintEvent* event) {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (fontMetrics().horizontalAdvance(option.text) <= area.width()) {
      QPushButton::paintEvent(event);
      return;
    }
    const QString caption = option.text;
    option.text.clear();
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(option.palette.color(QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, caption);
  }

  // The focused button carries a dotted rectangle inside its edge, around
  // the caption, as the desktop's classic buttons do.
  void DrawFocusMark() {
    QPainter painter(this);
    QPen pen(palette().color(QPalette::ButtonText), 1);
    pen.setDashPattern({1, 1});
    pen.setCapStyle(Qt::FlatCap);  // square caps would close the gaps
    painter.setPen(pen);
    const int inset = 3;
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
  }
};

// A frame is filled with exactly its BackColor and bordered by an etched
// line, its caption (if any) set into the top line; the style's own group
// box shades its inside.
class FrameBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QFontMetrics metrics(font());
    const int top = title().isEmpty() ? 0 : metrics.height() / 2;
    const QRect line = rect().adjusted(0, top, -1, -1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(line.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(line.adjusted(1, 1, 0, 0));
    if (title().isEmpty()) return;
    const int gap = metrics.averageCharWidth() / 2;
    QRect caption(8, 0, metrics.horizontalAdvance(title()) + 2 * gap, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
  }
};

// Sends the mouse wheel over a picture box to the scroll bar that moves
// it, so that the wheel scrolls the picture as it scrolls over the bar.
class WheelToBar : public QObject {
 public:
  WheelToBar(QObject* parent, QScrollBar* bar) : QObject(parent), bar_(bar) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Wheel || !bar_->isEnabled()) return false;
    QApplication::sendEvent(bar_, event);
    return true;
  }

 private:
  QScrollBar* bar_;
};

QRect Geometry(const ObjectDescription& object) {
  return {TwipsToPixels(object.left), TwipsToPixels(object.top), TwipsToPixels(object.width),
          TwipsToPixels(object.height)};
}

void SetColours(QWidget* widget, QPalette::ColorRole backRole, QPalette::ColorRole foreRole,
                const std::optional<Colour>& back, const std::optional<Colour>& fore) {
  QPalette palette = widget->palette();
  if (back) palette.setColor(backRole, ToQColor(*back));
  if (fore) palette.setColor(foreRole, ToQColor(*fore));
  widget->setPalette(palette);
}

// The inner area of a form or picture box, in the colours its table gives,
// else the button face and window text of the application's palette.
SurfaceWidget* NewSurface(QWidget* parent, const std::optional<Colour>& back,
                          const std::optional<Colour>& fore, const QFont& font) {
  const QPalette palette = QApplication::palette();
  return new SurfaceWidget(parent, back ? ToQColor(*back) : palette.color(QPalette::Button),
                           fore ? ToQColor(*fore) : palette.color(QPalette::WindowText), font);
}

bool TakesFocus(ObjectType type) {
  switch (type) {
    case ObjectType::kTextBox:
    case ObjectType::kListBox:
    case ObjectType::kCommandButton:
    case ObjectType::kPictureBox:
    case ObjectType::kVScrollBar: return true;
    default: return false;
  }
}

// A window icon drawn from vectors, at the sizes title bars and task bars use.
QIcon SvgIcon(const std::string& svg) {
  QSvgRenderer renderer(QByteArray::fromStdString(svg));
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace

LiveForm::LiveForm(const ToolDefinition& tool) : tool_(tool) { Build(); }

LiveForm::~LiveForm() = default;

void LiveForm::Build() {
  const FormDescription& desc = tool_.form;
  window_ = std::make_unique<QWidget>();
  window_->setObjectName(QString::fromStdString(desc.name));
  window_->setWindowTitle(QString::fromStdString(desc.caption));
  if (!desc.iconSvg.empty()) window_->setWindowIcon(SvgIcon(desc.iconSvg));

  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (desc.minButton) flags |= Qt::WindowMinimizeButtonHint;
  if (desc.maxButton) flags |= Qt::WindowMaximizeButtonHint;
  window_->setWindowFlags(flags);

  auto* layout = new QVBoxLayout(window_.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  client_ = NewSurface(window_.get(), desc.backColor, desc.foreColor, ToQFont(desc.FormFont()));
  client_->setObjectName(QString::fromStdString(desc.name));
  client_->setMinimumSize(1, 1);
  client_->resize(TwipsToPixels(desc.width), TwipsToPixels(desc.height));
  layout->addWidget(client_);
  form_ = std::make_unique<Form>(client_);
  inner_[desc.name] = client_;

  // Containers come before what they hold, whatever the table's order.
  std::vector<const ObjectDescription*> pending;
  for (const ObjectDescription& object : desc.objects) pending.push_back(&object);
  while (!pending.empty()) {
    const auto before = pending.size();
    std::erase_if(pending, [this](const ObjectDescription* object) {
      if (ParentFor(*object) == nullptr) return false;
      BuildObject(*object);
      return true;
    });
    if (pending.size() == before) {
      throw std::logic_error("no such container: " + pending.front()->container);
    }
  }
  RaiseControls();
  LinkWheels();
  ArrangeTabOrder();
  NameControlsForReaders(desc, *form_);

  const QSize inner(TwipsToPixels(desc.width), TwipsToPixels(desc.height));
  const int menuHeight = layout->menuBar() ? layout->menuBar()->sizeHint().height() : 0;
  window_->resize(inner.width(), inner.height() + menuHeight);
  if (desc.borderStyle == 1) window_->setFixedSize(inner.width(), inner.height() + menuHeight);
}

QWidget* LiveForm::ParentFor(const ObjectDescription& object) const {
  const auto found = inner_.find(tool_.form.ContainerOf(object));
  return found == inner_.end() ? nullptr : found->second;
}

void LiveForm::BuildObject(const ObjectDescription& object) {
  const FormDescription& desc = tool_.form;
  QWidget* parent = ParentFor(object);
  const QFont font = ToQFont(desc.FontOf(object));
  const QString caption = QString::fromStdString(object.caption);
  QWidget* widget = nullptr;

  switch (object.type) {
    case ObjectType::kLabel: {
      auto* label = new CaptionLabel(caption, parent);
      label->setTextFormat(Qt::PlainText);
      // Words wrap only in a label tall enough for a second line: in a
      // one-line label a caption a pixel too wide for the stand-in font
      // would otherwise lose its last word below the edge.
      label->setWordWrap(TwipsToPixels(object.height) >= 2 * QFontMetrics(font).height());
      label->setAlignment(Qt::AlignTop | HorizontalAlignment(object.alignment));
      label->setAutoFillBackground(true);
      label->setMargin(0);
      SetColours(label, QPalette::Window, QPalette::WindowText, object.backColor, object.foreColor);
      form_->Add(std::make_unique<toolbox::Label>(object.name, label));
      widget = label;
      break;
    }
    case ObjectType::kTextBox: {
      if (object.multiLine) {
        auto* edit = new AreaBox(parent);
        edit->setAcceptRichText(false);
        edit->setTabChangesFocus(true);
        // With a horizontal scroll bar lines never wrap; they are laid out
        // in a width of their own (the box's, or the longest line's), which
        // TextBox::SetText sets, so that alignment shows.
        if (object.scrollBars & 1) {
          edit->setLineWrapMode(QTextEdit::FixedPixelWidth);
          edit->setWordWrapMode(QTextOption::NoWrap);
        } else {
          edit->setLineWrapMode(QTextEdit::WidgetWidth);
        }
        edit->setHorizontalScrollBarPolicy(object.scrollBars & 1 ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy(object.scrollBars & 2 ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAlwaysOff);
        widget = edit;
      } else {
        widget = new LineBox(parent);
      }
      SetColours(widget, QPalette::Base, QPalette::Text, object.backColor, object.foreColor);
      form_->Add(std::make_unique<toolbox::TextBox>(object.name, widget, object.multiLine));
      break;
    }
    case ObjectType::kListBox: {
      // Every line is placed by arithmetic, in one column or in several.
      QListView* view = object.columns > 0 ? static_cast<QListView*>(new ColumnListView(parent))
                                           : new RowListView(parent);
      auto* model = new ListModel(view);
      view->setModel(model);
      view->setUniformItemSizes(true);
      view->setEditTriggers(QAbstractItemView::NoEditTriggers);
      // Lines can be selected, several with Shift or Ctrl, and copied.
      view->setSelectionMode(QAbstractItemView::ExtendedSelection);
      AddCopyCommands(view, model);
      view->setTextElideMode(Qt::ElideNone);
      if (object.columns > 0) {
        // Filled column by column; the list scrolls sideways. The columns
        // share the width inside the list's frame.
        const QRect place = Geometry(object);
        view->setResizeMode(QListView::Adjust);
        const int inner = place.width() - 2 * view->frameWidth();
        view->setGridSize(QSize(inner / object.columns, QFontMetrics(font).height()));
      }
      SetColours(view, QPalette::Base, QPalette::Text, object.backColor, object.foreColor);
      form_->Add(std::make_unique<toolbox::ListBox>(object.name, view, model));
      widget = view;
      break;
    }
    case ObjectType::kCommandButton: {
      auto* button = new Button(caption, parent);
      button->setAutoDefault(false);
      button->setDefault(false);
      // A standard (non-graphical) button keeps the system button face: a
      // BackColor in its description is held but never shows, so its palette
      // is left as it is.
      const Handler handler = object.click;
      QObject::connect(button, &QPushButton::clicked, button,
                       [this, handler] { RunHandler(handler, *form_); });
      form_->Add(std::make_unique<toolbox::CommandButton>(object.name, button));
      widget = button;
      break;
    }
    case ObjectType::kPictureBox: {
      auto* frame = new QFrame(parent);
      if (object.borderStyle == 1) frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      frame->setLineWidth(object.borderStyle == 1 ? 2 : 0);
      frame->setGeometry(Geometry(object));
      auto* surface = NewSurface(frame, object.backColor, object.foreColor, font);
      surface->setGeometry(frame->contentsRect());
      surface->setObjectName(QString::fromStdString(object.name));
      if (!object.pictureSvg.empty()) surface->SetPicture(object.pictureSvg);
      inner_[object.name] = surface;
      form_->Add(std::make_unique<toolbox::PictureBox>(object.name, frame, surface));
      widget = frame;
      break;
    }
    case ObjectType::kVScrollBar: {
      auto* bar = new QScrollBar(Qt::Vertical, parent);
      auto handle = std::make_unique<toolbox::VScrollBar>(object.name, bar);
      handle->Configure(object.min, object.max, object.value, object.smallChange,
                        object.largeChange);
      const Handler change = object.change, scroll = object.scroll;
      handle->SetHandlers([this, change] { RunHandler(change, *form_); },
                          [this, scroll] { RunHandler(scroll, *form_); });
      form_->Add(std::move(handle));
      widget = bar;
      break;
    }
    case ObjectType::kFrame: {
      auto* frame = new FrameBox(caption, parent);
      frame->setAutoFillBackground(true);
      SetColours(frame, QPalette::Window, QPalette::WindowText, object.backColor, object.foreColor);
      inner_[object.name] = frame;
      form_->Add(std::make_unique<toolbox::Frame>(object.name, frame));
      widget = frame;
      break;
    }
    case ObjectType::kLine: {
      auto* surface = dynamic_cast<SurfaceWidget*>(parent);
      if (surface == nullptr) throw std::logic_error("a line must stand on a form or picture box");
      surface->AddLine({QPoint(TwipsToPixels(object.left), TwipsToPixels(object.top)),
                        QPoint(TwipsToPixels(object.width), TwipsToPixels(object.height)),
                        object.borderWidth});
      return;
    }
    case ObjectType::kMenu: {
      auto* layout = static_cast<QVBoxLayout*>(window_->layout());
      auto* bar = static_cast<QMenuBar*>(layout->menuBar());
      if (bar == nullptr) {
        bar = new QMenuBar(window_.get());
        layout->setMenuBar(bar);
      }
      QAction* action = bar->addAction(caption);
      action->setObjectName(QString::fromStdString(object.name));
      action->setEnabled(object.enabled);
      const Handler handler = object.click;
      QObject::connect(action, &QAction::triggered, action,
                       [this, handler] { RunHandler(handler, *form_); });
      form_->Add(std::make_unique<toolbox::MenuItem>(object.name, action));
      return;
    }
  }

  widget->setObjectName(QString::fromStdString(object.name));
  widget->setFont(font);
  if (object.type == ObjectType::kTextBox && object.multiLine) {
    // Plain text in a plain face needs no shaping, which costs most of the
    // time of laying out a long line; the desktop's boxes do not kern either.
    QFont plain = font;
    plain.setStyleStrategy(QFont::PreferNoShaping);
    widget->setFont(plain);
  }
  if (object.type == ObjectType::kListBox) {
    // A list's lines form their columns by counting characters: digits of
    // one width and blanks of half of it, as the forms' own face sets them.
    // That face, like the desktop's list boxes, sets no pair of characters
    // closer than the two alone; kerning would pull a column in behind
    // every "11".
    QFont unkerned = font;
    unkerned.setKerning(false);
    widget->setFont(unkerned);
  }
  if (object.linesByBlanks) {
    // The runs of blanks were counted out in the original face, which sets
    // text about a tenth wider than its stand-in: laid out as wide, the
    // caption's lines break where they were meant to.
    QFont wide = font;
    wide.setLetterSpacing(QFont::PercentageSpacing, 110);
    widget->setFont(wide);
  }
  if (object.type != ObjectType::kPictureBox) widget->setGeometry(Geometry(object));
  // A list shows whole rows only, its top where the table puts it.
  if (auto* list = dynamic_cast<RowListView*>(widget))
    list->resize(list->width(), list->WholeRowsHeight(list->height()));
  widget->setEnabled(object.enabled);
  if (!object.visible) widget->hide();
  widget->setProperty("tabIndex", object.tabIndex ? QVariant(*object.tabIndex) : QVariant());
  widget->setFocusPolicy(TakesFocus(object.type) ? Qt::StrongFocus : Qt::NoFocus);
  if (object.type == ObjectType::kLabel) {
    // A caption that the stand-in face sets a little too wide for its label
    // (the credit lines carry the suite's longer name) is set a little
    // tighter, so that all of it shows in the label's own place; one whose
    // letters run a pixel below its label is raised by that much instead.
    auto* label = static_cast<CaptionLabel*>(widget);
    const FittedCaption fitted = FitCaption(label->text(), label->font(), label->contentsRect(),
                                            label->wordWrap(), label->rect());
    label->SetLift(fitted.lift);
    if (fitted.font != label->font()) label->setFont(fitted.font);
  }
  if (object.type == ObjectType::kTextBox) {
    // A text wider than its box is offered whole in the box's tooltip.
    OfferWholeText(widget);
    // In its place and font, so that its first text is laid out once.
    auto& box = form_->Get<toolbox::TextBox>(object.name);
    box.SetAlignment(object.alignment);
    box.SetText(object.caption);
  }
}

void LiveForm::RaiseControls() {
  // Boxes, lists, buttons, pictures and scroll bars lie above the labels and
  // frames beside them, whatever the order of the table, so that a label that
  // overlaps a box by a few twips never wipes its border; among themselves
  // they keep the table's order.
  for (const ObjectDescription& object : tool_.form.objects) {
    if (!TakesFocus(object.type)) continue;
    form_->Find(object.name)->Widget()->raise();
  }
}

void LiveForm::LinkWheels() {
  // A picture box scrolled by a bar beside it in its container, or by the
  // one bar inside it (a picture scrolled within another), takes its wheel.
  const FormDescription& desc = tool_.form;
  for (const ObjectDescription& picture : desc.objects) {
    if (picture.type != ObjectType::kPictureBox) continue;
    std::vector<const ObjectDescription*> bars;
    for (const ObjectDescription& bar : desc.objects) {
      if (bar.type != ObjectType::kVScrollBar) continue;
      const std::string& holder = desc.ContainerOf(bar);
      if (holder == desc.ContainerOf(picture) || holder == picture.name) bars.push_back(&bar);
    }
    if (bars.size() != 1) continue;
    auto* bar = static_cast<QScrollBar*>(form_->Find(bars.front()->name)->Widget());
    auto* box = static_cast<toolbox::PictureBox*>(form_->Find(picture.name));
    auto* filter = new WheelToBar(box->Widget(), bar);
    box->Widget()->installEventFilter(filter);
    box->SurfaceWidget()->installEventFilter(filter);
  }
}

void LiveForm::ArrangeTabOrder() {
  std::vector<std::pair<int, QWidget*>> order;
  for (const ObjectDescription& object : tool_.form.objects) {
    if (!TakesFocus(object.type) || !object.tabIndex) continue;
    order.emplace_back(*object.tabIndex, form_->Find(object.name)->Widget());
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(order[i - 1].second, order[i].second);
  }
  for (auto& [index, widget] : order) {
    if (widget->isEnabled() && !widget->isHidden()) {
      firstFocus_ = widget;
      break;
    }
  }
}

void LiveForm::Show() {
  const FormDescription& desc = tool_.form;
  if (desc.startUpPosition == 2) {
    const QRect screen = window_->screen()->availableGeometry();
    window_->move(screen.center() - window_->rect().center());
  } else if (desc.startUpPosition == 0) {
    window_->move(TwipsToPixels(desc.left), TwipsToPixels(desc.top));
  }
  window_->show();
  // While the window manager frames the window.
  PrepareSurface(*window_);
  window_->activateWindow();
  if (firstFocus_) firstFocus_->setFocus(Qt::TabFocusReason);
}

std::string LiveForm::FocusName() const {
  QWidget* focus = QApplication::focusWidget();
  // A picture box takes the focus on its frame; its inner surface carries the
  // same name.
  while (focus != nullptr && focus != window_.get()) {
    if (form_->Find(focus->objectName().toStdString()) != nullptr)
      return focus->objectName().toStdString();
    focus = focus->parentWidget();
  }
  return "";
}

}  // namespace toolbox::detail
