#include "panel_rig.h"

#include "app_folder.h"

namespace brennik::testing {

PanelRig::PanelRig(const SlotRecords& records)
    : settingsPath(folder.Child(u"設定.txt")), behaviour(table, client, view, settingsPath) {
    WriteBytes(settingsPath, UnsavedBytes(records));
}

std::string PanelRig::FileBytes() const {
    return ReadBytes(settingsPath);
}

std::u16string Doc(std::u16string_view name) {
    const char16_t separator = PathSeparator();
    std::u16string path = separator == u'\\' ? u"C:\\docs" : u"/srv/docs";
    path += separator;
    path += name;
    return path;
}

}  // namespace brennik::testing
