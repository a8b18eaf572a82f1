// SPDX-License-Identifier: MIT
// Each platform's own call for one thread's priority.
#include "ui/simulation/background_priority.h"

#if defined(_WIN32)
// MinGW's standard library already asks windows.h for no min and max macros.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#elif defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace quintaro::ui {

namespace {

#if defined(__linux__)
// A nice value above the window's 0: the scheduler gives such a thread a far smaller share
// whenever a normal one wants to run.
constexpr int kBackgroundNice = 10;
#endif

} // namespace

void LowerThisThreadsPriority() {
#if defined(_WIN32)
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
#elif defined(__linux__)
    // On Linux a nice value belongs to one thread, named by its own id.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kBackgroundNice);
#endif
}

} // namespace quintaro::ui
