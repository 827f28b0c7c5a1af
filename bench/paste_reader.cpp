// Another program that pastes, for the benchmark: each line on its input
// has it read the clipboard's plain text, as a paste in a program of this
// suite reads another program's copy (the UTF-8 bytes where the clipboard
// offers them by that name, else its plain text), and answer with the
// number of bytes read and its peak memory in KiB. It says "ready" first.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

long PeakKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.starts_with("VmHWM:")) return std::atol(line.c_str() + 6);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  std::cout << "ready" << std::endl;
  const QString utf8 = QStringLiteral("text/plain;charset=utf-8");
  std::string request;
  while (std::getline(std::cin, request)) {
    qsizetype bytes = 0;
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData())
      bytes = data->data(data->hasFormat(utf8) ? utf8 : QStringLiteral("text/plain")).size();
    std::cout << bytes << ' ' << PeakKiB() << std::endl;
  }
  return 0;
}
