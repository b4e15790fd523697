// SPDX-License-Identifier: GPL-3.0-or-later
// The window's message boxes are the real ones: its compute command and its buttons "Info" and
// "Formeln" open the real box, owned by the window, and the focus goes back to the control that
// had it. The box itself is checked with a plain owner (tests/unit/platform/tst_message_box); the
// texts through the window's seam (tst_compute_command, tst_help_boxes).

#include "box_closer.h"
#include "recorded_form.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

class RealMessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void computeCommandUsesTheRealBox();
    void helpButtonsUseTheRealBox_data();
    void helpButtonsUseTheRealBox();
};

void RealMessageBoxesTest::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void RealMessageBoxesTest::computeCommandUsesTheRealBox()
{
    BoxCloser closer;
    {
        Morvelant_Form form;
        showCentred(form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        fieldNamed(form, "Gewicht")->setFocus(); // the command runs while a field has the focus
        buttonNamed(form, "morvelant")->click();
        for (const SeenBox& box : closer.seen())
            verifyOwnedBy(box, form);
        QTRY_COMPARE(QApplication::activeWindow(), &form);
        QCOMPARE(QApplication::focusWidget(), fieldNamed(form, "Gewicht"));
        form.hide();
    }

    const QString unexpected = unexpectedBoxes(closer, 2);
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    for (const SeenBox& box : closer.seen())
        verifyPlainOkBox(box);
    QCOMPARE(closer.seen()[0].text, QStringLiteral("Kein Wert bei 'Gewicht des Geschoßes'"));
    QCOMPARE(closer.seen()[1].text, QStringLiteral("Kein Wert bei 'Meter pro Sekunde'"));
}

void RealMessageBoxesTest::helpButtonsUseTheRealBox_data()
{
    QTest::addColumn<QString>("button");

    QTest::newRow("info") << "info";
    QTest::newRow("Formeln") << "Formeln";
}

// The real box shows the text that the window hands its seam, each carriage return a line break.
// The texts themselves are stated once, in tst_help_boxes; here the seam is the other side of the
// comparison, so that a fault in a text fails there and a box that shows something else fails here.
void RealMessageBoxesTest::helpButtonsUseTheRealBox()
{
    QFETCH(QString, button);
    QStringList given;
    {
        RecordedForm recorded;
        recorded.form.findChild<QPushButton*>(button)->click();
        given = recorded.messages;
    }
    QCOMPARE(given.size(), 1);

    BoxCloser closer;
    {
        Morvelant_Form form;
        showCentred(form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* pressed = form.findChild<QPushButton*>(button);
        pressed->setFocus();
        pressed->click();
        for (const SeenBox& box : closer.seen())
            verifyOwnedBy(box, form);
        QTRY_COMPARE(QApplication::activeWindow(), &form);
        QCOMPARE(QApplication::focusWidget(), pressed);
        form.hide();
    }

    const QString unexpected = unexpectedBoxes(closer, 1);
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    verifyPlainOkBox(closer.seen()[0]);
    QCOMPARE(closer.seen()[0].text, given.first().replace(u'\r', u'\n'));
}

QTEST_MAIN(RealMessageBoxesTest)
#include "tst_real_message_boxes.moc"
