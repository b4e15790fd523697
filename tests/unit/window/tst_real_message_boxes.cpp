// SPDX-License-Identifier: GPL-3.0-or-later
// The window's message boxes are the real ones: its compute command and its buttons "Info" and
// "Formeln" open the real box, owned by the window, showing what the window hands its seam, and
// the focus goes back to the control that had it. The box itself is checked with a plain owner
// (tests/unit/platform/tst_message_box). The texts are stated once, through the window's seam
// (tst_compute_command, tst_help_boxes); here the seam is the other side of the comparison, so
// that a fault in a text fails there and a box that shows something else fails here.

#include "box_closer.h"
#include "recorded_form.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// What a click on the button hands the window's seam, in a window that shows no box.
QStringList handedToTheSeam(const QString& button)
{
    RecordedForm recorded;
    recorded.form.findChild<QPushButton*>(button)->click();
    return recorded.messages;
}

} // namespace

class RealMessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void buttonsUseTheRealBox_data();
    void buttonsUseTheRealBox();
};

void RealMessageBoxesTest::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void RealMessageBoxesTest::buttonsUseTheRealBox_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("focused"); // the control with the focus when the button is pressed
    QTest::addColumn<int>("boxes");

    // In the window as it starts, with both input fields empty, the compute command shows two
    // boxes in a row, each modal; it runs while a field has the focus.
    // clang-format off
    QTest::newRow("morvelant") << "morvelant" << "Gewicht" << 2;
    QTest::newRow("info") << "info" << "info" << 1;
    QTest::newRow("Formeln") << "Formeln" << "Formeln" << 1;
    // clang-format on
}

void RealMessageBoxesTest::buttonsUseTheRealBox()
{
    QFETCH(QString, button);
    QFETCH(QString, focused);
    QFETCH(int, boxes);
    const QStringList given = handedToTheSeam(button);
    QCOMPARE(given.size(), boxes);

    BoxCloser closer;
    {
        Morvelant_Form form;
        showCentred(form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* focusedControl = form.findChild<QWidget*>(focused);
        focusedControl->setFocus();
        form.findChild<QPushButton*>(button)->click();
        for (const SeenBox& box : closer.seen())
            verifyOwnedBy(box, form);
        QTRY_COMPARE(QApplication::activeWindow(), &form);
        QCOMPARE(QApplication::focusWidget(), focusedControl);
        form.hide();
    }

    const QString unexpected = unexpectedBoxes(closer, boxes);
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    for (int i = 0; i < boxes; ++i) {
        verifyPlainOkBox(closer.seen()[i]);
        // Each carriage return a line break.
        QCOMPARE(closer.seen()[i].text, QString(given[i]).replace(u'\r', u'\n'));
    }
}

QTEST_MAIN(RealMessageBoxesTest)
#include "tst_real_message_boxes.moc"
