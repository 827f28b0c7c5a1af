#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>

namespace toolbox {

// The translation into the desktop's language of the texts whose
// translations are the files NAME_LANG.qm in FOLDER (a resource folder, as
// ":/translations"): the file of the first of LOCALE's languages that has
// one. QLocale::system() takes them from LANGUAGE, in its order, then from
// LC_ALL, LC_MESSAGES or LANG. None where no language has a file, or where
// English comes first: the texts are English as they stand.
std::unique_ptr<QTranslator> DesktopTranslator(const QString& name, const QString& folder,
                                               const QLocale& locale = QLocale::system());

}  // namespace toolbox
