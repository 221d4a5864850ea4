#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "panel/file_watch.h"
#include "panel/press_rule.h"
#include "panel/release_target.h"
#include "panel/seen_file.h"
#include "panel/shown_slots.h"
#include "panel/slot_keys.h"
#include "panel/view.h"
#include "panel/watch_timer.h"
#include "platform/automation.h"
#include "platform/change_notices.h"
#include "platform/status.h"
#include "store/dropped_data.h"
#include "store/module1.h"
#include "store/store_options.h"

namespace brennik::panel {

// The behaviour of Form1 without a toolkit: the window's event handlers and the edit
// mode. A window turns its events into these calls and shows what the layer tells its
// view: after each step on the slot table (a read, a write, a gesture) each slot's caption,
// description and tooltip that changed, from the table. The slot table, the automation
// client and the view are handed to it and must outlive it. Once the program has ended,
// every handler does nothing.
class Form1Behaviour final {
public:
    // settingsPath: the settings file's full path; storeOptions: how the store waits for a
    // settings file that others share (tests widen or shorten the waits through it).
    Form1Behaviour(Module1& table, platform::AutomationClient& client, View& view,
                   std::u16string settingsPath, StoreOptions storeOptions = {});
    Form1Behaviour(const Form1Behaviour&) = delete;
    Form1Behaviour& operator=(const Form1Behaviour&) = delete;
    ~Form1Behaviour();

    // The load of the window, before it first shows: the slots from the settings file
    // (created with 40 empty records when it is missing).
    void Form_Load();
    // The release of a drag that began on slot button source, on what it landed on; press
    // tells when it came (see Press; one press, one opening, as PressRule has it).
    void SlotDragReleased(std::int16_t source, ReleaseTarget target, const Press& press = {});
    // A slot drag released over slot button index: normal mode opens slot index unless
    // the slot table holds it empty; edit mode swaps the two slots.
    void Command1_DragDrop(std::int16_t index, std::int16_t source);
    // Data from another program dropped on slot button index: in edit mode the first
    // dropped file becomes the slot's target.
    void Command1_OLEDragDrop(std::int16_t index, const DroppedData& data);
    // A slot drag released over the discard area: edit mode empties slot source.
    void Label1_DragDrop(std::int16_t source);
    // A key on the focused slot button index (SlotKey::Press also for an assistive
    // technology's press action). In either mode a plain arrow changes nothing and moves the
    // focus to the neighbour that way (it stays at the grid's edge). Normal mode: Press opens
    // the slot exactly as a click does, every other key does nothing. Edit mode: Press does
    // what a click does (nothing), Ctrl with an arrow swaps the slot with its neighbour that
    // way as a drag onto it would, Clear empties the slot as the discard area does. Returns
    // the slot button that is to have the focus: the neighbour after a move or a swap, index
    // otherwise. press tells whether the key is held down and when it came: a Press opens by
    // PressRule's one press, one opening.
    std::int16_t Command1_KeyDown(std::int16_t index, SlotKey key, const Press& press = {});
    // The clipboard pasted on slot button index (Ctrl+V): in edit mode its first file is
    // registered there as a drop would be; in normal mode nothing happens.
    void Command1_Paste(std::int16_t index, const DroppedData& clipboard);
    // Switches the mode. Entering edit mode first reads the file when it changed since the
    // panel last read or wrote it (unless a failed save left the arrangement unsaved), so
    // that the edits start from what the file holds; leaving it saves the slots changed in
    // this panel, or with none writes nothing and shows what the file holds now.
    void Command2_Click();
    // Saves the slots changed in this panel (none: nothing is written), then ends the program.
    // A save that fails asks whether to end without saving; the default keeps the panel.
    void Command3_Click();
    // The settings file may have been changed by another program or panel (the window's
    // notice, once the file has settled). In normal mode the slots show what the file holds
    // now, unless the file is still as the panel last read or wrote it; a read that fails
    // shows no message (the next click or save tells it). Edit mode keeps its working
    // arrangement (leaving it saves or reads, either taking in what changed meanwhile), as does a
    // panel whose arrangement a failed save left unsaved. While a slot is being opened, the read
    // waits until the opening is over. Once ended, nothing.
    void SettingsFileChanged();

    // From the load on, the panel follows the settings file (FileWatch's rules): notices come
    // from notices, the waits from the window's timer, which must outlive the behaviour. The
    // window waits on SettingsNoticeHandles beside its events, calls SettingsNoticed when one
    // is ready and SettingsWatchTimeCame when its timer runs out.
    void FollowSettingsFile(WatchTimer& timer, std::unique_ptr<platform::ChangeNotices> notices =
                                                   platform::SystemChangeNotices());
    std::vector<platform::NoticeHandle> SettingsNoticeHandles() const;
    void SettingsNoticed();
    void SettingsWatchTimeCame();

    bool EditMode() const;
    bool Ended() const;

private:
    // The two modes of the panel. Label1 shows the mode's marker (kNormalMarker,
    // kEditMarker) and is never read back.
    enum class Mode { Normal, Edit };

    // A press released over slot index (a drag from source, or a click there): in normal
    // mode it opens the slot only as PressRule allows; otherwise as Command1_DragDrop.
    void PressedOn(std::int16_t index, std::int16_t source, const Press& press);
    // Opens what slot index shows, then ends the program unless the stay-open box is ticked.
    void OpenSlot(std::int16_t index);
    // Whether slot index holds a caption in the slot table (never asked of a control).
    bool ShowsCaption(std::int16_t index) const;
    void EndProgram();

    // Shows the message of a failed step; tells whether the step succeeded.
    bool Succeeded(const Status& status);
    // The reads and writes of the settings file, each noting what the panel saw of it (Read
    // and Written after the step: a failure leaves nothing known).
    Status ReadSettings();
    Status ReadSettingsAtStartup();
    Status Read(Status read);
    // Reads the file when it may differ from what the panel last saw of it.
    void RereadIfChanged();
    Status Written(Status written);
    // A save or drop that found slots changed both in the file and in this panel asks the
    // user which arrangement of them stands and writes again, until the write no longer
    // meets a conflict; what it then ended with.
    Status Answered(Status written);
    // Runs step with the reads of SettingsFileChanged held back; one asked for meanwhile
    // runs when step is over.
    void HoldingRereads(const std::function<void()>& step);
    bool HoldsUnsavedChanges() const;
    void SetMode(Mode mode);
    // Edit-mode gestures on the slot table, then shown.
    void Swap(std::int16_t source, std::int16_t target);
    void Clear(std::int16_t index);
    // Tells the view what each slot shows now where it changed (after each step on the
    // table, before anything that waits on the user: a question, a message, an opening).
    void ShowSlots();

    Module1& table_;
    platform::AutomationClient& client_;
    View& view_;
    std::u16string settingsPath_;
    StoreOptions storeOptions_;
    Mode mode_ = Mode::Normal;
    ShownSlots shown_;
    bool ended_ = false;
    PressRule pressRule_;
    SeenFile seenFile_;
    std::unique_ptr<FileWatch> watch_;
    int rereadHolds_ = 0;
    bool rereadWaiting_ = false;
};

}  // namespace brennik::panel
