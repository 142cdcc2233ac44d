"""Waiting on a desktop that changes under our feet: poll a condition, give
up with a clear message."""

import time

DEFAULT_TIMEOUT = 20.0


class Timeout(AssertionError):
    pass


def wait_until(what, predicate, timeout=DEFAULT_TIMEOUT):
    """Polls predicate until it returns something true; returns that."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            value = predicate()
            if value:
                return value
        except Exception as error:  # the tree changes under our feet
            last_error = error
        time.sleep(0.05)
    raise Timeout(f"gave up waiting for {what}" + (f" (last error: {last_error})" if last_error else ""))
