#pragma once

// The runtime services every tool calls: plain C++, no windows.
#include "runtime/arithmetic.h"
#include "runtime/counted_loop.h"
#include "runtime/errors.h"
#include "runtime/format_text.h"
#include "runtime/number_text.h"
