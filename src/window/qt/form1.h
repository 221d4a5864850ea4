#pragma once

#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "panel/form1_behaviour.h"
#include "panel/layout.h"
#include "panel/release_target.h"
#include "panel/view.h"
#include "panel/watch_timer.h"
#include "platform/automation.h"
#include "store/module1.h"

class QCheckBox;
class QLabel;
class QMimeData;

namespace brennik {

class ColourButton;
class ControlLooks;
class MessageSink;
class SlotButton;

// The panel's one window in Qt: 40 slot buttons Command1(0) to Command1(39), the
// edit-mode switch Command2, the close button Command3, the discard area Label1 and the
// stay-open box Check1, created from the layout table. It turns Qt's events into calls of
// the behaviour layer and shows what the layer tells it. The slot table, the automation
// client and the message sink are handed to it and must outlive it.
class Form1 final : public QWidget, private panel::View, private panel::WatchTimer {
    Q_OBJECT
public:
    // settingsPath: the settings file's full path.
    Form1(Module1& table, platform::AutomationClient& client, MessageSink& messages,
          std::u16string settingsPath);
    ~Form1() override;
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Start-up: the load event, then the window is shown centred with the focus on slot
    // button 0.
    void Start();

    SlotButton* Command1(int index) const;
    ColourButton* Command2() const;
    ColourButton* Command3() const;
    QLabel* Label1() const;
    QCheckBox* Check1() const;
    // Whether the program has been ended (Command3 or an opened slot).
    bool Ended() const;

private:
    void CreateControls(ControlLooks& looks);
    QWidget* CreateControl(const panel::ControlLayout& layout);
    void Keep(const panel::ControlLayout& layout, QWidget& control);
    void CentreOnScreen();

    // Qt's events, forwarded to the behaviour layer.
    void SlotDragReleased(SlotButton& source, QPoint point, panel::Press press);
    panel::ReleaseTarget TargetAt(QPoint inWindow) const;
    void DataDropped(std::int16_t index, const QMimeData& mime);
    void SlotKeyPressed(std::int16_t index, panel::SlotKey key, panel::Press press);
    void PasteAsked(std::int16_t index);

    // panel::View
    void SetCommand1Caption(int index, const std::u16string& caption) override;
    void SetCommand1Description(int index, const std::u16string& description) override;
    void SetCommand1ToolTip(int index, const std::u16string& toolTip) override;
    void SetLabel1Caption(const std::u16string& caption) override;
    void SetCommand2Checked(bool checked) override;
    void SetCommand2Caption(const std::u16string& caption) override;
    void SetCommand2FontSize(double points) override;
    void SetCommand2Background(panel::Colour colour) override;
    std::int16_t Check1Value() const override;
    void EndProgram() override;
    void ShowMessage(const std::u16string& message) override;
    int Ask(const panel::Question& question) override;

    // Following the settings file (form1_watch.cpp): the panel's notices through socket
    // notifiers, its waits through one timer.
    void WatchSettingsFile();
    void ListenToNotices();
    void StartWatchTimer(std::chrono::milliseconds after) override;
    void StopWatchTimer() override;

    MessageSink& messages_;
    std::array<SlotButton*, kSlotCount> command1_{};
    ColourButton* command2_ = nullptr;
    ColourButton* command3_ = nullptr;
    QLabel* label1_ = nullptr;
    QCheckBox* check1_ = nullptr;
    panel::Form1Behaviour behaviour_;
    QTimer watchTimer_;
    std::vector<platform::NoticeHandle> noticeHandles_;
    std::vector<std::unique_ptr<QSocketNotifier>> noticeNotifiers_;
};

}  // namespace brennik
