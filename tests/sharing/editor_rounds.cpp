// An editor of a sharing run: another program that rewrites the settings file while a
// panel is between its read and its replacement, without the panels' lock.
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/native_path.h"
#include "sharing/save_window.h"
#include "sharing/sharing_rounds.h"
#include "sharing/sharing_runs.h"
#include "support/temp_folder.h"

namespace brennik::sharing {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kRetryLimit{2000};

// Where the file's record at position slot stands, its line end left off (the panel
// writes one record a line): its first byte and its length; nothing when the file has no
// such line.
std::optional<std::pair<std::size_t, std::size_t>> RecordSpan(const std::string& bytes, int slot) {
    std::size_t start = 0;
    for (int k = 0; k < slot; ++k) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            return std::nullopt;
        }
        start = end + 2;
    }
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
        return std::nullopt;
    }
    return std::pair(start, end - start);
}

std::string RecordAt(const std::string& bytes, int slot) {
    const auto span = RecordSpan(bytes, slot);
    return span ? bytes.substr(span->first, span->second) : std::string();
}

std::string WithRecordAt(std::string bytes, int slot, const std::string& record) {
    if (const auto span = RecordSpan(bytes, slot)) {
        bytes.replace(span->first, span->second, record);
    }
    return bytes;  // unchanged where the line is missing: the next check tells
}

std::string EditedBytes(int slot, int edit) {
    const test::SlotRecord record = EditedRecord(slot, edit);
    return test::Record(std::to_string(slot), test::Cp932(record.caption), test::Cp932(record.path),
                        "");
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

}  // namespace

RunReport RunEditor(const SharedPlace& place, EditorKind kind, std::chrono::microseconds late) {
    RunReport report;
    const int slot = kind == EditorKind::InPlace ? kInPlaceSlot : kRenameOverSlot;
    const fs::path file = platform::NativePath(place.settings);
    while (!fs::exists(StopMark(place.signals))) {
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
        const std::string bytes = test::ReadBytes(place.settings);
        if (report.made > 0 && RecordAt(bytes, slot) != EditedBytes(slot, report.made)) {
            ++report.lost;
        }
        const std::string edited = WithRecordAt(bytes, slot, EditedBytes(slot, report.made + 1));
        const bool written = Retried([&] {
            return kind == EditorKind::InPlace ? WriteInPlace(file, edited)
                                               : WriteRenamingOver(file, edited);
        });
        if (late.count() == 0) {
            EndMoment(place.signals, *moment);
        }
        if (!written) {
            report.failure = "the editor could not write the file";
            return report;
        }
        ++report.made;
    }
    return report;
}

}  // namespace brennik::sharing
