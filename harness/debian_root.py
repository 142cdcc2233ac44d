"""A root of another Debian release (scripts/make_root.sh), in which a
program runs as it would for a user of that release on this machine's
desktop: the release's loader, C library and system libraries, with our
display, buses and folders. The program is entered into the root by exec
alone, so the process a run starts is the program itself and its
/proc/PID/maps is the program's."""

import os
import subprocess
import tempfile

MAKE_ROOT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "scripts", "make_root.sh")
# Debootstrap from nothing takes minutes; a root already made comes at once.
MAKE_TIMEOUT = 1800
RUN_TIMEOUT = 60

# root, the host folders to bind in at the same path, "--", then the
# command. The root is read-only, as a system is to its users, and kept as
# made from run to run; the home folder is a fresh one that takes what the
# libraries cache (fontconfig, Mesa). /proc: the loader finds $ORIGIN
# through /proc/self/exe. Tools by their full paths: the command's PATH is
# left as the caller gave it. No braces here: ProgramRun formats its
# launcher's parts.
ENTER = r"""
set -e
root=$1
shift
for folder do
  [ "$folder" = -- ] && break
  /bin/mkdir -p "$root$folder"
done
/bin/mount --bind "$root" "$root"
/bin/mount -o remount,bind,ro "$root"
/bin/mount -t proc proc "$root/proc"
/bin/mount --rbind /dev "$root/dev"
if [ -n "$HOME" ] && [ "$HOME" != / ] && [ -d "$root$HOME" ]; then
  /bin/mount -t tmpfs home "$root$HOME"
fi
while [ "$1" != -- ]; do
  /bin/mount --rbind "$1" "$root$1"
  shift
done
shift
exec /usr/sbin/chroot "$root" /bin/sh -c 'cd "$0" && exec "$@"' "$PWD" "$@"
"""


def make(release, architecture="amd64", packages=()):
    """The root of that release (bullseye, trixie; plain-x11 and
    plain-x11-wayland: Debian 12 as a plain X11 desktop has it, without and
    with Wayland's libraries) and Debian architecture (amd64, arm64: another
    processor's runs under emulation), with packages beside its own, made
    first where it is not there yet."""
    made = subprocess.run([MAKE_ROOT, release, architecture, ",".join(packages)], capture_output=True, text=True,
                          timeout=MAKE_TIMEOUT)
    assert made.returncode == 0, f"no {release} {architecture} root: {made.stderr}"
    return made.stdout.strip()


def shared_folders():
    """What a desktop's programs reach by path, bound in where the root has
    it: the X11 sockets, the session and accessibility buses' sockets and
    every temporary folder of the harness (the desktop's runtime folder
    with its Wayland socket, the program's folder and current directory)."""
    folders = ["/tmp"]
    temporary = os.path.realpath(tempfile.gettempdir())
    if temporary != "/tmp" and not temporary.startswith("/tmp/"):
        folders.append(temporary)
    return folders


def launcher(root):
    """A command prefix that runs what follows it inside root from the same
    current directory: ProgramRun's launcher, or the start of a command."""
    return ["/usr/bin/unshare", "--mount", "--propagation", "private", "/bin/sh", "-c", ENTER, "sh",
            os.path.realpath(root), *shared_folders(), "--"]


def run(root, argv, env, cwd="/"):
    """One command run to its end inside root, from cwd (a folder the root
    has, or one bound in): its exit status and output."""
    return subprocess.run([*launcher(root), *argv], env=env, cwd=cwd, capture_output=True, text=True,
                          timeout=RUN_TIMEOUT)


def as_seen_inside(root, paths):
    """Paths the host reads for a process inside root (in its
    /proc/PID/maps, say), as the process itself sees them."""
    top = os.path.realpath(root)
    return sorted({path[len(top):] if path.startswith(top + "/") else path for path in paths})
