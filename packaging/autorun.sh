#!/bin/sh
# Starts the wizard from the folder this script stands in, with that folder
# as the current directory, whether or not the medium keeps execute bits:
# the program directly where it may run, else through the machine's dynamic
# loader. Desktops run it as "/bin/sh autorun.sh" from a medium's top when
# the medium is mounted (the freedesktop autostart convention for media).
# The program, a small launcher, then chooses the C library the wizard runs
# on (the machine's or the folder's own) and says itself what it lacks.
#
# The program is the one ELF file at the folder's top (hidden files aside)
# other than setupcheck, whatever its name: setupfiles/ProgramFile's rule,
# which setupcheck's tests hold to this script.

say() {
    # One line on standard error (a line break in a folder's name shown as
    # \n), and in a box for a person who started it from the desktop's
    # prompt and sees no terminal.
    line=$(printf '%s' "$1" | awk '{ printf "%s%s", (NR > 1 ? "\\n" : ""), $0 }')
    printf 'autorun.sh: %s\n' "$line" >&2
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        if command -v zenity >/dev/null 2>&1; then
            zenity --error --no-markup --text="$line" >/dev/null 2>&1
        elif command -v kdialog >/dev/null 2>&1; then
            kdialog --error "$line" >/dev/null 2>&1
        fi
    fi
    exit 1
}

# Where this script really is, through any links; a sentinel keeps a name
# that ends in a line break.
here=$(readlink -f -- "$0" 2>/dev/null; echo .)
here=${here%?.}
[ -n "$here" ] || here=$0
case $here in
    */*) folder=${here%/*} ;;
    *) folder=. ;;
esac
cd -P -- "${folder:-/}" || say "cannot enter the folder $folder"
folder=$(pwd -P; echo .)
folder=${folder%?.}

program=
for file in "$folder"/*; do
    [ -f "$file" ] && [ "${file##*/}" != setupcheck ] || continue
    [ "$(head -c 4 -- "$file" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 7f454c46 ] || continue
    [ -z "$program" ] || say "two programs stand in $folder (${program##*/} and ${file##*/}): keep the wizard alone beside autorun.sh"
    program=$file
done
[ -n "$program" ] || say "no program stands in $folder: put the wizard (Setup) beside autorun.sh"

# The loader the program names for itself: every 64-bit PC glibc system has
# it; a machine without it (another processor, another C library) cannot run
# the launcher at all.
loader=$(dd if="$program" bs=4096 count=1 2>/dev/null | tr -c '[:print:]' '\n' | grep -m 1 '^/.*/ld-[^/]*\.so')
[ -n "$loader" ] || loader=/lib64/ld-linux-x86-64.so.2
[ -f "$loader" ] || say "this machine has no $loader to start ${program##*/} with: the wizard runs on 64-bit PC (x86-64) Linux with the GNU C library"

[ -x "$program" ] && exec "$program"

# No execute bit: the machine's dynamic loader maps the program itself, unless
# the medium is mounted to allow no programs at all.
options=$(awk -v target="$folder/" '
    # The options of the mount that holds target: the longest mount point
    # that starts it (mount points escape blanks and backslashes as \ooo).
    function unescape(s,    out, i) {
        out = ""
        for (i = 1; i <= length(s); i++) {
            if (substr(s, i, 1) == "\\" && substr(s, i + 1, 3) ~ /^[0-7][0-7][0-7]$/) {
                out = out sprintf("%c", (substr(s, i + 1, 1) * 64) + (substr(s, i + 2, 1) * 8) + substr(s, i + 3, 1))
                i += 3
            } else {
                out = out substr(s, i, 1)
            }
        }
        return out
    }
    {
        point = unescape($5)
        prefix = point == "/" ? "/" : point "/"
        if (substr(target, 1, length(prefix)) == prefix && length(prefix) >= best) {
            best = length(prefix)
            found = $6
        }
    }
    END { print found }' /proc/self/mountinfo 2>/dev/null)
case ,$options, in
    *,noexec,*) say "the medium the wizard is on ($folder) does not allow programs to run: copy the folder to the disk and start autorun.sh there" ;;
esac

exec "$loader" "$program"
