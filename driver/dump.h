#pragma once

#include <string>

namespace toolbox {

namespace detail {
class LiveForm;
}

// The state of a live form as one JSON object on one line: the form's
// properties and each control's, as the driver's dump reports them.
std::string DumpForm(const detail::LiveForm& live);

}  // namespace toolbox
