#include "platform/message_box.h"

#include "platform/application.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

void showMessageBox(const QString& text)
{
    // A plain-text label breaks lines only at line feeds; our texts use carriage returns.
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), shown, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText); // a folder name such as "<b>" must show as typed
    box.setDefaultButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace platform
