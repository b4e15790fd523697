// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_system.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

// The icon's two images, compiled in. QPixmap reads XPM data by itself; reading the same images
// from files would make Qt load and ask every image-format plugin first.
#include "platform/morvelant-16.xpm"
#include "platform/morvelant-32.xpm"

namespace platform {

QIcon programIcon()
{
    QIcon icon;
    icon.addPixmap(QPixmap(morvelant_32_xpm));
    icon.addPixmap(QPixmap(morvelant_16_xpm));
    return icon;
}

#if QT_CONFIG(xcb)

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, false, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

} // namespace

// On X11 Qt marks a tool window only by its type, utility, which says nothing of the task bar;
// the skip-task-bar state says it outright. Set before the window is first mapped, the state
// stays: Qt adds its own states to it then.
void keepOffTaskBar(QWidget* window)
{
    // Qt's offscreen platform answers as X11 too, but without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskBar = atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, xcb_window_t(window->winId()), state,
                        XCB_ATOM_ATOM, 32, 1, &skipTaskBar);
    xcb_flush(connection);
}

#else

// Windows keeps a tool window off the task bar by itself.
void keepOffTaskBar(QWidget*)
{
}

#endif

#ifdef Q_OS_WIN

// Wine 8 hands a tool window that has no owner to the X window manager as a normal window kept
// off the task bar (_NET_WM_WINDOW_TYPE_NORMAL, _NET_WM_STATE_SKIP_TASKBAR), and openbox never
// gives such a window the focus by itself: neither when it appears nor when a message box over
// it closes. Nor can the program ask for it: Wine's X11 driver sends no _NET_ACTIVE_WINDOW and
// moves the X focus itself only for windows no window manager manages, so activateWindow(),
// SetForegroundWindow, SetActiveWindow with SetFocus, hiding and showing again, a box without
// an owner and a dialog frame each left the keyboard lost. An owned tool window is a dialog to
// the window manager (_NET_WM_WINDOW_TYPE_DIALOG), which openbox focuses at both times. The
// owner is a window that is never shown; on Windows itself an owned tool window looks and
// behaves the same. Without it the user's session under Wine (tests/windows/wine_session.sh)
// fails: no key reaches the window after start, nor after a box opened by a click.
void letWindowManagerFocus(QWidget* window)
{
    // One owner for every window, kept until the process ends: destroying an owner destroys
    // the windows it owns, behind Qt's back.
    static QWindow* const owner = [] {
        auto* hidden = new QWindow;
        hidden->create();
        return hidden;
    }();
    window->winId();
    window->windowHandle()->setTransientParent(owner);
}

#else

void letWindowManagerFocus(QWidget*)
{
}

#endif

} // namespace platform
