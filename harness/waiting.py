"""Waiting on a desktop that changes under our feet: poll a condition, give
up with a clear message."""

import time

DEFAULT_TIMEOUT = 20.0


class Timeout(AssertionError):
    pass


class No:
    """A false answer that says why, for the message when a wait gives up."""

    def __init__(self, why):
        self.why = why

    def __bool__(self):
        return False

    def __str__(self):
        return self.why


def wait_until(what, predicate, timeout=DEFAULT_TIMEOUT, seen=None):
    """Polls predicate until it returns something true; returns that. On
    giving up, says what the predicate last answered where it said why (No),
    and what seen() tells of the scene then."""
    deadline = time.monotonic() + timeout
    last_error = answer = None
    while time.monotonic() < deadline:
        try:
            answer = predicate()
            if answer:
                return answer
        except Exception as error:  # the tree changes under our feet
            last_error = error
        time.sleep(0.05)
    message = f"gave up waiting for {what} after {timeout:g} s"
    if isinstance(answer, No):
        message += f": {answer}"
    if last_error:
        message += f" (last error: {last_error})"
    if seen is not None:
        try:
            message += f"\n{seen()}"
        except Exception as error:  # what is seen may be going away
            message += f"\n(nothing more could be read: {error})"
    raise Timeout(message)
