/*
 * Builds the help as one HTML string from translated sentences, the suite's constants and the
 * catalogue's lists, and shows it in a dialog. The constructor asks Html() for the text once, so
 * the window keeps the language and the lists it was made with. Closing by button or key goes
 * through reject(), and the size is settled last, from the font and the room on the screen.
 */
#include "launcher/help_window.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "catalogue/catalogue_list.h"
#include "desktop/desktop_keys.h"
#include "launcher/screen_room.h"
#include "launcher/translation.h"
#include "suite/suite.h"

namespace toolbox::launcher {

namespace {

// Takes the length from the view, which need not end in a null, and escapes the result so that a <
// or & in it shows as text and is not read as markup.
QString Escaped(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

}  // namespace

// Uses no window state, so it can be called without a dialog. Plain values are escaped before they
// go in; the translated sentences are not, since they carry tags of their own.
QString HelpWindow::Html() {
  const QString name = Escaped(kToolboxName);
  QStringList subjects;
  for (const SubjectInfo& subject : Subjects())
    subjects << CatalogueText(subject.name).toHtmlEscaped();
  const QStringList keys = {
      tr("<b>Up</b> and <b>Down</b> choose the previous or the next program."),
      tr("<b>Page Up</b> and <b>Page Down</b> move a page up or down the list."),
      tr("<b>Home</b> and <b>End</b>, in the list, choose the first or the last program."),
      tr("<b>Return</b>, a double-click or <b>Start</b> starts the chosen program in a window of "
         "its own; the launcher stays open."),
      tr("<b>Escape</b> empties the filter and gives the whole list back; the chosen program "
         "stays chosen."),
      tr("Typing while the list has the focus goes on in the filter."),
      tr("<b>F1</b> or <b>Help</b> opens this help; <b>Ctrl+W</b> or <b>Ctrl+Q</b> closes the "
         "launcher."),
  };
  // About first: a screen reader reads the name, version and licence at once.
  QString html = QStringLiteral("<h1>%1</h1>").arg(name);
  // Both values go in with one arg() call, so a percent sign and digit inside the version would
  // not be taken for a place to fill.
  html += tr("<p>Version %1. Licence: %2. The toolbox is free software: you may use, copy, "
             "change and share it under the terms of that licence, whose text comes with it.</p>")
              .arg(Escaped(kToolboxVersion), Escaped(kToolboxLicence));
  // Each arg() fills the lowest number still open: the count must come first, for %1, and the
  // subjects second, for %2.
  html += tr("<p>%1 small programs, one window each, answer the questions of elementary number "
             "theory. The launcher lists them by subject (%2), each with its name, the title of "
             "its window and what it answers.</p>")
              .arg(Programs().size())
              .arg(subjects.join(tr(", ")));
  html +=
      tr("<p>In a program, type whole numbers into its boxes, click RUN and read the answer; "
         "CLEAR empties the boxes and EXIT closes the window.</p>");
  html += tr("<h2>Finding a program</h2>");
  html +=
      tr("<p>Type words of what you look for into <b>Find</b>, such as prime, twin, residue, "
         "mod or pi: the list narrows as you type. A word is found inside a program's file "
         "name, or at the start of a word of its name, of what it answers, of its subject or "
         "of its search words, so that pi finds the digits of pi and not the primes. Every "
         "word typed must be found.</p>");
  html +=
      tr("<p>A greyed program, marked (not available), is not built or not installed, and "
         "cannot be started.</p>");
  html += tr("<h2>Keys</h2>");
  // The separator closes one item and opens the next, and the pattern supplies the outer pair: A
  // and B give <li>A</li><li>B</li>.
  html += QStringLiteral("<ul><li>%1</li></ul>").arg(keys.join(QStringLiteral("</li><li>")));
  html += tr("<p>In this window, <b>Escape</b> or <b>Ctrl+W</b> closes it.</p>");
  return html;
}

HelpWindow::HelpWindow(QWidget* launcher) : QDialog(launcher), text_(new QTextBrowser(this)) {
  // Not escaped, unlike in Html(): a window title is plain text, where &amp; would show as typed.
  const QString name = QString::fromUtf8(kToolboxName.data(), kToolboxName.size());
  setWindowTitle(tr("%1: Help and About").arg(name));
  setAccessibleName(windowTitle());
  setAccessibleDescription(
      tr("The toolbox's version and licence, how to find and start a program, and the keys. Escape "
         "closes it."));

  text_->setHtml(Html());
  // A click on a link would otherwise make the browser load it in place of the help.
  text_->setOpenLinks(false);
  text_->setAccessibleName(tr("Help and About"));
  text_->setAccessibleDescription(
      tr("The help text; the arrow keys and Page Up and Page Down move through it."));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* close_button = buttons->button(QDialogButtonBox::Close);
  // Named by the launcher's translation: Qt's own does not come with it.
  close_button->setText(tr("Close"));
  close_button->setAccessibleName(tr("Close"));
  close_button->setAccessibleDescription(tr("Closes the help."));
  // No default button: Return in the text does not close the window.
  close_button->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_, 1);
  layout->addWidget(buttons);

  // Escape closes a dialog already; Ctrl+W closes this window, Ctrl+Q the
  // launcher as well.
  OnKeys(*this, DesktopKeys(QKeySequence::Close, Qt::CTRL | Qt::Key_W), [this] { reject(); });
  // The dialog is hidden first, then the launcher's top-level window is closed; without a parent
  // only the dialog closes.
  OnKeys(*this, DesktopKeys(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q), [this] {
    reject();
    if (parentWidget() != nullptr) parentWidget()->window()->close();
  });

  text_->setFocus();
  const QFontMetrics metrics = fontMetrics();
  const QSize wanted(metrics.averageCharWidth() * 80, metrics.height() * 36);
  // It opens over the launcher, on the launcher's screen.
  const QScreen* screen = launcher != nullptr ? launcher->screen() : ScreenToOpenOn(*this);
  resize(screen != nullptr ? wanted.boundedTo(RoomFor(*this, *screen)) : wanted);
}

}  // namespace toolbox::launcher
