#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "panel/form1_behaviour.h"
#include "panel/layout.h"
#include "panel/release_target.h"
#include "panel/view.h"
#include "platform/automation.h"
#include "store/module1.h"
#include "window/win32/accessible_texts.h"
#include "window/win32/gdi_object.h"
#include "window/win32/panel_drop_target.h"
#include "window/win32/panel_fonts.h"
#include "window/win32/settings_watch.h"

namespace brennik::win32 {

class MessageSink;

// The panel's one window in plain Win32: the controls of the layout table (40 owner-drawn
// slot buttons, Command2, Command3, the discard area Label1 and the stay-open box Check1)
// in the window's own DPI. It turns the window's events into calls of the behaviour layer
// and shows what the layer tells its view. The slot table, the automation client, the message
// sink and the accessible texts are handed to it and must outlive it; so must OLE on the
// thread (file drops), from the first message the window takes on.
class Form1 final : public panel::View, private DropSink {
public:
    Form1(Module1& table, platform::AutomationClient& client, MessageSink& messages,
          AccessibleTexts& accessible, std::u16string settingsPath);
    ~Form1() override;
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Start-up: the window is created hidden, the load step runs, the controls are made
    // with the captions it read, then the window shows centred on the screen with the focus
    // on slot button 0 (the controls' accessible texts and its drop target come with the
    // first message it takes, which needs COM and OLE on the thread by then). False when
    // Windows could not make the window.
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
    void RelayToToolTips(const MSG& message) const;

    // The panel's keyboard navigation for a message of the thread's queue (Tab and the
    // arrows between the controls, the keys of a button); true when it took the message.
    bool TranslateDialogKey(MSG& message);

    // The notification of changes in the settings file's folder, from the load on; nullptr
    // when there is none. The message loop calls SettingsFolderChanged when it is signalled.
    HANDLE SettingsChange() const { return settingsWatch_.Handle(); }
    void SettingsFolderChanged();

    // panel::View
    std::u16string Command1Caption(int index) const override;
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
    // The window timer that waits for the settings file's changes to settle.
    static constexpr UINT_PTR kSettleTimer = 1;
    static constexpr UINT kSettleMilliseconds = 150;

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
    // The settings file's changes have been quiet for a while (form1_watch.cpp).
    void SettingsSettled();

    // Controls and layout (form1_controls.cpp).
    bool CreateControls();
    void DescribeControls();
    void DescribeControl(std::size_t position);
    std::u16string_view CaptionAtStart(const panel::ControlLayout& control) const;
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
    void SlotKeyed(std::int16_t index, panel::SlotKey key);
    void Pasted(std::int16_t index);

    // Tooltips (form1_tooltips.cpp).
    void CreateToolTips();
    // The tooltips' width at the window's DPI.
    void ScaleToolTips();
    void UpdateSlotToolTip(int index);

    // DropSink
    std::optional<std::int16_t> SlotAt(POINT screenPoint) const override;
    void SlotDataDropped(std::int16_t index, const DroppedData& data) override;

    MessageSink& messages_;
    AccessibleTexts& accessible_;
    const std::u16string settingsFile_;
    panel::Form1Behaviour behaviour_;
    SettingsWatch settingsWatch_;
    HWND window_ = nullptr;
    std::array<HWND, kControlCount> controls_{};
    // The captions and descriptions the load step gives the slot buttons before they are made.
    std::array<std::u16string, kSlotCount> loadedCaptions_{};
    std::array<std::u16string, kSlotCount> loadedDescriptions_{};
    // What each slot button's tooltip says (empty: none).
    std::array<std::u16string, kSlotCount> slotToolTips_{};
    HWND toolTips_ = nullptr;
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
