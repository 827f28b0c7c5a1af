// F1 in the desktop's language: a program started under LANGUAGE (then
// LANG) shows its help in German, French or Spanish, its headings and the
// texts of its help file translated, and what it quotes of the form as the
// form shows it; in English for any other language. The form itself is the
// same in every language, and the application's own translation stays
// empty: the help's is the help window's alone.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <memory>
#include <string>
#include <vector>

#include "forms/help_text.h"
#include "forms/help_window.h"

// A failing comparison of texts shows them as text.
static void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

namespace {

using namespace toolbox;

// One that shows every kind of entry: boxes, a button, answers, messages.
constexpr const char* kTool = "order";

// The help window and the form of kTool, as help_probe reports them.
struct Probed {
  QString before, title, text, close, application, after;
};

Probed Probe(const char* language, const char* lang) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) environment.remove(name);
  if (*language != '\0') environment.insert("LANGUAGE", language);
  environment.insert("LANG", lang);
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(HELP_PROBE, {kTool});
  EXPECT_TRUE(process.waitForFinished(30000));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  const QJsonObject answer = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
  return {answer["before"].toString(),      answer["title"].toString(),
          answer["text"].toString(),        answer["close"].toString(),
          answer["application"].toString(), answer["after"].toString()};
}

struct LanguageCase {
  const char* row;
  const char* language;  // LANGUAGE, unset where empty
  const char* lang;      // LANG
  const char* shown;     // the language the help is shown in; "" for English
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.row; }

class HelpInLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(HelpInLanguage, TranslatesTheHelpAndQuotesTheFormAsItStands) {
  const LanguageCase& c = GetParam();
  const std::unique_ptr<QTranslator> translator =
      *c.shown == '\0' ? nullptr : detail::HelpTranslator(QLocale(c.shown));
#ifdef TOOLBOX_TRANSLATIONS
  ASSERT_EQ(translator != nullptr, *c.shown != '\0');
#else
  if (*c.shown != '\0') GTEST_SKIP() << "built without Qt's translation tools";
#endif
  // What the help shows for a text: its translation, which must be there.
  const auto shown = [&](const char* context, const std::string& text) {
    if (!translator) return QString::fromStdString(text);
    const QString translation = translator->translate(context, text.c_str());
    EXPECT_FALSE(translation.isEmpty()) << c.shown << " has no translation of " << text;
    return translation.isEmpty() ? QString::fromStdString(text) : translation;
  };

  const Probed probed = Probe(c.language, c.lang);
  EXPECT_EQ(probed.title, shown("HelpWindow", "%1: Help").arg(kTool));
  EXPECT_EQ(probed.close, shown("HelpWindow", "Close"));
  const QStringList lines = probed.text.split('\n');
  for (const char* heading :
       {"Boxes", "Buttons", "What the answer can read", "Messages", "Example", "Buttons and keys"})
    EXPECT_TRUE(lines.contains(shown("HelpWindow", heading))) << heading;
  // Each entry, its label (a box's, a message's) quoted as the form has it.
  for (const HelpEntry& entry : HelpOf(kTool)) {
    if (entry.kind == HelpEntry::Kind::kCheck) continue;
    const QString text = shown(kTool, std::string(entry.text));
    const QString line =
        entry.label.empty()
            ? text
            : "\"" + QString::fromUtf8(entry.label.data(), entry.label.size()) + "\": " + text;
    EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\nin:\n"
                                      << probed.text.toStdString();
  }

  // The form as in English, before the help and after it.
  static const Probed english = Probe("en", "C.UTF-8");
  EXPECT_EQ(probed.before, english.before);
  EXPECT_EQ(probed.after, english.before);
  EXPECT_EQ(probed.application, "Boxes");
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, HelpInLanguage,
    ::testing::Values(LanguageCase{"German", "de", "C.UTF-8", "de"},
                      LanguageCase{"FrenchFromLang", "", "fr_FR.UTF-8", "fr"},
                      LanguageCase{"SpanishAfterAnUnknownLanguage", "xx:es", "C.UTF-8", "es"},
                      LanguageCase{"AnUnknownLanguageIsEnglish", "xx", "C.UTF-8", ""},
                      LanguageCase{"EnglishFirstIsEnglish", "en:de", "de_DE.UTF-8", ""}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.row); });

}  // namespace
