// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace platform {

// Ends the program. The window takes this as a seam so that tests can observe it.
using EndProgram = std::function<void()>;

// The real end: leaves the application's event loop, so that main() returns.
void leaveEventLoop();

} // namespace platform
