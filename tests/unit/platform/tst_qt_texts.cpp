// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (a field's context menu) are German whatever the locale, from Qt's German
// translation built into the platform layer. It calls the loader itself; that the running program
// loads it, the desktop test screen_reader hears.

#include "default_locale.h"
#include "platform/qt_texts.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <memory>

class QtTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void fieldMenuIsGerman_data();
    void fieldMenuIsGerman();
};

void QtTextsTest::initTestCase()
{
    platform::installGermanQtTexts(*qApp);
}

void QtTextsTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void QtTextsTest::fieldMenuIsGerman_data()
{
    QTest::addColumn<QLocale>("locale");

    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("C") << QLocale::c();
}

// Whatever the desktop's language, a field's context menu speaks German like the rest.
void QtTextsTest::fieldMenuIsGerman()
{
    QFETCH(QLocale, locale);
    const DefaultLocale inLocale(locale);
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());

    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().remove(u'&').section(u'\t', 0, 0);
    }
    QCOMPARE(texts, (QStringList{"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren",
                                 "Einfügen", "Löschen", "Alles auswählen"}));
}

QTEST_MAIN(QtTextsTest)
#include "tst_qt_texts.moc"
