#!/usr/bin/python3
"""Setup.exe as a screen reader meets it on Windows: each window on screen
read back through UI Automation by a client of Windows' own
(tests/windows/uia_view, built for Windows, named by SETUP_UIA_VIEW), run
under Wine beside the wizard, as tests/windows/e2e.py runs its cases. Each
case checks all a window holds where the system answers, and what Wine
8.0's uiautomationcore answers where it does not; docs/windows.md lists the
questions it leaves unanswered.

usage (from the top of the tree):
  SETUP_UIA_VIEW=uia_view.exe python3 -m tests.windows.screen_reader CASE --folder FOLDER --prefix WINEPREFIX
  python3 -m tests.windows.screen_reader --list
"""

import json
import os
import subprocess
import sys

from harness.waiting import wait_until
from harness.wine import wine_environment
from tests.windows import e2e
from tests.windows.e2e import STATION_ENTRIES, TEXT, TITLE, expected_log, gone, keys, log_complete, window_named

# UI Automation's control types (UIAutomationClient.h).
BUTTON, EDIT, RADIO_BUTTON, TEXT_TYPE, WINDOW = 50000, 50004, 50013, 50020, 50032


# What Wine 8.0 cannot answer (docs/windows.md): a window's first child
# (UiaNavigate, as UiaFind and UiaNodeFromFocus, never returns, and the
# wizard's own thread stops with it), and the properties it has no type
# for: Value.Value and SelectionItem.IsSelected (E_NOTIMPL).
UNANSWERED_CHILD = {"error": "the first child", "hresult": "0x800705b4"}  # the client's bound: ERROR_TIMEOUT
NOT_IMPLEMENTED = "0x80004001"


def view(s, title, children):
    """The window of that title as the client reads it: (elements, errors),
    each element a dict (depth, type, name, id, value)."""
    env = wine_environment(s.desktop.env, s.prefix)
    command = ["wine", os.environ["SETUP_UIA_VIEW"], *([] if children else ["--window"]), title]
    # Bounded: the client bounds each question itself.
    found = subprocess.run(command, env=env, capture_output=True, timeout=60)
    lines = [json.loads(line) for line in found.stdout.decode("utf-8", "replace").splitlines() if line.startswith("{")]
    return [e for e in lines if "error" not in e], [e for e in lines if "error" in e]


def window_read(s, title, children=False):
    """The window's elements once its own answers with its name; with
    children, then every element the system gives (the window's own alone
    where it gives none)."""
    seen = {}

    def named():
        seen["view"] = elements, errors = view(s, title, children=False)
        return elements if elements and elements[0]["name"] == title else None
    window = wait_until(f"UI Automation to name the window {title!r}", named,
                        seen=lambda: "\n".join(json.dumps(e) for part in seen.get("view", ([], [])) for e in part))
    assert window[0]["type"] == WINDOW and window[0]["depth"] == 0, window
    if not children:
        return window, []
    return view(s, title, children=True)


def parts_read(elements, errors, wanted):
    """The window's parts as read, each (type, name) wanted among them;
    False where the system left its first child unanswered (Wine 8.0)."""
    if len(elements) == 1 and UNANSWERED_CHILD in errors:
        return False
    names = {(e["type"], e["name"]) for e in elements}
    assert wanted <= names, f"{sorted(wanted - names)} not read back: {elements} {errors}"
    return True


def value_read(elements, errors, type_, name, wanted):
    """The element's value as wanted, where the system knows the property."""
    value = next(e["value"] for e in elements if e["type"] == type_ and e["name"] == name)
    if value is None and {"error": "the value", "hresult": NOT_IMPLEMENTED} in errors:
        return
    assert lines(value) == wanted, f"{value!r}, not {wanted!r}"


def lines(text):
    return text.replace("\r\n", "\n").replace("\r", "\n").rstrip("\n")


def end(s, answered, t):
    """The run ended by Exit, or left where the system's unanswered
    question stopped the wizard (Wine 8.0): the case's end kills it."""
    if answered:
        keys(s.desktop, "Alt", t.exit_key)
        window_named(s.desktop, t.confirm, "the Exit confirmation")
        keys(s.desktop, "Alt", t.yes_key)
        assert s.exit_code() == 0


CASES, case = e2e.case_list()


# Each case reads one window whole last, as a question Wine leaves
# unanswered stops the wizard: the pages before it by their own elements.


@case
def screen_reader_information(s):
    """The page named by the title; Continue and Exit by their captions
    without "&"; the text box named, holding text.dat."""
    t = s.texts
    window_named(s.desktop, TITLE, "the information page")
    elements, errors = window_read(s, TITLE, children=True)
    answered = parts_read(elements, errors, {(BUTTON, t.continue_), (BUTTON, t.exit), (EDIT, t.information)})
    if answered:
        value_read(elements, errors, EDIT, t.information, lines(TEXT.decode()))
    end(s, answered, t)


@case
def screen_reader_confirmation(s):
    """The confirmation named Confirm, its question, Yes and No."""
    t = s.texts
    window_named(s.desktop, TITLE, "the information page")
    window_read(s, TITLE)
    keys(s.desktop, "Alt", t.exit_key)
    box = window_named(s.desktop, t.confirm, "the Exit confirmation")
    elements, errors = window_read(s, t.confirm, children=True)
    if parts_read(elements, errors, {(TEXT_TYPE, t.question), (BUTTON, t.yes), (BUTTON, t.no)}):
        keys(s.desktop, "Alt", t.yes_key)
        gone(s.desktop, box, "the confirmation to close")
        assert s.exit_code() == 0


@case
def screen_reader_installation_type(s):
    """The page named by the title; both choices, Continue and Exit by their
    captions."""
    t = s.texts
    page = window_named(s.desktop, TITLE, "the information page")
    window_read(s, TITLE)
    keys(s.desktop, "Alt", t.continue_key)
    gone(s.desktop, page, "the information page to close")
    window_named(s.desktop, TITLE, "the installation type page")
    elements, errors = window_read(s, TITLE, children=True)
    end(s, parts_read(elements, errors, {(RADIO_BUTTON, t.station), (RADIO_BUTTON, t.administration),
                                         (BUTTON, t.continue_), (BUTTON, t.exit)}), t)


@case
def screen_reader_progress(s):
    """The page named by the title; the log named, holding the install
    sequence's lines; Exit."""
    t = s.texts
    page = window_named(s.desktop, TITLE, "the information page")
    window_read(s, TITLE)
    keys(s.desktop, "Alt", t.continue_key)
    gone(s.desktop, page, "the information page to close")
    page = window_named(s.desktop, TITLE, "the installation type page")
    window_read(s, TITLE)
    keys(s.desktop, "space")
    keys(s.desktop, "Alt", t.continue_key)
    gone(s.desktop, page, "the installation type page to close")
    window_named(s.desktop, TITLE, "the progress page")
    log_complete(s, STATION_ENTRIES)
    keys(s.desktop, "Control", "Home")  # the copy's selection let go
    elements, errors = window_read(s, TITLE, children=True)
    answered = parts_read(elements, errors, {(EDIT, t.log), (BUTTON, t.exit)})
    if answered:
        value_read(elements, errors, EDIT, t.log, expected_log(s, STATION_ENTRIES))
        e2e.finish(s)


if __name__ == "__main__":
    sys.exit(e2e.main(CASES))
