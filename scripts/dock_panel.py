#!/usr/bin/python3
"""A panel along one edge of the screen that reserves its strip, as a desktop's
task bar does: the window manager then leaves it out of the available area.
It is an ordinary window kept above the others (openbox would move a dock
window into a dock of its own). Runs until killed.
    dock_panel.py bottom|top|left|right THICKNESS
"""
import sys

from Xlib import X, Xatom, display

edge, thickness = sys.argv[1], int(sys.argv[2])
screen_display = display.Display()
screen = screen_display.screen()
width, height = screen.width_in_pixels, screen.height_in_pixels
# x, y, width, height of the panel; then its _NET_WM_STRUT_PARTIAL: the
# reserved left, right, top, bottom and the span of each along its edge.
places = {
    "bottom": ((0, height - thickness, width, thickness), [0, 0, 0, thickness, 0, 0, 0, 0, 0, 0, 0, width - 1]),
    "top": ((0, 0, width, thickness), [0, 0, thickness, 0, 0, 0, 0, 0, 0, width - 1, 0, 0]),
    "left": ((0, 0, thickness, height), [thickness, 0, 0, 0, 0, height - 1, 0, 0, 0, 0, 0, 0]),
    "right": ((width - thickness, 0, thickness, height), [0, thickness, 0, 0, 0, 0, 0, height - 1, 0, 0, 0, 0]),
}
(x, y, w, h), strut = places[edge]
panel = screen.root.create_window(x, y, w, h, 0, screen.root_depth, X.InputOutput, X.CopyFromParent,
                                  background_pixel=0x404060)
atom = screen_display.intern_atom
panel.change_property(atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32, strut)
panel.change_property(atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32, strut[:4])
panel.change_property(atom("_NET_WM_STATE"), Xatom.ATOM, 32, [atom("_NET_WM_STATE_ABOVE")])
panel.set_wm_name("panel")
panel.map()
# Placed again once mapped: the window manager places new windows itself.
screen_display.sync()
panel.configure(x=x, y=y, width=w, height=h)
screen_display.sync()
while True:
    screen_display.next_event()
