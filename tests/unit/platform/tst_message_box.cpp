// SPDX-License-Identifier: GPL-3.0-or-later
// The real message box with a plain widget for its owner: title, text with its line breaks, OK
// button, no icon, modality, what a screen reader reads, the owner and the place over it, and the
// focus after closing. That the window's own boxes are this one, tst_real_message_boxes checks.

#include "box_closer.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// A window with two fields, so that a test can put the focus on the second, as a user typing there.
struct OwnerWindow {
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);

    OwnerWindow()
    {
        window.resize(400, 300);
        second->move(0, 40);
    }
};

} // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void showsLinesAsTyped();
    void focusReturnsAfterClosing();
    void boxBelongsToItsOwnerWhileAnotherIsActive();
};

void MessageBoxTest::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void MessageBoxTest::showsLinesAsTyped()
{
    BoxCloser closer;
    {
        QWidget owner;
        platform::showMessageBox(&owner, QStringLiteral("Erste Zeile\r\r<b>/tmp/a&b</b>"));
    }

    const QString unexpected = unexpectedBoxes(closer, 1);
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    verifyPlainOkBox(closer.seen()[0]);
    QCOMPARE(closer.seen()[0].text, QStringLiteral("Erste Zeile\n\n<b>/tmp/a&b</b>"));
}

// The box the window takes as its seam: a dialog of the owner, centred over it; closed, the owner
// is active again with the focus where it was.
void MessageBoxTest::focusReturnsAfterClosing()
{
    BoxCloser closer;
    {
        OwnerWindow owner;
        showCentred(owner.window);
        QVERIFY(QTest::qWaitForWindowActive(&owner.window));
        owner.second->setFocus();
        const platform::ShowMessage showMessage = platform::messageBoxOwnedBy(&owner.window);
        showMessage(QStringLiteral("Kein Wert"));
        for (const SeenBox& box : closer.seen())
            verifyOwnedBy(box, owner.window);
        QTRY_COMPARE(QApplication::activeWindow(), &owner.window);
        QCOMPARE(QApplication::focusWidget(), owner.second);
        owner.window.hide();
    }

    const QString unexpected = unexpectedBoxes(closer, 1);
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    verifyPlainOkBox(closer.seen()[0]);
    QCOMPARE(closer.seen()[0].text, QStringLiteral("Kein Wert"));
}

// The active window can be another program's dialog or none at all (Wayland, before the window
// is activated); the box still belongs to its owner.
void MessageBoxTest::boxBelongsToItsOwnerWhileAnotherIsActive()
{
    BoxCloser closer;
    {
        OwnerWindow owner;
        showCentred(owner.window);
        QVERIFY(QTest::qWaitForWindowExposed(&owner.window));
        QWidget other;
        other.setGeometry(0, 0, 100, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        platform::showMessageBox(&owner.window, QStringLiteral("Info"));
        const QString unexpected = unexpectedBoxes(closer, 1);
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
        verifyOwnedBy(closer.seen()[0], owner.window);
        other.hide();
        owner.window.hide();
    }
}

QTEST_MAIN(MessageBoxTest)
#include "tst_message_box.moc"
