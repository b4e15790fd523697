// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/boolean.h"
#include "platform/message_box.h"
#include "platform/program_end.h"

#include <QVariant>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct ControlLayout;
namespace calculation {
enum class FieldKind;
}

// The calculator's one window: three quantity fields, the option buttons that choose which
// of them is computed, and the buttons below them.
class Morvelant_Form : public QWidget {
    Q_OBJECT
    // The validity flags, readable by name from outside as the controls are (True is -1).
    Q_PROPERTY(qint16 msekOK READ speedFlag)
    Q_PROPERTY(qint16 GewichtOK READ massFlag)
    Q_PROPERTY(qint16 JoulesOK READ energyFlag)

public:
    // Without a showMessage of its own the window shows the real message boxes, as their owner.
    explicit Morvelant_Form(platform::ShowMessage showMessage = {},
                            platform::EndProgram endProgram = platform::leaveEventLoop);

    // The formulas of calculation/formulas.h, each result as a QVariant holding a double.
    static QVariant ausrechnen_Joule(const double& mSec, const double& gramm);
    static QVariant ausrechnen_mSec(const double& joule, const double& gramm);
    static QVariant ausrechnen_Gramm(const double& joule, const double& mSec);
    // Computes the selected option's quantity from the two other fields into its own field,
    // checking nothing; the Click handler of `morvelant` runs it once both inputs passed.
    void morvelant_ausführen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Controls, named as in the layout and found by those names; the constructor creates them
    // all from its control table.
    QWidget* Background = nullptr;
    QFrame* Frame = nullptr;
    QFrame* Frame1 = nullptr;
    QFrame* Frame2 = nullptr;
    QFrame* Frame3 = nullptr;
    QFrame* Frame4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Gewicht = nullptr;
    QLineEdit* Joules = nullptr;
    QLineEdit* msek = nullptr;
    QRadioButton* Gewicht_check = nullptr;
    QRadioButton* Joules_Check = nullptr;
    QRadioButton* Msek_check = nullptr;
    QPushButton* info = nullptr;
    QPushButton* Formeln = nullptr;
    QPushButton* morvelant = nullptr;
    QPushButton* ende = nullptr;

    // Every control of the window, containers before the controls they hold.
    static const ControlLayout controlTable[22];

    // Whether the latest check of each field passed, written by the compute command; True is -1.
    platform::Boolean msekOK = platform::Boolean::False;
    platform::Boolean GewichtOK = platform::Boolean::False;
    platform::Boolean JoulesOK = platform::Boolean::False;

    qint16 massFlag() const { return qint16(GewichtOK); }
    qint16 energyFlag() const { return qint16(JoulesOK); }
    qint16 speedFlag() const { return qint16(msekOK); }

    void buildControls();
    QWidget* containerNamed(const char* name);
    void nameAfterLabels();
    QList<QLabel*> labels() const;
    void fitFontToLabels();
    void connectHandlers();

    QList<QLineEdit*> quantityFields() const;
    QList<QRadioButton*> targetOptions() const;
    void runWhenSelected(QRadioButton* option, void (Morvelant_Form::*handler)());
    void optionClicked(const QRadioButton* option, QLineEdit* field);

    void Form_Load();
    void Gewicht_check_Click();
    void Joules_Check_Click();
    void Msek_check_Click();
    void ende_Click();
    void info_Click();
    void Formeln_Click();
    void quantityField_KeyPress(qint16& keyCode);
    QVariant filtern_Taste(qint16& keyCode);
    void morvelant_Click();
    void checkOpenField(const QLineEdit* field, platform::Boolean& flag,
                        calculation::FieldKind kind);
    bool inputFlagsHold() const;
    using Formula = QVariant (*)(const double&, const double&);
    void computeInto(QLineEdit* target, Formula formula, const QLineEdit* firstOperand,
                     const QLineEdit* secondOperand);
    void selectTarget(QLineEdit* target);
    void closeAndEnd();
    void repaintFieldColours();
    void announceResult(const QLineEdit* field);

    platform::ShowMessage showMessage_;
    platform::EndProgram endProgram_;
    bool closing_ = false;
    QWidget* resultAnnouncement_ = nullptr;
};

// The value an option button reports: True while it is selected.
platform::Boolean optionValue(const QRadioButton* button);
