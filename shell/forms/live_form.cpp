#include "forms/live_form.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "forms/accessibility.h"
#include "forms/appearance.h"
#include "forms/builders/builders.h"
#include "forms/picture_bar.h"
#include "forms/surface_widget.h"
#include "forms/units.h"
#include "forms/window_ahead.h"
#include "startup/start_ahead.h"

namespace toolbox::detail {
namespace {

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

}  // namespace

LiveForm::LiveForm(const ToolDefinition& tool) : tool_(tool) { Build(); }

LiveForm::~LiveForm() = default;

void LiveForm::Build() {
  const FormDescription& desc = tool_.form;
  WindowAhead ahead(desc);
  window_ = std::make_unique<QWidget>();
  window_->setObjectName(QString::fromStdString(desc.name));
  window_->setWindowTitle(QString::fromStdString(desc.caption));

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
    std::erase_if(pending, [this, &ahead](const ObjectDescription* object) {
      if (ParentFor(*object) == nullptr) return false;
      BuildObject(*object);
      ahead.Begin();
      return true;
    });
    if (pending.size() == before) {
      throw std::logic_error("no such container: " + pending.front()->container);
    }
  }
  if (!desc.iconSvg.empty()) window_->setWindowIcon(ahead.Icon());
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
  BuildSite site{tool_.form, *form_, *window_, ParentFor(object), inner_};
  BuilderOf(object.type)(object, site);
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
  // A picture box takes the wheel of the scroll bar that moves it.
  for (const ObjectDescription& picture : tool_.form.objects) {
    if (picture.type != ObjectType::kPictureBox) continue;
    auto* box = static_cast<toolbox::PictureBox*>(form_->Find(picture.name));
    QScrollBar* bar = ScrollBarOf(*box->SurfaceWidget());
    if (bar == nullptr) continue;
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
