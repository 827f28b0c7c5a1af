#include <QFontMetrics>

#include "forms/appearance.h"
#include "forms/builders/builders.h"
#include "forms/caption_label.h"
#include "forms/units.h"

namespace toolbox::detail {
namespace {

// The runs of blanks of a caption that LinesByBlanks marks were counted out
// in the original face, which sets text about a tenth wider than its
// stand-in: laid out as wide, the caption's lines break where they were
// meant to.
QFont AsCounted(QFont font) {
  font.setLetterSpacing(QFont::PercentageSpacing, 110);
  return font;
}

}  // namespace

void BuildLabel(const ObjectDescription& object, BuildSite& site) {
  const QFont font = site.FontOf(object);
  auto* label = new CaptionLabel(QString::fromStdString(object.caption), site.parent);
  label->setTextFormat(Qt::PlainText);
  // Words wrap only in a label tall enough for a second line: in a one-line
  // label a caption a pixel too wide for the stand-in font would otherwise
  // lose its last word below the edge.
  label->setWordWrap(TwipsToPixels(object.height) >= 2 * QFontMetrics(font).height());
  label->setAlignment(Qt::AlignTop | HorizontalAlignment(object.alignment));
  label->setAutoFillBackground(true);
  label->setMargin(0);
  SetColours(label, QPalette::Window, QPalette::WindowText, object.backColor, object.foreColor);
  site.form.Add(std::make_unique<toolbox::Label>(object.name, label));
  Settle(label, object, object.linesByBlanks ? AsCounted(font) : font, Geometry(object));

  // A caption that the stand-in face sets a little too wide for its label
  // (the credit lines carry the suite's longer name) is set a little
  // tighter, so that all of it shows in the label's own place; one whose
  // letters run a pixel below its label is raised by that much instead.
  const FittedCaption fitted = FitCaption(label->text(), label->font(), label->contentsRect(),
                                          label->wordWrap(), label->rect());
  label->SetLift(fitted.lift);
  if (fitted.font != label->font()) label->setFont(fitted.font);
}

}  // namespace toolbox::detail
