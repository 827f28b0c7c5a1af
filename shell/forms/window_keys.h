#pragma once

namespace toolbox::detail {

class LiveForm;

// The keys every desktop program has, on the form's window: F1 opens the
// program's help, Ctrl+W and Ctrl+Q end the program as its EXIT button does
// (EndProgram). The keys the form's own controls take keep their meaning:
// none of them takes these.
void InstallWindowKeys(LiveForm& live);

}  // namespace toolbox::detail
