#include "forms/help_window.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPushButton>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QVBoxLayout>
#include <span>

#include "desktop/desktop_keys.h"
#include "desktop/desktop_language.h"
#include "forms/description.h"
#include "forms/guarded_application.h"
#include "forms/help_text.h"

// The .qm files are built into the forms library, whose resources a program
// must name to keep (outside any namespace).
#ifdef TOOLBOX_TRANSLATIONS
static void HoldHelpTranslations() { Q_INIT_RESOURCE(help_translations); }
#endif

namespace toolbox::detail {
namespace {

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Writes the help into a document, block by block: a screen reader reads a
// block as a line, and the quoted texts keep every blank as the form has it.
class HelpWriter {
 public:
  explicit HelpWriter(QTextDocument* document) : cursor_(document) {
    bold_.setFontWeight(QFont::Bold);
    quoted_ = bold_;
    // Fixed-pitch, so that a run of blanks in a message shows as a run.
    quoted_.setFontFamilies({QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
  }

  void Heading(const QString& text, int level) {
    QTextBlockFormat block;
    block.setHeadingLevel(level);
    block.setTopMargin(level == 1 ? 0 : 12);
    block.setBottomMargin(4);
    QTextCharFormat format = bold_;
    format.setFontPointSize(cursor_.document()->defaultFont().pointSizeF() *
                            (level == 1 ? 1.5 : 1.2));
    NewBlock(block);
    cursor_.insertText(text, format);
  }

  void Paragraph(const QString& text) {
    NewBlock(QTextBlockFormat());
    cursor_.insertText(text, plain_);
  }

  // "LABEL": TEXT, the label exactly as the form shows it.
  void Item(const QString& label, const QString& text) {
    QTextBlockFormat block;
    block.setLeftMargin(12);
    block.setBottomMargin(4);
    NewBlock(block);
    cursor_.insertText(QStringLiteral("\""), bold_);
    cursor_.insertText(label, quoted_);
    cursor_.insertText(QStringLiteral("\""), bold_);
    cursor_.insertText(QStringLiteral(": ") + text, plain_);
  }

 private:
  // The document's first block is there already; every later one is added.
  void NewBlock(const QTextBlockFormat& format) {
    if (first_) {
      cursor_.setBlockFormat(format);
      first_ = false;
    } else {
      cursor_.insertBlock(format);
    }
  }

  QTextCursor cursor_;
  QTextCharFormat plain_, bold_, quoted_;
  bool first_ = true;
};

}  // namespace

std::unique_ptr<QTranslator> HelpTranslator(const QLocale& locale) {
#ifdef TOOLBOX_TRANSLATIONS
  HoldHelpTranslations();
  return DesktopTranslator(QStringLiteral("number-theory-toolbox-help"),
                           QStringLiteral(":/help_translations"), locale);
#else
  static_cast<void>(locale);
  return nullptr;
#endif
}

// Loaded when the window is made, on the first F1: a form's start loads none.
HelpWindow::HelpWindow(QWidget* form, const std::string& tool)
    : QWidget(form, Qt::Window),
      tool_(tool),
      translator_(HelpTranslator()),
      text_(new QTextBrowser(this)) {
  const QString name = QString::fromStdString(tool);
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(tr("%1: Help").arg(name));
  setAccessibleName(windowTitle());
  setAccessibleDescription(tr("What %1 answers, what its boxes take, its messages and a worked "
                              "example. Escape closes this window.")
                               .arg(name));

  text_->setOpenLinks(false);
  text_->setTabChangesFocus(true);
  text_->setAccessibleName(tr("Help of %1").arg(name));
  text_->setAccessibleDescription(
      tr("The help text; the arrow keys and Page Up and Page Down move through it."));
  Fill();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* close_button = buttons->button(QDialogButtonBox::Close);
  // Qt's own text would stay English: its translations are not loaded.
  close_button->setText(tr("Close"));
  close_button->setAccessibleName(tr("Close"));
  close_button->setAccessibleDescription(tr("Closes the help."));
  close_button->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_, 1);
  layout->addWidget(buttons);

  OnKeys(*this,
         DesktopKeys(QKeySequence::Cancel, Qt::Key_Escape) +
             DesktopKeys(QKeySequence::Close, Qt::CTRL | Qt::Key_W),
         [this] { close(); });
  OnKeys(*this, DesktopKeys(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q), [] { EndProgram(); });

  text_->setFocus();
  const QFontMetrics metrics = fontMetrics();
  QSize wanted(metrics.averageCharWidth() * 88, metrics.height() * 36);
  if (const QScreen* screen = form != nullptr ? form->screen() : nullptr)
    wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
  resize(wanted);
}

QString HelpWindow::tr(const char* source) const {
  const QString shown = translator_ ? translator_->translate("HelpWindow", source) : QString();
  return shown.isEmpty() ? QString::fromUtf8(source) : shown;
}

QString HelpWindow::EntryText(std::string_view text) const {
  const std::string source(text);
  const QString shown =
      translator_ ? translator_->translate(tool_.c_str(), source.c_str()) : QString();
  return shown.isEmpty() ? FromView(text) : shown;
}

void HelpWindow::Fill() {
  const std::span<const HelpEntry> entries = HelpOf(tool_);
  const bool form_has_lists =
      parentWidget() != nullptr && parentWidget()->findChild<QAbstractItemView*>() != nullptr;
  HelpWriter writer(text_->document());
  writer.Heading(QString::fromStdString(tool_), 1);
  const auto each = [&](HelpEntry::Kind kind, const QString& heading) {
    bool first = true;
    for (const HelpEntry& entry : entries) {
      if (entry.kind != kind) continue;
      if (kind == HelpEntry::Kind::kAnswers) {
        writer.Paragraph(EntryText(entry.text));
        continue;
      }
      if (first) writer.Heading(heading, 2);
      first = false;
      if (kind == HelpEntry::Kind::kExample) {
        writer.Paragraph(EntryText(entry.text));
      } else {
        writer.Item(FromView(entry.label), EntryText(entry.text));
      }
    }
  };
  each(HelpEntry::Kind::kAnswers, {});
  each(HelpEntry::Kind::kBox, tr("Boxes"));
  each(HelpEntry::Kind::kButton, tr("Buttons"));
  each(HelpEntry::Kind::kShows, tr("What the answer can read"));
  writer.Heading(tr("Messages"), 2);
  for (const HelpEntry& entry : entries) {
    if (entry.kind == HelpEntry::Kind::kMessage)
      writer.Item(FromView(entry.label), EntryText(entry.text));
  }
  // The one message every program can show, whatever its own rules. A form
  // without lists gives back only what the failed answer had taken.
  writer.Item(QString::fromLatin1(kOutOfMemory),
              form_has_lists
                  ? tr("an answer needed more memory than the computer had left. The lists are "
                       "emptied, which gives that memory back, and the program goes on.")
                  : tr("an answer needed more memory than the computer had left. What it had "
                       "taken is given back, and the program goes on."));
  each(HelpEntry::Kind::kExample, tr("Example"));
  writer.Heading(tr("Buttons and keys"), 2);
  writer.Paragraph(
      tr("The form's RUN button works out the answer, CLEAR empties its boxes and lists, and "
         "EXIT closes the program."));
  writer.Paragraph(tr("Tab moves to the next box or button, Shift+Tab to the one before."));
  writer.Paragraph(
      tr("Return or Space clicks the button that has the focus. No button is clicked by "
         "Return or Escape in a box."));
  writer.Paragraph(tr("F1 opens this help; Escape or Ctrl+W closes it."));
  writer.Paragraph(tr("Ctrl+W or Ctrl+Q closes the program, as its EXIT button does."));
  text_->moveCursor(QTextCursor::Start);
}

void HelpWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // The form takes the keys again, with the focus where it was.
  if (parentWidget() != nullptr && parentWidget()->isVisible()) parentWidget()->activateWindow();
}

void ShowHelp(QWidget& form, const std::string& tool) {
  HelpWindow* help = HelpWindowOf(form);
  // Made the first time it is asked for: a form's start does not wait for it.
  if (help == nullptr) help = new HelpWindow(&form, tool);
  help->show();
  help->raise();
  help->activateWindow();
}

HelpWindow* HelpWindowOf(const QWidget& form) {
  // By name: the class has no meta-object of its own for findChild to tell it by.
  return dynamic_cast<HelpWindow*>(
      form.findChild<QWidget*>(QStringLiteral("HelpWindow"), Qt::FindDirectChildrenOnly));
}

}  // namespace toolbox::detail
