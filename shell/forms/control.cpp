/*
 * Passes the enabled state and the focus of the form handles on to the Qt objects behind them, and
 * writes a button's caption twice: on its face and, in spoken form, as its accessible name.
 */
#include "forms/controls.h"

#include <QAction>
#include <QPushButton>
#include <QWidget>

#include "forms/accessibility.h"

namespace toolbox {

namespace {

QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

bool Control::Enabled() const { return widget_->isEnabled(); }
void Control::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }
void Control::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

void CommandButton::SetCaption(std::string_view caption) {
  static_cast<QPushButton*>(Widget())->setText(ToQt(caption));
  Widget()->setAccessibleName(detail::SpokenCaption(caption));
}

bool MenuItem::Enabled() const { return action_->isEnabled(); }

}  // namespace toolbox
