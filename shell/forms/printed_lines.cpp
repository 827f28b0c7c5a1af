#include "forms/printed_lines.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <utility>

namespace toolbox::detail {

namespace {

// Past this many bytes of bands kept, they are dropped and drawn anew:
// circlemeter's 10000 digits fill about 170 bands of 22 KiB.
constexpr qsizetype kKeptBytes = 4 << 20;

bool PrintableAscii(const QString& text) {
  return std::all_of(text.cbegin(), text.cend(),
                     [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

int FloorDivide(int a, int b) { return a / b - (a % b != 0 && a < 0); }
int CeilDivide(int a, int b) { return a / b + (a % b != 0 && a > 0); }

// Whether the ink of every printable ASCII character stays within the line
// above its own and the line below, with a pixel to spare for its
// antialiasing: then a band holds all the ink of the lines beside it.
bool InkStaysNear(const QFontMetrics& metrics) {
  const int height = metrics.height();
  for (char16_t c = 0x21; c < 0x7F; ++c) {
    const QRect ink = metrics.boundingRect(QChar(c));
    if (ink.top() - 1 < -metrics.ascent() - height ||
        ink.bottom() + 1 >= metrics.descent() + height)
      return false;
  }
  return true;
}

}  // namespace

PrintedLines::PrintedLines(const QFont& font)
    : metrics_(font), inkStaysNear_(InkStaysNear(metrics_)) {}

void PrintedLines::Add(int line, int x, const QString& text) {
  while (Lines() <= line) ends_.push_back(pieces_.size());
  pieces_.push_back({line, x, text});
  ends_[line] = pieces_.size();
  if (allAscii_ && !PrintableAscii(text)) allAscii_ = false;
}

void PrintedLines::Clear() {
  pieces_.clear();
  ends_.clear();
  allAscii_ = true;
}

// The pieces of lines FROM to TO, those that exist.
void PrintedLines::DrawPieces(QPainter& painter, int from, int to) const {
  from = std::max(from, 0);
  to = std::min(to, Lines() - 1);
  for (int line = from; line <= to; ++line) {
    const int baseline = line * LineHeight() + Ascent();
    for (std::size_t i = Begin(line); i < End(line); ++i)
      painter.drawText(pieces_[i].x, baseline, pieces_[i].text);
  }
}

// Bands copied from the painter's device and back show what drawText
// showed there: the device is an image, and the surface lies on it at whole
// pixels, one to one.
bool PrintedLines::KeepsBands(const QPainter& painter, int width) const {
  if (!inkStaysNear_ || !allAscii_ || width <= 0) return false;
  const QPaintEngine* engine = painter.paintEngine();
  if (engine == nullptr || engine->type() != QPaintEngine::Raster) return false;
  const QPaintDevice* device = engine->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return false;
  const QTransform placed = painter.deviceTransform();
  return placed.type() <= QTransform::TxTranslate && placed.dx() == std::floor(placed.dx()) &&
         placed.dy() == std::floor(placed.dy());
}

QString PrintedLines::BandKey(int band) const {
  QString key;
  bool any = false;
  for (int line = band - 1; line <= band + 1; ++line) {
    if (line >= 0 && line < Lines()) {
      for (std::size_t i = Begin(line); i < End(line); ++i) {
        key += QString::number(pieces_[i].x);
        key += u':';
        key += pieces_[i].text;
        key += u'\x1';
        any = true;
      }
    }
    key += u'\x2';
  }
  return any ? key : QString();
}

void PrintedLines::Draw(QPainter& painter, const QRegion& exposed, std::optional<QColor> plain) {
  const int height = LineHeight();
  if (pieces_.empty() || height <= 0) return;
  const QRect rows = exposed.boundingRect();
  const int width = painter.device()->width();
  if (!plain || !KeepsBands(painter, width)) {
    // The lines whose box, from its top row to the top row of the next,
    // meets the rows exposed.
    DrawPieces(painter, CeilDivide(rows.top() - height, height),
               FloorDivide(rows.bottom(), height));
    return;
  }

  auto* device = static_cast<QImage*>(painter.paintEngine()->paintDevice());
  if (*plain != bandBack_ || painter.pen().color() != bandPen_ || painter.font() != bandFont_ ||
      device->format() != bandFormat_ || width != bandWidth_) {
    bands_.clear();
    bandBytes_ = 0;
    bandBack_ = *plain, bandPen_ = painter.pen().color(), bandFont_ = painter.font();
    bandFormat_ = device->format(), bandWidth_ = width;
  }
  // The bands in view, down to the one under the last line, which its
  // descenders may reach.
  const int first = std::max(0, FloorDivide(rows.top(), height));
  const int last = std::min(Lines(), FloorDivide(rows.bottom(), height));
  if (first > last) return;
  const qsizetype bandBytes = static_cast<qsizetype>(width) * height * device->depth() / 8;
  if (bandBytes_ + (last - first + 1) * bandBytes > kKeptBytes) {
    bands_.clear();
    bandBytes_ = 0;
  }
  // The bands kept are copied; of those not kept, the ones wholly in view
  // are drawn in place, with the lines on either side, and kept as the
  // device then holds them, and the ones cut off at the edge of the view
  // are drawn whole apart, kept, and copied.
  const QPoint onDevice(static_cast<int>(painter.deviceTransform().dx()),
                        static_cast<int>(painter.deviceTransform().dy()));
  std::vector<std::pair<int, QString>> inPlace, apart;
  QRegion inPlaceRows;
  for (int band = first; band <= last; ++band) {
    QString key = BandKey(band);
    if (key.isEmpty()) continue;
    const auto kept = bands_.constFind(key);
    const QRect place(0, band * height, width, height);
    if (kept != bands_.cend()) {
      painter.drawImage(place.topLeft(), *kept);
    } else if ((QRegion(place) - exposed).isEmpty() &&
               device->rect().contains(place.translated(onDevice))) {
      inPlace.emplace_back(band, std::move(key));
      inPlaceRows += place;
    } else {
      apart.emplace_back(band, std::move(key));
    }
  }
  const auto keep = [this](const QString& key, QImage band) {
    bandBytes_ += band.sizeInBytes();
    bands_.insert(key, std::move(band));
  };
  if (!inPlace.empty()) {
    painter.save();
    painter.setClipRegion(inPlaceRows, Qt::IntersectClip);
    DrawPieces(painter, inPlace.front().first - 1, inPlace.back().first + 1);
    painter.restore();
    for (const auto& [band, key] : inPlace) {
      if (!bands_.contains(key))
        keep(key, device->copy(QRect(0, band * height, width, height).translated(onDevice)));
    }
  }
  for (const auto& [band, key] : apart) {
    if (!bands_.contains(key)) {
      QImage image(width, height, device->format());
      image.fill(*plain);
      QPainter into(&image);
      into.setRenderHints(painter.renderHints());
      into.setLayoutDirection(painter.layoutDirection());
      into.setFont(painter.font());
      into.setPen(painter.pen());
      into.translate(0, -band * height);
      DrawPieces(into, band - 1, band + 1);
      into.end();
      keep(key, std::move(image));
    }
    painter.drawImage(QPoint(0, band * height), bands_[key]);
  }
}

}  // namespace toolbox::detail
