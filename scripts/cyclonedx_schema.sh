#!/usr/bin/env bash
# Fetches (once) the JSON schemas the CycloneDX project publishes, which the
# bills of materials (Setup-*.cdx.json) are validated against
# (tests/package/check_bom.py): npm's @cyclonedx/cyclonedx-library at the
# version below, held to the registry's integrity hash of it, its schemas
# kept with the package's LICENSE (Apache-2.0) and NOTICE in
# ${SETUP_SCHEMA_CACHE:-~/.cache/setup-cyclonedx}/<version>/. Prints the
# schemas' folder.
#
#   scripts/cyclonedx_schema.sh           fetch if missing
#   scripts/cyclonedx_schema.sh --where   only print the folder
#
# A newer CycloneDX: another version and its integrity here (npm view
# @cyclonedx/cyclonedx-library@VERSION dist.integrity), then specVersion in
# packaging/Licences.cmake and SCHEMA in check_bom.py.
set -euo pipefail

package=@cyclonedx/cyclonedx-library
version=10.5.1
integrity=sha512-qI9SP3s0OmEaRdNbdcvwJ3POKXtKX8EJJdmUqhil2TrUNA3xN20Yc8sM73LcnzRHfiFcJVEY0WOmfNj9ZktesA==

store=${SETUP_SCHEMA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/setup-cyclonedx}
folder=$store/$version
if [[ ${1:-} == --where || -f $folder/.complete ]]; then
  echo "$folder/schema"
  exit 0
fi
mkdir -p "$store"
# One fetch at a time: a second waits, then finds it fetched.
exec 9>"$store/$version.lock"
flock 9
if [[ -f $folder/.complete ]]; then
  echo "$folder/schema"
  exit 0
fi
work=$(mktemp -d "$store/work.XXXXXX")
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "$package@$version" >/dev/null)
tarball=$work/cyclonedx-cyclonedx-library-$version.tgz
got=$(python3 -c 'import base64, hashlib, sys; print("sha512-" + base64.b64encode(hashlib.sha512(open(sys.argv[1], "rb").read()).digest()).decode())' "$tarball")
if [[ $got != "$integrity" ]]; then
  echo "cyclonedx_schema.sh: $package $version from the registry is not the one pinned ($got)" >&2
  exit 1
fi
tar -xzf "$tarball" -C "$work" package/res/schema package/LICENSE package/NOTICE
rm -rf "$folder"
mkdir -p "$folder"
mv "$work/package/res/schema" "$folder/schema"
mv "$work/package/LICENSE" "$work/package/NOTICE" "$folder/"
touch "$folder/.complete"
echo "$folder/schema"
