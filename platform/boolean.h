// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace platform {

// The window's flags and the option buttons' values are 16-bit truth values in which
// "true" is all bits set, so that a test against -1 is the test for "selected".
enum class Boolean : std::int16_t { False = 0, True = -1 };

inline Boolean toBoolean(bool value)
{
    return value ? Boolean::True : Boolean::False;
}

} // namespace platform
