// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the window titled Morvelant for its UI Automation element, as a client does on its first
// look at a window (WM_GETOBJECT for the root object). Qt then hands its provider to the
// UIAutomationCore.dll it has loaded; the stand-in in the tests logs the tree there. Returns once
// the window has answered: the tree is then in the log. Exits with 1 where there is no such
// window or it does not answer within a minute.
#include <windows.h>

#include <cstdio>

constexpr LONG rootObject =
    -25; // UiaRootObjectId, which MinGW declares only beside C++-unreadable parts

int main()
{
    HWND window = FindWindowW(nullptr, L"Morvelant");
    if (!window) {
        std::fputs("no window titled Morvelant\n", stderr);
        return 1;
    }
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(window, WM_GETOBJECT, 0, LPARAM(rootObject), SMTO_NORMAL, 60000,
                             &answer)) {
        std::fprintf(stderr, "the window did not answer (error %lu)\n", GetLastError());
        return 1;
    }
    return 0;
}
