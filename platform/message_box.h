// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace platform {

// Shows a text to the user and returns once it has been acknowledged. Lines are separated
// by single carriage returns. The window takes this as a seam so that tests can record texts.
using ShowMessage = std::function<void(const QString& text)>;

// The real message box: one OK button that is the default, no icon, application-modal,
// titled with the application title. It is a dialog of its owner window, centred over it;
// once it is closed the owner is active again, with the focus where it was before.
void showMessageBox(QWidget* owner, const QString& text);

// The real message box as the window's seam, owned by that window.
ShowMessage messageBoxOwnedBy(QWidget* owner);

} // namespace platform
