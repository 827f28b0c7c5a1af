// Pastes into text boxes through the clipboard, as a user makes them: the
// keys, Shift+Insert, the box's menu and a drop. A one-line box takes the
// text up to its first line break and at most 32767 characters, a multi-line
// box at most 16384, whatever the clipboard holds (zeph's ten million lines,
// 100,000 lines of `seq`, a line of a million digits); typing stops at the
// same bound; the program goes on, and RUN answers as before. A box with a
// long line looks as Qt draws it, and once nothing changes it is drawn from
// a picture of itself, not by laying its line out again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPaintEngine>
#include <QTextEdit>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "forms/area_box.h"
#include "forms/form.h"
#include "forms/line_box.h"

namespace {

using namespace toolbox;
using detail::AreaBox;
using detail::LineBox;

constexpr int kLineBound = LineBox::kLineBoxLength;
constexpr int kAreaBound = AreaBox::kAreaBoxLength;

// The numbers 1 to `count`, one a line, as `seq` writes them.
QString Seq(int count) {
  QString text;
  for (int i = 1; i <= count; ++i) text += QString::number(i) + u'\n';
  return text;
}

const QString& HundredThousandLines() {
  static const QString text = Seq(100000);
  return text;
}

const QString& MillionDigits() {
  static const QString text(1000000, u'9');
  return text;
}

void Press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
  QCoreApplication::processEvents();
}

void Type(QWidget* widget, char c) { Press(widget, c, Qt::NoModifier, QString(QChar(c))); }

// One of the programs, worked as a user would; its messages are kept.
struct Program {
  explicit Program(const char* name)
      : host(*FindTool(name), {.message = [this](const std::string& text,
                                                 const std::string&) { messages.push_back(text); },
                               .end = [this] { ended = true; }}) {
    host.TheForm().Find("Text1")->Widget()->window()->show();
    QCoreApplication::processEvents();
  }
  QWidget* Widget(const char* name) { return host.TheForm().Find(name)->Widget(); }
  std::string Text(const char* name) { return host.TheForm().Get<TextBox>(name).Text(); }

  std::vector<std::string> messages;
  bool ended = false;
  FormHost host;
};

// The ways text comes into a box.
enum class Way { kKeys, kShiftInsert, kMenu, kDrop };

// Puts `text` on the clipboard and pastes it over the whole of the box, or
// drops it into the box emptied.
void Bring(QWidget* box, Way way, const QString& text) {
  box->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();
  QWidget* area = qobject_cast<QTextEdit*>(box) ? static_cast<QTextEdit*>(box)->viewport() : box;
  if (way == Way::kDrop) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->clear();
    if (auto* edit = qobject_cast<QTextEdit*>(box)) edit->clear();
    QMimeData dragged;
    dragged.setText(text);
    // Dragged in, then dropped where it came in.
    QDragEnterEvent enter(QPoint(3, 3), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &enter);
    QDropEvent drop(QPointF(3, 3), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &drop);
    QCoreApplication::processEvents();
    return;
  }
  QApplication::clipboard()->setText(text);
  Press(box, Qt::Key_A, Qt::ControlModifier);
  if (way == Way::kKeys) Press(box, Qt::Key_V, Qt::ControlModifier);
  if (way == Way::kShiftInsert) Press(box, Qt::Key_Insert, Qt::ShiftModifier);
  if (way == Way::kMenu) {
    QContextMenuEvent ask(QContextMenuEvent::Keyboard, QPoint(3, 3),
                          box->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(box, &ask);
    QCoreApplication::processEvents();
    QMenu* menu = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* shown = qobject_cast<QMenu*>(window); shown != nullptr && shown->isVisible())
        menu = shown;
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
      if (action->text().startsWith(u"&Paste")) paste = action;
    ASSERT_NE(paste, nullptr);
    EXPECT_TRUE(paste->isEnabled());
    menu->close();
    paste->trigger();
    QCoreApplication::processEvents();
  }
}

// `got` is `want`; a failure says where they part, not the whole of them.
testing::AssertionResult Holds(const QString& got, const QString& want) {
  if (got == want) return testing::AssertionSuccess();
  qsizetype at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  return testing::AssertionFailure()
         << got.size() << " characters where " << want.size() << " were due, parting at " << at
         << ": \"" << got.mid(at, 20).toStdString() << "\" for \"" << want.mid(at, 20).toStdString()
         << "\"";
}

QString LineText(QWidget* box) { return static_cast<QLineEdit*>(box)->text(); }
QString AreaText(QWidget* box) { return static_cast<QTextEdit*>(box)->toPlainText(); }

class EveryWayIn : public testing::TestWithParam<Way> {};

TEST_P(EveryWayIn, ALineBoxTakesTheFirstLineUpToItsBound) {
  Program exprem("exprem");
  QWidget* a = exprem.Widget("Text1");
  Bring(a, GetParam(), HundredThousandLines());
  EXPECT_TRUE(Holds(LineText(a), "1"));
  Bring(a, GetParam(), MillionDigits());
  EXPECT_TRUE(Holds(LineText(a), QString(kLineBound, u'9')));
  Bring(a, GetParam(), "\r\n" + MillionDigits());
  EXPECT_TRUE(Holds(LineText(a), ""));
  EXPECT_TRUE(exprem.messages.empty());
}

TEST_P(EveryWayIn, AMultiLineBoxTakesUpToItsBound) {
  Program order("order");
  QWidget* verdict = order.Widget("Text4");
  Bring(verdict, GetParam(), HundredThousandLines());
  EXPECT_TRUE(Holds(AreaText(verdict), HundredThousandLines().left(kAreaBound)));
  Bring(verdict, GetParam(), MillionDigits());
  EXPECT_TRUE(Holds(AreaText(verdict), QString(kAreaBound, u'9')));
  EXPECT_TRUE(order.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, EveryWayIn,
                         testing::Values(Way::kKeys, Way::kShiftInsert, Way::kMenu, Way::kDrop),
                         [](const testing::TestParamInfo<Way>& info) {
                           switch (info.param) {
                             case Way::kKeys: return "CtrlV";
                             case Way::kShiftInsert: return "ShiftInsert";
                             case Way::kMenu: return "Menu";
                             case Way::kDrop: return "Drop";
                           }
                           return "";
                         });

// zeph's answer of ten million lines, copied from its list and pasted into
// its first box: the box takes the first line, and the program answers the
// same RUN again.
TEST(Paste, ZephsTenMillionLinesGiveTheFirstLine) {
  Program zeph("zeph");
  auto& list = zeph.host.TheForm().Get<ListBox>("List1");
  zeph.host.Type("Text1", "1");
  zeph.host.Type("Text2", "1");
  zeph.host.Type("Text3", "10000000");
  zeph.host.Click("Command1");
  ASSERT_EQ(list.ListCount(), 9999999u);
  const std::string first = list.List(0);

  list.Widget()->setFocus(Qt::MouseFocusReason);
  Press(list.Widget(), Qt::Key_A, Qt::ControlModifier);
  Press(list.Widget(), Qt::Key_C, Qt::ControlModifier);
  QWidget* a = zeph.Widget("Text1");
  a->setFocus(Qt::MouseFocusReason);
  Press(a, Qt::Key_A, Qt::ControlModifier);
  Press(a, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(zeph.Text("Text1"), first);
  EXPECT_EQ(list.ListCount(), 9999999u);

  zeph.host.Type("Text1", "1");
  zeph.host.Click("Command1");
  EXPECT_EQ(list.ListCount(), 9999999u);
  EXPECT_EQ(list.List(0), first);
  EXPECT_TRUE(zeph.messages.empty());
  EXPECT_FALSE(zeph.ended);
}

// What RUN says of a pasted A: the first line of 100,000 is a number like
// any other; a line of a million digits, kept to 32767, is still too long.
TEST(Paste, ExpremAnswersAPastedAAsATypedOne) {
  Program exprem("exprem");
  exprem.host.Type("Text2", "1");
  exprem.host.Type("Text4", "7");
  QWidget* a = exprem.Widget("Text1");

  Bring(a, Way::kKeys, HundredThousandLines());
  exprem.host.Click("Command1");
  EXPECT_EQ(exprem.Text("Text3"), " 1");

  Bring(a, Way::kKeys, MillionDigits());
  exprem.host.Click("Command1");
  EXPECT_EQ(exprem.messages, std::vector<std::string>{"A MUST HAVE AT MOST 1000 DIGITS"});
  EXPECT_TRUE(Holds(LineText(a), QString(kLineBound, u'9')));

  exprem.host.Type("Text1", "3");
  exprem.host.Click("Command1");
  EXPECT_EQ(exprem.Text("Text3"), " 3");
  EXPECT_FALSE(exprem.ended);
}

// Text of characters wider than a byte, or written as two surrogates, is
// cut between characters.
TEST(Paste, KeepsWholeCharacters) {
  Program exprem("exprem");
  QWidget* a = exprem.Widget("Text1");
  Bring(a, Way::kKeys, QString(40000, QChar(0x20AC)));
  EXPECT_TRUE(Holds(LineText(a), QString(kLineBound, QChar(0x20AC))));
  const QString face = QString::fromUcs4(U"\U0001F600");
  Bring(a, Way::kKeys, face.repeated(20000));
  EXPECT_TRUE(Holds(LineText(a), face.repeated(kLineBound / 2)));
}

TEST(Typing, StopsAtTheBoundOfAOneLineBox) {
  Program exprem("exprem");
  QWidget* a = exprem.Widget("Text1");
  Bring(a, Way::kKeys, MillionDigits());
  Type(a, '5');
  EXPECT_TRUE(Holds(LineText(a), QString(kLineBound, u'9')));
  Press(a, Qt::Key_Backspace);
  Type(a, '5');
  EXPECT_TRUE(Holds(LineText(a), QString(kLineBound - 1, u'9') + u'5'));
  exprem.host.Type("Text1", std::string(kLineBound + 10, '8'));
  EXPECT_TRUE(Holds(LineText(a), QString(kLineBound, u'8')));
}

TEST(Typing, StopsAtTheBoundOfAMultiLineBox) {
  Program order("order");
  QWidget* verdict = order.Widget("Text4");
  Bring(verdict, Way::kKeys, HundredThousandLines());
  const QString full = HundredThousandLines().left(kAreaBound);
  Type(verdict, 'x');
  Press(verdict, Qt::Key_Return);
  EXPECT_TRUE(Holds(AreaText(verdict), full));
  Press(verdict, Qt::Key_Backspace);
  Press(verdict, Qt::Key_Return);
  EXPECT_TRUE(Holds(AreaText(verdict), full.left(kAreaBound - 1) + u'\n'));
  Press(verdict, Qt::Key_Backspace);
  Type(verdict, 'x');
  EXPECT_TRUE(Holds(AreaText(verdict), full.left(kAreaBound - 1) + u'x'));
  // The program's own text is shown whole.
  order.host.TheForm().Get<TextBox>("Text4").SetText(std::string(kAreaBound + 10, '7'));
  EXPECT_TRUE(Holds(AreaText(verdict), QString(kAreaBound + 10, u'7')));
}

// Ctrl+Z takes back the paste alone, not the typing before it.
TEST(Paste, IsUndoneAlone) {
  Program exprem("exprem");
  QWidget* a = exprem.Widget("Text1");
  a->setFocus(Qt::MouseFocusReason);
  Type(a, '1');
  Type(a, '2');
  QApplication::clipboard()->setText("345\n6");
  Press(a, Qt::Key_V, Qt::ControlModifier);
  Type(a, '7');
  EXPECT_TRUE(Holds(LineText(a), "123457"));
  Press(a, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Holds(LineText(a), "12345"));
  Press(a, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Holds(LineText(a), "12"));
}

// A long line beside Qt's own edit holding the same: both drawn alike in
// every state, the long one once from Qt and once from its picture.
class LongLine : public testing::Test {
 protected:
  void SetUp() override {
    window.resize(300, 120);
    QString digits;
    for (int i = 0; i < 5000; ++i) digits += QChar(u'0' + i % 10);
    for (QLineEdit* edit : {static_cast<QLineEdit*>(box), plain}) {
      edit->setFont(QFont(QStringLiteral("Liberation Sans"), 12));
      edit->setText(digits);
    }
    box->setGeometry(10, 10, 150, 40);
    plain->setGeometry(10, 60, 150, 40);
    window.show();
    QCoreApplication::processEvents();
  }

  // Each edit drawn right after `change`, with the focus on it (or on
  // neither): the long line first from whatever picture it held before the
  // change, then again from the picture it takes after.
  void ExpectAlike(const std::function<void(QLineEdit*)>& change, bool focused, const char* what) {
    QImage drawn[3];
    for (int i = 0; i < 2; ++i) {
      QLineEdit* edit = i == 0 ? static_cast<QLineEdit*>(box) : plain;
      if (focused) {
        edit->setFocus(Qt::MouseFocusReason);
        // A key that changes nothing shows the caret at once, in Qt's edit too.
        Press(edit, Qt::Key_Shift);
      } else {
        window.setFocus();
      }
      QCoreApplication::processEvents();
      QCoreApplication::processEvents();
      change(edit);
      drawn[i] = edit->grab().toImage();
      if (i == 0) {
        QCoreApplication::processEvents();
        drawn[2] = edit->grab().toImage();
      }
    }
    EXPECT_TRUE(drawn[0] == drawn[1]) << what << ": as Qt's edit draws it";
    EXPECT_TRUE(drawn[2] == drawn[1]) << what << ": from the picture";
  }

  QWidget window;
  LineBox* box = new LineBox(&window);
  QLineEdit* plain = new QLineEdit(&window);
};

TEST_F(LongLine, LooksAsQtsOwnEditDrawsIt) {
  const auto none = [](QLineEdit*) {};
  ExpectAlike(none, false, "unfocused");
  ExpectAlike(none, true, "focused, caret at the end");
  ExpectAlike([](QLineEdit* edit) { edit->selectAll(); }, true, "all selected, caret at the end");
  ExpectAlike([](QLineEdit* edit) { edit->setCursorPosition(2500); }, true, "caret in the middle");
  ExpectAlike([](QLineEdit* edit) { edit->setSelection(2490, 5); }, true, "a selection");
  ExpectAlike([](QLineEdit* edit) { edit->setText(edit->text() + "77"); }, true, "text added");
  ExpectAlike([](QLineEdit* edit) { edit->setEnabled(false); }, false, "disabled");
}

// A paint device that counts what is drawn on it.
class CountingEngine : public QPaintEngine {
 public:
  CountingEngine() : QPaintEngine(AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++pictures; }
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    ++pictures;
  }
  void drawTextItem(const QPointF&, const QTextItem&) override { ++texts; }
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  Type type() const override { return User; }

  int texts = 0, pictures = 0;
};

class CountingDevice : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return &engine; }
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return 300;
      case PdmHeight: return 100;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return QPaintDevice::metric(metric);
    }
  }

  mutable CountingEngine engine;
};

// What a paint of `edit` draws: how many runs of text.
int TextsDrawn(QWidget* edit) {
  CountingDevice device;
  edit->render(&device);
  return device.engine.texts;
}

TEST_F(LongLine, IsDrawnFromItsPictureWhileNothingChanges) {
  box->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(TextsDrawn(box), 0);
  box->setCursorPosition(100);
  EXPECT_GT(TextsDrawn(box), 0) << "a change is drawn by Qt";
  QCoreApplication::processEvents();
  EXPECT_EQ(TextsDrawn(box), 0);
  // A short text is Qt's to draw every time.
  box->setText("12345");
  QCoreApplication::processEvents();
  EXPECT_GT(TextsDrawn(box), 0);
}

}  // namespace
