#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "panel/form1_behaviour.h"
#include "panel/layout.h"
#include "panel/press_rule.h"
#include "panel/release_target.h"
#include "panel/view.h"
#include "panel/watch_timer.h"
#include "platform/automation.h"
#include "store/module1.h"
#include "window/win32/accessible_texts.h"
#include "window/win32/gdi_object.h"
#include "window/win32/keyboard_tool_tip.h"
#include "window/win32/panel_drop_target.h"
#include "window/win32/panel_fonts.h"

namespace brennik::win32 {

class MessageSink;

// The panel's one window in plain Win32: the controls of the layout table (40 owner-drawn
// slot buttons, Command2, Command3, the discard area Label1 and the stay-open box Check1)
// in the window's own DPI. It turns the window's events into calls of the behaviour layer
// and shows what the layer tells its view. The slot table, the automation client, the message
// sink and the accessible texts are handed to it and must outlive it; so must OLE on the
// thread (file drops), from the first message the window takes on.
class Form1 final : public panel::View, private panel::WatchTimer, private DropSink {
public:
    Form1(Module1& table, platform::AutomationClient& client, MessageSink& messages,
          AccessibleTexts& accessible, std::u16string settingsPath);
    ~Form1() override;
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Start-up: the window is created hidden with its controls, the load step runs, then the
    // window shows centred on the screen with the focus on slot button 0 (the controls'
    // accessible texts and its drop target come with the first message it takes, which needs
    // COM and OLE on the thread by then). False when Windows could not make the window.
    bool Start(int show = SW_SHOWNORMAL);

    // The window, nullptr before the start and once it has gone.
    HWND Window() const { return window_; }
    // The control at position in the layout table (its tab order); the slot buttons first.
    HWND Control(std::size_t position) const { return controls_.at(position); }
    HWND Command1(int index) const;
    HWND Command2() const;
    HWND Command3() const;
    HWND Label1() const;
    HWND Check1() const;
    // The DPI the window is laid out for.
    int Dpi() const { return dpi_; }
    // Whether the program has been ended (Command3 or an opened slot).
    bool Ended() const { return behaviour_.Ended(); }
    // The window's OLE drop target; nullptr when OLE could not register it.
    IDropTarget* DropTarget() const { return dropTarget_; }

    // The window's tooltip control, nullptr until the window has shown.
    HWND ToolTips() const { return toolTips_; }
    // Hands a mouse message of the thread's queue to the tooltips.
    void RelayToToolTips(const MSG& message);

    // The panel's keyboard navigation for a message of the thread's queue (Tab and the
    // arrows between the controls, the keys of a button); true when it took the message. A
    // key that brings the focus to a slot shows the slot's tooltip.
    bool TranslateDialogKey(MSG& message);

    // The handles the settings file's change notices come through, from the load on (they
    // may change after each notice). The message loop waits on them beside the window's
    // messages and calls SettingsNoticed when one is signalled.
    std::vector<HANDLE> SettingsNoticeHandles() const;
    void SettingsNoticed();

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

private:
    static constexpr std::size_t kControlCount = kSlotCount + 4;
    // The window timer of the panel's waits for the settings file.
    static constexpr UINT_PTR kWatchTimer = 1;

    // The form of the panel's window, kept in the window's user data from its creation.
    static Form1* FormOf(HWND window);
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    static LRESULT CALLBACK ButtonProcedure(HWND button, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Activated(bool active, bool minimised);
    void RememberFocus();
    void Reenabled();
    void DpiChanged(int dpi, const RECT& suggested);
    // panel::WatchTimer (form1_watch.cpp).
    void StartWatchTimer(std::chrono::milliseconds after) override;
    void StopWatchTimer() override;

    // Controls and layout (form1_controls.cpp).
    bool CreateControls();
    void DescribeControls();
    void DescribeControl(std::size_t position);
    void RegisterDropTarget();
    void RevokeDropTarget();
    void LayOut(int dpi);
    SIZE FrameSizeAt(int dpi) const;
    void CentreIn(const RECT& area);
    std::optional<std::size_t> PositionOf(HWND control) const;
    static std::size_t PositionOf(panel::ControlName name);
    LRESULT StaticColours(HDC dc, HWND control);
    void Erase(HDC dc) const;

    // Buttons (form1_buttons.cpp).
    void SubclassButton(std::size_t position);
    LRESULT ButtonClassMessage(HWND button, UINT message, WPARAM wParam, LPARAM lParam) const;
    std::optional<LRESULT> ButtonMessage(std::size_t position, HWND button, UINT message,
                                         WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> SlotButtonMessage(std::int16_t index, HWND button, UINT message,
                                             LPARAM lParam);
    std::optional<LRESULT> CheckBoxMessage(HWND box, UINT message, WPARAM wParam,
                                           LPARAM lParam) const;
    panel::ReleaseTarget ReleaseTargetAt(POINT point) const;
    void Clicked(std::size_t position);

    // Keys on the slot buttons (form1_keys.cpp).
    std::optional<LRESULT> SlotKeyMessage(std::int16_t index, HWND button, UINT message,
                                          WPARAM wParam, LPARAM lParam);
    void SlotKeyed(std::int16_t index, panel::SlotKey key, const panel::Press& press);
    static panel::Press PressNow(bool repeated);
    void Pasted(std::int16_t index);

    // Tooltips (form1_tooltips.cpp).
    void CreateToolTips();
    // The tooltips' width at the window's DPI.
    void ScaleToolTips();
    void UpdateSlotToolTip(int index);
    // The focused slot's tooltip for a keyboard user: shown below control when it is a slot
    // button with a tooltip, else none.
    void ShowKeyboardToolTip(HWND control);

    // DropSink
    std::optional<std::int16_t> SlotAt(POINT screenPoint) const override;
    void SlotDataDropped(std::int16_t index, const DroppedData& data) override;

    MessageSink& messages_;
    AccessibleTexts& accessible_;
    panel::Form1Behaviour behaviour_;
    HWND window_ = nullptr;
    std::array<HWND, kControlCount> controls_{};
    // What each slot button's description for screen readers says; told to them from the
    // first message the window takes (see Start), as it changes from then on.
    std::array<std::u16string, kSlotCount> slotDescriptions_{};
    bool described_ = false;
    // What each slot button's tooltip says (empty: none).
    std::array<std::u16string, kSlotCount> slotToolTips_{};
    HWND toolTips_ = nullptr;
    KeyboardToolTip keyboardToolTip_;
    // The button class's own procedure, which the panel's comes before on the push buttons.
    WNDPROC buttonClassProcedure_ = nullptr;
    PanelDropTarget* dropTarget_ = nullptr;
    // What each control shows now: its background and its font size.
    std::array<COLORREF, kControlCount> backgrounds_{};
    std::array<double, kControlCount> points_{};
    BrushObject windowBrush_;
    std::array<BrushObject, kControlCount> staticBrushes_;
    PanelFonts fonts_{96};
    int dpi_ = 96;
    // The control that had the focus when the window was last deactivated or disabled.
    HWND lastFocus_ = nullptr;
    std::optional<std::int16_t> dragSource_;
};

}  // namespace brennik::win32
