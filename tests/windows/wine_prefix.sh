#!/bin/sh
# Makes a Wine prefix as a fresh Windows 10 or 11 comes: its folders and
# registry, and text smoothed (ClearType), which Windows turns on and a new
# prefix leaves off (Wine then drops one-pixel stems such as Liberation
# Sans' capital I). Its server is let go before it returns: a prefix's
# desktop belongs to the display of the server's first program.
#   tests/windows/wine_prefix.sh PREFIX
set -eu
export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wineboot --init
wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothing /d 2 /f >/dev/null
wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothingType /t REG_DWORD /d 2 /f >/dev/null
wineserver --wait
