// An editor of a sharing run: another program that rewrites the settings file while a
// panel is between its read and its replacement, without the panels' lock.
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/native_path.h"
#include "sharing/editor_text.h"
#include "sharing/save_window.h"
#include "sharing/sharing_rounds.h"
#include "sharing/sharing_runs.h"
#include "support/temp_folder.h"

namespace brennik::sharing {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kRetryLimit{2000};

// What edit n (from 1) of an editor of kind puts in the file: its slot's record line, or
// the line it appends.
std::u16string EditLine(EditorKind kind, int edit) {
    if (kind == EditorKind::Append) {
        return edit == 1 ? RecordLine(kAppendSlot, AppendedRecord()) : AppendedComment(edit);
    }
    const int slot = EditorSlot(kind);
    return RecordLine(slot, EditedRecord(slot, edit));
}

// Whether the file's text still holds edit n: the slot's record as the editor wrote it, or
// the line it appended, once.
void CheckEdit(EditorKind kind, const std::u16string& text, int edit, RunReport& report) {
    const std::u16string line = EditLine(kind, edit);
    if (kind == EditorKind::Append) {
        const int held = LinesEqualTo(text, line);
        report.lost += held == 0 ? 1 : 0;
        report.doubled += held > 1 ? 1 : 0;
    } else if (RecordLineOf(text, EditorSlot(kind)) != line) {
        ++report.lost;
    }
}

// Tries an action that another process's open file can refuse (Windows) until it works or
// the limit has passed.
template <typename Action>
bool Retried(Action action) {
    const auto end = std::chrono::steady_clock::now() + kRetryLimit;
    while (!action()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        Pause();
    }
    return true;
}

// Notepad's save: the file cut to nothing, a moment, then all of it written.
bool WriteInPlace(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    out.flush();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    out << bytes;
    out.close();
    return !out.fail();
}

// An editor's safe save: a file of its own beside the settings file, renamed over it.
bool WriteRenamingOver(const fs::path& file, const std::string& bytes) {
    const fs::path own = fs::path(file).concat(".editor");
    {
        std::ofstream out(own, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out) {
            return false;
        }
    }
    std::error_code error;
    fs::rename(own, file, error);
    return !error;
}

// An editor that adds at the end: the file opened for writing without cutting it, the bytes
// written after its end, nothing else of it touched. (Not O_APPEND: smbnetfs refuses that
// with EIO.)
bool WriteAppending(const fs::path& file, const std::string& bytes) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(0, std::ios::end);
    out << bytes;
    out.close();
    return !out.fail();
}

// The bytes edit n writes, and how: the whole file for the record editors (the encoding
// editor's in the other encoding than it found), the new line alone for the appending one.
std::optional<std::string> EditedBytes(EditorKind kind, const EditorText& found, int edit) {
    const std::u16string line = EditLine(kind, edit);
    if (kind == EditorKind::Append) {
        const bool ended = found.text.empty() || found.text.ends_with(u"\n");
        return EncodeField((ended ? u"" : u"\r\n") + line + u"\r\n", found.encoding);
    }
    const Encoding encoding = kind != EditorKind::OtherEncoding   ? found.encoding
                              : found.encoding == Encoding::Cp932 ? Encoding::Utf8
                                                                  : Encoding::Cp932;
    return FileBytesFor(WithRecordLine(found.text, EditorSlot(kind), line), encoding);
}

// The file as the editor opens it; a read that fails (smbnetfs answers EIO now and then)
// is tried again, as the user would, and never taken for an empty file.
std::optional<EditorText> ReadFile(const std::u16string& settings) {
    std::optional<EditorText> found;
    Retried([&] {
        const std::string bytes = test::ReadBytes(settings);
        if (!bytes.empty()) {
            found = TextOfFile(bytes);
        }
        return found.has_value();
    });
    return found;
}

bool Stopped(const fs::path& signals) {
    std::error_code error;
    return fs::exists(StopMark(signals), error);
}

bool Write(EditorKind kind, const fs::path& file, const std::string& bytes) {
    switch (kind) {
        case EditorKind::RenameOver:
            return WriteRenamingOver(file, bytes);
        case EditorKind::Append:
            return WriteAppending(file, bytes);
        case EditorKind::InPlace:
        case EditorKind::OtherEncoding:
            break;
    }
    return WriteInPlace(file, bytes);
}

}  // namespace

RunReport RunEditor(const SharedPlace& place, EditorKind kind, std::chrono::microseconds late) {
    RunReport report;
    const fs::path file = platform::NativePath(place.settings);
    while (!Stopped(place.signals)) {
        const std::optional<std::string> moment = TakeOpenMoment(place.signals);
        if (!moment) {
            Pause();
            continue;
        }
        if (late.count() > 0) {
            // The panel goes on with its save; the edit lands that long after, inside it.
            EndMoment(place.signals, *moment);
            std::this_thread::sleep_for(late);
        }
        const std::optional<EditorText> found = ReadFile(place.settings);
        if (found && report.made > 0) {
            CheckEdit(kind, found->text, report.made, report);
        }
        const std::optional<std::string> edited =
            found ? EditedBytes(kind, *found, report.made + 1) : std::nullopt;
        const bool written = edited && Retried([&] { return Write(kind, file, *edited); });
        if (late.count() == 0) {
            EndMoment(place.signals, *moment);
        }
        if (!written) {
            report.failure = found ? "the editor could not write the file"
                                   : "the editor could not read the file";
            return report;
        }
        ++report.made;
    }
    return report;
}

}  // namespace brennik::sharing
