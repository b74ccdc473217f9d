#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads Karvel's calculation page through AT-SPI, from outside the program, as a screen reader
does: waits for the application named Karvel in the accessibility registry, finds the fields and
limit texts by their accessible names, reads their values, roles and unit descriptions, then
presses a limit text through its action and reads the report that opens, and closes it with its
button's action. Before that it works the window with real keys, typed into the X server
through its XTEST extension: Tab to R1, the context-menu key, Down and Return choose R1's next unit, which
the field's description then names; Shift+F10 and Up bring the unit back; Tab to a limit text
and Return open the report, Escape closes it. Exits 0 when everything reads as expected, 1 with
a list of differences otherwise. Run by atspi_test.sh, which provides the display and the
buses."""

import argparse
import ctypes
import sys
import time

import pyatspi

# The start values of the page (10 V across two 10 Ω resistors at 10 %), with a point.
# (accessible name, role, text shown, what the description starts with)
FIELDS = [
    ("Напряжение питания Uo", pyatspi.ROLE_TEXT, "10.0", "Единица: В"),
    ("Сопротивление R1", pyatspi.ROLE_TEXT, "10.0", "Единица: Ом"),
    ("Сопротивление R2", pyatspi.ROLE_TEXT, "10.0", "Единица: Ом"),
    ("Ток делителя Iд", pyatspi.ROLE_TEXT, "500.0", "Единица: мА"),
    ("Напряжение U1 на резисторе R1", pyatspi.ROLE_TEXT, "5.0", "Единица: В"),
    ("Верхний предел тока Iд", pyatspi.ROLE_PUSH_BUTTON, "611.11", "Единица: мА"),
    ("Нижний предел тока Iд", pyatspi.ROLE_PUSH_BUTTON, "409.09", "Единица: мА"),
    ("Верхний предел напряжения U1", pyatspi.ROLE_PUSH_BUTTON, "6.05", "Единица: В"),
    ("Нижний предел напряжения U1", pyatspi.ROLE_PUSH_BUTTON, "4.05", "Единица: В"),
    ("Верхний предел напряжения U2", pyatspi.ROLE_PUSH_BUTTON, "6.05", "Единица: В"),
    ("Нижний предел напряжения U2", pyatspi.ROLE_PUSH_BUTTON, "4.05", "Единица: В"),
]
# (accessible name, position of the up-down)
SPIN_BUTTONS = [("Допуск напряжения питания", 4.0), ("Допуск сопротивления R2", 4.0)]
REPORT_LINE = "Iд = 500.0 мА [611.11...409.09]"


class Deadline:
    def __init__(self, seconds):
        self.end = time.monotonic() + seconds

    def left(self):
        return self.end - time.monotonic()


def poll(deadline, what, probe):
    """Calls probe until it returns something other than None, or fails at the deadline. An
    object that goes away while it is read counts as not there yet."""
    while True:
        try:
            found = probe()
        except Exception:  # the tree changes under a reader; try again
            found = None
        if found is not None:
            return found
        if deadline.left() <= 0:
            sys.exit(f"atspi_read: no {what} before the deadline")
        time.sleep(0.1)


def karvel():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Karvel":
            app.clearCache()
            return app
    return None


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def find(root, name, role):
    """The showing object with that name and role under root, or None."""
    return pyatspi.findDescendant(
        root, lambda a: a is not None and a.name == name and a.getRole() == role and showing(a))


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


def read_page(app, faults):
    for name, role, shown, lead in FIELDS:
        control = find(app, name, role)
        if control is None:
            faults.append(f"{name}: not found as {role}")
            continue
        seen, description = text_of(control), control.description
        print(f"{name}: {seen!r}, {description!r}")
        if seen != shown:
            faults.append(f"{name}: shows {seen!r}, wanted {shown!r}")
        if not description.startswith(lead):
            faults.append(f"{name}: description {description!r}, wanted it to start {lead!r}")
    for name, position in SPIN_BUTTONS:
        spin = find(app, name, pyatspi.ROLE_SPIN_BUTTON)
        if spin is None:
            faults.append(f"{name}: not found as a spin button")
            continue
        value = spin.queryValue().currentValue
        print(f"{name}: {value}")
        if value != position:
            faults.append(f"{name}: value {value}, wanted {position}")


def open_report(app, deadline, faults):
    """A limit text pressed through its action opens the report; its close button's action
    closes it."""
    press(find(app, "Верхний предел тока Iд", pyatspi.ROLE_PUSH_BUTTON))
    memo = poll(deadline, "report", lambda: find(karvel(), "Текст отчета", pyatspi.ROLE_TEXT))
    report = text_of(memo)
    print("report:", report.splitlines()[6:7])
    if REPORT_LINE not in report.splitlines():
        faults.append(f"report: no line {REPORT_LINE!r} in {report!r}")
    press(find(karvel(), "Закрыть", pyatspi.ROLE_PUSH_BUTTON))
    poll(deadline, "report closed",
         lambda: True if find(karvel(), "Текст отчета", pyatspi.ROLE_TEXT) is None else None)


class XKeyboard:
    """Key presses as the X server delivers them from a keyboard. With no window manager to give
    a window the input focus, the server sends them to the window under the pointer, so the
    pointer is put on the window first."""

    KEYSYMS = {"Tab": 0xFF09, "Return": 0xFF0D, "Escape": 0xFF1B, "Up": 0xFF52, "Down": 0xFF54,
               "Menu": 0xFF67, "F10": 0xFFC7, "Shift": 0xFFE1}

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            sys.exit("atspi_read: cannot open the X display")

    def point_at(self, accessible):
        """The pointer onto the middle of an object, and so onto its window."""
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.xtst.XTestFakeMotionEvent(self.display, -1, box.x + box.width // 2,
                                       box.y + box.height // 2, 0)
        self.x11.XFlush(self.display)

    def _send(self, keysym, down):
        code = self.x11.XKeysymToKeycode(self.display, self.KEYSYMS[keysym])
        self.xtst.XTestFakeKeyEvent(self.display, code, 1 if down else 0, 0)

    def press(self, *keys, times=1):
        """Presses the keys together (a modifier first), `times` times."""
        for _ in range(times):
            for key in keys:
                self._send(key, True)
            for key in reversed(keys):
                self._send(key, False)
        self.x11.XFlush(self.display)

    def close(self):
        self.x11.XCloseDisplay(self.display)


def description_lead(name):
    field = find(karvel(), name, pyatspi.ROLE_TEXT)
    return field.description.split(". ")[0] if field is not None else None


def wait_lead(deadline, name, lead):
    """Waits until the field's description starts as given."""
    poll(deadline, f"{name} with {lead!r}",
         lambda: True if description_lead(name) == lead else None)


def keyboard_alone(deadline, faults):
    keys = XKeyboard()
    try:
        r1 = "Сопротивление R1"
        wait_lead(deadline, r1, "Единица: Ом")
        keys.point_at(find(karvel(), r1, pyatspi.ROLE_TEXT))
        keys.press("Tab")  # from Uo, focused at start, to R1
        keys.press("Menu")
        keys.press("Down")
        keys.press("Return")
        wait_lead(deadline, r1, "Единица: мОм")
        keys.press("Shift", "F10")
        keys.press("Up")
        keys.press("Return")
        wait_lead(deadline, r1, "Единица: Ом")
        print("unit of R1 chosen from the keyboard and back: Ом, мОм, Ом")
        # R1, R2, the three tolerances with their up-downs, Iд, U1, U2, then the first limit.
        keys.press("Tab", times=11)
        keys.press("Return")
        report = poll(deadline, "report opened by Return",
                      lambda: find(karvel(), "Текст отчета", pyatspi.ROLE_TEXT))
        keys.point_at(report)
        keys.press("Escape")
        poll(deadline, "report closed by Escape",
             lambda: True if find(karvel(), "Текст отчета", pyatspi.ROLE_TEXT) is None else None)
        print("report opened with Return on a limit text and closed with Escape")
    finally:
        keys.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--deadline", type=float, default=30.0, help="seconds for the whole run")
    deadline = Deadline(parser.parse_args().deadline)

    app = poll(deadline, "application Karvel in the registry", karvel)
    # The window is up once its first field can be read.
    poll(deadline, "main window", lambda: find(app, FIELDS[0][0], FIELDS[0][1]))
    faults = []
    read_page(karvel(), faults)
    # The keys first, while the window has the X input focus it took when it was shown: without
    # a window manager nothing gives it back once a dialog has closed. The actions need no focus.
    if not faults:
        keyboard_alone(deadline, faults)
    if not faults:
        open_report(karvel(), deadline, faults)
    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
