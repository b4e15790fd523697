// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

// The default locale, set for as long as this lives; the one before comes back after.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(before_); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale before_;
};
