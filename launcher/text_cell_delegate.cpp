/*
 * Draws the text cells of an item view with the help of two caches: text layouts, found by font
 * and text, and finished images of lines, found by text and all that changes their look. paint has
 * the style draw the cell without its text, then elides a text that is too wide, copies a kept
 * image for a plain cell, or draws the layout. RenderLines fills the image cache beforehand
 * through the same initStyleOption, CellOf and DrawText, so that paint finds its images again and
 * they look alike. Both caches are mutable, filled from const methods, and nothing here removes an
 * entry.
 */
#include "launcher/text_cell_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace toolbox::launcher {

namespace {

// Pixels a line keeps beside its text on each side: a glyph may reach a
// little beyond its advance.
constexpr int kBleed = 2;

}  // namespace

void Grey(QPalette& palette) {
  for (const QPalette::ColorRole role :
       {QPalette::Text, QPalette::HighlightedText, QPalette::Highlight}) {
    const QBrush brush = palette.brush(QPalette::Disabled, role);
    palette.setBrush(QPalette::Active, role, brush);
    palette.setBrush(QPalette::Inactive, role, brush);
  }
}

// Use the returned reference before the next call: adding another text may make the hash move its
// entries.
const QStaticText& TextCellDelegate::Layout(const QString& text, const QFont& font) const {
  auto same = std::find_if(layouts_.begin(), layouts_.end(),
                           [&](const Layouts& layouts) { return layouts.font == font; });
  if (same == layouts_.end()) same = layouts_.insert(layouts_.end(), {font, {}});
  auto at = same->texts.find(text);
  if (at == same->texts.end()) {
    QStaticText layout(text);
    // Left to itself QStaticText guesses the format, and a text that looked like markup would be
    // drawn as rich text.
    layout.setTextFormat(Qt::PlainText);
    // Callers read size() before they draw, so the layout needs its font now. They set the same
    // font on the painter, or drawStaticText would lay the text out again.
    layout.prepare(QTransform(), font);
    at = same->texts.insert(text, layout);
  }
  return *at;
}

int TextCellDelegate::TextWidth(const QString& text, const QFont& font) const {
  // Rounded up because paint elides as soon as the layout is wider than the area: a text of 80.3
  // pixels needs 81, not 80.
  return static_cast<int>(std::ceil(Layout(text, font).size().width()));
}

void TextCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  if (index.data(kGreyedRole).toBool()) Grey(option->palette);
}

TextCellDelegate::Cell TextCellDelegate::CellOf(const QStyleOptionViewItem& cell) const {
  const QWidget* widget = cell.widget;
  const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  // The inset that Qt's common style leaves beside an item's text. With a focus margin of 2 it is
  // 3 on each side, so a rectangle 100 wide leaves 94 for the text.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  // QPalette::Normal is another name for the Active group, so the colours Grey puts there are
  // found here.
  const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                     : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                           : QPalette::Inactive;
  return {style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget)
              .adjusted(margin, 0, -margin, 0),
          cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                        : QPalette::Text),
          cell.palette.color(group, QPalette::Base)};
}

void TextCellDelegate::DrawText(QPainter& painter, const QStaticText& layout,
                                const QRect& area) const {
  // A layout 15 high in an area 20 high starts 2.5 pixels down. The offset follows from the area's
  // height, which is why a kept line is found by its height but not by its width.
  const double top = area.top() + (area.height() - layout.size().height()) / 2;
  painter.drawStaticText(QPointF(area.left(), top), layout);
}

// The pointer leads into lines_ and holds only until a line is added.
const TextCellDelegate::Line* TextCellDelegate::FindLine(const QString& text, const QFont& font,
                                                         const Cell& cell, qreal ratio) const {
  const auto lines = lines_.constFind(text);
  if (lines == lines_.cend()) return nullptr;
  for (const Line& line : *lines) {
    // After a change of palette, font, row height or screen scale the older lines no longer match,
    // and paint draws the glyphs instead.
    if (line.font == font && line.pen == cell.pen && line.background == cell.background &&
        line.height == cell.area.height() && line.ratio == ratio) {
      return &line;
    }
  }
  return nullptr;
}

void TextCellDelegate::RenderLines(const QAbstractItemView& view) const {
  const QAbstractItemModel* model = view.model();
  if (model == nullptr) return;
  const qreal ratio = view.devicePixelRatioF();
  const QStyle* style = view.style();
  const int small_icon = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view);
  // Every index, as the view's own options describe it for a cell that is
  // neither chosen nor focused: the icons' size, the text centred upright,
  // and, in a list that chooses whole rows, the text's place the whole cell
  // beside the icon, whose height decides where the glyphs fall.
  std::vector<QModelIndex> parents = {QModelIndex()};
  // A stack takes the place of recursion: the invalid index stands for the root, and each row with
  // children under its first column waits here for its own turn.
  while (!parents.empty()) {
    const QModelIndex parent = parents.back();
    parents.pop_back();
    for (int row = 0; row < model->rowCount(parent); ++row) {
      if (model->hasChildren(model->index(row, 0, parent))) {
        parents.push_back(model->index(row, 0, parent));
      }
      for (int column = 0; column < model->columnCount(parent); ++column) {
        const QModelIndex index = model->index(row, column, parent);
        QStyleOptionViewItem cell;
        cell.initFrom(view.viewport());
        cell.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
        cell.widget = &view;
        cell.font = view.font();
        cell.rect = view.visualRect(index);
        cell.decorationSize =
            view.iconSize().isValid() ? view.iconSize() : QSize(small_icon, small_icon);
        cell.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        cell.showDecorationSelected =
            view.selectionBehavior() == QAbstractItemView::SelectRows ||
            style->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, &view);
        initStyleOption(&cell, index);
        // An index the view does not lay out, as under a collapsed branch, has an empty rectangle
        // and gets no line.
        if (cell.text.isEmpty() || cell.rect.isEmpty()) continue;
        const QString text = cell.text;
        // paint clears the text before CellOf as well, so the style works out the area from the
        // same option both times.
        cell.text.clear();
        const Cell where = CellOf(cell);
        // Cells that look alike share one line, and a second call adds just the lines that are
        // new.
        if (FindLine(text, cell.font, where, ratio) != nullptr) continue;
        const QStaticText& layout = Layout(text, cell.font);
        // A text 50.4 wide gives 51 + 4 = 55, which at a pixel ratio of 2 makes an image 110
        // pixels wide.
        const int width = static_cast<int>(std::ceil(layout.size().width())) + 2 * kBleed;
        Line line{cell.font,
                  where.pen,
                  where.background,
                  where.area.height(),
                  ratio,
                  QImage(QSize(width, where.area.height()) * ratio, QImage::Format_RGB32)};
        // Set before the painter starts, so that it draws in the same logical coordinates as paint
        // does.
        line.image.setDevicePixelRatio(ratio);
        // A new QImage holds undefined pixels, and this format has no transparency: the line
        // covers what lies under it.
        line.image.fill(where.background);
        QPainter painter(&line.image);
        painter.setPen(where.pen);
        painter.setFont(cell.font);
        DrawText(painter, layout, QRect(kBleed, 0, width - 2 * kBleed, line.height));
        // The painter refers to line.image, so it has to finish before the line is moved.
        painter.end();
        lines_[text].push_back(std::move(line));
      }
    }
  }
}

int TextCellDelegate::KeptLines() const {
  int kept = 0;
  // One text counts once for each variant kept, for example twice when it is drawn at two heights.
  for (const std::vector<Line>& lines : lines_) kept += static_cast<int>(lines.size());
  return kept;
}

void TextCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  if (cell.text.isEmpty()) {
    // The base class calls initStyleOption itself, so it is handed the option as it came.
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const QWidget* widget = option.widget;
  QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  // The background, the selection and the focus frame, without the text.
  const QString text = cell.text;
  cell.text.clear();
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

  const Cell where = CellOf(cell);
  const QStaticText& layout = Layout(text, cell.font);
  // The elided form depends on the column's width, which neither cache records, so it is worked
  // out at each paint.
  if (layout.size().width() > where.area.width()) {
    painter->save();
    painter->setPen(where.pen);
    painter->setFont(cell.font);
    const QString elided =
        QFontMetrics(cell.font).elidedText(text, Qt::ElideRight, where.area.width());
    painter->drawText(where.area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided);
    painter->restore();
    return;
  }
  // A plain cell lies on the list's background: its kept line is the same.
  if (!(cell.state & (QStyle::State_Selected | QStyle::State_HasFocus))) {
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
    if (const Line* line = FindLine(text, cell.font, where, ratio)) {
      // The image begins kBleed pixels before its text: for a text at x = 10 it is drawn at x = 8.
      painter->drawImage(where.area.topLeft() - QPoint(kBleed, 0), line->image);
      return;
    }
  }
  painter->save();
  painter->setPen(where.pen);
  painter->setFont(cell.font);
  DrawText(*painter, layout, where.area);
  painter->restore();
}

bool TextCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (event == nullptr || view == nullptr || event->type() != QEvent::ToolTip) {
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  }
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QString text = cell.text;
  // The part of the text's area that the list shows: a column wider than
  // the list is cut at its edge.
  const QRect shown = CellOf(cell).area.intersected(view->viewport()->rect());
  // A text 120 wide in a column of 150 still gets its tooltip when the list's edge leaves only 90
  // of it in sight.
  if (!text.isEmpty() && TextWidth(text, cell.font) > shown.width()) {
    // Given the cell's rectangle, Qt hides the tooltip once the pointer leaves the cell.
    QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
    return true;
  }
  QToolTip::hideText();
  return QStyledItemDelegate::helpEvent(event, view, option, index);
}

}  // namespace toolbox::launcher
