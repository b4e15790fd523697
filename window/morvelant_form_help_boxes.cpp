// SPDX-License-Identifier: GPL-3.0-or-later
// "Info" and "Formeln": fixed German texts in the program's message box. Neither changes
// anything in the window.

#include "window/morvelant_form.h"

#include "platform/program_folder.h"

#include <QStringList>

namespace {

// Every text the program shows breaks its lines with a single carriage return, the form its
// texts were written in; platform::showMessageBox turns them into line breaks for Qt's label.
const QChar lineBreak = u'\r';

// Followed by the folder that holds the program, asked for at each click.
const char* const infoLines[] = {
    "Info :",
    "Programm-Version 2.1",
    "Dieses Programm wurde von Velkor. programmiert.",
    "Gedacht für die Webseite : www.morvelant.example",
    "",
    "Dieses Programm liegt im Ordner :",
};

const char* const formulaLines[] = {
    "Die Formeln für die Berechnung:",
    "",
    "",
    "Joule = 1 / 2 * (gramm) / 1000 * (mSec * mSec)",
    "",
    "mSec = Sqr((joule) / (1 / 2 * (gramm) / 1000))",
    "",
    "Gramm = ((joule) / (mSec * mSec)) * 2 * 1000",
    "",
    "",
    "Info:",
    "/ = Geteiltdurch",
    "* = Mal",
    "- = minus",
    "+ = Plus",
    "sqr = Quadrat-Wurzel",
    "",
    "Joule = Joule (Veriabel)",
    "mSec = Meter pro Sekunde (Veriabel)",
    "Gramm = Gramm (Gewicht) (Veriabel)",
};

template <std::size_t count>
QStringList toStrings(const char* const (&lines)[count])
{
    QStringList strings;
    for (const char* line : lines)
        strings << QString::fromUtf8(line);
    return strings;
}

} // namespace

void Morvelant_Form::info_Click()
{
    showMessage_((toStrings(infoLines) << platform::programFolder()).join(lineBreak));
}

void Morvelant_Form::Formeln_Click()
{
    showMessage_(toStrings(formulaLines).join(lineBreak));
}
