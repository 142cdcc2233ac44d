"""The steps a user takes through the wizard, each waiting until the page
in front is ready for the next, and the station run made of them: written
once, walked by the end-to-end cases and the tour alike."""

from harness.texts import ENGLISH
from harness.waiting import Timeout, wait_until

STATION = ENGLISH.station
ADMIN = ENGLISH.administration
COMPLETED = ENGLISH.completed


def information_page(s, title=None):
    """The information page in front, Continue holding the focus; title:
    its caption (None: whatever the data files make it)."""
    page = s.wait_window(title, "the information page", has=s.texts.information)
    s.wait_focus(s.tree.control(page, s.texts.continue_, "push button"), "Continue to have the focus")
    return page


def type_page(s, title=None):
    return s.wait_window(title, "the installation type page", has=s.texts.station)


def progress_page(s, title=None):
    """The progress page once its log is complete (Exit enabled)."""
    page = s.wait_window(title, "the progress page", has=s.texts.log)
    s.wait("Exit to be enabled", lambda: s.tree.enabled(s.tree.control(page, s.texts.exit)))
    return page


def message_box(s, caption, what, default=None):
    """A message box in front, its default button (OK unless told) holding
    the focus."""
    default = default or s.texts.ok
    window = s.wait_window(caption, what)
    s.wait_focus(s.tree.control(window, default, "push button"), f"{default} to have the focus in {what}")
    return window


def choose(s, page, choice):
    """Clicks a choice and waits for it to take, as a user watches the page
    (a click that lands while the window manager still places the page is
    clicked again)."""
    node = s.tree.control(page, choice, "radio button")
    for _ in range(3):
        s.click(page, choice, "radio button")
        try:
            wait_until(f"{choice!r} to be checked", lambda: s.tree.checked(node), timeout=3)
            break
        except Timeout:
            continue
    s.wait("Continue to be enabled", lambda: s.tree.enabled(s.tree.control(page, s.texts.continue_)))


def station_run(s, title=None, caption="Setup", at=lambda step, window: None):
    """The typical run, in the language the wizard speaks (s.texts):
    Continue, the station software, Continue, Exit, OK;
    the program then ends with status 0. at(step, window) is called as each
    window is ready: "information", "installation type" (the station
    software chosen), "progress" (the log complete), "completion" (the
    message box, captioned caption)."""
    texts = s.texts
    page = information_page(s, title)
    at("information", page)
    s.act(page, texts.continue_, "Return")

    page = type_page(s, title)
    station = s.tree.control(page, texts.station, "radio button")
    s.wait_focus(station, "the station choice to have the focus")
    assert not s.tree.checked(station) and not s.tree.checked(s.tree.control(page, texts.administration)), \
        "a choice came checked"
    assert not s.tree.enabled(s.tree.control(page, texts.continue_)), "Continue came enabled with nothing chosen"
    choose(s, page, texts.station)
    at("installation type", page)
    s.act(page, texts.continue_, "Return")

    page = progress_page(s, title)
    at("progress", page)
    s.click(page, texts.exit)

    message = message_box(s, caption, f"the completion message captioned {caption!r}")
    assert s.tree.message_text(message) == texts.completed, s.tree.message_text(message)
    assert [b.name for b in s.tree.find_all(message, role="push button")] == [texts.ok]
    at("completion", message)
    s.act(message, texts.ok, "Return")
    code = s.exit_code()
    assert code == 0, f"exit status {code}: {s.run.output()[-3000:]}"
