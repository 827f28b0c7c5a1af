// The yardstick of the startup benchmark: the least a Qt Widgets program
// does, one window holding one button.
#include <QApplication>
#include <QPushButton>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QPushButton button("OK");
  button.show();
  return app.exec();
}
