// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/morvelant_form.h"

#include "window/control_table.h"
#include "window/twips.h"

#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/enter_key.h"
#include "platform/system_colour.h"
#include "platform/window_system.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <initializer_list>
#include <limits>
#include <type_traits>
#include <utility>

using platform::Boolean;
using platform::SystemColour;

using Form = Morvelant_Form;

const ControlLayout Morvelant_Form::controlTable[] = {
    {"Background", &Form::Background, "Morvelant_Form", 0, 0, 6615, 2055, nullptr, nullptr, 4},
    {"Frame", &Form::Frame, "Background", 120, 0, 6375, 1935, nullptr, nullptr, 5},
    {"Label6", &Form::Label6, "Frame", 600, 0, 735, 255, "Angaben", nullptr, 21},
    {"Label2", &Form::Label2, "Frame", 2160, 0, 1455, 375, "Was soll berechnet werden ?", nullptr,
     9},
    {"Label5", &Form::Label5, "Frame", 3840, 0, 2295, 375,
     "Wert ( es kann ein . oder ein , verwendet werden )", nullptr, 20},
    {"Frame4", &Form::Frame4, "Frame", 120, 360, 5895, 135, nullptr, nullptr, 19},
    {"Label1", &Form::Label1, "Frame", 120, 600, 2055, 255, "Gewicht des Geschoßes (g)", nullptr,
     12},
    {"Gewicht", &Form::Gewicht, "Frame", 3840, 530, 2175, 375, nullptr, "Gewicht", 15},
    {"Frame3", &Form::Frame3, "Frame", 120, 840, 5895, 135, nullptr, nullptr, 10},
    {"Label3", &Form::Label3, "Frame", 720, 1080, 615, 255, "Joules", nullptr, 13},
    {"Joules", &Form::Joules, "Frame", 3840, 970, 2175, 375, nullptr, "Joules", 16},
    {"Frame1", &Form::Frame1, "Frame", 120, 1320, 5895, 135, nullptr, nullptr, 11},
    {"Label4", &Form::Label4, "Frame", 360, 1560, 1455, 255, "Meter pro Sekunde", nullptr, 14},
    {"msek", &Form::msek, "Frame", 3840, 1440, 2175, 375, nullptr, "Meter pro Sekunde", 17},
    {"Frame2", &Form::Frame2, "Frame", 2160, 480, 1575, 1335, nullptr, nullptr, 6},
    {"Gewicht_check", &Form::Gewicht_check, "Frame2", 720, 120, 255, 255, nullptr, "Gewicht", 18},
    {"Joules_Check", &Form::Joules_Check, "Frame2", 720, 600, 255, 255, "Option1", "Joules", 7},
    {"Msek_check", &Form::Msek_check, "Frame2", 720, 1080, 255, 195, "Option1", "Meter pro Sekunde",
     8},
    {"info", &Form::info, "Morvelant_Form", 120, 2160, 495, 495, "Info", nullptr, 3},
    {"Formeln", &Form::Formeln, "Morvelant_Form", 720, 2160, 1575, 495, "Formeln", nullptr, 2},
    {"morvelant", &Form::morvelant, "Morvelant_Form", 2400, 2160, 2055, 495, "Morvelant", nullptr,
     0},
    {"ende", &Form::ende, "Morvelant_Form", 5040, 2160, 1335, 495, "Beenden", nullptr, 1},
};

namespace {

// Each edge is converted on its own, so that controls that meet in twips meet in pixels.
QRect pixelRect(const ControlLayout& row, const QWidget* window)
{
    const int dpiX = window->logicalDpiX();
    const int dpiY = window->logicalDpiY();
    const int left = pixelsFromTwips(row.left, dpiX);
    const int top = pixelsFromTwips(row.top, dpiY);
    return QRect(left, top, pixelsFromTwips(row.left + row.width, dpiX) - left,
                 pixelsFromTwips(row.top + row.height, dpiY) - top);
}

// An option button shows nothing but its selection mark; where the layout leaves less room
// than the style draws the mark in, the button grows about its centre.
QRect showingWholeMark(const QRadioButton* button, const QRect& laidOut)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(QPoint(0, 0), laidOut.size());
    const QSize mark =
        button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button).size();
    QRect grown = laidOut;
    grown.setSize(laidOut.size().expandedTo(mark));
    grown.moveCenter(laidOut.center());
    return grown;
}

// A new control of the member's type.
template <typename Control>
Control* createControl(Control* Morvelant_Form::*, const QString& caption, QWidget* container)
{
    if constexpr (std::is_same_v<Control, QWidget>) {
        auto* panel = new QWidget(container);
        platform::setAccessibleRole(panel, QAccessible::Pane);
        return panel;
    } else if constexpr (std::is_same_v<Control, QFrame>) {
        auto* frame = new QFrame(container);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        return frame;
    } else if constexpr (std::is_same_v<Control, QLabel>) {
        auto* label = new QLabel(caption, container);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    } else if constexpr (std::is_same_v<Control, QLineEdit>) {
        auto* field = new QLineEdit(container);
        // Qt cuts a field's text at 32767 characters unless told otherwise; these take any text.
        field->setMaxLength(std::numeric_limits<int>::max());
        return field;
    } else {
        return new Control(caption, container);
    }
}

// Drawn as frames alike, but told apart to a screen reader: the options' frame is a group
// (named after its question), the frame around fields and options a plain panel, the divider
// lines separators. An unnamed group would be a stop that tells nothing.
void describeFrames(QFrame* options, QFrame* around, std::initializer_list<QFrame*> dividers)
{
    platform::setAccessibleRole(options, QAccessible::Grouping);
    platform::setAccessibleRole(around, QAccessible::Pane);
    for (QFrame* divider : dividers)
        platform::setAccessibleRole(divider, QAccessible::Separator);
}

// A quantity field and its option show no caption of their own: a screen reader names each after
// the label of its row, and the option buttons' frame after the question above it.
void nameAfter(const QLabel* label, std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls)
        control->setAccessibleName(label->text());
}

} // namespace

Boolean optionValue(const QRadioButton* button)
{
    return platform::toBoolean(button->isChecked());
}

Morvelant_Form::Morvelant_Form(platform::ShowMessage showMessage, platform::EndProgram endProgram)
    : showMessage_(showMessage ? std::move(showMessage) : platform::messageBoxOwnedBy(this)),
      endProgram_(std::move(endProgram))
{
    setObjectName(QStringLiteral("Morvelant_Form"));
    platform::setAccessibleRole(this, QAccessible::Window);
    setWindowTitle(platform::applicationTitle());
    // On Windows the fixed size also needs a thin frame, or the frame offers to resize.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(pixelsFromTwips(clientWidthTwips, logicalDpiX()),
                 pixelsFromTwips(clientHeightTwips, logicalDpiY()));
    setWindowIcon(platform::programIcon());
    platform::keepOffTaskBar(this);
    platform::letWindowManagerFocus(this);

    buildControls();
    describeFrames(Frame2, Frame, {Frame1, Frame3, Frame4});
    nameAfterLabels();
    for (QLineEdit* field : quantityFields()) {
        platform::announceFocusBeforeCursor(field);
        // The heading of the fields' column tells how a value may be written.
        field->setAccessibleDescription(Label5->text());
    }
    resultAnnouncement_ = platform::createAnnouncement(this);
    fitFontToLabels();
    // As the window is created, before its load handler selects the target. Gewicht's colour
    // is never seen: the load handler's target selection repaints it before the window is first
    // shown, so that start-up goes through the same selection as every later one.
    Joules_Check->setChecked(true);
    platform::setBackColour(Gewicht, SystemColour::Menu);
    platform::setBackColour(Joules, SystemColour::WindowBackground);
    platform::setBackColour(msek, SystemColour::WindowBackground);
    connectHandlers();

    Form_Load();
    morvelant->setFocus();
}

// The window itself or a control built before.
QWidget* Morvelant_Form::containerNamed(const char* name)
{
    const QLatin1String objectName(name);
    return objectName == this->objectName() ? this : findChild<QWidget*>(objectName);
}

void Morvelant_Form::buildControls()
{
    std::vector<std::pair<int, QWidget*>> tabStops;
    for (const ControlLayout& row : controlTable) {
        QWidget* container = containerNamed(row.container);
        const QString caption = row.caption ? QString::fromUtf8(row.caption) : QString();
        QWidget* control = std::visit(
            [&](auto member) -> QWidget* {
                return this->*member = createControl(member, caption, container);
            },
            row.control);
        control->setObjectName(QLatin1String(row.name));
        const QRect geometry = pixelRect(row, this);
        auto* optionButton = qobject_cast<QRadioButton*>(control);
        control->setGeometry(optionButton ? showingWholeMark(optionButton, geometry) : geometry);
        if (row.tooltip)
            control->setToolTip(QString::fromUtf8(row.tooltip));
        if (control->focusPolicy() & Qt::TabFocus)
            tabStops.emplace_back(row.tabIndex, control);
    }

    // Panels, frames and labels hold no focus; chaining them would drag their children along.
    std::sort(tabStops.begin(), tabStops.end());
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        setTabOrder(tabStops[i - 1].second, tabStops[i].second);

    // The divider lines run behind the fields and the option buttons that they touch; the
    // captions run over the lines and the border of Frame2, which the longest one reaches.
    Frame2->raise();
    for (QLineEdit* field : quantityFields())
        field->raise();
    for (QLabel* label : labels())
        label->raise();
}

QList<QLabel*> Morvelant_Form::labels() const
{
    return {Label1, Label2, Label3, Label4, Label5, Label6};
}

// In the order mass, energy, speed, as the options below.
QList<QLineEdit*> Morvelant_Form::quantityFields() const
{
    return {Gewicht, Joules, msek};
}

// Option buttons in one frame (Frame2): selecting one clears the others.
QList<QRadioButton*> Morvelant_Form::targetOptions() const
{
    return {Gewicht_check, Joules_Check, Msek_check};
}

void Morvelant_Form::nameAfterLabels()
{
    nameAfter(Label1, {Gewicht, Gewicht_check});
    nameAfter(Label3, {Joules, Joules_Check});
    nameAfter(Label4, {msek, Msek_check});
    nameAfter(Label2, {Frame2});
}

// The layout was drawn for a font in which every caption fits its label, two lines high where
// the label is. The toolkit's default font can run larger; keep it, but at a size that fits.
void Morvelant_Form::fitFontToLabels()
{
    const QList<QLabel*> labels = this->labels();
    const auto captionsFit = [&labels](const QFont& font) {
        const QFontMetrics metrics(font);
        return std::all_of(labels.begin(), labels.end(), [&metrics](const QLabel* label) {
            const QRect room(QPoint(0, 0), label->size());
            const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, label->text());
            return needed.width() <= room.width() && needed.height() <= room.height();
        });
    };

    constexpr int smallestPixelSize = 8;
    QFont font = QApplication::font();
    for (int size = QFontInfo(font).pixelSize(); !captionsFit(font) && size > smallestPixelSize;)
        font.setPixelSize(--size);
    setFont(font);
}

void Morvelant_Form::connectHandlers()
{
    runWhenSelected(Gewicht_check, &Morvelant_Form::Gewicht_check_Click);
    runWhenSelected(Joules_Check, &Morvelant_Form::Joules_Check_Click);
    runWhenSelected(Msek_check, &Morvelant_Form::Msek_check_Click);
    connect(morvelant, &QPushButton::clicked, this, &Morvelant_Form::morvelant_Click);
    connect(ende, &QPushButton::clicked, this, &Morvelant_Form::ende_Click);
    connect(info, &QPushButton::clicked, this, &Morvelant_Form::info_Click);
    connect(Formeln, &QPushButton::clicked, this, &Morvelant_Form::Formeln_Click);
    for (QLineEdit* field : quantityFields())
        field->installEventFilter(this);
    for (QPushButton* button : {info, Formeln, morvelant, ende})
        platform::pressOnEnter(button);
}

// An option button's Click handler runs whenever the button becomes selected, whatever selected
// it: Qt's clicked misses an assistive tool's action and the program's own choice.
void Morvelant_Form::runWhenSelected(QRadioButton* option, void (Morvelant_Form::*handler)())
{
    connect(option, &QRadioButton::toggled, this, [this, handler](bool selected) {
        if (selected)
            (this->*handler)();
    });
}

void Morvelant_Form::Form_Load()
{
    Joules_Check_Click();
}

void Morvelant_Form::Gewicht_check_Click()
{
    optionClicked(Gewicht_check, Gewicht);
}

void Morvelant_Form::Joules_Check_Click()
{
    optionClicked(Joules_Check, Joules);
}

void Morvelant_Form::Msek_check_Click()
{
    optionClicked(Msek_check, msek);
}

// Each option's handler reads its own button, whatever selected which.
void Morvelant_Form::optionClicked(const QRadioButton* option, QLineEdit* field)
{
    if (optionValue(option) == Boolean::True)
        selectTarget(field);
}

// Locks the target field in the scroll-bar colour and opens the other two for input: all
// three locks first, then all three colours, each time in the order of the fields.
void Morvelant_Form::selectTarget(QLineEdit* target)
{
    const QList<QLineEdit*> fields = quantityFields();
    for (QLineEdit* field : fields)
        field->setReadOnly(field == target);
    for (QLineEdit* field : fields)
        platform::setBackColour(field, field == target ? SystemColour::ScrollBar
                                                       : SystemColour::WindowBackground);
}

void Morvelant_Form::ende_Click()
{
    closeAndEnd();
}

void Morvelant_Form::closeEvent(QCloseEvent* event)
{
    closeAndEnd();
    event->accept();
}

// Every way of closing ends here, whatever asked for it; the close() below comes back
// through closeEvent() and must not end the program a second time.
void Morvelant_Form::closeAndEnd()
{
    if (closing_)
        return;
    closing_ = true;
    close();
    endProgram_();
}

// A new desktop palette reaches the window here, never through changeEvent() (Qt 6.4), and
// the fields keep the colours they were given until they are painted again.
bool Morvelant_Form::event(QEvent* event)
{
    if (event->type() == QEvent::ApplicationPaletteChange)
        repaintFieldColours();
    return QWidget::event(event);
}

// The group of option buttons is one tab stop, as on the desktop the window was made for: its
// selected button, at that button's own place in the tab order, however it was selected. Qt
// would keep whichever button last had the focus, and all three before any of them had it.
// The others still take the focus when clicked, so that the arrow keys then move within the
// group.
bool Morvelant_Form::focusNextPrevChild(bool next)
{
    for (QRadioButton* option : targetOptions())
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    return QWidget::focusNextPrevChild(next);
}

// A screen reader speaks the new result with its field's name at once; the focus stays on the
// button that computed it.
void Morvelant_Form::announceResult(const QLineEdit* field)
{
    platform::announce(resultAnnouncement_,
                       field->accessibleName() + QStringLiteral(": ") + field->text());
}

void Morvelant_Form::repaintFieldColours()
{
    for (QLineEdit* field : quantityFields())
        platform::repaintBackColour(field);
}
