// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/message_box.h"
#include "window/morvelant_form.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// What a real message box showed, read while it was open.
struct SeenBox {
    QString title;
    QString text;
    // These starting values differ from what verifyPlainOkBox expects, so a property that was
    // never read from the box makes the comparison fail.
    Qt::TextFormat textFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::Information;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    Qt::WindowModality modality = Qt::NonModal;
    QStringList spoken; // what a screen reader finds in the box, depth first
    // Compared by address only and never dereferenced, because a record can outlive the window it
    // points to.
    const QWidget* owner = nullptr;
    QPoint centre;
};

// The names and values that the accessibility interfaces of the widget and all that it holds
// give a screen reader.
QStringList spokenTexts(QAccessibleInterface* accessible)
{
    QStringList texts;
    // Empty texts are left out, and the widget's own texts come before those of its children.
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Value})
        if (const QString text = accessible->text(kind); !text.isEmpty())
            texts << text;
    for (int i = 0; i < accessible->childCount(); ++i)
        texts << spokenTexts(accessible->child(i));
    return texts;
}

// Waits for each of `count` modal boxes in turn, records it and presses its OK button.
void readAndCloseBoxes(QList<SeenBox>& seen, int count)
{
    // The call only queues the work and returns, so it has to come before the action that opens
    // the box; the event loop that runs while the box is open then executes the lambda. The list
    // is captured by reference and must outlive the timer, which is why the tests declare it
    // outside the block that holds the window.
    QTimer::singleShot(0, [&seen, count] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No box is up yet, so the same count is queued again and the next pass of the event loop
        // looks once more.
        if (!box || !box->isVisible()) {
            readAndCloseBoxes(seen, count);
            return;
        }
        SeenBox seenBox;
        seenBox.title = box->windowTitle();
        seenBox.text = box->text();
        seenBox.textFormat = box->textFormat();
        seenBox.icon = box->icon();
        // A button that is not a standard one maps to NoButton, so an extra custom button would
        // also show up in the comparison with the single OK.
        for (QAbstractButton* button : box->buttons())
            seenBox.buttons << box->standardButton(button);
        seenBox.defaultButton = box->standardButton(box->defaultButton());
        seenBox.modality = box->windowModality();
        seenBox.spoken = spokenTexts(QAccessible::queryAccessibleInterface(box));
        seenBox.owner = box->parentWidget();
        seenBox.centre = box->frameGeometry().center();
        // Everything is copied and stored before the click, since the click closes the box and the
        // pointer is not used after it.
        seen << seenBox;
        box->button(QMessageBox::Ok)->click();
        if (count > 1)
            readAndCloseBoxes(seen, count - 1);
    });
}

// A failing QCOMPARE or QVERIFY2 returns from this helper only; the test is marked as failed, but
// its caller carries on.
void verifyPlainOkBox(const SeenBox& box)
{
    QCOMPARE(box.title, QStringLiteral("Morvelant"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QCOMPARE(box.defaultButton, QMessageBox::Ok);
    QCOMPARE(box.modality, Qt::ApplicationModal);
    QCOMPARE(box.textFormat, Qt::PlainText);
    // The list is searched for a whole entry, so the box's complete text must be spoken as one
    // name or value, line breaks included.
    QVERIFY2(box.spoken.contains(box.text), qPrintable(box.spoken.join(u'|')));
    QVERIFY2(box.spoken.contains(QStringLiteral("OK")), qPrintable(box.spoken.join(u'|')));
}

// Shows the window in the middle of the screen, where a box centred over it fits.
void showCentred(QWidget& window)
{
    // Moves by half the window's size: with an available area of 1920x1080 the centre is (959,
    // 539), a 400x300 window has its centre at (199, 149), and its corner goes to (760, 390).
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
}

// A box belongs to the calculator window, whatever window is active: a dialog of it, centred
// over it.
void verifyOwnedBy(const SeenBox& box, const QWidget& window)
{
    QCOMPARE(box.owner, &window);
    const QPoint offset = box.centre - window.frameGeometry().center();
    // The two distances are added, which leaves room for whole-pixel rounding: an offset of (1, 1)
    // passes, (2, 1) does not.
    QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}

} // namespace

// Each test queues the reader, triggers the box and then judges the recorded copies.
class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void showsLinesAsTyped();
    void computeCommandUsesTheRealBox();
    void helpButtonsUseTheRealBox_data();
    void helpButtonsUseTheRealBox();
    void boxBelongsToTheWindowWhileAnotherIsActive();
};

void MessageBoxTest::cleanup()
{
    // Qt Test runs this after each test function and each data row. Hidden top-level widgets count
    // too, so a box or window left alive by one test fails here instead of disturbing the next.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void MessageBoxTest::showsLinesAsTyped()
{
    QList<SeenBox> seen;
    {
        QWidget owner;
        readAndCloseBoxes(seen, 1);
        platform::showMessageBox(&owner, QStringLiteral("Erste Zeile\r\r<b>/tmp/a&b</b>"));
    }

    QCOMPARE(seen.size(), 1);
    verifyPlainOkBox(seen[0]);
    // Each carriage return becomes one line feed, so the blank line survives, and the markup stays
    // literal text.
    QCOMPARE(seen[0].text, QStringLiteral("Erste Zeile\n\n<b>/tmp/a&b</b>"));
}

void MessageBoxTest::computeCommandUsesTheRealBox()
{
    QList<SeenBox> seen;
    {
        Morvelant_Form form;
        showCentred(form);
        // The focus checks below need an active window, as a field in an inactive one is not the
        // application's focus widget.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.Gewicht->setFocus(); // the command runs while a field has the focus
        // Two boxes, because the untouched form has empty mass and speed fields and does not ask
        // for the energy.
        readAndCloseBoxes(seen, 2);
        form.morvelant->click();
        for (const SeenBox& box : seen)
            verifyOwnedBy(box, form);
        // The window system hands activation back some time after the box closes, so this is
        // retried; the focus is compared only once the window is active.
        QTRY_COMPARE(QApplication::activeWindow(), &form);
        QCOMPARE(QApplication::focusWidget(), form.Gewicht);
        form.hide();
    }

    // Guards the indexed reads below, and also catches the case where the loop over the boxes had
    // nothing to visit.
    QCOMPARE(seen.size(), 2);
    for (const SeenBox& box : seen)
        verifyPlainOkBox(box);
    QCOMPARE(seen[0].text, QStringLiteral("Kein Wert bei 'Gewicht des Geschoßes'"));
    QCOMPARE(seen[1].text, QStringLiteral("Kein Wert bei 'Meter pro Sekunde'"));
}

void MessageBoxTest::helpButtonsUseTheRealBox_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<int>("lines");

    QTest::newRow("info") << "info" << "Info :" << 7;
    QTest::newRow("Formeln") << "Formeln" << "Die Formeln für die Berechnung:" << 20;
}

void MessageBoxTest::helpButtonsUseTheRealBox()
{
    QFETCH(QString, button);
    QFETCH(QString, firstLine);
    QFETCH(int, lines);

    QList<SeenBox> seen;
    {
        Morvelant_Form form;
        showCentred(form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The row's first column has to be the object name of a push button in the form.
        auto* pressed = form.findChild<QPushButton*>(button);
        pressed->setFocus();
        readAndCloseBoxes(seen, 1);
        pressed->click();
        for (const SeenBox& box : seen)
            verifyOwnedBy(box, form);
        QTRY_COMPARE(QApplication::activeWindow(), &form);
        QCOMPARE(QApplication::focusWidget(), pressed);
        form.hide();
    }

    QCOMPARE(seen.size(), 1);
    verifyPlainOkBox(seen[0]);
    // Empty parts are kept, so blank lines count towards the expected number.
    const QStringList shownLines = seen[0].text.split(u'\n');
    QCOMPARE(shownLines.size(), lines);
    QCOMPARE(shownLines.first(), firstLine);
    QVERIFY(!seen[0].text.contains(u'\r'));
}

// The active window can be another program's dialog or none at all (Wayland, before the window
// is activated); the box still belongs to the calculator.
void MessageBoxTest::boxBelongsToTheWindowWhileAnotherIsActive()
{
    QList<SeenBox> seen;
    {
        Morvelant_Form form;
        showCentred(form);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget other;
        // In the screen's corner, far from the centred form, so that a box centred over the wrong
        // window misses the tolerance.
        other.setGeometry(0, 0, 100, 100);
        other.show();
        other.activateWindow();
        // Without this wait the form might still be active at the click, and the test would not
        // tell the two windows apart.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        readAndCloseBoxes(seen, 1);
        form.info->click();
        QCOMPARE(seen.size(), 1);
        verifyOwnedBy(seen[0], form);
        other.hide();
        form.hide();
    }
}

QTEST_MAIN(MessageBoxTest)
#include "tst_message_box.moc"
