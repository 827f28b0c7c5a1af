// The keys every desktop program has, through the form driver as a user
// presses them: Ctrl+W and Ctrl+Q end every program as its EXIT does, with
// the focus anywhere on the form, and the keys the forms already use keep
// their meaning.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"

namespace {

using namespace toolbox;

struct DriverRun {
  int status = -1;
  std::vector<QJsonObject> lines;
  std::string errors;
};

DriverRun Drive(const std::string& tool, const std::string& script) {
  QProcess driver;
  driver.start(FORMDRIVER, {QString::fromStdString(tool)});
  driver.write(script.data(), static_cast<qint64>(script.size()));
  driver.closeWriteChannel();
  if (!driver.waitForFinished(60000)) driver.kill();
  DriverRun run;
  run.status = driver.exitStatus() == QProcess::NormalExit ? driver.exitCode() : -1;
  for (const QByteArray& line : driver.readAllStandardOutput().split('\n'))
    if (!line.isEmpty()) run.lines.push_back(QJsonDocument::fromJson(line).object());
  run.errors = driver.readAllStandardError().toStdString();
  return run;
}

std::vector<std::string> BuiltPrograms() {
  std::vector<std::string> names;
  for (const CatalogueEntry& entry : Catalogue())
    if (entry.definition != nullptr) names.emplace_back(entry.name);
  return names;
}

class WindowKeysOf : public ::testing::TestWithParam<std::string> {};

// Ctrl+W on the form as it opens, and Ctrl+Q with the focus moved on twice,
// each end the program: the driver reports the end, as for EXIT, and reads
// no further.
TEST_P(WindowKeysOf, CtrlWAndCtrlQEndTheProgramAsExitDoes) {
  for (const std::string script : {"key Ctrl+W\ndump\n", "key Tab\nkey Tab\nkey Ctrl+Q\ndump\n"}) {
    const DriverRun run = Drive(GetParam(), script);
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 1u) << script;
    EXPECT_EQ(run.lines[0], QJsonObject({{"event", "end"}})) << script;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryForm, WindowKeysOf, ::testing::ValuesIn(BuiltPrograms()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

// Beside them Escape and Return in a box still click nothing, Tab still
// moves on, and Return on the focused RUN still clicks it: the form answers,
// and only Ctrl+Q ends it.
TEST(WindowKeys, LeaveTheFormsOwnKeysAsTheyWere) {
  const DriverRun run = Drive("test",
                              "type Text1 91\nkey Escape\nkey Return\ndump\n"
                              "key Tab\nkey Return\ndump\nkey Ctrl+Q\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 3u);
  EXPECT_EQ(run.lines[0]["focus"], "Text1");
  EXPECT_EQ(run.lines[1]["focus"], "Command1");
  bool answered = false;
  for (const QJsonValue& control : run.lines[1]["controls"].toArray())
    if (control.toObject()["name"] == "Text2")
      answered = control.toObject()["text"] == "NOT A PRIME NUMBER: DIVISIBLE BY 7";
  EXPECT_TRUE(answered);
  EXPECT_EQ(run.lines[2], QJsonObject({{"event", "end"}}));
}

}  // namespace
