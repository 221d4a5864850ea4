/*
 * Builds the panel's window from the layout table and connects its controls to the behaviour
 * layer. The constructor goes through the table once: an entry becomes a widget, gets its place,
 * colours and texts, and is then stored in the member that the view functions and accessors read.
 * The slot buttons' signals go to the window's event handlers, while the two push buttons call the
 * behaviour layer directly. Start comes after construction and runs the load event before the
 * settings file is followed and the window shown.
 */
#include "window/qt/form1.h"

#include <QCheckBox>
#include <QLabel>
#include <QScreen>

#include "panel/slot_notes.h"
#include "window/qt/app_icon.h"
#include "window/qt/colour_button.h"
#include "window/qt/control_looks.h"
#include "window/qt/keyboard_tool_tip.h"
#include "window/qt/named_tool_tip.h"
#include "window/qt/slot_button.h"
#include "window/qt/twips.h"

namespace brennik {
namespace {

// Command1 is one name shared by many buttons, so the index keeps their object names apart: index
// 7 gives the table's name followed by _7.
QString ObjectName(const panel::ControlLayout& layout) {
    const QString name = QStringView(panel::NameText(layout.name)).toString();
    if (layout.name == panel::ControlName::Command1) {
        return QStringLiteral("%1_%2").arg(name).arg(layout.index);
    }
    return name;
}

}  // namespace

// behaviour_ receives this window as its view while the control pointers are still null, so no
// view function may be called before CreateControls has run.
Form1::Form1(Module1& table, platform::AutomationClient& client, MessageSink& messages,
             std::u16string settingsPath)
    : messages_(messages), behaviour_(table, client, *this, std::move(settingsPath)) {
    const panel::FormLayout& form = panel::Form1Layout();
    setWindowTitle(QStringView(form.caption).toString());
    setWindowIcon(AppIcon());
    // CustomizeWindowHint drops the default title bar buttons, so the wanted ones are named one by
    // one; maximising is left out because the size is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(PixelRect(form.client).size());
    ControlLooks looks;
    looks.SetBackground(*this, form.background);
    // The slot buttons' face is the window's Button colour, which the forty of them inherit
    // instead of each being given a palette.
    looks.SetColour(*this, QPalette::Button, panel::Form1Controls().front().background);
    setFont(looks.Font(form.font));
    CreateControls(looks);
}

Form1::~Form1() = default;

// Every control of the table, in tab order.
void Form1::CreateControls(ControlLooks& looks) {
    // The last control that takes the focus, not the last one created: setTabOrder links pairs, so
    // passing over the others keeps the chain whole.
    QWidget* previous = nullptr;
    for (const panel::ControlLayout& layout : panel::Form1Controls()) {
        QWidget* const control = CreateControl(layout);
        control->setObjectName(ObjectName(layout));
        control->setGeometry(PixelRect(layout.rect));
        if (layout.font) {
            control->setFont(looks.Font(*layout.font));
        }
        looks.SetBackground(*control, layout.background);
        if (layout.textColour) {
            looks.SetColour(*control, QPalette::WindowText, *layout.textColour);
        }
        control->setAcceptDrops(layout.takesFileDrops);
        if (!layout.accessibleName.empty()) {
            control->setAccessibleName(QStringView(layout.accessibleName).toString());
        }
        if (!layout.accessibleDescription.empty()) {
            control->setAccessibleDescription(QStringView(layout.accessibleDescription).toString());
        }
        if (const std::u16string_view tip = panel::ControlToolTip(layout); !tip.empty()) {
            new NamedToolTip(*control, QStringView(tip).toString());
        }
        // NoFocus rules out clicks as well as Tab, so clicking such a control leaves the focus
        // where it was.
        if (!layout.takesFocus) {
            control->setFocusPolicy(Qt::NoFocus);
        } else {
            if (previous != nullptr) {
                setTabOrder(previous, control);
            }
            previous = control;
        }
        Keep(layout, *control);
    }
}

// The window is the parent of what is made here and deletes it; the pointers kept in members own
// nothing. A slot button gets no caption here, its text comes through SetCommand1Caption.
QWidget* Form1::CreateControl(const panel::ControlLayout& layout) {
    const QString caption = QStringView(layout.caption).toString();
    switch (layout.kind) {
        case panel::ControlKind::SlotButton: {
            auto* const button = new SlotButton(static_cast<std::int16_t>(layout.index), this);
            connect(button, &SlotButton::DragReleased, this, &Form1::SlotDragReleased);
            connect(button, &SlotButton::DataDropped, this, &Form1::DataDropped);
            // A click takes the same way as a key: it arrives in SlotKeyPressed as SlotKey::Press,
            // with the press read from the button at that moment.
            connect(button, &SlotButton::clicked, this, [this, button] {
                SlotKeyPressed(button->Index(), panel::SlotKey::Press, button->ClickPress());
            });
            connect(button, &SlotButton::KeyPressed, this, &Form1::SlotKeyPressed);
            connect(button, &SlotButton::PasteAsked, this, &Form1::PasteAsked);
            new KeyboardToolTip(*button);
            return button;
        }
        case panel::ControlKind::PushButton: {
            auto* const button = new ColourButton(this);
            button->setText(caption);
            return button;
        }
        case panel::ControlKind::Label: {
            auto* const label = new QLabel(this);
            // By default QLabel would show a text that looks like HTML as rich text; this setting
            // also covers the captions that SetLabel1Caption writes later.
            label->setTextFormat(Qt::PlainText);
            label->setText(caption);
            return label;
        }
        case panel::ControlKind::CheckBox:
            return new QCheckBox(caption, this);
    }
    // A new ControlKind needs a case above, since CreateControls uses the result without testing
    // for null.
    return nullptr;
}

// Keeps the control where the window's events and the view find it.
void Form1::Keep(const panel::ControlLayout& layout, QWidget& control) {
    // The table must give each name the kind of control its member expects, because qobject_cast
    // yields null for another type. A Command1 index must lie below kSlotCount.
    switch (layout.name) {
        case panel::ControlName::Command1:
            command1_[static_cast<std::size_t>(layout.index)] = qobject_cast<SlotButton*>(&control);
            return;
        case panel::ControlName::Command2:
            command2_ = qobject_cast<ColourButton*>(&control);
            // Checked in edit mode, for assistive technologies (it does not show).
            command2_->setCheckable(true);
            // setChecked does not emit clicked, so SetCommand2Checked never leads back into
            // Command2_Click.
            connect(command2_, &QPushButton::clicked, this,
                    [this] { behaviour_.Command2_Click(); });
            return;
        case panel::ControlName::Command3:
            command3_ = qobject_cast<ColourButton*>(&control);
            connect(command3_, &QPushButton::clicked, this,
                    [this] { behaviour_.Command3_Click(); });
            return;
        case panel::ControlName::Label1:
            label1_ = qobject_cast<QLabel*>(&control);
            return;
        case panel::ControlName::Check1:
            // Nothing is connected to the box: Check1Value reads its state when asked.
            check1_ = qobject_cast<QCheckBox*>(&control);
            return;
    }
}

void Form1::Start() {
    // Placed before the load event, so that a message it shows stands over the window's place.
    CentreOnScreen();
    behaviour_.Form_Load();
    WatchSettingsFile();
    // Set while the window is hidden, the focus is remembered by Qt and given when the window
    // becomes active. That reason is not a Tab key, so KeyboardToolTip shows nothing at start-up.
    command1_[0]->setFocus();
    show();
    activateWindow();
}

void Form1::CentreOnScreen() {
    const QScreen* where = screen();
    if (where == nullptr) {
        return;
    }
    // The frame is not known before the window is first shown: the client area is centred.
    QRect placed(QPoint(0, 0), size());
    // With 1920 x 1040 available from (0, 0) and a 600 x 400 window, the centre is (959, 519) and
    // the top left corner lands on (660, 320).
    placed.moveCenter(where->availableGeometry().center());
    move(placed.topLeft());
}

SlotButton* Form1::Command1(int index) const {
    // at() throws std::out_of_range for a bad index; -1 becomes a huge unsigned value and is
    // caught too.
    return command1_.at(static_cast<std::size_t>(index));
}

ColourButton* Form1::Command2() const {
    return command2_;
}

ColourButton* Form1::Command3() const {
    return command3_;
}

QLabel* Form1::Label1() const {
    return label1_;
}

QCheckBox* Form1::Check1() const {
    return check1_;
}

bool Form1::Ended() const {
    return behaviour_.Ended();
}

}  // namespace brennik
