// SPDX-License-Identifier: GPL-3.0-or-later
// The real message boxes, opened by the window and closed by a helper: title, text, OK button,
// no icon, modality, what a screen reader reads, the owner window, and the focus after closing.
// The texts themselves are checked through the window's seam (tst_compute_command,
// tst_help_boxes); here, that the box shows the text it is given.

#include "platform/message_box.h"
#include "recorded_form.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <chrono>

namespace {

// What a real message box showed, read while it was open.
struct SeenBox {
    QString title;
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::Information;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    Qt::WindowModality modality = Qt::NonModal;
    QStringList spoken; // what a screen reader finds in the box, depth first
    const QWidget* owner = nullptr;
    QPoint centre;
};

// The names and values that the accessibility interfaces of the widget and all that it holds
// give a screen reader.
QStringList spokenTexts(QAccessibleInterface* accessible)
{
    QStringList texts;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Value})
        if (const QString text = accessible->text(kind); !text.isEmpty())
            texts << text;
    for (int i = 0; i < accessible->childCount(); ++i)
        texts << spokenTexts(accessible->child(i));
    return texts;
}

SeenBox readBox(QMessageBox& box)
{
    SeenBox seen;
    seen.title = box.windowTitle();
    seen.text = box.text();
    seen.textFormat = box.textFormat();
    seen.icon = box.icon();
    for (QAbstractButton* button : box.buttons())
        seen.buttons << box.standardButton(button);
    seen.defaultButton = box.standardButton(box.defaultButton());
    seen.modality = box.windowModality();
    seen.spoken = spokenTexts(QAccessible::queryAccessibleInterface(&box));
    seen.owner = box.parentWidget();
    seen.centre = box.frameGeometry().center();
    return seen;
}

// For as long as it lives, records each modal message box that opens and presses its OK button,
// as qtbase's ExecCloseHelper does. It owns its timer and what it saw, so a box fewer than
// expected leaves nothing behind that outlives the test, and a box more, or another modal
// window, is closed as well instead of waiting forever in its event loop.
class BoxCloser : public QObject {
public:
    BoxCloser() { startTimer(std::chrono::milliseconds(10)); }

    const QList<SeenBox>& seen() const { return seen_; }
    // What opened that was no message box with an OK button.
    const QStringList& strangers() const { return strangers_; }

protected:
    void timerEvent(QTimerEvent*) override
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box && box->button(QMessageBox::Ok)) {
            seen_ << readBox(*box);
            box->button(QMessageBox::Ok)->click();
            return;
        }
        strangers_ << QString::fromLatin1(modal->metaObject()->className());
        modal->close();
    }

private:
    QList<SeenBox> seen_;
    QStringList strangers_;
};

// Empty when the closer saw exactly `count` message boxes and nothing else modal; otherwise
// what it saw.
QString unexpectedBoxes(const BoxCloser& closer, int count)
{
    if (closer.seen().size() == count && closer.strangers().isEmpty())
        return {};
    QStringList texts;
    for (const SeenBox& box : closer.seen())
        texts << box.text;
    return QStringLiteral("expected %1 message box(es), %2 opened: [%3]; other modal windows: [%4]")
        .arg(count)
        .arg(closer.seen().size())
        .arg(texts.join(QStringLiteral("] [")))
        .arg(closer.strangers().join(u' '));
}

void verifyPlainOkBox(const SeenBox& box)
{
    QCOMPARE(box.title, QStringLiteral("Morvelant"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QCOMPARE(box.defaultButton, QMessageBox::Ok);
    QCOMPARE(box.modality, Qt::ApplicationModal);
    QCOMPARE(box.textFormat, Qt::PlainText);
    QVERIFY2(box.spoken.contains(box.text), qPrintable(box.spoken.join(u'|')));
    QVERIFY2(box.spoken.contains(QStringLiteral("OK")), qPrintable(box.spoken.join(u'|')));
}

// Shows the window in the middle of the screen, where a box centred over it fits.
void showCentred(QWidget& window)
{
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
}

// A box belongs to the calculator window, whatever window is active: a dialog of it, centred
// over it.
void verifyOwnedBy(const SeenBox& box, const QWidget& window)
{
    QCOMPARE(box.owner, &window);
    const QPoint offset = box.centre - window.frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}

} // namespace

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

void MessageBoxTest::computeCommandUsesTheRealBox()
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

void MessageBoxTest::helpButtonsUseTheRealBox_data()
{
    QTest::addColumn<QString>("button");

    QTest::newRow("info") << "info";
    QTest::newRow("Formeln") << "Formeln";
}

// The box shows the text that the window hands its seam, each carriage return a line break.
void MessageBoxTest::helpButtonsUseTheRealBox()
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

// The active window can be another program's dialog or none at all (Wayland, before the window
// is activated); the box still belongs to the calculator.
void MessageBoxTest::boxBelongsToTheWindowWhileAnotherIsActive()
{
    BoxCloser closer;
    {
        Morvelant_Form form;
        showCentred(form);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget other;
        other.setGeometry(0, 0, 100, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        buttonNamed(form, "info")->click();
        const QString unexpected = unexpectedBoxes(closer, 1);
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
        verifyOwnedBy(closer.seen()[0], form);
        other.hide();
        form.hide();
    }
}

QTEST_MAIN(MessageBoxTest)
#include "tst_message_box.moc"
