#include "forms/area_box.h"
#include "forms/builders/builders.h"
#include "forms/line_box.h"
#include "forms/whole_text.h"

namespace toolbox::detail {
namespace {

AreaBox* NewAreaBox(const ObjectDescription& object, QWidget* parent) {
  auto* edit = new AreaBox(parent);
  edit->setAcceptRichText(false);
  edit->setTabChangesFocus(true);
  // With a horizontal scroll bar lines never wrap; they are laid out in a
  // width of their own (the box's, or the longest line's), which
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
  return edit;
}

}  // namespace

void BuildTextBox(const ObjectDescription& object, BuildSite& site) {
  QWidget* widget = object.multiLine ? static_cast<QWidget*>(NewAreaBox(object, site.parent))
                                     : new LineBox(site.parent);
  SetColours(widget, QPalette::Base, QPalette::Text, object.backColor, object.foreColor);
  auto control = std::make_unique<toolbox::TextBox>(object.name, widget, object.multiLine);
  toolbox::TextBox& box = *control;
  site.form.Add(std::move(control));

  QFont font = site.FontOf(object);
  // Plain text in a plain face needs no shaping, which costs most of the
  // time of laying out a long line; the desktop's boxes do not kern either.
  if (object.multiLine) font.setStyleStrategy(QFont::PreferNoShaping);
  Settle(widget, object, font, Geometry(object));

  // A text wider than its box is offered whole in the box's tooltip.
  OfferWholeText(widget);
  // In its place and font, so that its first text is laid out once.
  box.SetAlignment(object.alignment);
  box.SetText(object.caption);
}

}  // namespace toolbox::detail
