// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Real message boxes, let run and closed by a helper as a user would close them: what each showed,
// and the checks of a plain OK box and of its owner that the platform's and the window's tests
// share.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <chrono>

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
inline QStringList spokenTexts(QAccessibleInterface* accessible)
{
    QStringList texts;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Value})
        if (const QString text = accessible->text(kind); !text.isEmpty())
            texts << text;
    for (int i = 0; i < accessible->childCount(); ++i)
        texts << spokenTexts(accessible->child(i));
    return texts;
}

inline SeenBox readBox(QMessageBox& box)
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
inline QString unexpectedBoxes(const BoxCloser& closer, int count)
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

inline void verifyPlainOkBox(const SeenBox& box)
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
inline void showCentred(QWidget& window)
{
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
}

// A box belongs to its owner window, whatever window is active: a dialog of it, centred over it.
inline void verifyOwnedBy(const SeenBox& box, const QWidget& window)
{
    QCOMPARE(box.owner, &window);
    const QPoint offset = box.centre - window.frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}
