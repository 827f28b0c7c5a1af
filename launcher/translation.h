#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>
#include <string>

namespace toolbox::launcher {

// The launcher's translation into the desktop's language (DesktopTranslator),
// from the .qm files the launcher holds; none where the desktop speaks
// English or a language the launcher does not, and the launcher speaks
// English. The forms' own texts are never
// translated: they are the programs' texts as they stand.
std::unique_ptr<QTranslator> LauncherTranslator(const QLocale& locale = QLocale::system());

// A text of the catalogue (a subject, a menu name, what a program answers,
// its search words)
// as the installed translation shows it, or as it stands.
QString CatalogueText(const char* text);

// A text of the command line's (context CommandLine) in the desktop's
// language, or as it stands. Needs no application object: --help is
// printed before Qt starts, and the translation is loaded on the first call.
std::string CommandLineText(const char* text);

}  // namespace toolbox::launcher
