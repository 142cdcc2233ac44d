#!/usr/bin/env bash
# Builds a trimmed ICU data library that holds only the ICU data items named
# in KEEP_LIST (one item a line as `icupkg -l` prints them, e.g.
# "coll/root.res"; '#' starts a comment; an empty list gives an empty
# package, which is what ICU's own "stubdata" library holds), with ICU's own
# tools from Debian's icu-devtools (icupkg, genccode) and the target's
# compiler and strip ($CC and $STRIP, gcc and strip by default).
#
# usage: make_icudata.sh KEEP_LIST OUT_DIR SOURCE_LIBICUDATA
#   SOURCE_LIBICUDATA: the target's libicudata.so.NN (the version NN is read
#   from its soname).
#        make_icudata.sh --list LIBICUDATA
#   prints the items of the package inside a libicudata.so.NN, one a line as
#   `icupkg -l` prints them (the shipped folder's checks read it so).
# Leaves in OUT_DIR:
#   libicudata.so.NN    soname libicudata.so.NN, exports icudtNN_dat (the
#                       one symbol libicuuc.so.NN takes from it)
#   icudtNNl.dat        the package inside it
#   full/icudtNNl.dat   Debian's whole package, taken out of the .so
set -euo pipefail
export PATH="$PATH:/usr/sbin"   # Debian puts icupkg and genccode there
cc=${CC:-gcc}
strip=${STRIP:-strip}
if [[ ${1:-} == --list ]]; then
  [[ $# == 2 ]] || { echo "usage: make_icudata.sh --list LIBICUDATA" >&2; exit 2; }
  so=$(realpath "$2")
else
  keep=$(realpath "$1")
  out=$(realpath -m "$2")
  [[ $# == 3 ]] || { echo "usage: make_icudata.sh KEEP_LIST OUT_DIR SOURCE_LIBICUDATA" >&2; exit 2; }
  so=$(realpath "$3")
fi
soname=$(readelf -d "$so" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
[[ $soname =~ ^libicudata\.so\.([0-9]+)$ ]] || { echo "make_icudata: $so: soname '$soname'" >&2; exit 1; }
v=${BASH_REMATCH[1]}
entry=icudt${v}          # genccode appends _dat: the symbol icudtNN_dat
pkg=icudt${v}l           # the package name: l = little endian, ASCII

# 1. Debian ships no .dat file: the package is the bytes of the icudtNN_dat
#    symbol in libicudata.so.NN (for 72.1-3+deb12u1 byte for byte upstream's
#    source/data/in/icudt72l.dat). File offset = the section's file offset
#    plus the symbol's distance from the section's address.
extract_package() {  # LIBRARY OUTPUT
  local sym_addr sym_size sec_addr sec_off
  read -r sym_addr sym_size < <(nm -D -S --defined-only "$1" | awk -v s="${entry}_dat" '$4 == s {print $1, $2}')
  read -r sec_addr sec_off < <(readelf -SW "$1" | sed 's/^ *\[ *[0-9]*\]//' |
                               awk '$1 == ".rodata" {print $3, $4}')
  dd if="$1" of="$2" bs=64K iflag=skip_bytes,count_bytes status=none \
     skip=$(( 16#$sec_off + 16#$sym_addr - 16#$sec_addr )) count=$(( 16#$sym_size ))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [[ ${1:-} == --list ]]; then
  extract_package "$so" "$work/$pkg.dat"
  icupkg -l "$work/$pkg.dat"
  exit
fi
mkdir -p "$out/full"
extract_package "$so" "$out/full/$pkg.dat"
icupkg -l "$out/full/$pkg.dat" > "$work/full.txt"   # fails unless it is a package

# 2. The kept items, checked against the package; everything else removed.
#    icupkg names the ToC entries after the output file's base name, so the
#    output must be called icudtNNl.dat (ICU looks items up as
#    "icudtNNl/<item>"). icupkg -r refuses to leave an item whose
#    dependencies (pool.res, parent bundles...) are removed.
{ grep -v '^\s*#' "$keep" || true; } | awk 'NF {print $1}' | sort -u > "$work/keep.txt"
missing=$(comm -23 "$work/keep.txt" <(sort "$work/full.txt"))
[[ -z $missing ]] || { echo "make_icudata: not in the package: $missing" >&2; exit 1; }
mkdir -p "$work/pkg"
if [[ -s $work/keep.txt ]]; then
  comm -23 <(sort "$work/full.txt") "$work/keep.txt" > "$work/remove.txt"
  icupkg -r "$work/remove.txt" "$out/full/$pkg.dat" "$work/pkg/$pkg.dat"
else
  icupkg -tl new "$work/pkg/$pkg.dat"   # an empty package: 48 bytes
fi
icupkg -l "$work/pkg/$pkg.dat" | sort > "$work/got.txt"
cmp -s "$work/got.txt" "$work/keep.txt" || { echo "make_icudata: the package holds other items" >&2; exit 1; }
cp "$work/pkg/$pkg.dat" "$out/$pkg.dat"

# 3. Into a shared library with Debian's soname and entry point.
genccode -q -a gcc -e "$entry" -d "$work" "$work/pkg/$pkg.dat"   # writes $pkg_dat.S
"$cc" -c "$work/${pkg}_dat.S" -o "$work/${pkg}_dat.o"
# RUNPATH $ORIGIN from the start: packaging/Bundle.cmake runs
# `patchelf --set-rpath $ORIGIN` and then `strip --strip-unneeded` on every
# shipped library. On this tiny library without a RUNPATH, patchelf 0.14.3
# adds a segment and strip (binutils 2.40) then leaves a LOAD segment whose
# offset and address disagree: "ELF load command address/offset not
# page-aligned" at start-up. With the RUNPATH already there both leave the
# file byte for byte as it is.
"$cc" -shared -nostdlib -Wl,-soname,"$soname" -Wl,-z,noexecstack -Wl,-z,relro -Wl,-rpath,'$ORIGIN' \
    -o "$out/$soname" "$work/${pkg}_dat.o"
"$strip" --strip-unneeded "$out/$soname"

# 4. Checks: the soname, the exported symbol, the package inside.
readelf -d "$out/$soname" | grep -q "(SONAME).*\[$soname\]"
nm -D -S --defined-only "$out/$soname" | grep -q " R ${entry}_dat\$"
extract_package "$out/$soname" "$work/back.dat"
cmp "$work/back.dat" "$work/pkg/$pkg.dat"
if command -v patchelf > /dev/null; then  # what Bundle.cmake does to it changes nothing
  cp "$out/$soname" "$work/bundled.so"
  patchelf --set-rpath '$ORIGIN' "$work/bundled.so" && "$strip" --strip-unneeded "$work/bundled.so"
  cmp "$work/bundled.so" "$out/$soname"
fi
echo "make_icudata: $soname with $(wc -l < "$work/keep.txt") of $(wc -l < "$work/full.txt") items," \
     "package $(stat -c %s "$out/$pkg.dat") bytes, library $(stat -c %s "$out/$soname") bytes"
