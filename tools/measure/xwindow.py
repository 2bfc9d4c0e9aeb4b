#!/usr/bin/env python3
"""Hides or shows a top-level X window by its title, as minimising or a virtual-desktop switch
does (the window is unmapped, so the program gets the window-hidden event), through libX11
alone. Used by tools/measure-cpu.sh under Xvfb, where no window manager is running.

    xwindow.py hide|show TITLE      (DISPLAY names the X server)
"""
import ctypes
import ctypes.util
import sys


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("hide", "show"):
        print("usage: xwindow.py hide|show TITLE", file=sys.stderr)
        return 2
    name = ctypes.util.find_library("X11")
    if not name:
        print("libX11 is not installed", file=sys.stderr)
        return 1
    x = ctypes.cdll.LoadLibrary(name)
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                             ctypes.POINTER(ctypes.c_uint)]
    x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
    x.XUnmapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]

    display = x.XOpenDisplay(None)
    if not display:
        print("cannot open the X display", file=sys.stderr)
        return 1
    root, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    x.XQueryTree(display, x.XDefaultRootWindow(display), ctypes.byref(root), ctypes.byref(parent),
                 ctypes.byref(children), ctypes.byref(count))
    wanted = sys.argv[2].encode()
    found = 0
    for i in range(count.value):
        title = ctypes.c_char_p()
        if x.XFetchName(display, children[i], ctypes.byref(title)) and title.value == wanted:
            (x.XUnmapWindow if sys.argv[1] == "hide" else x.XMapWindow)(display, children[i])
            found += 1
    if children:
        x.XFree(children)
    x.XFlush(display)
    x.XCloseDisplay(display)
    if not found:
        print("no window titled %s" % sys.argv[2], file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
