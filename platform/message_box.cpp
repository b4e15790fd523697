// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/message_box.h"

#include "platform/application.h"

#include <QMessageBox>

namespace platform {

void showMessageBox(QWidget* owner, const QString& text)
{
    // A plain-text label breaks lines only at line feeds; our texts use carriage returns.
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), shown, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText); // a folder name such as "<b>" must show as typed
    box.setDefaultButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    // Some window managers (openbox) never hand the focus back to a tool window by themselves,
    // and the next keystroke would go nowhere. Active again, the window gives the focus back to
    // the control that had it.
    owner->activateWindow();
}

ShowMessage messageBoxOwnedBy(QWidget* owner)
{
    return [owner](const QString& text) { showMessageBox(owner, text); };
}

} // namespace platform
