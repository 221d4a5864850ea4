#include "form1.h"

#include <QCheckBox>
#include <QLabel>
#include <QScreen>

#include "app_icon.h"
#include "colour_button.h"
#include "panel_font.h"
#include "slot_button.h"
#include "twips.h"
#include "windows_colour.h"

namespace brennik {
namespace {

constexpr int kRows = 8;
constexpr int kLeftMargin = 240;
constexpr int kTopMargin = 120;
constexpr int kColumnPitch = 1440;
constexpr int kRowPitch = 480;
constexpr int kButtonWidth = 1335;
constexpr int kButtonHeight = 375;
constexpr int kBandTop = 3960;

// Slot i stands in column i div 8 and row i mod 8: the numbers run down each column.
QRect SlotGeometry(int index) {
    return TwipsRect(kLeftMargin + kColumnPitch * (index / kRows),
                     kTopMargin + kRowPitch * (index % kRows), kButtonWidth, kButtonHeight);
}

void SetColours(QWidget& widget, QPalette::ColorRole backgroundRole, std::uint32_t background) {
    QPalette own = widget.palette();
    own.setColor(backgroundRole, WindowsColour(background));
    widget.setPalette(own);
    widget.setAutoFillBackground(true);
}

ColourButton* MakeButton(QWidget& parent, std::uint32_t background, const QRect& geometry) {
    auto* button = new ColourButton(&parent);
    button->SetBackground(WindowsColour(background));
    button->setGeometry(geometry);
    return button;
}

}  // namespace

Form1::Form1(Module1& table, platform::AutomationClient& client, MessageSink& messages)
    : table_(table), client_(client), messages_(messages) {
    setWindowTitle(QStringLiteral("Brennik"));
    setWindowIcon(AppIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(Pixels(7575), Pixels(4440));
    SetColours(*this, QPalette::Window, kPaleGreen);
    setFont(PanelFont(kWindowPointSize));
    CreateControls();
    SetTabOrder();
}

Form1::~Form1() = default;

void Form1::CreateControls() {
    CreateSlotButtons();
    CreateBottomBand();
}

void Form1::CreateSlotButtons() {
    for (int i = 0; i < kSlotCount; ++i) {
        auto* button = new SlotButton(static_cast<std::int16_t>(i), this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        button->SetBackground(WindowsColour(kPaleBlue));
        button->setFont(PanelFont(kControlPointSize));
        button->setGeometry(SlotGeometry(i));
        connect(button, &SlotButton::DragReleased, this, &Form1::SlotDragReleased);
        connect(button, &SlotButton::DataDropped, this, &Form1::Command1_OLEDragDrop);
        command1_[static_cast<std::size_t>(i)] = button;
    }
}

void Form1::CreateBottomBand() {
    // Command2 has no font of its own in normal mode: it shows the window's.
    command2_ = MakeButton(*this, kLightGrey, TwipsRect(4560, kBandTop, 1335, 375));
    command2_->setObjectName(QStringLiteral("Command2"));
    connect(command2_, &QPushButton::clicked, this, &Form1::Command2_Click);

    command3_ = MakeButton(*this, kPaleRed, TwipsRect(6000, kBandTop, 1335, 375));
    command3_->setObjectName(QStringLiteral("Command3"));
    command3_->setText(QStringLiteral("閉じる"));
    command3_->setFont(PanelFont(kControlPointSize));
    connect(command3_, &QPushButton::clicked, this, &Form1::Command3_Click);

    // The discard area draws its caption, the edit-mode marker, in its own background.
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setTextFormat(Qt::PlainText);
    label1_->setFont(PanelFont(kControlPointSize));
    label1_->setGeometry(TwipsRect(kLeftMargin, kBandTop, 3735, 375));
    SetColours(*label1_, QPalette::Window, kPaleGreen);
    SetColours(*label1_, QPalette::WindowText, kPaleGreen);

    // Only the box fits in its width; the caption does not show.
    check1_ = new QCheckBox(QStringLiteral("Check1"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setFont(PanelFont(kControlPointSize));
    check1_->setGeometry(TwipsRect(4200, kBandTop, 255, 255));
    SetColours(*check1_, QPalette::Window, kPaleGreen);
}

void Form1::SetTabOrder() {
    QWidget* previous = command1_[0];
    for (int i = 1; i < kSlotCount; ++i) {
        setTabOrder(previous, command1_[static_cast<std::size_t>(i)]);
        previous = command1_[static_cast<std::size_t>(i)];
    }
    setTabOrder(previous, command2_);
    setTabOrder(command2_, command3_);
    setTabOrder(command3_, check1_);
    label1_->setFocusPolicy(Qt::NoFocus);
}

void Form1::Start() {
    Form_Load();
    CentreOnScreen();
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
    placed.moveCenter(where->availableGeometry().center());
    move(placed.topLeft());
}

SlotButton* Form1::Command1(int index) const {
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
    return ended_;
}

}  // namespace brennik
