#include "launcher/launch_failure.h"
#include "launcher/routes.h"

namespace brennik {

namespace {

using platform::OpenStep;

constexpr char16_t kNotepad[] = u"Notepad.exe";

}  // namespace

// The path is named as the program itself, never as part of a command line, so a
// path with blanks cannot start some other program.
Status StartProgram(platform::AutomationClient& client, const std::u16string& path) {
    const Status started = client.StartProcess({path, std::nullopt, platform::kShowNormal});
    if (!started) {
        return StepFailed(path, OpenStep::ProgramStart, started);
    }
    return Status::Ok();
}

// The path goes to Notepad as one argument, whatever blanks it holds.
Status OpenText(platform::AutomationClient& client, const std::u16string& path) {
    const Status started = client.StartProcess({kNotepad, path, platform::kShowNormal});
    if (!started) {
        return StepFailed(path, OpenStep::NotepadStart, started);
    }
    return Status::Ok();
}

Status OpenAssociated(platform::AutomationClient& client, const std::u16string& path) {
    const Status opened = client.OpenWithAssociation(path);
    if (!opened) {
        return StepFailed(path, OpenStep::AssociationOpen, opened);
    }
    return Status::Ok();
}

}  // namespace brennik
