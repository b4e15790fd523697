// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fixtures beyond RecordedForm: the window under a locale of the test's choosing, and the
// window shown and active, for what needs focus, keys or the real event loop.

#include "by_quantity.h"
#include "default_locale.h"
#include "recorded_form.h"

#include <QLocale>
#include <QTest>

inline QLocale german()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

// A recorded window under a locale, German unless told otherwise.
struct FormInLocale : DefaultLocale, RecordedForm {
    explicit FormInLocale(const QLocale& locale = german()) : DefaultLocale(locale) {}
};

// The same window shown and active, as the user meets it; hidden again when it goes. A test
// goes on only when active() says the window got there.
class ShownForm : public FormInLocale {
public:
    explicit ShownForm(const QLocale& locale = german()) : FormInLocale(locale)
    {
        form.show();
        active_ = QTest::qWaitForWindowActive(&form);
    }
    ~ShownForm() { form.hide(); }

    bool active() const { return active_; }

private:
    bool active_ = false;
};
