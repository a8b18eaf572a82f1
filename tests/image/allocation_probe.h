// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace quintaro::test {

// Watches the program's operator new, so a test can tell that a refusal took no pixel memory.
void ForgetAllocations();
std::size_t LargestAllocationSinceForget();

} // namespace quintaro::test
