// What the screen shows, read from the pixels the forms draw: where the dump
// cannot tell (a centred row, a colour, a focus mark, text under a button).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <functional>
#include <optional>
#include <string>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "forms/appearance.h"
#include "forms/application.h"
#include "forms/form.h"
#include "forms/held_picture.h"
#include "forms/live_form.h"
#include "forms/surface_widget.h"

namespace {

using namespace toolbox;

const ToolDefinition& Tool(const char* name) {
  const ToolDefinition* tool = FindTool(name);
  if (tool == nullptr) throw std::logic_error(std::string("tool not built: ") + name);
  return *tool;
}

QImage Grab(QWidget* widget) {
  QCoreApplication::processEvents();
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The columns that hold a pixel unlike `background`, within `rows`.
struct Ink {
  int left = -1, right = -1;
  bool Any() const { return left >= 0; }
};
Ink InkColumns(const QImage& image, QRgb background, int top, int bottom) {
  Ink ink;
  for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == background) continue;
      if (ink.left < 0 || x < ink.left) ink.left = x;
      ink.right = std::max(ink.right, x);
    }
  }
  return ink;
}

// binomrow centres rows up to 10 in its box and writes longer rows from
// the left: the ink of row 4 and of row 10 sits in the middle of the box.
TEST(Screen, BinomrowCentresRowsUpToTen) {
  FormHost host(Tool("binomrow"), {});
  auto* box = static_cast<QTextEdit*>(host.TheForm().Find("txtDisp")->Widget());
  for (const char* row : {"4", "10"}) {
    host.Type("txtRow", row);
    host.Click("cmdGo");
    const QImage image = Grab(box->viewport());
    const Ink ink = InkColumns(image, image.pixel(0, 0), 0, image.height());
    ASSERT_TRUE(ink.Any()) << "row " << row;
    const int middle = (ink.left + ink.right) / 2;
    EXPECT_NEAR(middle, image.width() / 2, 8)
        << "row " << row << " ink " << ink.left << "-" << ink.right << " of " << image.width();
  }
  host.Type("txtRow", "11");
  host.Click("cmdGo");
  const QImage image = Grab(box->viewport());
  const Ink ink = InkColumns(image, image.pixel(0, 0), 0, image.height());
  ASSERT_TRUE(ink.Any());
  EXPECT_LT(ink.left, 16) << "row 11 starts at the left";
}

int FirstShown(const FormHost& host, const std::string& box) {
  const QJsonObject dump = QJsonDocument::fromJson(QByteArray::fromStdString(host.Dump())).object();
  for (const QJsonValue& control : dump["controls"].toArray())
    if (control["name"].toString().toStdString() == box) return control["firstShown"].toInt();
  throw std::logic_error("no such box: " + box);
}

// A row that RUN writes shows from its start, also after the user scrolled
// the row before it to its end.
TEST(Screen, ANewRowShowsFromItsStartAfterScrolling) {
  FormHost host(Tool("binomrow"), {});
  host.Type("txtRow", "50");
  host.Click("cmdGo");
  auto* box = static_cast<QTextEdit*>(host.TheForm().Find("txtDisp")->Widget());
  box->horizontalScrollBar()->setValue(box->horizontalScrollBar()->maximum());
  QCoreApplication::processEvents();
  ASSERT_GT(FirstShown(host, "txtDisp"), 0);
  host.Type("txtRow", "49");
  host.Click("cmdGo");
  EXPECT_EQ(FirstShown(host, "txtDisp"), 0);
}

// The tip a box shows when the pointer rests on it, or "" for none.
QString TipOnHover(QWidget* box) {
  QToolTip::hideText();
  const QPoint at = box->rect().center();
  QHelpEvent hover(QEvent::ToolTip, at, box->mapToGlobal(at));
  QApplication::sendEvent(box, &hover);
  // A box without a tip lets the event pass.
  return hover.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

// exprem's result box is narrower than " 94906264": resting the pointer on
// it shows the whole result, and a screen reader reads it whole; a result
// that fits has no tip.
TEST(Screen, ABoxTooNarrowForItsTextShowsItWholeOnHover) {
  FormHost host(Tool("exprem"), {});
  QWidget* result = host.TheForm().Find("Text3")->Widget();
  host.Type("Text1", "94906264");
  host.Type("Text2", "1");
  host.Type("Text4", "94906265");
  host.Click("Command1");
  EXPECT_EQ(TipOnHover(result), " 94906264");
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(result);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->text(QAccessible::Value), " 94906264");
  host.Type("Text1", "2");
  host.Type("Text2", "10");
  host.Type("Text4", "1000");
  host.Click("Command1");
  EXPECT_EQ(TipOnHover(result), "");
  QToolTip::hideText();
}

// In every tool, a one-line box holding more digits than it can show offers
// them in its tooltip, typed or set by a handler, and a box that shows its
// whole text offers none. A multi-line box offers a text that runs past its
// edges, unless its scroll bars reach the rest.
TEST(Screen, EveryBoxOffersATextWiderThanItself) {
  const std::string wide(200, '7');
  std::string words;
  for (int i = 0; i < 60; ++i) words += "WORDS ";
  int boxes = 0, programs = 0;
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.definition == nullptr) continue;
    ++programs;
    FormHost host(*entry.definition, {});
    for (const ObjectDescription& object : entry.definition->form.objects) {
      if (object.type != ObjectType::kTextBox) continue;
      auto& box = host.TheForm().Get<TextBox>(object.name);
      if (object.multiLine) {
        box.SetText(words);
        EXPECT_EQ(box.Widget()->toolTip().toStdString(), object.scrollBars == 0 ? words : "")
            << entry.name << " " << object.name;
        box.SetText("");
        EXPECT_EQ(box.Widget()->toolTip(), "") << entry.name << " " << object.name;
        continue;
      }
      box.SetText(wide);
      EXPECT_EQ(box.Widget()->toolTip().toStdString(), wide) << entry.name << " " << object.name;
      host.Type(object.name, "1");
      EXPECT_EQ(box.Widget()->toolTip(), "") << entry.name << " " << object.name;
      host.Type(object.name, wide);
      EXPECT_EQ(box.Widget()->toolTip().toStdString(), wide) << entry.name << " " << object.name;
      ++boxes;
    }
  }
  // More one-line boxes than programs: the forms were searched, not skipped.
  EXPECT_GT(boxes, programs);
}

// The ink of one row of a list, in runs parted by at least `gap` empty
// columns: the centre of each run, its columns weighted by how far their
// pixels lie from the background.
std::vector<double> RunCentres(const QImage& image, QRgb background, int top, int bottom, int gap) {
  std::vector<double> weights(image.width(), 0);
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      weights[x] += std::abs(qRed(pixel) - qRed(background)) +
                    std::abs(qGreen(pixel) - qGreen(background)) +
                    std::abs(qBlue(pixel) - qBlue(background));
    }
  }
  std::vector<double> centres;
  double sum = 0, moment = 0;
  int blank = gap;
  for (int x = 0; x <= image.width(); ++x) {
    const bool ink = x < image.width() && weights[x] > 0;
    if (!ink) {
      if (++blank == gap && sum > 0) {
        centres.push_back(moment / sum);
        sum = moment = 0;
      }
      continue;
    }
    blank = 0;
    sum += weights[x];
    moment += weights[x] * x;
  }
  return centres;
}

// Lines that count their blanks to stand in columns (two blanks for every
// digit the number before them lacks) line up as the forms' own face set
// them: ladderroot's equals signs, and fortyone's verdicts after numbers of
// as many digits, stand in one column whatever digits come before them,
// "11" among them.
TEST(Screen, ListColumnsCountedInBlanksLineUp) {
  struct Case {
    const char* tool;
    std::vector<std::pair<const char*, const char*>> typed;
    int run;                // which run of ink forms the column
    int firstRow, lastRow;  // the rows that share it
  };
  const Case cases[] = {
      {"ladderroot", {{"Text1", "94"}}, 1, 0, 16},
      {"fortyone", {{"Text1", "1"}, {"Text2", "40"}}, 2, 9, 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    FormHost host(Tool(c.tool), {});
    for (const auto& [box, text] : c.typed) host.Type(box, text);
    host.Click("Command1");
    auto* list = static_cast<QListView*>(host.TheForm().Find("List1")->Widget());
    const QImage image = Grab(list->viewport());
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    const qreal scale = image.devicePixelRatio();
    const int gap =
        static_cast<int>(QFontMetricsF(list->font()).horizontalAdvance(' ') * 3 * scale);
    double least = 1e9, most = -1e9;
    for (int row = c.firstRow; row <= c.lastRow; ++row) {
      const QRect place = list->visualRect(list->model()->index(row, 0));
      ASSERT_LE((place.bottom() + 1) * scale, image.height()) << "row " << row << " is not shown";
      const std::vector<double> runs =
          RunCentres(image, background, place.top() * scale, (place.bottom() + 1) * scale, gap);
      ASSERT_GT(runs.size(), static_cast<std::size_t>(c.run)) << "row " << row;
      least = std::min(least, runs[c.run]);
      most = std::max(most, runs[c.run]);
    }
    EXPECT_LT((most - least) / scale, 0.3) << "the column spreads over " << least << " to " << most;
  }
}

// A row box emptied by CLEAR or by a refused RUN has nothing to scroll: its
// scroll bar is back at rest, as the desktop's boxes show an empty text.
TEST(Screen, AnEmptiedRowBoxHasNothingToScroll) {
  FormHost host(Tool("binomrow"),
                {.message = [](const std::string&, const std::string&) {}, .end = nullptr});
  auto* box = static_cast<QTextEdit*>(host.TheForm().Find("txtDisp")->Widget());
  for (const char* empty : {"Command1", "cmdGo"}) {
    SCOPED_TRACE(empty);
    host.Type("txtRow", "20");
    host.Click("cmdGo");
    QCoreApplication::processEvents();
    ASSERT_GT(box->horizontalScrollBar()->maximum(), 0) << "row 20 is wider than the box";
    host.Type("txtRow", "-3");  // refused by RUN, which empties the row first
    host.Click(empty);
    QCoreApplication::processEvents();
    ASSERT_EQ(box->toPlainText(), "");
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
  }
}

// A list's sideways range shrinks again once its widest line is cleared:
// hypoten's list, after a triple of 200-digit numbers and CLEAR, shows a
// short triple with no horizontal scroll bar over nothing.
TEST(Screen, AClearedListHasNothingToScrollSideways) {
  FormHost host(Tool("hypoten"), {});
  auto* list = static_cast<QListView*>(host.TheForm().Find("List1")->Widget());
  QScrollBar* sideways = list->horizontalScrollBar();
  const auto run = [&](const std::string& m) {
    host.Type("Text1", m);
    host.Type("Text2", "1");
    host.Click("Command1");
    Grab(list);  // drawn as a screen shows it
    QCoreApplication::processEvents();
  };
  run("1" + std::string(200, '0'));
  ASSERT_GT(sideways->maximum(), 0) << "the long triple is wider than the list";
  ASSERT_TRUE(sideways->isVisible());
  host.Click("Command2");
  run("2");
  ASSERT_EQ(host.TheForm().Get<ListBox>("List1").List(0), "    5^2   =    3^2   + 4^2");
  EXPECT_EQ(sideways->maximum(), 0);
  EXPECT_FALSE(sideways->isVisible());
}

// rootratio prints its quotients at column 50: every digit stays clear of
// the buttons at the right of the form.
TEST(Screen, RootratioQuotientsStayClearOfTheButtons) {
  FormHost host(Tool("rootratio"), {});
  host.Click("Command1");
  const Form& form = host.TheForm();
  QWidget* clear = form.Find("Command3")->Widget();
  const int below = form.Find("Label4")->Widget()->geometry().bottom() + 1;
  for (const char* button : {"Command1", "Command2", "Command3"})
    form.Find(button)->Widget()->hide();
  const QImage image = Grab(form.SurfaceWidget());
  const Ink ink =
      InkColumns(image, image.pixel(image.width() - 1, image.height() - 1), below, image.height());
  ASSERT_TRUE(ink.Any());
  EXPECT_LT(ink.right, clear->x())
      << "printed text reaches " << ink.right << ", CLEAR starts at " << clear->x();
}

// Runs CHECK on every object of every built tool's form, with the form open.
void ForEveryObject(
    const std::function<void(const CatalogueEntry&, FormHost&, const ObjectDescription&)>& check) {
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.definition == nullptr) continue;
    FormHost host(*entry.definition, {});
    for (const ObjectDescription& object : entry.definition->form.objects)
      check(entry, host, object);
  }
}

// A box's BackColor, or the form's default where it has none.
QColor BackColorOf(const ObjectDescription& object) {
  return object.backColor ? detail::ToQColor(*object.backColor)
                          : QApplication::palette().color(QPalette::Button);
}

// Every frame, and every picture box without a fixed picture, is filled
// with exactly its BackColor wherever none of its controls stands.
TEST(Screen, FramesAndPicturesAreFilledWithTheirBackColor) {
  int checked = 0;
  ForEveryObject([&](const CatalogueEntry& entry, FormHost& host, const ObjectDescription& object) {
    QWidget* area = nullptr;
    int edge = 0;
    if (object.type == ObjectType::kFrame) {
      area = host.TheForm().Find(object.name)->Widget();
      edge = 3;  // its etched border
    } else if (object.type == ObjectType::kPictureBox && object.pictureSvg.empty()) {
      area = host.TheForm().Get<PictureBox>(object.name).SurfaceWidget();
    } else {
      return;
    }
    const QColor expected = BackColorOf(object);
    const QImage image = Grab(area);
    int seen = 0;
    for (int y = edge; y < image.height() - edge; y += 3) {
      for (int x = edge; x < image.width() - edge; x += 3) {
        const QWidget* child = area->childAt(x, y);
        if (child != nullptr) continue;
        ++seen;
        ASSERT_EQ(QColor(image.pixel(x, y)), expected)
            << entry.name << " " << object.name << " at " << x << "," << y;
      }
    }
    EXPECT_GT(seen, 0) << entry.name << " " << object.name;
    ++checked;
  });
  EXPECT_GE(checked, 3);  // binomrow's frame, circlemeter's two pictures
}

// A fixed picture shows as its drawing on the box's BackColor, pixel for
// pixel, when the form opens and again after text was printed over it and
// cleared (the picture is drawn once and copied by every repaint).
TEST(Screen, FixedPicturesShowTheirDrawingOnTheBackColor) {
  int checked = 0;
  ForEveryObject([&](const CatalogueEntry& entry, FormHost& host, const ObjectDescription& object) {
    if (object.type != ObjectType::kPictureBox || object.pictureSvg.empty()) return;
    auto& box = host.TheForm().Get<PictureBox>(object.name);
    QWidget* surface = box.SurfaceWidget();
    QImage expected(surface->size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(BackColorOf(object));
    QPainter painter(&expected);
    QSvgRenderer(QByteArray::fromStdString(object.pictureSvg))
        .render(&painter, QRectF(surface->rect()));
    painter.end();
    expected = expected.convertToFormat(QImage::Format_RGB32);
    const std::string where = std::string(entry.name) + " " + object.name;
    EXPECT_EQ(Grab(surface), expected) << where << ", opened";
    box.Print({"8888888888888888888888888888888888"}, kEndLine);
    EXPECT_NE(Grab(surface), expected) << where << ", printed";
    box.Cls();
    EXPECT_EQ(Grab(surface), expected) << where << ", cleared";
    ++checked;
  });
  EXPECT_GE(checked, 3);
}

// The pictures that the build drew, which a program shows from its first
// paint without reading their vectors, are their drawing on the box's
// BackColor, pixel for pixel.
TEST(Screen, PicturesDrawnByTheBuildAreTheirDrawing) {
  int held = 0;
  ForEveryObject([&](const CatalogueEntry& entry, FormHost& host, const ObjectDescription& object) {
    if (object.type != ObjectType::kPictureBox || object.pictureSvg.empty()) return;
    const QSize size = host.TheForm().Get<PictureBox>(object.name).SurfaceWidget()->size();
    const QImage drawn = detail::HeldPicture(object.pictureSvg, size, BackColorOf(object));
    if (drawn.isNull()) return;
    QImage expected(size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(BackColorOf(object));
    QPainter painter(&expected);
    QSvgRenderer(QByteArray::fromStdString(object.pictureSvg))
        .render(&painter, QRectF(QPoint(), size));
    painter.end();
    EXPECT_EQ(drawn, expected) << entry.name << " " << object.name;
    ++held;
  });
  EXPECT_GE(held, 3);  // sqrootmod's two pictures, hypoten's portrait
}

// The focused button carries a dotted rectangle inside its edge: pixels in
// the caption's colour along a ring where the unfocused button has none.
TEST(Screen, TheFocusedButtonShowsADottedRectangle) {
  FormHost host(Tool("test"), {});
  auto* button = static_cast<QPushButton*>(host.TheForm().Find("Command2")->Widget());
  const QColor text = button->palette().color(QPalette::ButtonText);
  const auto darkOnRing = [&](const QImage& image) {
    const int inset = 3;
    int dark = 0;
    for (int x = inset; x < image.width() - inset; ++x) {
      dark += QColor(image.pixel(x, inset)) == text;
      dark += QColor(image.pixel(x, image.height() - inset - 1)) == text;
    }
    return dark;
  };
  host.TheForm().Find("Text1")->Widget()->setFocus();
  const int unfocused = darkOnRing(Grab(button));
  button->setFocus();
  ASSERT_TRUE(button->hasFocus());
  const int focused = darkOnRing(Grab(button));
  EXPECT_EQ(unfocused, 0);
  EXPECT_GT(focused, button->width() / 2);
}

// The mouse wheel over circlemeter's digits scrolls them as the bar does.
TEST(Screen, TheWheelOverCirclemetersDigitsScrollsThem) {
  FormHost host(Tool("circlemeter"), {});
  host.Type("Text1", "3000");  // more lines than the window shows
  host.Click("Command1");
  auto& picture = host.TheForm().Get<PictureBox>("Picture1");
  auto& bar = host.TheForm().Get<VScrollBar>("VScroll1");
  ASSERT_TRUE(bar.Enabled());
  const int before = bar.Value();
  const double topBefore = picture.Top();
  QWidget* digits = picture.SurfaceWidget();
  const QPointF at(20, 20);
  QWheelEvent down(at, digits->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(digits, &down);
  QCoreApplication::processEvents();
  EXPECT_NE(bar.Value(), before);
  EXPECT_LT(picture.Top(), topBefore) << "the digits move up";
}

// What a message box showed: its width, its title's, where its text
// starts and how wide it is against how wide it needs, and the OK button.
struct Shown {
  int width = 0, titleWidth = 0, textLeft = -1, margin = 0, textWidth = 0, textNeeds = 0;
  bool okIcon = true;
};

// Opens the message box that `open` brings up in a running program and
// reads it.
std::optional<Shown> MessageBoxOf(const char* tool,
                                  const std::function<void(detail::LiveForm&)>& open) {
  const auto live = detail::StartProgram(Tool(tool));
  std::optional<Shown> seen;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    poll.stop();
    Shown shown;
    QFont bold = box->font();
    bold.setBold(true);
    shown.width = box->width();
    shown.titleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      shown.textLeft = label->x();
      shown.textWidth = label->width();
      shown.textNeeds = label->sizeHint().width();
    }
    shown.margin = box->layout()->contentsMargins().left();
    shown.okIcon =
        box->button(QMessageBox::Ok) == nullptr || !box->button(QMessageBox::Ok)->icon().isNull();
    seen = shown;
    box->done(0);
  });
  poll.start();
  open(*live);
  poll.stop();
  return seen;
}

// A message box is as wide as its whole title and as its whole text, its
// OK button shows its word alone, and its text starts at the margin, with
// no room kept for an icon: circlemeter's title is longer than its message,
// sqrootmod's message and binomrow's About text longer than their titles.
TEST(Screen, MessageBoxesShowTheirWholeTitleAndTextWithoutIcons) {
  using Typed = std::vector<std::pair<const char*, const char*>>;
  const auto clickRun = [](Typed typed, const char* run) {
    return [=](detail::LiveForm& live) {
      for (const auto& [box, text] : typed) live.TheForm().Get<TextBox>(box).SetText(text);
      static_cast<QPushButton*>(live.TheForm().Find(run)->Widget())->click();
    };
  };
  const std::pair<const char*, std::function<void(detail::LiveForm&)>> boxes[] = {
      {"circlemeter", clickRun({{"Text1", "0"}}, "Command1")},
      {"sqrootmod", clickRun({{"Text1", "2"}, {"Text2", "15"}}, "Command2")},
      {"binomrow",
       [](detail::LiveForm& live) { live.TheForm().Menu("mnuAbout").Action()->trigger(); }},
  };
  for (const auto& [tool, open] : boxes) {
    SCOPED_TRACE(tool);
    const std::optional<Shown> shown = MessageBoxOf(tool, open);
    ASSERT_TRUE(shown.has_value()) << "no message box";
    EXPECT_GT(shown->width, shown->titleWidth);
    EXPECT_GE(shown->textWidth, shown->textNeeds) << "the text is cut";
    EXPECT_FALSE(shown->okIcon);
    EXPECT_EQ(shown->textLeft, shown->margin);
  }
}

// No label's or button's caption is cut in any of the forms, as they open.
TEST(Screen, EveryCaptionShowsWhole) {
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.definition == nullptr) continue;
    FormHost host(*entry.definition, {});
    const QJsonObject dump =
        QJsonDocument::fromJson(QByteArray::fromStdString(host.Dump())).object();
    for (const QJsonValue& value : dump["controls"].toArray()) {
      const QJsonObject control = value.toObject();
      if (!control.contains("clipped")) continue;
      EXPECT_FALSE(control["clipped"].toBool())
          << entry.name << " " << control["name"].toString().toStdString() << " \""
          << control["caption"].toString().toStdString() << "\"";
    }
  }
}

// No label's letters are cut by its edges, in any form: drawn in a label
// grown beyond its place (taller, and wider where it is a line set from
// the left), at one and at two pixels to a point,
// the caption leaves no ink outside the place the table gives it. A
// caption whose letters run a pixel below its label stands a pixel higher.
TEST(Screen, EveryCaptionsInkLiesInsideItsLabel) {
  int labels = 0;
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.definition == nullptr) continue;
    FormHost host(*entry.definition, {});
    for (const ObjectDescription& object : entry.definition->form.objects) {
      if (object.type != ObjectType::kLabel || object.caption.empty()) continue;
      auto* label = static_cast<QLabel*>(host.TheForm().Find(object.name)->Widget());
      const QSize place = label->size();
      const bool widen = !label->wordWrap() && object.alignment == 0;
      label->resize(widen ? 2 * place.width() : place.width(), 2 * place.height());
      const QRgb background = label->palette().color(QPalette::Window).rgb();
      // At one and at two pixels to a point of the form.
      for (const int scale : {1, 2}) {
        QImage image(label->size() * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        label->render(&image);
        int outside = 0;
        for (int y = 0; y < image.height(); ++y)
          for (int x = 0; x < image.width(); ++x)
            outside += (x >= place.width() * scale || y >= place.height() * scale) &&
                       image.pixel(x, y) != background;
        EXPECT_EQ(outside, 0) << entry.name << " " << object.name << " \"" << object.caption
                              << "\" at scale " << scale;
      }
      label->resize(place);
      ++labels;
    }
  }
  EXPECT_GT(labels, 100);
}

}  // namespace

namespace {

// A shot taken right after a click shows what the screen shows once the
// click's work is drawn: sqremain's residues, in columns, with the scroll
// bars of their lists.
TEST(Screen, AShotShowsTheFormAsItSettles) {
  FormHost host(Tool("sqremain"),
                {.message = [](const std::string&, const std::string&) {}, .end = nullptr});
  host.Type("Text1", "9973");
  host.Click("Command2");
  const std::string early = testing::TempDir() + "settles_early.png";
  const std::string late = testing::TempDir() + "settles_late.png";
  host.Shot(early);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  host.Shot(late);
  EXPECT_EQ(QImage(QString::fromStdString(early)), QImage(QString::fromStdString(late)));
}

}  // namespace
