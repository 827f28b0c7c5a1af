// The form driver as its users see it: a separate program that reads
// commands and answers in JSON lines, with exit status 2 for what it cannot do.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"

namespace {

struct DriverRun {
  int status = -1;
  std::vector<QJsonObject> lines;
  std::string errors;
};

DriverRun Drive(const QStringList& arguments, const std::string& script = "") {
  QProcess driver;
  driver.start(FORMDRIVER, arguments);
  driver.write(script.data(), static_cast<qint64>(script.size()));
  driver.closeWriteChannel();
  if (!driver.waitForFinished(60000)) driver.kill();
  DriverRun run;
  run.status = driver.exitStatus() == QProcess::NormalExit ? driver.exitCode() : -1;
  for (const QByteArray& line : driver.readAllStandardOutput().split('\n')) {
    if (!line.isEmpty()) run.lines.push_back(QJsonDocument::fromJson(line).object());
  }
  run.errors = driver.readAllStandardError().toStdString();
  return run;
}

// The text of text box `name` in a dump, "?" when the dump has no such box.
QString TextOf(const QJsonObject& dump, const QString& name) {
  for (const QJsonValue& control : dump["controls"].toArray()) {
    if (control.toObject()["name"] == name) return control.toObject()["text"].toString();
  }
  return "?";
}

TEST(Driver, AnswersClicksMessagesAndDumpsInJsonLines) {
  const DriverRun run =
      Drive({"test"},
            "# a comment\n\ntype Text1 abc\nclick Command1\ntype Text1 15\nclick Command1\ndump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 4u);
  EXPECT_EQ(run.lines[0]["event"], "message");
  EXPECT_EQ(run.lines[0]["text"], "N MUST BE AN INTEGER > = 2");
  EXPECT_EQ(run.lines[0]["title"], "test");
  EXPECT_EQ(run.lines[1]["event"], "click");
  EXPECT_EQ(run.lines[1]["control"], "Command1");
  EXPECT_TRUE(run.lines[1]["seconds"].isDouble());
  const QJsonObject dump = run.lines[3];
  EXPECT_EQ(dump["tool"], "test");
  EXPECT_EQ(dump["title"], "test");
  EXPECT_EQ(dump["focus"], "Command1");
  EXPECT_EQ(dump["form"].toObject()["caption"], " PRIMALITY TEST");
  const QJsonArray controls = dump["controls"].toArray();
  ASSERT_FALSE(controls.isEmpty());
  EXPECT_EQ(controls[0].toObject()["name"], "Command3");  // the order of the form description
  EXPECT_EQ(TextOf(dump, "Text2"), "NOT A PRIME NUMBER: DIVISIBLE BY 3");
}

// The value of scroll bar `name` in a dump, -1 when the dump has no such bar.
int ValueOf(const QJsonObject& dump, const QString& name) {
  for (const QJsonValue& control : dump["controls"].toArray()) {
    if (control.toObject()["name"] == name) return control.toObject()["value"].toInt();
  }
  return -1;
}

// TEXT is the rest of the line after the one blank that follows CONTROL; the
// blanks between the command and CONTROL are one separator, as elsewhere.
TEST(Driver, TypeKeepsTheRestOfTheLineVerbatim) {
  const DriverRun run = Drive(
      {"test"},
      "type Text1   7 x \ndump\ntype Text1 \ndump\ntype   Text1  8\ndump\ntype Text1\ndump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 4u);
  EXPECT_EQ(TextOf(run.lines[0], "Text1"), "  7 x ");
  EXPECT_EQ(TextOf(run.lines[1], "Text1"), "");
  EXPECT_EQ(TextOf(run.lines[2], "Text1"), " 8");
  EXPECT_EQ(TextOf(run.lines[3], "Text1"), "");
}

// Every other command splits on runs of blanks (and tabs), leading and
// trailing ones too.
TEST(Driver, OtherCommandsSplitOnRunsOfBlanks) {
  const DriverRun run = Drive({"circlemeter"},
                              "type Text1 3000\n  click   Command1 \nscroll  VScroll1 \t -500  \n"
                              "   \n  # a comment\ndump \n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 2u);
  EXPECT_EQ(run.lines[0]["control"], "Command1");
  EXPECT_EQ(ValueOf(run.lines[1], "VScroll1"), -500);
}

// A real Tab key goes to the control with the focus, as from the keyboard:
// in binomrow's multi-line result box it moves the focus on and types no tab
// into the row.
TEST(Driver, TabInAMultiLineBoxMovesTheFocus) {
  const DriverRun run =
      Drive({"binomrow"}, "type txtRow 4\nclick cmdGo\nkey Tab\ndump\nkey Tab\ndump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 3u);
  EXPECT_EQ(run.lines[1]["focus"].toString().toStdString(), "txtDisp");
  EXPECT_EQ(run.lines[2]["focus"].toString().toStdString(), "Command1");
  EXPECT_EQ(TextOf(run.lines[2], "txtDisp").toStdString(), "  1  4  6  4  1");
}

// Tab from the input box reaches RUN; Return on the focused button clicks it,
// while Return in the text box clicks nothing (no button is the default).
TEST(Driver, ReturnClicksTheFocusedButtonOnly) {
  const DriverRun run =
      Drive({"test"}, "type Text1 15\nkey Return\ndump\nkey Tab\nkey Return\ndump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 2u);
  EXPECT_EQ(run.lines[0]["focus"], "Text1");
  EXPECT_EQ(TextOf(run.lines[0], "Text2"), "");
  EXPECT_EQ(run.lines[1]["focus"], "Command1");
  EXPECT_EQ(TextOf(run.lines[1], "Text2"), "NOT A PRIME NUMBER: DIVISIBLE BY 3");
}

TEST(Driver, EndsAtExitWithoutReadingFurther) {
  const DriverRun run = Drive({"test"}, "click Command3\nfrobnicate\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 1u);
  EXPECT_EQ(run.lines[0]["event"], "end");
}

TEST(Driver, RefusesWhatItCannotDoWithStatusTwo) {
  const std::vector<std::pair<QStringList, std::string>> rows = {
      {{"nosuchtool"}, ""},
      {{"test"}, "click Command9\n"},
      {{"test"}, "frobnicate\n"},
      {{"test"}, "type Command1 5\n"},  // a button has no text to type
      {{"test"}, "click Text1\n"},
      {{"test"}, "scroll Text1 3\n"},
      {{"test"}, "key F13\n"},
      {{"test"}, "key Shift+\n"},
      {{"test"}, "key Ctrl+F13\n"},
      // A row that the list does not show, or no list at all.
      {{"zeph"}, "clickrow List1 0\n"},
      {{"zeph"}, "type Text1 1\ntype Text2 1\ntype Text3 1000\nclick Command1\nclickrow List1 9\n"},
      {{"zeph"}, "clickrow List1 -1\n"},
      {{"zeph"}, "clickrow Text1 0\n"},
      {{"zeph"}, "clickrow List1 first\n"},
      {{"zeph"}, "clickrow List1\n"},
      {{"test", "/nonexistent/script"}, ""},
      // A word too many, or too few.
      {{"test"}, "click Command1 Command2\n"},
      {{"test"}, "click\n"},
      {{"test"}, "dump now\n"},
      {{"test"}, "scroll VScroll1\n"},
      {{"test"}, "key Tab Tab\n"},
      {{"test"}, "shot  \n"},
  };
  for (const auto& [arguments, script] : rows) {
    const DriverRun run = Drive(arguments, script);
    EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString() << " / " << script;
    EXPECT_FALSE(run.errors.empty());
  }
}

TEST(Driver, ShotWritesThePngAtOnePixelPer15Twips) {
  QTemporaryDir dir;
  const QString file = dir.filePath("test.png");
  const DriverRun run = Drive({"test"}, "shot " + file.toStdString() + "\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  const QImage image(file);
  EXPECT_EQ(image.size(), QSize(5100 / 15, 4200 / 15));
  EXPECT_EQ(image.pixelColor(2, image.height() - 2), QColor(0x00, 0xFF, 0xFF));
}

// Arguments that fit no use of the driver get the usage line.
TEST(Driver, RefusesExtraArgumentsWithTheUsage) {
  const std::vector<QStringList> rows = {
      {}, {"--list", "x"}, {"test", "script", "more"}, {"--help"}, {"-x", "test"}};
  for (const QStringList& arguments : rows) {
    const DriverRun run = Drive(arguments);
    EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(run.errors.starts_with("usage: formdriver TOOL [SCRIPT]\n"))
        << arguments.join(' ').toStdString() << ": " << run.errors;
  }
}

// One line per program of the catalogue, in its order: the name, what the
// program answers, and whether this build holds it.
TEST(Driver, ListsTheCatalogue) {
  QProcess driver;
  driver.start(FORMDRIVER, {"--list"});
  ASSERT_TRUE(driver.waitForFinished(30000));
  const QList<QByteArray> lines = driver.readAllStandardOutput().trimmed().split('\n');
  const std::vector<toolbox::CatalogueEntry>& catalogue = toolbox::Catalogue();
  ASSERT_EQ(lines.size(), static_cast<qsizetype>(catalogue.size()));
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    const toolbox::CatalogueEntry& entry = catalogue[i];
    const QStringList words = QString::fromUtf8(lines[static_cast<qsizetype>(i)]).split(' ');
    const QString rest = words.mid(1).join(' ').trimmed();
    EXPECT_EQ(words[0].toStdString(), entry.name) << "line " << i;
    EXPECT_TRUE(rest.startsWith(QString::fromUtf8(entry.summary))) << rest.toStdString();
    EXPECT_EQ(rest.endsWith("(not built yet)"), entry.definition == nullptr) << entry.name;
  }
}

}  // namespace
