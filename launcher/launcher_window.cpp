#include "launcher/launcher_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>
#include <utility>

#include "desktop/desktop_keys.h"
#include "desktop/held_icon.h"
#include "launcher/help_window.h"
#include "launcher/program_filter.h"
#include "launcher/screen_room.h"
#include "launcher/translation.h"
#include "startup/start_ahead.h"
#include "suite/suite.h"

// The icons the launcher holds are built into its library, whose resources
// a program must name to keep (outside any namespace).
static void HoldIcons() { Q_INIT_RESOURCE(held_icons_launcher_core); }

namespace toolbox::launcher {

namespace {

enum Column { kName, kProgram, kSummary, kColumns };
constexpr int kProgramRole = Qt::UserRole;

// A text of the catalogue as the filter reads it when translated: in lower
// case, letters beyond ASCII included.
std::string ShownText(const char* text) { return CatalogueText(text).toLower().toStdString(); }

// An icon of the desktop's icon theme as the launcher holds it, for a
// desktop whose theme lacks it: :/icons/NAME/ (packaging/icons.cmake).
QIcon HeldIcon(const char* name) {
  return toolbox::HeldIcon(QStringLiteral(":/icons/") + QLatin1String(name));
}

QString Capitalised(const char* text) {
  QString result = CatalogueText(text);
  if (!result.isEmpty()) result[0] = result[0].toUpper();
  return result;
}

// The list of programs. A greyed row, chosen, shows its selection across the
// row, the indentation before its first cell included, in the disabled
// colours, as its cells do.
class ProgramTree : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;

 protected:
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
    if (!index.data(kGreyedRole).toBool()) return QTreeWidget::drawRow(painter, option, index);
    QStyleOptionViewItem row = option;
    Grey(row.palette);
    QTreeWidget::drawRow(painter, row, index);
  }
};

// A key that edits text: a printable character (Shift allowed) or Backspace.
bool TypesIntoTheFilter(const QKeyEvent& key) {
  if (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
  if (key.key() == Qt::Key_Backspace) return true;
  const QString text = key.text();
  return !text.isEmpty() && text.front().isPrint();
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
      list_(new ProgramTree(this)),
      start_(new QPushButton(tr("&Start"), this)),
      help_button_(new QPushButton(tr("&Help"), this)),
      status_(new QLabel(this)),
      cells_(new TextCellDelegate(this)) {
  HoldIcons();
  const QString title = QString::fromUtf8(kToolboxName.data(), kToolboxName.size());
  setWindowTitle(title);
  setAccessibleName(title);
  // The window's own icon, as the launcher holds it, is on its frame from the
  // first image; the desktop theme's may take its place after the first
  // paint (ShowThemedIcons).
  setWindowIcon(HeldIcon(QGuiApplication::desktopFileName().toUtf8().constData()));

  auto* find_label = new QLabel(tr("&Find:"), this);
  find_label->setBuddy(filter_);
  filter_->setPlaceholderText(tr("a word of what you look for: prime, twin, residue, mod, pi"));
  filter_->setAccessibleName(tr("Filter"));
  filter_->setAccessibleDescription(
      tr("Narrows the list to the programs whose name or description holds the words typed. "
         "Up and Down choose a program, Return starts it."));

  list_->setColumnCount(kColumns);
  list_->setHeaderLabels({tr("Name"), tr("Program"), tr("What it answers")});
  list_->setAccessibleName(tr("Programs"));
  list_->setAccessibleDescription(
      tr("The programs of the toolbox, grouped by subject. Return or a double-click starts the "
         "chosen program."));
  list_->setRootIsDecorated(false);
  list_->setItemsExpandable(false);
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setIndentation(list_->fontMetrics().averageCharWidth() * 2);
  list_->setItemDelegate(cells_);
  // Every row is one line, so the view need not measure each one.
  list_->setUniformRowHeights(true);
  list_->header()->setSectionResizeMode(kName, QHeaderView::Interactive);
  list_->header()->setSectionResizeMode(kProgram, QHeaderView::Interactive);
  // The last column fills a list wider than the columns (FillLastColumn).
  list_->header()->setSectionResizeMode(kSummary, QHeaderView::Interactive);
  list_->header()->setStretchLastSection(false);

  start_->setAccessibleName(tr("Start"));
  start_->setAccessibleDescription(tr("Starts the chosen program in a window of its own."));
  help_button_->setAccessibleName(tr("Help"));
  help_button_->setAccessibleDescription(
      tr("Opens the toolbox's help and About: its name, version and licence."));
  help_button_->setToolTip(tr("Help and About (F1)"));
  // No name of its own: a screen reader reads the message itself, and hears
  // it again whenever it changes.
  status_->setAccessibleDescription(tr("Status"));
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* top = new QHBoxLayout;
  top->addWidget(find_label);
  top->addWidget(filter_, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(status_, 1);
  bottom->addWidget(help_button_);
  bottom->addWidget(start_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(list_, 1);
  layout->addLayout(bottom);
  setTabOrder(filter_, list_);
  setTabOrder(list_, start_);
  setTabOrder(start_, help_button_);

  filter_->installEventFilter(this);
  list_->installEventFilter(this);
  list_->viewport()->installEventFilter(this);
  connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // The clear button shows only beside a text: made when the first one is typed.
    if (!text.isEmpty() && !filter_->isClearButtonEnabled()) EnableClearButton();
    ApplyFilter(text);
  });
  connect(filter_, &QLineEdit::returnPressed, this, [this] { Start(list_->currentItem()); });
  connect(list_, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item, int) { Start(item); });
  connect(list_, &QTreeWidget::currentItemChanged, this, [this] { ChoiceChanged(); });
  connect(start_, &QPushButton::clicked, this, [this] { Start(list_->currentItem()); });
  connect(help_button_, &QPushButton::clicked, this, [this] { ShowHelp(); });
  // The keys every desktop program has: F1 for help, Ctrl+W and Ctrl+Q close.
  OnKeys(*this, DesktopKeys(QKeySequence::HelpContents, Qt::Key_F1), [this] { ShowHelp(); });
  OnKeys(*this,
         DesktopKeys(QKeySequence::Close, Qt::CTRL | Qt::Key_W) +
             DesktopKeys(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q),
         [this] { close(); });

  filter_->setFocus();
  // Measured on the catalogue, not on the rows, which are made once the
  // window is shown (setVisible); no larger than the screen has room for,
  // where the list then scrolls sideways to the columns' ends.
  const QSize wanted(std::max(900, SizeColumns()), 640);
  const QScreen* screen = ScreenToOpenOn(*this);
  resize(screen != nullptr ? wanted.boundedTo(RoomFor(*this, *screen)) : wanted);
}

void LauncherWindow::setVisible(bool visible) {
  QWidget::setVisible(visible);
  if (!visible || list_->topLevelItemCount() != 0) return;
  // The window is mapped now: the rows are made before it is first painted.
  BuildList();
  ChooseFirstShown();
  // A window manager (X11) or compositor (Wayland) frames and places the
  // window before its first paint: meanwhile the cells' lines are drawn out
  // of sight, so that the first paint copies them. Elsewhere (offscreen) the
  // paint would only wait for that work, and draws the glyphs itself.
  if (WindowsAreFramedFirst()) cells_->RenderLines(*list_);
  PrepareSurface(*this);
}

bool LauncherWindow::event(QEvent* event) {
  if (event->type() == QEvent::Paint && !painted_) {
    painted_ = true;
    // The window's icon and the subjects' are looked up in the desktop's icon
    // theme, whose index files take longer to read than the rest of the
    // start: after the first paint, so that the list shows at once, with the
    // subjects' icons the launcher holds. The window's icon is named like
    // the desktop entry.
    QMetaObject::invokeMethod(
        this, [this] { ShowThemedIcons(); }, Qt::QueuedConnection);
    // Framed now, where a window manager frames it: the window was sized for
    // the screen it was expected on, with a frame guessed. Where it landed
    // on a smaller screen, or its frame is larger, it is fitted again.
    QMetaObject::invokeMethod(
        this, [this] { KeepOnScreen(*this); }, Qt::QueuedConnection);
  }
  return QWidget::event(event);
}

void LauncherWindow::ShowThemedIcons() {
  const QByteArray window_icon = QGuiApplication::desktopFileName().toUtf8();
  setWindowIcon(QIcon::fromTheme(window_icon, HeldIcon(window_icon.constData())));
  // The headings are the subjects', in their order (BuildList).
  for (int g = 0; g < list_->topLevelItemCount(); ++g) {
    const char* icon = Subjects()[static_cast<std::size_t>(g)].icon;
    list_->topLevelItem(g)->setIcon(kName, QIcon::fromTheme(icon, HeldIcon(icon)));
  }
}

void LauncherWindow::EnableClearButton() {
  filter_->setClearButtonEnabled(true);
  for (QToolButton* button : filter_->findChildren<QToolButton*>()) {
    button->setAccessibleName(tr("Clear the filter"));
    button->setToolTip(tr("Clear the filter"));
  }
}

int LauncherWindow::SizeColumns() {
  // Wide enough for the longest entry of all the programs, whatever the
  // filter shows, so that the columns never move as one types.
  const QFontMetrics metrics = list_->fontMetrics();
  const QStyle* style = list_->style();
  const int cell = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1) +
                   2 * metrics.averageCharWidth();
  const int heading = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, list_);
  int widths[kColumns] = {};
  for (int column = 0; column < kColumns; ++column) {
    widths[column] =
        list_->header()->fontMetrics().horizontalAdvance(list_->headerItem()->text(column)) +
        heading;
  }
  // Measured with the layouts the cells then draw.
  const auto fit = [&](int column, const QString& text, int extra = 0) {
    widths[column] =
        std::max(widths[column], cells_->TextWidth(text, list_->font()) + extra + cell);
  };
  const int missing = metrics.horizontalAdvance(tr(" (not available)"));
  for (const ProgramInfo& program : programs_) {
    fit(kName, CatalogueText(program.menu_name), list_->indentation());
    fit(kProgram, QString::fromUtf8(program.name));
    fit(kSummary, CatalogueText(program.summary), missing);
  }
  list_->header()->resizeSection(kName, widths[kName]);
  list_->header()->resizeSection(kProgram, widths[kProgram]);
  summary_width_ = widths[kSummary];
  FillLastColumn();
  // The width of the window that shows every column whole.
  const QMargins margins = layout()->contentsMargins();
  return widths[kName] + widths[kProgram] + widths[kSummary] + 2 * list_->frameWidth() +
         style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_) + margins.left() +
         margins.right();
}

void LauncherWindow::BuildList() {
  QFont group_font = list_->font();
  group_font.setBold(true);
  QList<QTreeWidgetItem*> groups;
  for (const SubjectInfo& subject : Subjects()) {
    auto* group = new QTreeWidgetItem(QStringList{Capitalised(subject.name)});
    group->setFlags(Qt::ItemIsEnabled);
    group->setFont(kName, group_font);
    group->setIcon(kName, HeldIcon(subject.icon));
    for (std::size_t i = 0; i < programs_.size(); ++i) {
      const ProgramInfo& program = programs_[i];
      if (std::string_view(program.subject) != subject.name) continue;
      auto* item = new QTreeWidgetItem(group);
      item->setData(kName, kProgramRole, static_cast<int>(i));
      ShowAvailability(item, !locator_.Find(QString::fromUtf8(program.name)).isEmpty());
    }
    groups << group;
  }
  // Handed to the view at once, which lays the list out once.
  list_->addTopLevelItems(groups);
  for (QTreeWidgetItem* group : groups) {
    group->setExpanded(true);
    group->setFirstColumnSpanned(true);
  }
}

const ProgramInfo* LauncherWindow::ProgramOf(const QTreeWidgetItem* item) const {
  if (item == nullptr) return nullptr;
  const QVariant index = item->data(kName, kProgramRole);
  return index.isValid() ? &programs_[static_cast<std::size_t>(index.toInt())] : nullptr;
}

void LauncherWindow::ShowAvailability(QTreeWidgetItem* item, bool available) {
  const ProgramInfo& program = *ProgramOf(item);
  item->setText(kName, CatalogueText(program.menu_name));
  item->setText(kProgram, QString::fromUtf8(program.name));
  QString summary = CatalogueText(program.summary);
  if (!available) summary += tr(" (not available)");
  item->setText(kSummary, summary);
  // Greyed when missing, chosen or not.
  for (int column = 0; column < kColumns; ++column) item->setData(column, kGreyedRole, !available);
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
  const std::string text = query.toLower().toStdString();
  for (int g = 0; g < list_->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = list_->topLevelItem(g);
    bool any = false;
    for (int c = 0; c < group->childCount(); ++c) {
      const bool match = MatchesQuery(*ProgramOf(group->child(c)), text, ShownText);
      if (group->child(c)->isHidden() == match) group->child(c)->setHidden(!match);
      any = any || match;
    }
    if (group->isHidden() == any) group->setHidden(!any);
  }
  ChooseFirstShown();
}

void LauncherWindow::ChooseFirstShown() {
  // A new query chooses its first match, so that typing and Return start it.
  const std::vector<QTreeWidgetItem*> shown = ShownItems();
  list_->setCurrentItem(shown.empty() ? nullptr : shown.front());
  ChoiceChanged();
}

void LauncherWindow::ClearFilter() {
  // The whole list comes back with the chosen program still chosen, in view.
  QTreeWidgetItem* chosen = list_->currentItem();
  filter_->clear();
  if (chosen != nullptr) list_->setCurrentItem(chosen);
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

void LauncherWindow::MovePage(int direction) {
  QTreeWidgetItem* row = list_->currentItem();
  if (row == nullptr) return MoveChoice(direction);
  // The rows are one line each: a page is the rows the view has room for whole.
  const int height = list_->visualItemRect(row).height();
  const int page = height > 0 ? std::max(1, list_->viewport()->height() / height) : 1;
  QTreeWidgetItem* reached = nullptr;
  for (int i = 0; i < page && row != nullptr; ++i) {
    row = direction > 0 ? list_->itemBelow(row) : list_->itemAbove(row);
    if (row != nullptr && ProgramOf(row) != nullptr) reached = row;
  }
  // A page of headings only goes on to the next program.
  if (reached == nullptr) return MoveChoice(direction);
  list_->setCurrentItem(reached);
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
  const bool available = !item->data(kName, kGreyedRole).toBool();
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

void LauncherWindow::ShowHelp() {
  // Made the first time it is asked for: the launcher's start does not wait for it.
  if (help_ == nullptr) help_ = new HelpWindow(this);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void LauncherWindow::FillLastColumn() {
  const int rest =
      list_->viewport()->width() - list_->columnWidth(kName) - list_->columnWidth(kProgram);
  list_->header()->resizeSection(kSummary, std::max(summary_width_, rest));
}

bool LauncherWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_->viewport() && event->type() == QEvent::Resize) FillLastColumn();
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const bool in_list = watched == list_;
  // Typing in the list goes on in the filter, which takes the focus.
  if (in_list && TypesIntoTheFilter(*key)) {
    filter_->setFocus(Qt::OtherFocusReason);
    filter_->end(false);
    QCoreApplication::sendEvent(filter_, key);
    return true;
  }
  if (key->modifiers() & ~Qt::KeypadModifier) return QWidget::eventFilter(watched, event);
  switch (key->key()) {
    case Qt::Key_Up: MoveChoice(-1); return true;
    case Qt::Key_Down: MoveChoice(1); return true;
    case Qt::Key_PageUp: MovePage(-1); return true;
    case Qt::Key_PageDown: MovePage(1); return true;
    case Qt::Key_Home:
      if (!in_list) break;
      MoveChoice(-static_cast<int>(programs_.size()));
      return true;
    case Qt::Key_End:
      if (!in_list) break;
      MoveChoice(static_cast<int>(programs_.size()));
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
      if (!in_list) break;
      // Sideways only, to the ends of columns wider than the list: the
      // choice stays, and never falls on a subject's heading.
      list_->horizontalScrollBar()->triggerAction(key->key() == Qt::Key_Left
                                                      ? QAbstractSlider::SliderSingleStepSub
                                                      : QAbstractSlider::SliderSingleStepAdd);
      return true;
    case Qt::Key_Escape:
      if (filter_->text().isEmpty()) break;
      ClearFilter();
      return true;
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace toolbox::launcher
