#pragma once

#include <ostream>
#include <string>

namespace toolbox {

namespace detail {
class LiveForm;
}

// The state of a live form as one JSON object on one line: the form's
// properties and each control's, as the driver's dump reports them.
std::string DumpForm(const detail::LiveForm& live);
// The same, written to `out` as it is made: a list's lines are never held
// twice.
void DumpForm(const detail::LiveForm& live, std::ostream& out);

}  // namespace toolbox
