#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QWidget>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/printed_lines.h"

class QSvgRenderer;

namespace toolbox::detail {

// A line of the form's table, drawn behind the controls of its container.
struct DrawnLine {
  QPoint from, to;
  int width = 1;
};

// The inner area of a form or a picture box: its background, fixed picture,
// lines and printed text. Printed text is kept as pieces, and its lines as
// drawn (PrintedLines), so that a repaint draws only what it has not drawn
// before.
class SurfaceWidget : public QWidget {
 public:
  SurfaceWidget(QWidget* parent, QColor back, QColor fore, QFont font);
  ~SurfaceWidget() override;

  void SetPicture(const std::string& svg);
  void AddLine(DrawnLine line) { lines_.push_back(line); }

  void Print(std::initializer_list<PrintItem> items, LineEnd end);
  void Cls();
  int LineHeight() const;   // pixels
  double CurrentY() const;  // twips
  // The printed text, a string per line as a fixed-width font would show it;
  // an open line is included.
  std::vector<std::string> Printed() const;

  // What takes the focus and the keys for this surface: a picture box's
  // frame, or the form's surface itself.
  QWidget* FocusHolder() const { return holder_; }
  // Where the printed text lies: the whole of a picture box; on a form, the
  // rows from its first printed line of text to its last.
  bool InPrintedArea(QPoint at) const;
  // The part of the surface its containers leave in view, in its own pixels.
  QRect ShownRect() const;
  // The surface whose text a copy takes: this one, or when a picture box
  // printed nothing, the first picture box inside it that did (a picture
  // that shows another through it).
  SurfaceWidget& CopySource();
  // Shows all the printed text selected (Ctrl+A), until a click or Cls.
  void SelectAll();
  // The whole of printed line `line` when it runs past the edge where the
  // surface is cut off, else "".
  QString HiddenLine(int line) const;

  // The printed text as it is drawn, with the font and the colours it is
  // drawn in.
  const PrintedLines& Lines() const { return printed_; }
  const QFont& PrintFont() const { return font_; }
  QColor BackColour() const { return back_; }
  QColor PrintColour() const { return fore_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;  // the tooltip of a line cut at the edge
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void Write(const std::string& text);
  void NewLine();
  void TabTo(int column);
  std::vector<int> InkEnds() const;  // where each line's text ends, in pixels

  QColor back_, fore_;
  QFont font_;  // set once: the metrics below stay true
  QFontMetrics metrics_;
  qreal columnWidth_;  // pixels per Tab column
  // The fixed picture's vectors, empty where it has none, and what reads
  // them, made when the picture is first drawn here.
  QByteArray svg_;
  std::unique_ptr<QSvgRenderer> picture_;
  // The background with the picture drawn on it, for one size and pixel
  // ratio: every repaint (each Print) copies it instead of rendering the
  // picture again. The first is drawn on a thread from SetPicture on.
  QImage backdrop_;
  std::future<QImage> pending_;
  const QImage& Backdrop(qreal ratio);
  std::vector<DrawnLine> lines_;
  PrintedLines printed_;
  std::vector<std::string> text_{std::string()};
  int line_ = 0;
  int x_ = 0;
  bool lineOpen_ = false;
  bool selected_ = false;
  QWidget* holder_;
};

}  // namespace toolbox::detail
