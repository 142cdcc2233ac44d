#!/usr/bin/env bash
# Fetches (once) Debian's source package of a part of Qt this machine has
# installed (qt6-wayland, the default, or qt6-base), from the package archive
# apt installed it from, and checks it against its .dsc: the source that
# qtwayland/build.sh and qtbase/build.sh build the shipped folder's Qt from.
# apt authenticates the .dsc through the archive's signed index; every file
# the .dsc names is then held to its size and SHA-256 here. The files are
# kept in ${SETUP_QT_CACHE:-~/.cache/setup-qt}/source, with a stamp once
# checked; prints the .dsc's path.
#
#   scripts/qt_source.sh [SOURCE]            fetch if missing, print the .dsc
#   scripts/qt_source.sh --where [SOURCE]    print where the checked .dsc is (or would be)
set -euo pipefail

where=""
if [[ ${1:-} == --where ]]; then
  where=1
  shift
fi
# Each source by a binary package built from it, which tells the version installed.
case ${1:-qt6-wayland} in
  qt6-wayland) binary=libqt6waylandclient6 ;;
  qt6-base) binary=libqt6core6 ;;
  *) echo "qt_source.sh: no such source: $1 (qt6-wayland, qt6-base)" >&2; exit 2 ;;
esac
read -r package version < <(dpkg-query -W -f='${source:Package} ${source:Version}\n' "$binary" 2>/dev/null) ||
  { echo "qt_source.sh: $binary is not installed (scripts/deps.sh build installs it)" >&2; exit 1; }
store=${SETUP_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/setup-qt}
source_dir=$store/source
dsc=$source_dir/${package}_${version#*:}.dsc
stamp=$dsc.checked

if [[ -n $where || -f $stamp ]]; then
  echo "$dsc"
  exit 0
fi

mkdir -p "$source_dir"
exec 9>"$store/source.lock"
flock 9
if [[ -f $stamp ]]; then
  echo "$dsc"
  exit 0
fi

# The archive and suite the installed version came from, as apt lists them:
#  *** 6.4.2-1 500
#         500 http://deb.debian.org/debian bookworm/main amd64 Packages
read -r uri suite component < <(apt-cache policy "$binary" | awk -v version="$version" '
  $1 == "***" && $2 == version { found = 1; next }
  found && $NF == "Packages" { split($3, where, "/"); print $2, where[1], where[2]; exit }
  found && $1 ~ /^[0-9]/ && NF == 2 { exit }') ||
  { echo "qt_source.sh: apt names no archive for $binary $version" >&2; exit 1; }

# apt with a state of its own: the machine's lists and configuration are not touched.
apt_state=$store/apt
mkdir -p "$apt_state/lists/partial" "$apt_state/cache/archives/partial"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
signed_by=""
[[ -f $keyring ]] && signed_by="[signed-by=$keyring] "
echo "deb-src ${signed_by}$uri $suite $component" >"$apt_state/sources.list"
apt_options=(-o "Dir::Etc::SourceList=$apt_state/sources.list" -o Dir::Etc::SourceParts=/dev/null
             -o "Dir::State::Lists=$apt_state/lists" -o "Dir::Cache=$apt_state/cache" -o Debug::NoLocking=1
             -o APT::Sandbox::User="$(id -un)")
log=$store/source-$package.log
if ! { apt-get "${apt_options[@]}" update &&
       (cd "$source_dir" && apt-get "${apt_options[@]}" source --download-only "$package=$version"); } >"$log" 2>&1; then
  echo "qt_source.sh: could not fetch $package $version from $uri $suite; the end of $log:" >&2
  tail -n 20 "$log" >&2
  exit 1
fi

# Every file the .dsc names, by its size and SHA-256.
checked=0
while read -r sum size name; do
  file=$source_dir/$name
  if [[ ! -f $file ]] || [[ $(stat -c %s "$file") != "$size" ]] ||
     [[ $(sha256sum "$file" | cut -d' ' -f1) != "$sum" ]]; then
    echo "qt_source.sh: $name does not match its .dsc (size $size, SHA-256 $sum)" >&2
    exit 1
  fi
  checked=$((checked + 1))
done < <(awk '/^Checksums-Sha256:/ { on = 1; next } on && /^ / { print $1, $2, $3; next } on { exit }' "$dsc")
if [[ $checked -eq 0 ]]; then
  echo "qt_source.sh: $dsc names no file with a SHA-256" >&2
  exit 1
fi
touch "$stamp"
echo "$dsc"
