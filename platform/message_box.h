#pragma once

#include <QString>
#include <functional>

namespace platform {

// Shows a text to the user and returns once it has been acknowledged. Lines are separated
// by single carriage returns. The window takes this as a seam so that tests can record texts.
using ShowMessage = std::function<void(const QString& text)>;

// The real message box: one OK button that is the default, no icon, application-modal,
// titled with the application title.
void showMessageBox(const QString& text);

} // namespace platform
