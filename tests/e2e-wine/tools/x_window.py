#!/usr/bin/env python3
"""Small X11 errands for the Wine end-to-end tests and the start-up benchmark, through libX11.

  x_window.py close WINDOW-ID
      closes a window as the close button of a title bar does (WM_PROTOCOLS/WM_DELETE_WINDOW).
  x_window.py cover X Y WIDTH HEIGHT MILLISECONDS
      maps a window of one colour (magenta) over that part of the screen, and takes it away
      after the time: what it covered is to be painted again by its own program.
  x_window.py pointer
      writes what the pointer looks like now: its size, its hot spot and a checksum of its
      picture ("32x32 hot 0,0 sum 123456"), the same for the same pointer.
  x_window.py time-map NAME OUT-FILE -- COMMAND...
      starts COMMAND and writes to OUT-FILE "PID MILLISECONDS" once a top-level window named
      NAME is mapped (milliseconds from the start of COMMAND); the command keeps running.
"""
import ctypes
import ctypes.util
import os
import subprocess
import sys
import time

xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")

Window = ctypes.c_ulong
Atom = ctypes.c_ulong
CLIENT_MESSAGE = 33
MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", Window), ("message_type", Atom),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", Window), ("window", Window),
                ("override_redirect", ctypes.c_int)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", ClientMessage), ("map", MapEvent),
                ("pad", ctypes.c_long * 24)]


xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = Window
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XInternAtom.restype = Atom
xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
xlib.XSendEvent.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long,
                            ctypes.POINTER(Event)]
xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xlib.XSelectInput.argtypes = [ctypes.c_void_p, Window, ctypes.c_long]
xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
xlib.XFetchName.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(ctypes.c_char_p)]
xlib.XFree.argtypes = [ctypes.c_void_p]
xlib.XCreateSimpleWindow.restype = Window
xlib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong,
                                     ctypes.c_ulong]
xlib.XMapRaised.argtypes = [ctypes.c_void_p, Window]
xlib.XUnmapWindow.argtypes = [ctypes.c_void_p, Window]
xlib.XDestroyWindow.argtypes = [ctypes.c_void_p, Window]
xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

MAGENTA = 0xFF00FF


class CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", Atom), ("name", ctypes.c_char_p)]


def pointer():
    xfixes = ctypes.cdll.LoadLibrary(ctypes.util.find_library("Xfixes") or "libXfixes.so.3")
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    display = open_display()
    image = xfixes.XFixesGetCursorImage(display)
    if not image:
        sys.exit("x_window.py: no picture of the pointer")
    shown = image.contents
    checksum = sum((shown.pixels[i] & 0xFFFFFFFF) * (i + 1)
                   for i in range(shown.width * shown.height)) % 1000000007
    print(f"{shown.width}x{shown.height} hot {shown.xhot},{shown.yhot} sum {checksum}")
    xlib.XFree(image)
    xlib.XCloseDisplay(display)


def open_display():
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("x_window.py: cannot open the display")
    return display


def close(window_id):
    display = open_display()
    event = Event()
    event.client.type = CLIENT_MESSAGE
    event.client.window = window_id
    event.client.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.client.format = 32
    event.client.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.client.data[1] = 0  # CurrentTime
    if not xlib.XSendEvent(display, window_id, 0, 0, ctypes.byref(event)):
        sys.exit("x_window.py: XSendEvent failed")
    xlib.XSync(display, 0)


def cover(x, y, width, height, milliseconds):
    display = open_display()
    window = xlib.XCreateSimpleWindow(display, xlib.XDefaultRootWindow(display), x, y, width,
                                      height, 0, 0, MAGENTA)
    xlib.XMapRaised(display, window)
    xlib.XSync(display, 0)
    time.sleep(milliseconds / 1000.0)
    xlib.XUnmapWindow(display, window)
    xlib.XDestroyWindow(display, window)
    xlib.XSync(display, 0)
    xlib.XCloseDisplay(display)


def window_name(display, window_id):
    name = ctypes.c_char_p()
    if not xlib.XFetchName(display, window_id, ctypes.byref(name)) or not name.value:
        return None
    text = name.value.decode("utf-8", "replace")
    xlib.XFree(name)
    return text


def time_map(name, out_file, command):
    display = open_display()
    xlib.XSelectInput(display, xlib.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
    xlib.XSync(display, 0)
    start = time.monotonic()
    child = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    event = Event()
    while True:
        xlib.XNextEvent(display, ctypes.byref(event))
        if event.type == MAP_NOTIFY and window_name(display, event.map.window) == name:
            break
    elapsed = (time.monotonic() - start) * 1000.0
    with open(out_file, "w", encoding="ascii") as out:
        out.write(f"{child.pid} {elapsed:.1f}\n")
    os._exit(0)  # the command keeps running; its caller ends it


def main(args):
    if len(args) == 2 and args[0] == "close":
        close(int(args[1], 0))
    elif args == ["pointer"]:
        pointer()
    elif len(args) == 6 and args[0] == "cover":
        cover(*(int(value) for value in args[1:]))
    elif len(args) >= 5 and args[0] == "time-map" and args[3] == "--":
        time_map(args[1], args[2], args[4:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
