// The launcher in the desktop's language: German, French and Spanish from
// the translations it holds, English for any other language; the
// catalogue's texts translated in each, its own window's too, the filter
// finding the words shown as well as the English ones, and --list printing
// them as the user reads them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue_list.h"
#include "launcher/help_window.h"
#include "launcher/launcher_window.h"
#include "launcher/translation.h"

namespace toolbox::launcher {
namespace {

// Installs the launcher's translation for a language for the life of the
// object, as main does for the desktop's.
class Speaking {
 public:
  explicit Speaking(const char* language) : translator_(LauncherTranslator(QLocale(language))) {
    if (translator_) QCoreApplication::installTranslator(translator_.get());
  }
  ~Speaking() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
  }
  Speaking(const Speaking&) = delete;
  Speaking& operator=(const Speaking&) = delete;
  bool Found() const { return translator_ != nullptr; }
  const QTranslator& Translator() const { return *translator_; }

 private:
  std::unique_ptr<QTranslator> translator_;
};

// What a language shows for a few of the launcher's and the catalogue's
// texts: a subject's heading, a program's menu name, a column heading and
// the start button.
struct Language {
  const char* code;
  const char* heading;    // the first subject's, capitalised
  const char* test_name;  // the menu name of test
  const char* answers;    // the third column's heading
  const char* start;
  const char* help;   // the end of the help window's title
  const char* close;  // its button
};
const Language kLanguages[] = {
    {"de", "Primzahlen und Primfaktoren", "Primzahltest", "Was es beantwortet", "&Starten",
     "Hilfe und Info", "Schließen"},
    {"fr", "Nombres premiers et facteurs", "Test de primalité", "Ce qu’il donne", "&Lancer",
     "aide et à propos", "Fermer"},
    {"es", "Primos y factores", "Test de primalidad", "Qué responde", "&Iniciar",
     "ayuda y acerca de", "Cerrar"},
};

bool Translated() {
#ifdef TOOLBOX_TRANSLATIONS
  return true;
#else
  return false;
#endif
}

// A launcher shown, its list filled (as after its first paint).
std::unique_ptr<LauncherWindow> Window() {
  auto window = std::make_unique<LauncherWindow>(
      Programs(), ProgramLocator(QString()), [](const QString&, const QString&) { return true; });
  window->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QCoreApplication::processEvents();
  return window;
}

// Every text of the catalogue the launcher shows has its translation in
// each language, so that no row falls back to English beside translated
// ones.
TEST(Languages, EveryCatalogueTextIsTranslated) {
  if (!Translated()) GTEST_SKIP() << "built without Qt's translation tools";
  for (const Language& language : kLanguages) {
    const Speaking speaking(language.code);
    ASSERT_TRUE(speaking.Found()) << language.code;
    std::vector<const char*> texts;
    for (const SubjectInfo& subject : Subjects()) texts.push_back(subject.name);
    for (const ProgramInfo& program : Programs()) {
      texts.push_back(program.menu_name);
      texts.push_back(program.summary);
      texts.push_back(program.keywords);
    }
    for (const char* text : texts) {
      EXPECT_FALSE(speaking.Translator().translate("catalogue", text).isEmpty())
          << language.code << ": " << text;
    }
  }
}

TEST(Languages, TheWindowSpeaksTheLanguageAndNotTheForms) {
  if (!Translated()) GTEST_SKIP() << "built without Qt's translation tools";
  for (const Language& language : kLanguages) {
    const Speaking speaking(language.code);
    const auto window = Window();
    QTreeWidget* list = window->ProgramList();
    EXPECT_EQ(list->topLevelItem(0)->text(0), QString::fromUtf8(language.heading));
    EXPECT_EQ(list->topLevelItem(0)->child(0)->text(0), QString::fromUtf8(language.test_name));
    // The second column is the program's file name, as it stands.
    EXPECT_EQ(list->topLevelItem(0)->child(0)->text(1), "test");
    EXPECT_EQ(list->headerItem()->text(2), QString::fromUtf8(language.answers));
    EXPECT_EQ(window->StartButton()->text(), QString::fromUtf8(language.start));
    window->HelpButton()->click();
    ASSERT_NE(window->Help(), nullptr);
    EXPECT_TRUE(window->Help()->windowTitle().endsWith(QString::fromUtf8(language.help)))
        << window->Help()->windowTitle().toStdString();
    const auto* buttons = window->Help()->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Close)->text(), QString::fromUtf8(language.close));
    window->Help()->close();
  }
}

TEST(Languages, AnUnknownLanguageIsEnglish) {
  EXPECT_EQ(LauncherTranslator(QLocale("xx")), nullptr);
  EXPECT_EQ(LauncherTranslator(QLocale(QLocale::English)), nullptr);
  const Speaking speaking("xx");
  const auto window = Window();
  EXPECT_EQ(window->ProgramList()->topLevelItem(0)->text(0), "Primes and factors");
  EXPECT_EQ(window->ProgramList()->topLevelItem(0)->child(0)->text(0), "Primality Test");
  EXPECT_EQ(window->StartButton()->text(), "&Start");
}

// The filter finds the words the list shows, letters beyond ASCII and their
// capitals included, and the English words still.
TEST(Languages, TheFilterFindsTheWordsShownAndTheEnglishOnes) {
  if (!Translated()) GTEST_SKIP() << "built without Qt's translation tools";
  struct Case {
    const char* language;
    const char* query;
    std::vector<const char*> some;  // some of the programs it finds
  };
  const Case cases[] = {
      {"de", "nächste", {"upstep"}},
      {"de", "Teiler", {"test", "divisors", "amicable", "aliquot"}},
      {"de", "Primzahlzwillinge", {"pairscan"}},
      {"de", "twin", {"pairscan"}},
      {"fr", "RÉSIDUS", {"sqremain"}},
      {"fr", "jumeaux", {"pairscan"}},
      {"de", "Sieb", {"sweeper"}},  // a search word
      {"fr", "crible", {"sweeper"}},
      {"es", "criba", {"sweeper"}},
      {"es", "ternas", {"hypoten"}},
      {"es", "alícuota", {"aliquot"}},
      {"es", "aliquot", {"aliquot"}},
  };
  for (const Case& c : cases) {
    const Speaking speaking(c.language);
    const auto window = Window();
    window->FilterField()->setText(QString::fromUtf8(c.query));
    const QStringList shown = window->ShownPrograms();
    for (const char* name : c.some) {
      EXPECT_TRUE(shown.contains(name)) << c.language << " " << c.query << ": " << name;
    }
  }
}

// --list and --help as the built launcher prints them, under the desktop's
// language variables: LANGUAGE first, in its order, then LANG; English
// otherwise. --help is printed before Qt starts, with no application object.
TEST(Languages, ListAndHelpFollowTheDesktopsLanguage) {
  if (!Translated()) GTEST_SKIP() << "built without Qt's translation tools";
  const QString launcher = QCoreApplication::applicationDirPath() + "/number-theory-toolbox";
  ASSERT_TRUE(QFileInfo(launcher).isExecutable()) << launcher.toStdString();
  struct Case {
    const char* language;  // LANGUAGE, unset where empty
    const char* lang;      // LANG
    const char* first;     // the first line of --list, but for its path
    const char* usage;     // the first line of --help
    const char* lists;     // --help on what the launcher lists (%1: how many)
  };
  const Case cases[] = {
      {"de", "C.UTF-8",
       "test\tPrimzahltest\tPrimzahlen und Primfaktoren\tob N eine Primzahl ist, und wenn nicht, "
       "der kleinste Teiler von N\t",
       "Aufruf: number-theory-toolbox [--help | --version | --list] [QT-OPTION]...",
       "Öffnet das Fenster von Number Theory Toolbox, das die %1 Programme\n"},
      {"fr", "en_US.UTF-8",
       "test\tTest de primalité\tnombres premiers et facteurs\tsi N est premier et, sinon, son "
       "plus "
       "petit diviseur\t",
       "Utilisation : number-theory-toolbox [--help | --version | --list] [OPTION-QT]...",
       "Ouvre la fenêtre de Number Theory Toolbox, qui range par thème ses %1\n"},
      {"xx:es", "C.UTF-8",
       "test\tTest de primalidad\tprimos y factores\tsi N es primo y, si no lo es, su menor "
       "divisor\t",
       "Uso: number-theory-toolbox [--help | --version | --list] [OPCIÓN-QT]...",
       "Abre la ventana de Number Theory Toolbox, que agrupa por tema sus %1\n"},
      {"", "de_DE.UTF-8",
       "test\tPrimzahltest\tPrimzahlen und Primfaktoren\tob N eine Primzahl ist, und wenn nicht, "
       "der kleinste Teiler von N\t",
       "Aufruf: number-theory-toolbox [--help | --version | --list] [QT-OPTION]...",
       "Öffnet das Fenster von Number Theory Toolbox, das die %1 Programme\n"},
      {"xx", "C.UTF-8",
       "test\tPrimality Test\tprimes and factors\twhether N is prime, and if not its smallest "
       "divisor\t",
       "Usage: number-theory-toolbox [--help | --version | --list] [QT-OPTION]...",
       "Opens the window of the Number Theory Toolbox, which lists its %1 programs\n"},
      {"en:de", "de_DE.UTF-8",
       "test\tPrimality Test\tprimes and factors\twhether N is prime, and if not its smallest "
       "divisor\t",
       "Usage: number-theory-toolbox [--help | --version | --list] [QT-OPTION]...",
       "Opens the window of the Number Theory Toolbox, which lists its %1 programs\n"},
  };
  for (const Case& c : cases) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) environment.remove(name);
    if (*c.language != '\0') environment.insert("LANGUAGE", c.language);
    environment.insert("LANG", c.lang);
    const auto run = [&](const char* option) {
      QProcess process;
      process.setProcessEnvironment(environment);
      process.start(launcher, {option});
      EXPECT_TRUE(process.waitForFinished(30000));
      EXPECT_EQ(process.exitCode(), 0) << option;
      return QString::fromUtf8(process.readAllStandardOutput());
    };
    const QString list = run("--list");
    EXPECT_TRUE(list.startsWith(QString::fromUtf8(c.first))) << c.language << " " << c.lang << ":\n"
                                                             << list.toStdString();
    EXPECT_EQ(list.count('\n'), static_cast<int>(Programs().size()));
    const QString help = run("--help");
    EXPECT_TRUE(help.startsWith(QString::fromUtf8(c.usage) + "\n\n" +
                                QString::fromUtf8(c.lists).arg(Programs().size())))
        << c.language << " " << c.lang << ":\n"
        << help.toStdString();
    // The options as they are typed, in every language.
    for (const char* option : {"  -h, --help  ", "      --version  ", "      --list  "})
      EXPECT_TRUE(help.contains(option)) << c.language << ": " << option;
  }
}

}  // namespace
}  // namespace toolbox::launcher
