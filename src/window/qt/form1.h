#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "automation.h"
#include "launch_host.h"
#include "module1.h"
#include "status.h"
#include "window_parts.h"

class QCheckBox;
class QLabel;
class QMimeData;

namespace brennik {

class ColourButton;
class MessageSink;
class SlotButton;

// The panel's one window: 40 slot buttons Command1(0) to Command1(39), the edit-mode
// switch Command2, the close button Command3, the discard area Label1 (its caption is
// the edit-mode marker) and the stay-open box Check1, in a fixed layout.
// It owns the controls; the slot table, the automation client and the message sink are
// handed to it and must outlive it. The store and the launcher reach the controls
// through the interfaces it implements.
class Form1 final : public QWidget, public SlotButtons, public EditModeMarker, public LaunchHost {
    Q_OBJECT
public:
    Form1(Module1& table, platform::AutomationClient& client, MessageSink& messages);
    ~Form1() override;
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Start-up: the load step (the slots from the settings file, which is created when
    // it is missing), then the window is shown centred with the focus on slot button 0.
    void Start();

    SlotButton* Command1(int index) const;
    ColourButton* Command2() const;
    ColourButton* Command3() const;
    QLabel* Label1() const;
    QCheckBox* Check1() const;
    // Whether the program has been ended (Command3 or an opened slot).
    bool Ended() const;

    // SlotButtons
    std::u16string Caption(int index) const override;
    void SetCaption(int index, const std::u16string& caption) override;
    // EditModeMarker
    std::u16string Marker() const override;
    // LaunchHost
    std::int16_t StayOpenValue() const override;
    void EndProgram() override;
    void ReportFailure(const std::u16string& message) override;

private:
    void CreateControls();
    void CreateSlotButtons();
    void CreateBottomBand();
    void SetTabOrder();
    void CentreOnScreen();

    // The window's event handlers.
    void Form_Load();
    void SlotDragReleased(SlotButton& source, QPoint point);
    void Command1_DragDrop(std::int16_t index, SlotButton& source);
    void Command1_OLEDragDrop(std::int16_t index, const QMimeData& mime);
    void Label1_DragDrop(SlotButton& source);
    void Command2_Click();
    void Command3_Click();

    // Shows the message of a failed step; tells whether the step succeeded.
    bool Succeeded(const Status& status);

    Module1& table_;
    platform::AutomationClient& client_;
    MessageSink& messages_;
    std::array<SlotButton*, kSlotCount> command1_{};
    ColourButton* command2_ = nullptr;
    ColourButton* command3_ = nullptr;
    QLabel* label1_ = nullptr;
    QCheckBox* check1_ = nullptr;
    bool ended_ = false;
};

}  // namespace brennik
