#!/usr/bin/python3
"""A stand-in for the desktop's screen saver on the session bus: org.freedesktop.ScreenSaver at
both object paths desktops use, answering Inhibit with a cookie and printing every call:
    Inhibit <TAB> application <TAB> reason <TAB> cookie
    UnInhibit <TAB> cookie
"""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.ScreenSaver"


class ScreenSaver(dbus.service.Object):
    cookies = 0

    @dbus.service.method(NAME, in_signature="ss", out_signature="u")
    def Inhibit(self, application, reason):
        ScreenSaver.cookies += 1
        print(f"Inhibit\t{application}\t{reason}\t{ScreenSaver.cookies}", flush=True)
        return ScreenSaver.cookies

    @dbus.service.method(NAME, in_signature="u", out_signature="")
    def UnInhibit(self, cookie):
        print(f"UnInhibit\t{cookie}", flush=True)


if __name__ == "__main__":
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    owner = dbus.service.BusName(NAME, bus)
    objects = [ScreenSaver(bus, path) for path in ("/org/freedesktop/ScreenSaver", "/ScreenSaver")]
    print("ready", flush=True)
    GLib.MainLoop().run()
