#include "launcher/text_cell_delegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace toolbox::launcher {

const QStaticText& TextCellDelegate::Layout(const QString& text, const QFont& font) const {
  auto same = std::find_if(layouts_.begin(), layouts_.end(),
                           [&](const Layouts& layouts) { return layouts.font == font; });
  if (same == layouts_.end()) same = layouts_.insert(layouts_.end(), {font, {}});
  auto at = same->texts.find(text);
  if (at == same->texts.end()) {
    QStaticText layout(text);
    layout.setTextFormat(Qt::PlainText);
    layout.prepare(QTransform(), font);
    at = same->texts.insert(text, layout);
  }
  return *at;
}

int TextCellDelegate::TextWidth(const QString& text, const QFont& font) const {
  return static_cast<int>(std::ceil(Layout(text, font).size().width()));
}

void TextCellDelegate::RenderGlyphs() const {
  // The glyph cache belongs to the font, whatever the device: a pixel is
  // enough, as the glyphs are rendered before they are clipped.
  QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&scratch);
  for (const Layouts& layouts : layouts_) {
    painter.setFont(layouts.font);
    for (const QStaticText& layout : layouts.texts) painter.drawStaticText(QPointF(), layout);
  }
}

void TextCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  if (cell.text.isEmpty()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const QWidget* widget = option.widget;
  QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  // The background, the selection and the focus frame, without the text.
  const QString text = cell.text;
  cell.text.clear();
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget)
                         .adjusted(margin, 0, -margin, 0);
  const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                     : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                           : QPalette::Inactive;
  painter->save();
  painter->setPen(cell.palette.color(
      group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
  painter->setFont(cell.font);
  const QStaticText& layout = Layout(text, cell.font);
  if (layout.size().width() <= area.width()) {
    const double top = area.top() + (area.height() - layout.size().height()) / 2;
    painter->drawStaticText(QPointF(area.left(), top), layout);
  } else {
    const QString elided = QFontMetrics(cell.font).elidedText(text, Qt::ElideRight, area.width());
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided);
  }
  painter->restore();
}

}  // namespace toolbox::launcher
