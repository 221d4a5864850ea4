/*
 * Announces program starts to an X11 desktop by client messages on the connection that Qt holds.
 * An event filter notes the time of each press and release and has Prepare ask for two atoms
 * early, so that their answers are likely there when the first message needs them. Announce builds
 * an id from that time and sends "new"; Withdraw sends "remove" with the same id, both through
 * Send. Without an xcb connection the filter is not installed and xcb_ stays null, so Announce
 * returns an empty announcement and Withdraw sends nothing.
 */
#include "window/qt/x11_launch_announcer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputEvent>
#include <QSysInfo>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/startup_notification.h"

namespace brennik {
namespace {

constexpr std::string_view kLauncher = "brennik";

// "/usr/bin/tool" gives "tool"; a path without a slash comes back whole.
std::string FileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The screen of DISPLAY (":0.1" is screen 1), where the panel's window is.
int ScreenNumber() {
    const char* display = std::getenv("DISPLAY");
    const std::string_view name = display ? display : "";
    const auto colon = name.rfind(':');
    // The search starts at the last colon, so that dots in a host name do not count:
    // "host.example:0.1" gives 1, "host.example:0" gives 0.
    const auto dot = name.find('.', colon == std::string_view::npos ? 0 : colon);
    return dot == std::string_view::npos ? 0 : std::atoi(std::string(name.substr(dot + 1)).c_str());
}

xcb_window_t RootWindow(const XcbCalls& xcb, xcb_connection_t* connection, int screen) {
    xcb_screen_iterator_t roots = xcb.setupRootsIterator(xcb.getSetup(connection));
    // rem counts the current screen too, so the walk ends on the last one when the number is too
    // high, instead of stepping past it.
    for (int i = 0; i < screen && roots.rem > 1; ++i) {
        xcb.screenNext(&roots);
    }
    return roots.data->root;
}

xcb_intern_atom_cookie_t AskForAtom(const XcbCalls& xcb, xcb_connection_t* connection,
                                    std::string_view name) {
    // Only sends the request; Atom collects the answer. The 0 lets the server create an atom it
    // does not have yet.
    return xcb.internAtom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
}

xcb_atom_t Atom(const XcbCalls& xcb, xcb_connection_t* connection,
                xcb_intern_atom_cookie_t cookie) {
    xcb_intern_atom_reply_t* reply = xcb.internAtomReply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    // The reply is the caller's to free; a failed request gives null, which free accepts.
    std::free(reply);
    return atom;
}

bool IsInput(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::KeyPress || type == QEvent::KeyRelease;
}

}  // namespace

X11LaunchAnnouncer::X11LaunchAnnouncer() {
    // The offscreen platform answers as X11 too, without a connection.
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QStringLiteral("xcb") && x11 && x11->connection()) {
        connection_ = x11->connection();
        // On the application object the filter sees an event before the object it is meant for.
        QCoreApplication::instance()->installEventFilter(this);
    }
}

X11LaunchAnnouncer::~X11LaunchAnnouncer() {
    // Answers asked for but not taken would stay queued in Qt's connection. Once atoms_ is set,
    // both have been taken.
    if (xcb_ && !atoms_) {
        xcb_->discardReply(connection_, beginCookie_.sequence);
        xcb_->discardReply(connection_, moreCookie_.sequence);
    }
}

// Nothing of it at the start: the first press of a button or key, well before the click that
// opens a slot ends, finds the calls and asks for the atoms.
void X11LaunchAnnouncer::Prepare() {
    if (connection_ == nullptr || prepared_) {
        return;
    }
    // Set before the lookup, so that a failed one is not tried again at each key.
    prepared_ = true;
    xcb_ = LoadedXcbCalls();
    if (xcb_) {
        beginCookie_ = AskForAtom(*xcb_, connection_, "_NET_STARTUP_INFO_BEGIN");
        moreCookie_ = AskForAtom(*xcb_, connection_, "_NET_STARTUP_INFO");
        xcb_->flush(connection_);
    }
}

void X11LaunchAnnouncer::TakeAtoms() {
    // Waiting for a reply blocks, and a cookie can be redeemed only once, so the atoms are kept.
    if (!atoms_) {
        atoms_.emplace(Atom(*xcb_, connection_, beginCookie_),
                       Atom(*xcb_, connection_, moreCookie_));
    }
}

platform::LaunchAnnouncement X11LaunchAnnouncer::Announce(const std::string& program,
                                                          const std::string& target) {
    // Covers a start that no click or key came before; userTime_ is then empty.
    Prepare();
    if (!xcb_) {
        return {};
    }
    // The counter keeps two starts of the same program apart, even at the same user time.
    const std::string id = platform::StartupId(
        kLauncher, static_cast<long>(QCoreApplication::applicationPid()),
        QSysInfo::machineHostName().toStdString(), FileName(program), ++sequence_, userTime_);
    Send(platform::StartupMessage("new", {{"ID", id},
                                          {"NAME", FileName(target)},
                                          {"SCREEN", std::to_string(ScreenNumber())},
                                          {"BIN", FileName(program)}}));
    return {{"DESKTOP_STARTUP_ID=" + id}, id};
}

void X11LaunchAnnouncer::Withdraw(const platform::LaunchAnnouncement& announcement) {
    // An empty id marks an announcement that was not sent.
    if (xcb_ && !announcement.id.empty()) {
        Send(platform::StartupMessage("remove", {{"ID", announcement.id}}));
    }
}

// The X server time of each click and key (Qt's xcb gives input events the server's time).
bool X11LaunchAnnouncer::eventFilter(QObject* watched, QEvent* event) {
    if (IsInput(event->type())) {
        // Qt keeps timestamps in 64 bits, X server time has 32.
        userTime_ = static_cast<std::uint32_t>(static_cast<QInputEvent*>(event)->timestamp());
        Prepare();
    }
    // The base class returns false, so the event still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

// A message goes to the root window in client messages of 20 bytes, the first of type
// _NET_STARTUP_INFO_BEGIN, from a window of the sender's own that marks them as one message.
void X11LaunchAnnouncer::Send(const std::string& message) {
    TakeAtoms();
    const auto [begin, more] = *atoms_;
    const xcb_window_t root = RootWindow(*xcb_, connection_, ScreenNumber());
    const xcb_window_t sender = xcb_->generateId(connection_);
    const std::uint32_t overrideRedirect = 1;
    // Override-redirect keeps the window manager's hands off this window, which is not mapped: it
    // only lends the messages its id.
    xcb_->createWindow(connection_, XCB_COPY_FROM_PARENT, sender, root, -100, -100, 1, 1, 0,
                       XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT,
                       &overrideRedirect);
    xcb_atom_t type = begin;
    for (const platform::StartupChunk& chunk : platform::StartupChunks(message)) {
        // Zeroed for each chunk, so that a short last one is followed by zero bytes, which end the
        // message. A chunk must fit the 20 bytes of data8.
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = sender;
        event.type = type;
        std::memcpy(event.data.data8, chunk.data(), chunk.size());
        xcb_->sendEvent(connection_, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                        reinterpret_cast<const char*>(&event));
        type = more;
    }
    // The server handles requests in order, so the window outlives its messages. Without the flush
    // they could stay in xcb's buffer.
    xcb_->destroyWindow(connection_, sender);
    xcb_->flush(connection_);
}

}  // namespace brennik
