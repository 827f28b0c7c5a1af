// draw_held_pictures OUT.cpp: draws the fixed pictures of the form of the tool
// this is built for (TOOLBOX_TOOL) as their picture boxes show them at one
// device pixel per pixel, each on its box's background, and writes them as a
// C++ source that holds them (HoldPicture) in the program. Run by the build
// (cmake/held_pictures.cmake), without a display.
#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QRegularExpression>
#include <cstdio>
#include <fstream>
#include <string>

#include "forms/appearance.h"
#include "forms/application.h"
#include "forms/controls.h"
#include "forms/description.h"
#include "forms/held_picture.h"
#include "forms/live_form.h"
#include "forms/surface_widget.h"

namespace tools::TOOLBOX_TOOL {
const toolbox::ToolDefinition& Definition();
}

namespace {

#define TOOLBOX_STRING(name) #name
#define TOOLBOX_NAME(name) TOOLBOX_STRING(name)

// Whether every face that SVG names is installed: a picture drawn here with
// a stand-in face would keep it wherever the program runs, so such a picture
// is left to be drawn from its vectors there (a build without the forms'
// fonts, as a distribution's without its tests).
bool HasItsFaces(const std::string& svg) {
  static const QRegularExpression named(R"re(font-family="([^"]+)")re");
  for (const QRegularExpressionMatch& face : named.globalMatch(QString::fromStdString(svg))) {
    if (!QFontDatabase::hasFamily(face.captured(1))) return false;
  }
  return true;
}

void WriteBytes(std::ofstream& out, const uchar* bytes, qsizetype count) {
  for (qsizetype i = 0; i < count; ++i) {
    out << static_cast<unsigned>(bytes[i]) << (i % 32 == 31 ? ",\n" : ",");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_held_pictures OUT.cpp\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  toolbox::detail::PrepareApplication();
  const toolbox::ToolDefinition& tool = tools::TOOLBOX_TOOL::Definition();
  toolbox::detail::LiveForm live(tool);
  std::ofstream out(argv[1]);
  out << "// Drawn by draw_held_pictures from the form of " TOOLBOX_NAME(TOOLBOX_TOOL) ".\n"
      << "#include \"forms/held_pictures.h\"\n\nnamespace {\n";
  int held = 0;
  for (const toolbox::ObjectDescription& object : tool.form.objects) {
    if (object.type != toolbox::ObjectType::kPictureBox || object.pictureSvg.empty()) continue;
    if (!HasItsFaces(object.pictureSvg)) {
      std::fprintf(stderr,
                   "draw_held_pictures: %s is left to be drawn where it runs: a face it names is "
                   "not installed\n",
                   object.name.c_str());
      continue;
    }
    const auto* box = static_cast<const toolbox::PictureBox*>(live.TheForm().Find(object.name));
    const QSize size = box->SurfaceWidget()->size();
    const QColor back = object.backColor ? toolbox::detail::ToQColor(*object.backColor)
                                         : QApplication::palette().color(QPalette::Button);
    const QImage image = toolbox::detail::BackdropFromVectors(object.pictureSvg, size, 1.0, back);
    if (image.isNull() || image.bytesPerLine() != size.width() * 4) continue;
    out << "// " << object.name << ", " << size.width() << " x " << size.height() << "\n"
        << "const unsigned char kPixels" << held << "[] = {\n";
    WriteBytes(out, image.constBits(), image.sizeInBytes());
    out << "};\nconst bool kHeld" << held << " = toolbox::HoldPicture(\""
        << toolbox::detail::HeldPictureKey(object.pictureSvg, size, back) << "\", " << size.width()
        << ", " << size.height() << ", kPixels" << held << ");\n";
    ++held;
  }
  out << "\n}  // namespace\n";
  out.close();
  return out ? 0 : 1;
}
