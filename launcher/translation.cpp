#include "launcher/translation.h"

#include <QCoreApplication>

#include "desktop/desktop_language.h"

// The .qm files are built into the launcher's library, whose resources a
// program must name to keep (outside any namespace).
#ifdef TOOLBOX_TRANSLATIONS
static void HoldTranslations() { Q_INIT_RESOURCE(translations); }
#endif

namespace toolbox::launcher {

std::unique_ptr<QTranslator> LauncherTranslator(const QLocale& locale) {
#ifdef TOOLBOX_TRANSLATIONS
  HoldTranslations();
  return DesktopTranslator(QStringLiteral("number-theory-toolbox"),
                           QStringLiteral(":/translations"), locale);
#else
  static_cast<void>(locale);
  return nullptr;
#endif
}

QString CatalogueText(const char* text) { return QCoreApplication::translate("catalogue", text); }

std::string CommandLineText(const char* text) {
  // Loaded on the first call, and kept for the life of the process.
  static const QTranslator* const translator = LauncherTranslator().release();
  const QString shown = translator ? translator->translate("CommandLine", text) : QString();
  return shown.isEmpty() ? std::string(text) : shown.toStdString();
}

}  // namespace toolbox::launcher
