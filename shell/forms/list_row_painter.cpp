#include "forms/list_row_painter.h"

#include <QAbstractItemView>
#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>

namespace toolbox::detail {

namespace {

// A line longer than this is measured by its characters' advances where it
// can be, and laid out only where it shows.
constexpr qsizetype kLongLine = 256;

// Past this many rows kept, those the last two paints did not draw go.
constexpr std::size_t kKeptRows = 256;

// A long line's part in sight is laid out in whole runs of this many
// characters, so that a few pixels of scrolling lay nothing out again.
constexpr qsizetype kRun = 64;

// The characters a long line is measured by: digits, the blank and the
// ASCII signs, which a text face sets side by side as they are. Whether it
// does is checked once for each font.
constexpr char16_t kContextFree[] = u"0123456789 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

bool IsContextFree(QChar c) {
  static const std::array<bool, 128> kTable = [] {
    std::array<bool, 128> table{};
    for (const char16_t* c = kContextFree; *c != 0; ++c) table[*c] = true;
    return table;
  }();
  return c.unicode() < 128 && kTable[c.unicode()];
}

// A character that breaks or ends a line, or that the delegate turns into
// something else: such a row is the delegate's to draw.
bool BreaksLine(QChar c) {
  const char16_t u = c.unicode();
  return u < 0x20 || u == 0x7F || u == 0x85 || u == QChar::LineSeparator ||
         u == QChar::ParagraphSeparator;
}

QTextOption TextOption(const QStyleOptionViewItem& option) {
  QTextOption text;
  text.setWrapMode(QTextOption::ManualWrap);
  text.setTextDirection(option.direction);
  text.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
  return text;
}

// TEXT laid out on one line as the style lays a row's text out, and kept
// with its glyphs, which a layout would otherwise shape again to draw.
std::unique_ptr<QTextLayout> LaidOut(const QString& text, const QFont& font,
                                     const QTextOption& option) {
  auto layout = std::make_unique<QTextLayout>(text, font);
  layout->setCacheEnabled(true);
  layout->setTextOption(option);
  layout->beginLayout();
  QTextLine line = layout->createLine();
  // A line that does not wrap and is aligned left sets its glyphs where it
  // starts, whatever its width.
  line.setLineWidth(1 << 24);
  line.setPosition(QPointF(0, 0));
  layout->endLayout();
  return layout;
}

// Options that place a row's text otherwise than in one line from the left
// of the row, or add a check box or an icon: the delegate's to draw.
bool PlacedAsPlainText(const QStyleOptionViewItem& option) {
  // (The visual alignment is marked absolute.)
  const Qt::Alignment horizontal =
      QStyle::visualAlignment(option.direction, option.displayAlignment) &
      Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
  return option.direction == Qt::LeftToRight && horizontal == Qt::AlignLeft &&
         !(option.features &
           (QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator |
            QStyleOptionViewItem::HasDecoration)) &&
         (option.decorationPosition == QStyleOptionViewItem::Left ||
          option.decorationPosition == QStyleOptionViewItem::Right) &&
         !(option.state & QStyle::State_Editing) && option.icon.isNull();
}

// Whether the row's model gives it plain text and nothing else that the
// delegate would draw or measure: a font, colours, a check box, an icon, a
// size of its own.
bool PlainRow(const QModelIndex& index) {
  for (const int role :
       {Qt::FontRole, Qt::TextAlignmentRole, Qt::ForegroundRole, Qt::CheckStateRole,
        Qt::DecorationRole, Qt::BackgroundRole, Qt::SizeHintRole}) {
    if (index.data(role).isValid()) return false;
  }
  return true;
}

}  // namespace

// What the rows of one font and style share.
struct ListRowPainter::Face {
  QFont font;
  const QStyle* style = nullptr;
  int hintExtra = 0;  // what the delegate's size hint adds to a text's width
  // Whether the font sets the context-free characters side by side, their
  // advances as its raw glyphs have them: not yet known, yes, no.
  enum class Checked { kNotYet, kYes, kNo } contextFree = Checked::kNotYet;
  std::array<qreal, 128> advances{};
  qreal lineHeight = 0;
};

struct ListRowPainter::Row {
  const Face* face = nullptr;
  bool plain = false;
  qreal width = 0;   // the text's natural width
  qreal height = 0;  // its line's
  std::uint64_t used = 0;
  std::unique_ptr<QTextLayout> layout;  // the whole line
  // A long line measured by its characters: their left edges and its end,
  // and its part last laid out.
  QString text;
  QTextOption option;
  std::vector<qreal> edges;
  qsizetype partFrom = 0, partTo = 0;
  std::unique_ptr<QTextLayout> part;
};

ListRowPainter::ListRowPainter(QAbstractItemView& view)
    : view_(view), ownDelegate_(view.itemDelegate()) {}

ListRowPainter::~ListRowPainter() {
  for (const QMetaObject::Connection& connection : watching_) QObject::disconnect(connection);
}

void ListRowPainter::Forget() { rows_.clear(); }

void ListRowPainter::Watch() {
  QAbstractItemModel* model = view_.model();
  if (model == model_ && model != nullptr) return;
  for (const QMetaObject::Connection& connection : watching_) QObject::disconnect(connection);
  watching_.clear();
  rows_.clear();
  model_ = model;
  if (model == nullptr) return;
  const auto forget = [this] { Forget(); };
  using Model = QAbstractItemModel;
  watching_ = {
      QObject::connect(model, &Model::modelReset, &view_, forget),
      QObject::connect(model, &Model::layoutChanged, &view_, forget),
      QObject::connect(model, &Model::dataChanged, &view_, forget),
      QObject::connect(model, &Model::rowsRemoved, &view_, forget),
      QObject::connect(model, &Model::rowsMoved, &view_, forget),
      QObject::connect(model, &Model::columnsRemoved, &view_, forget),
      QObject::connect(model, &Model::columnsInserted, &view_, forget),
      QObject::connect(model, &Model::columnsMoved, &view_, forget),
      // Rows added at the end leave the others where they were.
      QObject::connect(model, &Model::rowsInserted, &view_,
                       [this, model](const QModelIndex& parent, int first, int last) {
                         if (first + (last - first + 1) < model->rowCount(parent)) Forget();
                       }),
  };
}

void ListRowPainter::Restyled() {
  rows_.clear();
  faces_.clear();
}

QAbstractItemDelegate* ListRowPainter::DelegateFor(const QModelIndex& index) const {
  return view_.itemDelegateForIndex(index);
}

ListRowPainter::Face& ListRowPainter::FaceOf(const QStyleOptionViewItem& option) {
  const QStyle* style = view_.style();
  for (const auto& face : faces_) {
    if (face->style == style && face->font == option.font) return *face;
  }
  // A list shows one font; a few are kept, and the rows with them, for a
  // list whose font changes back and forth.
  if (faces_.size() >= 4) Restyled();
  auto face = std::make_unique<Face>();
  face->font = option.font;
  face->style = style;
  // The delegate's hint for a row is the style's size of its text's line:
  // the text's width, rounded up, and the style's margins.
  QStyleOptionViewItem probe = option;
  probe.features |= QStyleOptionViewItem::HasDisplay;
  probe.text = QStringLiteral("0");
  const int hint =
      style->sizeFromContents(QStyle::CT_ItemViewItem, &probe, QSize(), &view_).width();
  const auto layout = LaidOut(probe.text, option.font, TextOption(option));
  face->hintExtra = hint - static_cast<int>(std::ceil(layout->lineAt(0).naturalTextWidth()));
  faces_.push_back(std::move(face));
  return *faces_.back();
}

namespace {

// Lays out every pair of the context-free characters and sees whether each
// glyph is the font's own glyph of its character, set where the advances of
// the characters before it end: then no pair kerns, joins or moves.
bool SetsSideBySide(const QFont& font, const QTextOption& option, std::array<qreal, 128>& advances,
                    qreal& lineHeight) {
  const QRawFont raw = QRawFont::fromFont(font);
  if (!raw.isValid()) return false;
  const QString characters = QString::fromUtf16(kContextFree);
  const QList<quint32> glyphs = raw.glyphIndexesForString(characters);
  const QList<QPointF> steps = raw.advancesForGlyphIndexes(glyphs);
  if (glyphs.size() != characters.size() || steps.size() != characters.size()) return false;
  std::array<quint32, 128> glyphOf{};
  for (qsizetype i = 0; i < characters.size(); ++i) {
    if (glyphs[i] == 0 || steps[i].y() != 0) return false;
    glyphOf[characters[i].unicode()] = glyphs[i];
    advances[characters[i].unicode()] = steps[i].x();
  }
  QString pairs;
  pairs.reserve(2 * characters.size() * characters.size());
  for (const QChar first : characters) {
    for (const QChar second : characters) {
      pairs += first;
      pairs += second;
    }
  }
  const auto layout = LaidOut(pairs, font, option);
  const QList<QGlyphRun> runs = layout->glyphRuns();
  if (runs.size() != 1 || runs[0].rawFont() != raw) return false;
  const QList<quint32> laid = runs[0].glyphIndexes();
  const QList<QPointF> places = runs[0].positions();
  if (laid.size() != pairs.size() || places.size() != pairs.size()) return false;
  qreal x = 0;
  for (qsizetype i = 0; i < pairs.size(); ++i) {
    const char16_t c = pairs[i].unicode();
    if (laid[i] != glyphOf[c] || places[i].x() != x || places[i].y() != places[0].y()) return false;
    x += advances[c];
  }
  if (layout->lineAt(0).naturalTextWidth() != x) return false;
  lineHeight = layout->lineAt(0).height();
  return true;
}

}  // namespace

ListRowPainter::Row* ListRowPainter::Kept(const QStyleOptionViewItem& option,
                                          const QModelIndex& index) {
  Watch();
  if (!PlacedAsPlainText(option) || DelegateFor(index) != ownDelegate_) return nullptr;
  Face& face = FaceOf(option);
  auto& kept = rows_[index.row()];
  if (kept != nullptr && kept->face == &face) {
    kept->used = paint_;
    return kept->plain ? kept.get() : nullptr;
  }
  kept = std::make_unique<Row>();
  Row& row = *kept;
  row.face = &face;
  row.used = paint_;
  const QVariant value = index.data(Qt::DisplayRole);
  if (value.userType() != QMetaType::QString || !PlainRow(index)) return nullptr;
  QString text = value.toString();
  if (text.isEmpty() || std::any_of(text.cbegin(), text.cend(), BreaksLine)) return nullptr;
  row.plain = true;
  const QTextOption textOption = TextOption(option);
  if (text.size() > kLongLine && std::all_of(text.cbegin(), text.cend(), IsContextFree)) {
    if (face.contextFree == Face::Checked::kNotYet) {
      face.contextFree = SetsSideBySide(face.font, textOption, face.advances, face.lineHeight)
                             ? Face::Checked::kYes
                             : Face::Checked::kNo;
    }
    if (face.contextFree == Face::Checked::kYes) {
      row.edges.resize(text.size() + 1);
      qreal x = 0;
      for (qsizetype i = 0; i < text.size(); ++i) {
        row.edges[i] = x;
        x += face.advances[text[i].unicode()];
      }
      row.edges.back() = x;
      row.width = x;
      row.height = face.lineHeight;
      row.text = std::move(text);
      row.option = textOption;
      return &row;
    }
  }
  row.layout = LaidOut(text, face.font, textOption);
  row.width = row.layout->lineAt(0).naturalTextWidth();
  row.height = row.layout->lineAt(0).height();
  return &row;
}

int ListRowPainter::Width(const QStyleOptionViewItem& option, const QModelIndex& index) {
  const Row* row = Kept(option, index);
  if (row == nullptr) return DelegateFor(index)->sizeHint(option, index).width();
  return static_cast<int>(std::ceil(row->width)) + row->face->hintExtra;
}

// The text from POSITION (its line's top left); of a long line, only the
// runs of characters that reach into SHOWN.
void ListRowPainter::DrawText(QPainter& painter, Row& row, const QPointF& position,
                              const QRect& shown) const {
  if (row.layout != nullptr) {
    row.layout->lineAt(0).draw(&painter, position);
    return;
  }
  // A glyph may reach beyond its advance: a line's height either side.
  const qreal reach = 2 * row.height;
  const qreal left = shown.left() - position.x() - reach;
  const qreal right = shown.right() + 1 - position.x() + reach;
  const qsizetype count = static_cast<qsizetype>(row.edges.size()) - 1;
  const auto edge = [&](qreal x) {
    return static_cast<qsizetype>(std::upper_bound(row.edges.begin(), row.edges.end(), x) -
                                  row.edges.begin());
  };
  const qsizetype from = std::max<qsizetype>(0, edge(left) - 1) / kRun * kRun;
  const qsizetype to = std::min(count, (edge(right) + kRun - 1) / kRun * kRun);
  if (from >= to) return;
  if (row.part == nullptr || row.partFrom != from || row.partTo != to) {
    row.part = LaidOut(row.text.mid(from, to - from), row.face->font, row.option);
    row.partFrom = from;
    row.partTo = to;
  }
  row.part->lineAt(0).draw(&painter, position + QPointF(row.edges[from], 0));
}

void ListRowPainter::Paint(QPainter& painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index, const QRect& exposed) {
  Row* row = Kept(option, index);
  const QWidget* widget = &view_;
  const QStyle* style = view_.style();
  QRect textRect = option.rect;
  QRect inner;
  if (row != nullptr) {
    // Where the style puts the text: the row, or where the selection is
    // drawn behind the text only, the text's own box in it.
    if (!option.showDecorationSelected) {
      const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, widget) + 1;
      const QSize size(static_cast<int>(std::ceil(row->width)) + 2 * margin,
                       static_cast<int>(std::ceil(row->height)));
      textRect = QStyle::alignedRect(option.direction, option.displayAlignment,
                                     size.boundedTo(option.rect.size()), option.rect);
    }
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    inner = textRect.adjusted(margin, 0, -margin, 0);
    // A line cut at the row's end: the style draws it whole and clipped
    // when it elides nothing, and elides it otherwise.
    if (row->width > inner.width() && option.textElideMode != Qt::ElideNone) row = nullptr;
  }
  if (row == nullptr) {
    DelegateFor(index)->paint(&painter, option, index);
    return;
  }

  QStyleOptionViewItem item = option;
  item.features |= QStyleOptionViewItem::HasDisplay;
  item.text = row->layout != nullptr ? row->layout->text() : row->text;
  const bool selected = item.state & QStyle::State_Selected;
  painter.save();
  painter.setClipRect(item.rect, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);

  // The background: the selection behind the text only is drawn here, as
  // the style's panel would, which would lay the text out to find its box.
  if (selected && !item.showDecorationSelected) {
    QPalette::ColorGroup group = view_.isEnabled() ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(item.state & QStyle::State_Active))
      group = QPalette::Inactive;
    if (item.backgroundBrush.style() != Qt::NoBrush) {
      const QPointF origin = painter.brushOrigin();
      painter.setBrushOrigin(item.rect.topLeft());
      painter.fillRect(item.rect, item.backgroundBrush);
      painter.setBrushOrigin(origin);
    }
    painter.fillRect(textRect, item.palette.brush(group, QPalette::Highlight));
  } else {
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, &painter, widget);
  }

  // The text, in the colour and at the place the style gives it.
  QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                               : (item.state & QStyle::State_Active) ? QPalette::Normal
                                                                     : QPalette::Inactive;
  painter.setPen(item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
  const int lineHeight = static_cast<int>(std::ceil(row->height));
  const QSize box(std::max(inner.width(), static_cast<int>(std::lround(row->width))), lineHeight);
  const QPointF position =
      QStyle::alignedRect(item.direction, item.displayAlignment, box, inner).topLeft();
  DrawText(painter, *row, position, exposed & item.rect);

  if (item.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(item);
    focus.rect = textRect;
    focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const QPalette::ColorGroup focusGroup =
        (item.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    focus.backgroundColor =
        item.palette.color(focusGroup, selected ? QPalette::Highlight : QPalette::Window);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, widget);
  }
  painter.restore();
}

void ListRowPainter::EndPaint() {
  if (rows_.size() > kKeptRows) {
    std::erase_if(rows_, [this](const auto& kept) { return kept.second->used + 1 < paint_; });
  }
  ++paint_;
}

}  // namespace toolbox::detail
