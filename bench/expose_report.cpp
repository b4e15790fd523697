// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded by the start-up launcher into the program it measures, and by nothing else: on Qt's
// offscreen platform no window system sees a window, so this reports from inside the moment the
// platform plugin first tells Qt that a window is exposed. It writes that moment, in
// nanoseconds of CLOCK_MONOTONIC, to the file descriptor named in EXPOSE_REPORT_FD.

#include <QRegion>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <unistd.h>

class QWindow;

namespace {

// QWindowSystemInterface::handleExposeEvent<DefaultDelivery>(QWindow*, const QRegion&), which the
// plugin calls through its own import of the symbol: defined here, it takes that call.
#define HANDLE_EXPOSE                                                                              \
    _ZN22QWindowSystemInterface17handleExposeEventINS_15DefaultDeliveryEEEbP7QWindowRK7QRegion
#define NAME_OF(symbol) #symbol
#define STRING_OF(symbol) NAME_OF(symbol)

using HandleExpose = bool (*)(QWindow*, const QRegion&);

void reportFirstExpose()
{
    static bool reported = false;
    const char* fdText = std::getenv("EXPOSE_REPORT_FD");
    if (reported || !fdText)
        return;
    reported = true;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[32];
    const int length =
        std::snprintf(line, sizeof line, "%lld\n", now.tv_sec * 1'000'000'000LL + now.tv_nsec);
    const int fd = std::atoi(fdText);
    [[maybe_unused]] const ssize_t written = write(fd, line, std::size_t(length));
    close(fd);
}

} // namespace

extern "C" __attribute__((visibility("default"))) bool HANDLE_EXPOSE(QWindow* window,
                                                                     const QRegion& region)
{
    static const auto qtHandleExpose =
        reinterpret_cast<HandleExpose>(dlsym(RTLD_NEXT, STRING_OF(HANDLE_EXPOSE)));
    if (!region.isEmpty())
        reportFirstExpose();
    return qtHandleExpose(window, region);
}
