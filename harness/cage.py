"""cage, the Wayland kiosk compositor: it shows one application full screen
and its dialogs centred over it. It starts with a program of its own, which
stays until the desktop goes; the program under test joins it as a second
client."""

from harness.wlroots import WlrootsDesktop


class CageDesktop(WlrootsDesktop):
    compositor_name = "cage"
    # No keys: cage 0.1.4 offers no virtual keyboard.
    abilities = frozenset({"wayland", "server decorations", "focus", "centres", "pictures"})

    def __init__(self, name, screen=(1024, 768), scale=1):
        # wlroots' headless output has this size, and cage takes no other.
        super().__init__(name, (1280, 720), scale)

    def _compositor_command(self):
        # -d: the kiosk draws no title bars, and tells the program not to.
        return ["cage", "-d", "--", "sleep", "infinity"]
