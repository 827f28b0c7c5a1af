// A second yardstick of the startup benchmark: the texts that the launcher's
// first paint shows, in its fonts, drawn straight onto one plain window of
// the launcher's size, with no list, header, field or button around them.
// Shaping those texts and rendering their glyphs is what showing the list
// costs at the least, however the window is built; the launcher's own
// overhead is what it takes beyond this.
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <QWidget>
#include <string_view>

#include "catalogue/catalogue_list.h"

namespace {

class Texts : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int row = metrics.height() + 1;
    // The columns where the launcher's list places them.
    const int name = 27, program = 225, summary = 313;
    painter.drawText(12, 25, "Find:");
    painter.drawText(52, 25, "a word of what you look for: prime, twin, residue, mod, pi");
    painter.drawText(15, 52, "Name");
    painter.drawText(program, 52, "Program");
    painter.drawText(summary, 52, "What it answers");
    QFont bold = font();
    bold.setBold(true);
    int y = 52 + row;
    for (const toolbox::SubjectInfo& subject : toolbox::Subjects()) {
      QString heading = QString::fromUtf8(subject.name);
      heading[0] = heading[0].toUpper();
      painter.setFont(bold);
      painter.drawText(15, y, heading);
      y += row;
      painter.setFont(font());
      for (const toolbox::ProgramInfo& entry : toolbox::Programs()) {
        if (std::string_view(entry.subject) != subject.name) continue;
        painter.drawText(name, y, QString::fromUtf8(entry.menu_name));
        painter.drawText(program, y, QString::fromUtf8(entry.name));
        painter.drawText(summary, y, QString::fromUtf8(entry.summary));
        y += row;
      }
    }
    painter.drawText(width() - 60, height() - 15, "Start");
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Texts window;
  window.resize(900, 640);  // the launcher's least width
  window.show();
  return app.exec();
}
