// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QLineEdit;
class QString;
class QWidget;

namespace platform {

// Tells screen readers what a container is: the window itself (Window), a group named after
// its heading or an anonymous one (Grouping), or a plain panel (Pane). Qt would call a top-level
// widget a client area and every frame a border, and screen readers take a border for a window
// of its own. Call it right after creating the widget, before anything asks about it.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// Qt tells of a field's text cursor before it tells that the field has the focus; a screen
// reader (Orca) then takes the field for one already announced and says nothing. This makes
// the field report its cursor after its focus.
void announceFocusBeforeCursor(QLineEdit* field);

// What announce() speaks through, which sighted users see nothing of. On Linux a notice that
// only screen readers take in: a widget without size inside the window, which Orca speaks as a
// notification each time it starts showing. On Windows the window itself, which raises a UI
// Automation notification; a notice widget there would stay in the tree with its old text.
QWidget* createAnnouncement(QWidget* window);
// Has a screen reader speak the text now, wherever the focus is.
void announce(QWidget* announcement, const QString& text);

// Lets the program's own accessible descriptions take over from Qt's: the roles given above,
// and single-line fields that refuse every change from an assistive tool while read-only.
// Installing twice is harmless.
void installAccessibleInterfaces();

} // namespace platform
