// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QVariant>

#ifdef Q_OS_WIN
#include <QGuiApplication>
#include <qt_windows.h>
#include <oleauto.h>
#endif

namespace platform {

namespace {

constexpr char roleProperty[] = "accessibleRole";

// Qt's own description of a line edit writes an assistive tool's text into it even while it
// is read-only. This one reads the same, but a read-only field takes text from the program only.
class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = field()->isReadOnly();
        state.editable = !field()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return field()->text();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind != QAccessible::Value)
            QAccessibleWidget::setText(kind, text);
        else if (!field()->isReadOnly())
            field()->setText(text);
    }

    // Text
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !field()->hasSelectedText())
            return;
        *startOffset = field()->selectionStart();
        *endOffset = *startOffset + field()->selectionLength();
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }

    // Measured from the text cursor, the one place whose position the field tells.
    QRect characterRect(int offset) const override
    {
        const QString character = text(offset, offset + 1);
        if (character.isEmpty())
            return {};
        const QFontMetrics metrics(field()->font());
        const QRect cursor = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int cursorAt = field()->cursorPosition();
        const int x = offset >= cursorAt
                        ? cursor.x() + metrics.horizontalAdvance(text(cursorAt, offset))
                        : cursor.x() - metrics.horizontalAdvance(text(offset, cursorAt));
        return {field()->mapToGlobal(QPoint(x, cursor.y())),
                QSize(metrics.horizontalAdvance(character), metrics.height())};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int) override { field()->setCursorPosition(startIndex); }
    // The whole text has the field's one font: one run without attributes of its own.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Editable text
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (!field()->isReadOnly())
            field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
};

// Delays a field's own handling of the focus, which moves and reports its text cursor, until
// Qt has reported the focus; only while an assistive tool listens.
class FocusBeforeCursor : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn || delivering_ || !QAccessible::isActive())
            return false;
        auto* field = static_cast<QWidget*>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        QMetaObject::invokeMethod(
            this,
            [this, field, reason] {
                if (!field->hasFocus())
                    return;
                QFocusEvent focusIn(QEvent::FocusIn, reason);
                delivering_ = true;
                QCoreApplication::sendEvent(field, &focusIn);
                delivering_ = false;
            },
            Qt::QueuedConnection);
        return true;
    }

private:
    bool delivering_ = false;
};

// Asked with the object's own class first, then with each base class; the first answer counts.
QAccessibleInterface* accessibleInterface(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    const QVariant role = widget->property(roleProperty);
    if (role.isValid())
        return new QAccessibleWidget(widget, role.value<QAccessible::Role>());
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return new FieldAccessible(field);
    return nullptr;
}

#ifdef Q_OS_WIN
// UI Automation's notification, which Narrator and NVDA speak wherever the focus is, from
// Windows 10 version 1709 on. Looked up when first needed, so that the program runs on a Windows
// without it; MinGW's headers lack it, hence the few pieces declared here.
enum NotificationKind { NotificationKind_ActionCompleted = 2 };
enum NotificationProcessing { NotificationProcessing_ImportantMostRecent = 1 };
// The provider is an IRawElementProviderSimple; only its reference count is used here.
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, NotificationKind, NotificationProcessing,
                                                BSTR, BSTR);

struct UiAutomation {
    HostProviderFromHwnd hostProviderFromHwnd = nullptr;
    RaiseNotificationEvent raiseNotificationEvent = nullptr;
};

template <typename Function>
Function lookUp(HMODULE library, const char* name)
{
    // Through a function type without parameters, which GCC lets any function pointer pass.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

// From the system folder, as Qt loads it, never from the program's own folder.
UiAutomation loadUiAutomation()
{
    UiAutomation uia;
    HMODULE core = LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (core) {
        uia.hostProviderFromHwnd = lookUp<HostProviderFromHwnd>(core, "UiaHostProviderFromHwnd");
        uia.raiseNotificationEvent =
            lookUp<RaiseNotificationEvent>(core, "UiaRaiseNotificationEvent");
    }
    return uia;
}

// Raised on the window's host provider, the element that Windows itself gives the window.
void raiseNotification(QWidget* window, const QString& text)
{
    static const UiAutomation uia = loadUiAutomation();
    // Only a window of Qt's Windows platform has a handle that UI Automation knows.
    if (!uia.hostProviderFromHwnd || !uia.raiseNotificationEvent
        || QGuiApplication::platformName() != QLatin1String("windows"))
        return;
    IUnknown* provider = nullptr;
    if (FAILED(uia.hostProviderFromHwnd(reinterpret_cast<HWND>(window->winId()), &provider))
        || !provider)
        return;
    BSTR displayed =
        SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.utf16()), UINT(text.size()));
    // A later result of the same kind replaces one not yet spoken.
    BSTR activity = SysAllocString(L"Morvelant.Result");
    uia.raiseNotificationEvent(provider, NotificationKind_ActionCompleted,
                               NotificationProcessing_ImportantMostRecent, displayed, activity);
    SysFreeString(activity);
    SysFreeString(displayed);
    provider->Release();
}
#endif

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    widget->setProperty(roleProperty, QVariant::fromValue(role));
}

void announceFocusBeforeCursor(QLineEdit* field)
{
    field->installEventFilter(new FocusBeforeCursor(field));
}

QWidget* createAnnouncement(QWidget* window)
{
#ifdef Q_OS_WIN
    return window;
#else
    auto* announcement = new QWidget(window);
    setAccessibleRole(announcement, QAccessible::Notification);
    announcement->setGeometry(0, 0, 0, 0);
    announcement->hide();
    return announcement;
#endif
}

// On Linux: Orca 43 says nothing when the focused object's name or description changes (Qt 6.4
// sends the object, not the new text), but it speaks a notification that starts showing.
void announce(QWidget* announcement, const QString& text)
{
#ifdef Q_OS_WIN
    raiseNotification(announcement->window(), text);
#else
    announcement->setAccessibleName(text);
    announcement->hide();
    announcement->show();
#endif
}

void installAccessibleInterfaces()
{
    QAccessible::installFactory(accessibleInterface);
}

} // namespace platform
