#pragma once

#include <QKeySequence>
#include <QList>
#include <functional>

class QWidget;

namespace toolbox::detail {

class LiveForm;

// The keys every desktop program has, on the form's window: F1 opens the
// program's help, Ctrl+W and Ctrl+Q end the program as its EXIT button does
// (EndProgram). The keys the form's own controls take keep their meaning:
// none of them takes these.
void InstallWindowKeys(LiveForm& live);

// KEY, which every desktop uses for one of a program's common actions, and
// the platform's own keys for STANDARD beside it.
QList<QKeySequence> DesktopKeys(QKeySequence::StandardKey standard, const QKeySequence& key);

// Makes KEYS, pressed anywhere in WINDOW while it is the active window, do
// DONE; one action holds them all, so that two that are the same key make no
// clash.
void OnKeys(QWidget& window, const QList<QKeySequence>& keys, std::function<void()> done);

}  // namespace toolbox::detail
