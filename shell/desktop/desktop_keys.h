#pragma once

#include <QKeySequence>
#include <QList>
#include <functional>

class QWidget;

namespace toolbox {

// The keys of one of a desktop program's common actions: KEY, which every
// desktop uses for it, and the platform's own keys for STANDARD beside it
// (the keyboard scheme of some platforms has no Ctrl+Q for Quit, say).
QList<QKeySequence> DesktopKeys(QKeySequence::StandardKey standard, const QKeySequence& key);

// Makes KEYS, pressed anywhere in WINDOW while it is the active window, do
// DONE. One action holds them all, so that two of them that are the same
// key make no clash.
void OnKeys(QWidget& window, const QList<QKeySequence>& keys, std::function<void()> done);

}  // namespace toolbox
