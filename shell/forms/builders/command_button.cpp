#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "forms/builders/builders.h"

namespace toolbox::detail {
namespace {

// A command button clicks on Return and Space when it has the focus, and is
// never the form's default button.
class Button : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }

  void paintEvent(QPaintEvent* event) override {
    DrawButton(event);
    if (hasFocus()) DrawFocusMark();
  }

 private:
  // A caption wider than the button wraps onto further lines, centred, as
  // the tall buttons of some forms expect; one that fits is drawn as usual.
  void DrawButton(QPaintEvent* event) {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (fontMetrics().horizontalAdvance(option.text) <= area.width()) {
      QPushButton::paintEvent(event);
      return;
    }
    const QString caption = option.text;
    option.text.clear();
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(option.palette.color(QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, caption);
  }

  // The focused button carries a dotted rectangle inside its edge, around
  // the caption, as the desktop's classic buttons do.
  void DrawFocusMark() {
    QPainter painter(this);
    QPen pen(palette().color(QPalette::ButtonText), 1);
    pen.setDashPattern({1, 1});
    pen.setCapStyle(Qt::FlatCap);  // square caps would close the gaps
    painter.setPen(pen);
    const int inset = 3;
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
  }
};

}  // namespace

void BuildCommandButton(const ObjectDescription& object, BuildSite& site) {
  auto* button = new Button(QString::fromStdString(object.caption), site.parent);
  button->setAutoDefault(false);
  button->setDefault(false);
  // A standard (non-graphical) button keeps the system button face: a
  // BackColor in its description is held but never shows, so its palette is
  // left as it is.
  QObject::connect(button, &QPushButton::clicked, button, site.Bind(object.click));
  site.form.Add(std::make_unique<toolbox::CommandButton>(object.name, button));
  Settle(button, object, site.FontOf(object), Geometry(object));
}

}  // namespace toolbox::detail
