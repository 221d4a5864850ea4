/*
 * Finds out from the command line and the environment alone whether a window would have no
 * display, and words the message for it. MissingDisplay has three results: nothing when no lack
 * was found, false when neither display variable is set, true when only X11 was asked for without
 * DISPLAY. NoDisplayText takes that bool to choose its reason, while UnusableDisplayText explains
 * displays that were named but could not be opened. No connection is tried here.
 */
#include "window/qt/display_check.h"

#include <algorithm>

#include "platform/status.h"

namespace brennik {
namespace {

// The last value the command line gave Qt's option name, if any.
const std::u16string* ToolkitValue(const panel::CommandLineAnswer& answer,
                                   std::u16string_view name) {
    const auto& values = answer.toolkitValues;
    const auto found = std::find_if(values.rbegin(), values.rend(),
                                    [name](const auto& pair) { return pair.first == name; });
    // The pointer leads into answer and holds only as long as its values do; null means not given,
    // which differs from an empty value.
    return found == values.rend() ? nullptr : &found->second;
}

// Whether every platform asked for ("xcb", or a list such as "xcb;offscreen") is X11's.
bool OnlyX11(std::u16string_view platforms) {
    // Stays false for a list without entries, such as ";", which therefore does not count as
    // asking for X11.
    bool any = false;
    while (!platforms.empty()) {
        const std::size_t end = std::min(platforms.find(u';'), platforms.size());
        const std::u16string_view entry = platforms.substr(0, end);
        if (!entry.empty()) {
            // What follows a colon is left out of the comparison, so "xcb:name=value" still counts
            // as "xcb".
            if (entry.substr(0, entry.find(u':')) != u"xcb") {
                return false;
            }
            any = true;
        }
        // For "xcb;offscreen" the first round removes 4 units, the separator included, and the
        // second meets "offscreen". The last entry has no separator, and removing more than is
        // left would be undefined.
        platforms.remove_prefix(std::min(end + 1, platforms.size()));
    }
    return any;
}

// The no-display message: what happened, why (one line or more, each ended), what to do.
std::u16string NoDisplayMessage(std::u16string_view program, std::u16string_view why) {
    return FormatText(
        u"%1: 画面に接続できません。ウィンドウを表示できないため終了します。\n%2"
        u"デスクトップのセッションの中から起動するか、DISPLAY で画面を指定してください。\n",
        {program, why});
}

}  // namespace

std::optional<bool> MissingDisplay(const panel::CommandLineAnswer& answer,
                                   const DisplayEnvironment& environment) {
    // A display named on the command line settles the matter before any variable is looked at.
    if (ToolkitValue(answer, u"display") != nullptr) {
        return std::nullopt;
    }
    const std::u16string* const asked = ToolkitValue(answer, u"platform");
    // Even an empty value on the command line hides QT_QPA_PLATFORM.
    const std::u16string& platform = asked != nullptr ? *asked : environment.platform;
    if (platform.empty()) {
        if (environment.display.empty() && environment.waylandDisplay.empty()) {
            return false;
        }
        return std::nullopt;
    }
    // A mixed list such as "xcb;offscreen" passes without DISPLAY, as its other entry may not need
    // X11.
    if (OnlyX11(platform) && environment.display.empty()) {
        return true;
    }
    return std::nullopt;
}

std::u16string NoDisplayText(std::u16string_view program, bool onlyX11Asked) {
    const std::u16string_view why =
        onlyX11Asked
            ? u"QT_QPA_PLATFORM か -platform が X11（xcb）を指定していますが、環境変数 DISPLAY "
              u"が設定されていません（WAYLAND_DISPLAY の Wayland は使いません）。"
            : u"環境変数 DISPLAY（X11）も WAYLAND_DISPLAY（Wayland）も設定されていません。";
    return NoDisplayMessage(program, std::u16string(why) + u"\n");
}

std::u16string UnusableDisplayText(std::u16string_view program,
                                   const DisplayEnvironment& environment,
                                   bool waylandPluginInstalled) {
    std::u16string why;
    // The reasons add up, one line for each variable that is set: with both WAYLAND_DISPLAY and
    // DISPLAY set, the user reads about both.
    if (!environment.platform.empty()) {
        why += FormatText(u"QT_QPA_PLATFORM が指定する「%1」の画面を開けません。\n",
                          {environment.platform});
    }
    if (!environment.waylandDisplay.empty()) {
        why += waylandPluginInstalled
                   ? FormatText(u"環境変数 WAYLAND_DISPLAY の Wayland「%1」に接続できません。\n",
                                {environment.waylandDisplay})
                   : std::u16string(
                         u"環境変数 WAYLAND_DISPLAY の Wayland を使うための Qt の"
                         u"プラグインがありません（パッケージ qt6-wayland を入れて"
                         u"ください）。\n");
    }
    if (!environment.display.empty()) {
        why += FormatText(
            u"環境変数 DISPLAY の X サーバー「%1」に接続できません（動いていないか、"
            u"接続が許可されていません）。\n",
            {environment.display});
    }
    if (why.empty()) {
        why = u"環境変数 DISPLAY（X11）も WAYLAND_DISPLAY（Wayland）も設定されていません。\n";
    }
    return NoDisplayMessage(program, why);
}

}  // namespace brennik
