// The subjects' icons (packaging/icons/): every subject of the catalogue has
// one, Qt's SVG renderer reads it without a complaint, and at 16 px, the
// smallest size a menu shows, it draws its subject's shape and looks like no
// other subject's icon, nor like the suite's own.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawn_icon.h"

namespace {

// The icon drawn as render_icon draws the installed PNGs.
using toolbox::test_icons::Drawn;

// The subjects' keys, as catalogue/programs.txt gives them.
std::vector<std::string> Subjects() {
  std::vector<std::string> keys;
  for (const QString& key : QString(ICON_SUBJECTS).split(' ', Qt::SkipEmptyParts))
    keys.push_back(key.toStdString());
  return keys;
}

QString IconFile(const std::string& subject) {
  return QString(ICONS_DIR "/number-theory-toolbox-%1.svg").arg(QString::fromStdString(subject));
}

// What Qt said while the renderer read a file: a file it reads only in part
// (an element or attribute it does not know, a path it cannot parse) is
// still "valid", but draws differently from what was meant.
QStringList complaints;

void Collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) complaints << message;
}

// Every icon draws its light shape (gold, white) on the suite's dark blue
// frame, whose red is below a third; the faint cells of a shape stay below
// half.
int LightPixels(const QImage& image) {
  int light = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 200 && qRed(image.pixel(x, y)) > 128) ++light;
  return light;
}

// Pixels whose colour differs by more than a quarter of the range in a
// channel: what the eye sees as a different picture.
int DifferentPixels(const QImage& a, const QImage& b) {
  int different = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
      if (most > 64) ++different;
    }
  return different;
}

class SubjectIcon : public ::testing::TestWithParam<std::string> {};

TEST_P(SubjectIcon, IsReadWholeByQtsRenderer) {
  const QString file = IconFile(GetParam());
  ASSERT_TRUE(QFile::exists(file)) << "no icon " << file.toStdString();
  complaints.clear();
  const QtMessageHandler previous = qInstallMessageHandler(Collect);
  QSvgRenderer svg(file);
  qInstallMessageHandler(previous);
  EXPECT_TRUE(svg.isValid()) << file.toStdString();
  EXPECT_TRUE(complaints.isEmpty())
      << file.toStdString() << ": " << complaints.join("; ").toStdString();
  EXPECT_EQ(svg.viewBoxF().width(), svg.viewBoxF().height()) << "not square";
}

// A desktop may draw the installed SVG with another renderer than Qt's,
// which draws the PNGs: plain shapes, gradients and groups draw alike in
// every renderer, where a filter, a mask, a style sheet or a text (which
// needs a font) may not.
TEST_P(SubjectIcon, UsesOnlyShapesEveryRendererDraws) {
  static const QStringList kPlain = {"svg",  "defs",     "g",       "linearGradient",
                                     "stop", "rect",     "circle",  "ellipse",
                                     "line", "polyline", "polygon", "path"};
  QFile file(IconFile(GetParam()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    EXPECT_TRUE(kPlain.contains(xml.name().toString()))
        << "<" << xml.name().toString().toStdString() << ">";
    for (const char* attribute : {"style", "class", "filter", "mask", "clip-path"})
      EXPECT_FALSE(xml.attributes().hasAttribute(attribute))
          << "<" << xml.name().toString().toStdString() << " " << attribute << "=...>";
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

TEST_P(SubjectIcon, DrawsItsShapeAt16Px) {
  const QImage image = Drawn(IconFile(GetParam()), 16);
  // A shape of a few pixels is lost at this size; each icon's is bold.
  EXPECT_GE(LightPixels(image), 16) << "blank, or the frame alone";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SubjectIcon, ::testing::ValuesIn(Subjects()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

TEST(SubjectIcons, NoTwoLookAlikeAt16Px) {
  std::vector<std::pair<std::string, QImage>> icons;
  for (const std::string& subject : Subjects())
    icons.emplace_back(subject, Drawn(IconFile(subject), 16));
  icons.emplace_back("the suite's icon", Drawn(SUITE_ICON, 16));
  for (size_t i = 0; i < icons.size(); ++i)
    for (size_t j = i + 1; j < icons.size(); ++j)
      EXPECT_GE(DifferentPixels(icons[i].second, icons[j].second), 24)
          << icons[i].first << " and " << icons[j].first << " look alike at 16 px";
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Drawing into an image needs no screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
