#include "launcher/launcher_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>
#include <utility>

#include "suite/suite.h"
#include "launcher/program_filter.h"

namespace toolbox::launcher {

namespace {

enum Column { kName, kTitle, kSummary, kColumns };
constexpr int kProgramRole = Qt::UserRole;
constexpr int kAvailableRole = Qt::UserRole + 1;
constexpr int kPageStep = 10;

QString Capitalised(const char* text) {
  QString result = QString::fromUtf8(text);
  if (!result.isEmpty()) result[0] = result[0].toUpper();
  return result;
}

}  // namespace

bool StartDetached(const QString& executable, const QString& directory) {
  return QProcess::startDetached(executable, {}, directory);
}

LauncherWindow::LauncherWindow(const std::vector<ProgramInfo>& programs, ProgramLocator locator,
                               Starter starter)
    : programs_(programs),
      locator_(std::move(locator)),
      starter_(std::move(starter)),
      filter_(new QLineEdit(this)),
      list_(new QTreeWidget(this)),
      start_(new QPushButton(tr("&Start"), this)),
      status_(new QLabel(this)) {
  const QString title = QString::fromUtf8(kToolboxName.data(), kToolboxName.size());
  setWindowTitle(title);
  setAccessibleName(title);

  auto* find_label = new QLabel(tr("&Find:"), this);
  find_label->setBuddy(filter_);
  filter_->setPlaceholderText(tr("a word of what you look for: prime, twin, residue, mod, pi"));
  filter_->setClearButtonEnabled(true);
  filter_->setAccessibleName(tr("Filter"));
  filter_->setAccessibleDescription(
      tr("Narrows the list to the programs whose name or description holds the words typed. "
         "Up and Down choose a program, Return starts it."));

  list_->setColumnCount(kColumns);
  list_->setHeaderLabels({tr("Program"), tr("Title"), tr("What it answers")});
  list_->setAccessibleName(tr("Programs"));
  list_->setAccessibleDescription(
      tr("The programs of the toolbox, grouped by subject. Return or a double-click starts the "
         "chosen program."));
  list_->setRootIsDecorated(false);
  list_->setItemsExpandable(false);
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setIndentation(list_->fontMetrics().averageCharWidth() * 2);
  list_->header()->setSectionResizeMode(kName, QHeaderView::ResizeToContents);
  list_->header()->setSectionResizeMode(kTitle, QHeaderView::ResizeToContents);
  list_->header()->setSectionResizeMode(kSummary, QHeaderView::Stretch);
  list_->header()->setStretchLastSection(true);

  start_->setAccessibleName(tr("Start"));
  start_->setAccessibleDescription(tr("Starts the chosen program in a window of its own."));
  status_->setAccessibleName(tr("Status"));
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* top = new QHBoxLayout;
  top->addWidget(find_label);
  top->addWidget(filter_, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(status_, 1);
  bottom->addWidget(start_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(list_, 1);
  layout->addLayout(bottom);
  setTabOrder(filter_, list_);
  setTabOrder(list_, start_);

  BuildList();

  filter_->installEventFilter(this);
  list_->installEventFilter(this);
  connect(filter_, &QLineEdit::textChanged, this,
          [this](const QString& text) { ApplyFilter(text); });
  connect(filter_, &QLineEdit::returnPressed, this, [this] { Start(list_->currentItem()); });
  connect(list_, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item, int) { Start(item); });
  connect(list_, &QTreeWidget::currentItemChanged, this, [this] { ChoiceChanged(); });
  connect(start_, &QPushButton::clicked, this, [this] { Start(list_->currentItem()); });
  auto* quit = new QShortcut(QKeySequence::Quit, this);
  connect(quit, &QShortcut::activated, this, &QWidget::close);

  ApplyFilter(QString());
  filter_->setFocus();
  resize(900, 640);
}

void LauncherWindow::BuildList() {
  QFont group_font = list_->font();
  group_font.setBold(true);
  for (const char* subject : Subjects()) {
    auto* group = new QTreeWidgetItem(list_, {Capitalised(subject)});
    group->setFlags(Qt::ItemIsEnabled);
    group->setFont(kName, group_font);
    group->setFirstColumnSpanned(true);
    for (std::size_t i = 0; i < programs_.size(); ++i) {
      const ProgramInfo& program = programs_[i];
      if (std::string_view(program.subject) != subject) continue;
      auto* item = new QTreeWidgetItem(group);
      item->setData(kName, kProgramRole, static_cast<int>(i));
      ShowAvailability(item, !locator_.Find(QString::fromUtf8(program.name)).isEmpty());
    }
  }
  list_->expandAll();
}

const ProgramInfo* LauncherWindow::ProgramOf(const QTreeWidgetItem* item) const {
  if (item == nullptr) return nullptr;
  const QVariant index = item->data(kName, kProgramRole);
  return index.isValid() ? &programs_[static_cast<std::size_t>(index.toInt())] : nullptr;
}

void LauncherWindow::ShowAvailability(QTreeWidgetItem* item, bool available) {
  const ProgramInfo& program = *ProgramOf(item);
  item->setData(kName, kAvailableRole, available);
  item->setText(kName, QString::fromUtf8(program.name));
  item->setText(kTitle, QString::fromUtf8(program.title));
  QString summary = QString::fromUtf8(program.summary);
  if (!available) summary += tr(" (not available)");
  item->setText(kSummary, summary);
  const QPalette::ColorGroup group = available ? QPalette::Active : QPalette::Disabled;
  for (int column = 0; column < kColumns; ++column) {
    item->setForeground(column, palette().brush(group, QPalette::Text));
  }
}

std::vector<QTreeWidgetItem*> LauncherWindow::ShownItems() const {
  std::vector<QTreeWidgetItem*> items;
  for (int g = 0; g < list_->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = list_->topLevelItem(g);
    if (group->isHidden()) continue;
    for (int c = 0; c < group->childCount(); ++c) {
      if (!group->child(c)->isHidden()) items.push_back(group->child(c));
    }
  }
  return items;
}

QStringList LauncherWindow::ShownPrograms() const {
  QStringList names;
  for (const QTreeWidgetItem* item : ShownItems())
    names << QString::fromUtf8(ProgramOf(item)->name);
  return names;
}

QString LauncherWindow::ChosenProgram() const {
  const ProgramInfo* program = ProgramOf(list_->currentItem());
  return program != nullptr ? QString::fromUtf8(program->name) : QString();
}

void LauncherWindow::ApplyFilter(const QString& query) {
  const std::string text = query.toStdString();
  for (int g = 0; g < list_->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = list_->topLevelItem(g);
    bool any = false;
    for (int c = 0; c < group->childCount(); ++c) {
      const bool match = MatchesQuery(*ProgramOf(group->child(c)), text);
      group->child(c)->setHidden(!match);
      any = any || match;
    }
    group->setHidden(!any);
  }
  // A new query chooses its first match, so that typing and Return start it.
  const std::vector<QTreeWidgetItem*> shown = ShownItems();
  list_->setCurrentItem(shown.empty() ? nullptr : shown.front());
  ChoiceChanged();
}

void LauncherWindow::MoveChoice(int step) {
  const std::vector<QTreeWidgetItem*> shown = ShownItems();
  if (shown.empty()) return;
  const auto at = std::find(shown.begin(), shown.end(), list_->currentItem());
  const int here = at == shown.end() ? (step > 0 ? -1 : static_cast<int>(shown.size()))
                                     : static_cast<int>(at - shown.begin());
  const int there = std::clamp(here + step, 0, static_cast<int>(shown.size()) - 1);
  list_->setCurrentItem(shown[static_cast<std::size_t>(there)]);
}

void LauncherWindow::ChoiceChanged() {
  QTreeWidgetItem* item = list_->currentItem();
  const ProgramInfo* program = ProgramOf(item);
  if (program == nullptr || item->isHidden()) {
    start_->setEnabled(false);
    status_->setText(ShownItems().empty() ? tr("No program matches these words.") : QString());
    return;
  }
  list_->scrollToItem(item);
  const bool available = item->data(kName, kAvailableRole).toBool();
  start_->setEnabled(available);
  status_->setText(available ? QString()
                             : tr("%1 is not available: it is not built or installed.")
                                   .arg(QString::fromUtf8(program->name)));
}

void LauncherWindow::Start(QTreeWidgetItem* item) {
  const ProgramInfo* program = ProgramOf(item);
  if (program == nullptr || item->isHidden()) return;
  const QString name = QString::fromUtf8(program->name);
  // Looked up again: the program may have been built or removed meanwhile.
  const QString executable = locator_.Find(name);
  ShowAvailability(item, !executable.isEmpty());
  ChoiceChanged();
  if (executable.isEmpty()) return;
  if (starter_(executable, locator_.Directory())) {
    status_->setText(tr("Started %1.").arg(name));
  } else {
    status_->setText(tr("%1 could not be started.").arg(name));
  }
}

bool LauncherWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & ~Qt::KeypadModifier) return QWidget::eventFilter(watched, event);
  const bool in_list = watched == list_;
  switch (key->key()) {
    case Qt::Key_Up: MoveChoice(-1); return true;
    case Qt::Key_Down: MoveChoice(1); return true;
    case Qt::Key_PageUp: MoveChoice(-kPageStep); return true;
    case Qt::Key_PageDown: MoveChoice(kPageStep); return true;
    case Qt::Key_Home:
      if (!in_list) break;
      MoveChoice(-static_cast<int>(programs_.size()));
      return true;
    case Qt::Key_End:
      if (!in_list) break;
      MoveChoice(static_cast<int>(programs_.size()));
      return true;
    case Qt::Key_Escape:
      if (in_list || filter_->text().isEmpty()) break;
      filter_->clear();
      return true;
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace toolbox::launcher
