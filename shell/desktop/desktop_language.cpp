/*
 * Tries the locale's interface languages in order and returns the first translation that loads.
 */
#include "desktop/desktop_language.h"

namespace toolbox {

std::unique_ptr<QTranslator> DesktopTranslator(const QString& name, const QString& folder,
                                               const QLocale& locale) {
  auto translator = std::make_unique<QTranslator>();
  for (QString language : locale.uiLanguages()) {
    // For en, de the search ends here, before a German file is tried.
    if (QLocale(language).language() == QLocale::English) break;
    // de-AT finds NAME_de_AT.qm, else NAME_de.qm.
    if (translator->load(name + '_' + language.replace('-', '_'), folder)) return translator;
  }
  return nullptr;
}

}  // namespace toolbox
