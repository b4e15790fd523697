// SPDX-License-Identifier: GPL-3.0-or-later
// "Info" and "Formeln": their texts to the letter, the one place they are checked, with the
// folder of the running program; and that neither box changes anything in the window.

#include "shown_form.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#include <iterator>
#endif

namespace {

// The folder of the running test program, as the system itself reports it. Windows writes it
// with backslashes, and a folder at a drive's root keeps its backslash ("C:\").
QString folderOfThisProgram()
{
#ifdef Q_OS_WIN
    wchar_t path[32768];
    // A null module handle asks for the executable of the current process. The size is passed in
    // characters, not bytes, and the returned length excludes the terminating null.
    const DWORD length = GetModuleFileNameW(nullptr, path, DWORD(std::size(path)));
    const QString file = QString::fromWCharArray(path, int(length));
    const qsizetype lastBackslash = file.lastIndexOf(u'\\');
    // For "C:\bin\t.exe" the last backslash is at 6, which leaves "C:\bin". For "C:\t.exe" it is
    // at 2, and keeping three characters saves the backslash of the root.
    return file.left(lastBackslash == 2 ? 3 : lastBackslash);
#else
    // The link has to be resolved before its file name is dropped; otherwise the result would be
    // "/proc/self".
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
#endif
}

// Lines end in a bare carriage return, and the comparison is exact, so spellings such as
// "Veriabel" belong to the expected text.
const QString formulaText = QStringLiteral("Die Formeln für die Berechnung:\r"
                                           "\r"
                                           "\r"
                                           "Joule = 1 / 2 * (gramm) / 1000 * (mSec * mSec)\r"
                                           "\r"
                                           "mSec = Sqr((joule) / (1 / 2 * (gramm) / 1000))\r"
                                           "\r"
                                           "Gramm = ((joule) / (mSec * mSec)) * 2 * 1000\r"
                                           "\r"
                                           "\r"
                                           "Info:\r"
                                           "/ = Geteiltdurch\r"
                                           "* = Mal\r"
                                           "- = minus\r"
                                           "+ = Plus\r"
                                           "sqr = Quadrat-Wurzel\r"
                                           "\r"
                                           "Joule = Joule (Veriabel)\r"
                                           "mSec = Meter pro Sekunde (Veriabel)\r"
                                           "Gramm = Gramm (Gewicht) (Veriabel)");

} // namespace

class HelpBoxesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function, and after each data row.
    void cleanup();
    void infoNamesTheProgramFolder();
    void formulaTextIsFixed();
    void boxesLeaveTheWindowAlone_data();
    void boxesLeaveTheWindowAlone();
};

void HelpBoxesTest::cleanup()
{
    // The forms are locals of the tests and are gone by now, so a top-level widget still listed
    // here was left behind.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void HelpBoxesTest::infoNamesTheProgramFolder()
{
    const QString startFolder = QDir::currentPath();
    QTemporaryDir elsewhere;
    // Moving away before the form exists makes a text built from the current folder differ from
    // the expected one.
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    RecordedForm recorded;

    buttonNamed(recorded.form, "info")->click();
    buttonNamed(recorded.form, "info")->click();
    // Restored before the comparison, because a failing QCOMPARE returns at once, and before the
    // temporary folder is removed.
    QDir::setCurrent(startFolder);

    // The folder of the program as the system writes it, not the current one.
    const QString expected = QStringLiteral("Info :\r"
                                            "Programm-Version 2.1\r"
                                            "Dieses Programm wurde von Velkor. programmiert.\r"
                                            "Gedacht für die Webseite : www.morvelant.example\r"
                                            "\r"
                                            "Dieses Programm liegt im Ordner :\r")
                           + folderOfThisProgram();
    // Two equal entries show that the second click gives the whole text again.
    QCOMPARE(recorded.messages, QStringList({expected, expected}));
}

void HelpBoxesTest::formulaTextIsFixed()
{
    RecordedForm recorded;
    buttonNamed(recorded.form, "Formeln")->click();
    buttonNamed(recorded.form, "Formeln")->click();

    QCOMPARE(recorded.messages, QStringList({formulaText, formulaText}));
}

void HelpBoxesTest::boxesLeaveTheWindowAlone_data()
{
    QTest::addColumn<QString>("button");

    // The row's text is the object name by which the test finds the button.
    QTest::newRow("info") << "info";
    QTest::newRow("Formeln") << "Formeln";
}

void HelpBoxesTest::boxesLeaveTheWindowAlone()
{
    QFETCH(QString, button);
    RecordedForm recorded;
    Morvelant_Form& form = recorded.form;
    optionNamed(form, "Msek_check")->click();
    fieldNamed(form, "Gewicht")->setText(QStringLiteral("10"));
    fieldNamed(form, "Joules")->setText(QStringLiteral("50"));
    // The 7 differs from the computed 100, so a leftover input can't pass for the result.
    fieldNamed(form, "msek")->setText(QStringLiteral("7"));
    buttonNamed(form, "morvelant")->click();
    // Taken after the computation, so that the comparison covers only what the help button
    // changes.
    const WindowState before(form);

    form.findChild<QPushButton*>(button)->click();

    // One message after both clicks means that the computation itself reported nothing.
    QCOMPARE(recorded.messages.size(), 1);
    QCOMPARE(WindowState(form), before);
    buttonNamed(form, "morvelant")->click();
    // Sqr(50 / (1 / 2 * 10 / 1000)) = Sqr(50 / 0.005) = Sqr(10000) = 100, so mass, energy and the
    // chosen option still work after the box.
    QCOMPARE(fieldNamed(form, "msek")->text(), QStringLiteral("100"));
}

QTEST_MAIN(HelpBoxesTest)
#include "tst_help_boxes.moc"
