#!/usr/bin/python3
"""The bill of materials a shipped folder carries (Setup-<system>.cdx.json,
packaging/Licences.cmake): valid against CycloneDX's published schema
(scripts/cyclonedx_schema.sh), and true to the folder: every file with its
SHA-256, every part of LICENCES.txt as a component with its version, its
SPDX expression and its Debian source package as a package URL, and the
reverse, the wizard as the main component with LICENCES.txt's commit, and
each program holding its parts.

usage (from the top of the tree):
  python3 -m tests.package.check_bom FOLDER BOM_NAME
"""

import hashlib
import json
import os
import re
import subprocess
import sys
import urllib.parse

import jsonschema

# CycloneDX's published schemas, as scripts/cyclonedx_schema.sh fetched them
# (scripts/deps.sh test does).
FETCH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "cyclonedx_schema.sh")
SCHEMA = "bom-1.7.SNAPSHOT.schema.json"
SPEC_VERSION = "1.7"


def schema_errors(bom):
    """The schema's complaints about bom, each as a line; the schemas it
    refers to are read from the same folder, never fetched."""
    schemas = subprocess.run([FETCH, "--where"], capture_output=True, text=True, check=True).stdout.strip()
    if not os.path.isfile(os.path.join(schemas, SCHEMA)):
        return [f"CycloneDX's schema is not in {schemas}: scripts/cyclonedx_schema.sh fetches it"]
    store = {}
    for name in os.listdir(schemas):
        if name.endswith(".schema.json"):
            with open(os.path.join(schemas, name)) as f:
                schema = json.load(f)
            store[f"http://cyclonedx.org/schema/{name}"] = schema
            store[schema["$id"]] = schema
    schema = store[f"http://cyclonedx.org/schema/{SCHEMA}"]
    resolver = jsonschema.RefResolver(schema["$id"], schema, store=store)
    validator = jsonschema.Draft7Validator(schema, resolver=resolver, format_checker=jsonschema.FormatChecker())
    return [f"{'/'.join(map(str, error.absolute_path)) or '(top)'}: {error.message}"
            for error in validator.iter_errors(bom)]


def licences_parts(text):
    """LICENCES.txt's parts: each licence file with the package it came from
    and its source package, as LICENCES.txt names them."""
    return {licence: (binary, version, source, source_version) for licence, binary, version, source, source_version
            in re.findall(r"^  licence: (\S+)\n  from:    (\S+) (\S+)\n  source:  (\S+) (\S+)$", text, re.M)}


def debian_purl(source, version):
    return f"pkg:deb/debian/{source}@{urllib.parse.quote(version, safe='.~-')}?arch=source"


def shipped_files(folder, bom_name):
    found = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            relative = os.path.relpath(path, folder)
            if relative != bom_name:
                with open(path, "rb") as f:
                    found[relative] = hashlib.sha256(f.read()).hexdigest()
    return found


def is_program(path):
    """A file of machine code: an ELF or PE file, or a program the folder
    keeps compressed."""
    with open(path, "rb") as f:
        return f.read(4) in (b"\x7fELF", b"\x28\xb5\x2f\xfd") or path.endswith(".exe")


def check(folder, bom_name):
    failures = []
    with open(os.path.join(folder, bom_name)) as f:
        bom = json.load(f)
    failures += [f"not valid CycloneDX {SPEC_VERSION}: {error}" for error in schema_errors(bom)]
    if bom.get("specVersion") != SPEC_VERSION:
        failures.append(f"specVersion is {bom.get('specVersion')}, not {SPEC_VERSION}")
    with open(os.path.join(folder, "LICENCES.txt")) as f:
        listing = f.read()
    commit = re.search(r"at commit\s+(\S+)", listing).group(1)
    main = bom["metadata"]["component"]
    if main.get("name") != "Setup" or {"name": "setup:commit", "value": commit} not in main.get("properties", []):
        failures.append(f"the main component is not the wizard at LICENCES.txt's commit {commit}")

    components = bom["components"]
    files = {c["name"]: c for c in components if c["type"] == "file"}
    shipped = shipped_files(folder, bom_name)
    for name, digest in sorted(shipped.items()):
        hashes = {h["alg"]: h["content"] for h in files.get(name, {}).get("hashes", [])}
        if hashes.get("SHA-256") != digest:
            failures.append(f"{name}: the bill names {hashes.get('SHA-256') or 'no SHA-256'}, the file is {digest}")
    failures += [f"the bill names {name}, which is not shipped" for name in sorted(set(files) - set(shipped))]

    parts = {c["bom-ref"][len("part:"):]: c for c in components if c["bom-ref"].startswith("part:")}
    listed = licences_parts(listing)
    for licence, (binary, version, source, source_version) in sorted(listed.items()):
        part = parts.get(licence)
        if part is None:
            failures.append(f"LICENCES.txt names {licence} ({source} {source_version}); the bill does not")
            continue
        if (part["name"], part["version"], part.get("purl")) != (source, source_version,
                                                                  debian_purl(source, source_version)):
            failures.append(f"{licence}: the bill names {part['name']} {part['version']} {part.get('purl')}, "
                            f"LICENCES.txt {source} {source_version}")
        if not [entry.get("expression") for entry in part.get("licenses", []) if entry.get("expression")]:
            failures.append(f"{licence}: the bill gives its part no SPDX expression")
    failures += [f"the bill names the part {licence}, which LICENCES.txt does not"
                 for licence in sorted(set(parts) - set(listed))]
    for part in parts.values():
        for bundled in part.get("components", []):
            if not (bundled.get("version") and bundled.get("licenses")
                    and bundled.get("purl", "").startswith(part["purl"] + "#")):
                failures.append(f"{bundled['name']}, bundled in {part['name']}: no version, licence or package URL")

    holds = {d["ref"]: d.get("dependsOn", []) for d in bom.get("dependencies", [])}
    refs = {c["bom-ref"] for c in components} | {main["bom-ref"]}
    failures += [f"the dependencies name {ref}, which the bill does not hold"
                 for ref in sorted({r for held in holds.values() for r in held} - refs)]
    for name in sorted(shipped):
        if is_program(os.path.join(folder, name)) and not holds.get(f"file:{name}"):
            failures.append(f"{name} is a program, and the bill says of no part that it is in it")

    for failure in failures:
        print(f"FAILED: {failure}", file=sys.stderr)
    if not failures:
        print(f"{bom_name}: valid CycloneDX {SPEC_VERSION}; {len(shipped)} files with their SHA-256, "
              f"{len(parts)} parts as LICENCES.txt names them, "
              f"{sum(len(p.get('components', [])) for p in parts.values())} bundled inside them")
    return 1 if failures else 0


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    return check(*sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
