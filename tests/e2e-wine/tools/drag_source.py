#!/usr/bin/python3
"""Another program for the Wine end-to-end tests: a GTK window that drags files, as a file
manager does, through XDND. Usage: drag_source.py FILE...

It shows a window titled "drag source" at the top left of the screen; a press on it starts a
drag of the files as file URLs (text/uri-list). It prints, on standard output, one line per
event: "target answers ACTION" when the action the target under the pointer proposes changes
(0: refused), "data fetched" when the target takes the data, "drag ended". After a drag it
stays a while, so that a target that fetches the data late still finds it, then ends.
"""
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402

STAY_AFTER_DRAG_S = 10
LIFETIME_S = 60


def say(line):
    print(line, flush=True)


def main(files):
    uris = [GLib.filename_to_uri(f, None) for f in files]
    window = Gtk.Window(title="drag source")
    window.set_default_size(200, 120)
    window.move(0, 0)
    label = Gtk.Label(label="\n".join(files))
    label.set_line_wrap(True)
    box = Gtk.EventBox()
    box.add(label)
    window.add(box)
    box.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [], Gdk.DragAction.COPY | Gdk.DragAction.LINK)
    box.drag_source_add_uri_targets()

    def on_begin(_widget, context):
        context.connect("action-changed", lambda _c, action: say(f"target answers {int(action)}"))

    def on_data_get(_widget, _context, data, _info, _time):
        data.set_uris(uris)
        say("data fetched")

    def on_end(_widget, _context):
        say("drag ended")
        GLib.timeout_add_seconds(STAY_AFTER_DRAG_S, Gtk.main_quit)

    box.connect("drag-begin", on_begin)
    box.connect("drag-data-get", on_data_get)
    box.connect("drag-end", on_end)
    window.connect("destroy", Gtk.main_quit)
    GLib.timeout_add_seconds(LIFETIME_S, Gtk.main_quit)
    window.show_all()
    Gtk.main()


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1:])
