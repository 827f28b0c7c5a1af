#include "launcher/translation.h"

#include <QCoreApplication>

// The .qm files are built into the launcher's library, whose resources a
// program must name to keep (outside any namespace).
#ifdef TOOLBOX_TRANSLATIONS
static void HoldTranslations() { Q_INIT_RESOURCE(translations); }
#endif

namespace toolbox::launcher {

std::unique_ptr<QTranslator> LauncherTranslator(const QLocale& locale) {
#ifdef TOOLBOX_TRANSLATIONS
  HoldTranslations();
  auto translator = std::make_unique<QTranslator>();
  // In the order of the locale's languages: de_AT, then de.
  if (translator->load(locale, QStringLiteral("number-theory-toolbox"), QStringLiteral("_"),
                       QStringLiteral(":/translations"))) {
    return translator;
  }
#else
  static_cast<void>(locale);
#endif
  return nullptr;
}

QString CatalogueText(const char* text) { return QCoreApplication::translate("catalogue", text); }

}  // namespace toolbox::launcher
