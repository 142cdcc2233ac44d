#!/usr/bin/python3
"""Hunts flakes: runs chosen CTest cases, or any command, a number of times,
optionally with busy loops holding the processor, and tells how often each
failed. What a failed case's harness saw (its evidence folder) is kept per
round in OUTPUT.

usage (from the top of the tree):
  python3 -m scripts.flakes [--times N] [--load L] [--jobs J] [--set-up-once] [--build DIR] [--output OUTPUT] REGEX
  python3 -m scripts.flakes [--times N] [--load L] [--output OUTPUT] -- COMMAND [ARGUMENT...]

REGEX picks CTest cases by name, as ctest -R does (e2e.openbox.station_run,
"e2e\\..*\\.shipped_on_bullseye"); --load 2 holds both cores of a two-core
machine busy; --set-up-once runs the cases' fixtures (the shipped folder
packed and unpacked, the roots) in the first round only.
"""

import argparse
import os
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree


def busy_loops(count):
    return [subprocess.Popen(["yes"], stdout=subprocess.DEVNULL) for _ in range(count)]


def ctest_round(build, regex, junit, jobs, fixtures=True):
    """One run of the chosen cases: {name: passed}; fixtures: their set-up too."""
    subprocess.run(["ctest", "--test-dir", build, "-R", regex, "-j", str(jobs), "--output-junit", junit,
                    *([] if fixtures else ["--fixture-exclude-setup", "."])],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not os.path.exists(junit):
        sys.exit(f"flakes: ctest ran nothing for {regex!r} in {build}")
    cases = ElementTree.parse(junit).getroot().iter("testcase")
    return {case.get("name"): case.get("status") == "run" for case in cases}


def command_round(command, log):
    with open(log, "wb") as out:
        return {" ".join(command): subprocess.run(command, stdout=out, stderr=subprocess.STDOUT).returncode == 0}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--times", type=int, default=10)
    parser.add_argument("--load", type=int, default=0, help="busy loops to run meanwhile")
    parser.add_argument("--jobs", type=int, default=1, help="cases CTest runs at once")
    parser.add_argument("--set-up-once", action="store_true", help="the fixtures in the first round only")
    parser.add_argument("--build", default="build")
    parser.add_argument("--output", default="build/flakes")
    parser.add_argument("what", nargs="+", help="a CTest regex, or -- and a command")
    args = parser.parse_args()
    command = args.what if sys.argv[-len(args.what) - 1] == "--" else None
    if command is None and len(args.what) != 1:
        parser.error("one regex, or -- and a command")
    shutil.rmtree(args.output, ignore_errors=True)
    os.makedirs(args.output)
    evidence = os.path.join(os.path.abspath(args.build), "e2e-evidence")

    failures, runs = {}, {}
    loops = busy_loops(args.load)
    try:
        for round_number in range(1, args.times + 1):
            folder = os.path.join(args.output, f"round-{round_number}")
            os.makedirs(folder)
            folder = os.path.abspath(folder)
            shutil.rmtree(evidence, ignore_errors=True)
            if command:
                results = command_round(command, os.path.join(folder, "output.log"))
            else:
                results = ctest_round(args.build, args.what[0], os.path.join(folder, "results.xml"), args.jobs,
                                      fixtures=round_number == 1 or not args.set_up_once)
            failed = sorted(name for name, passed in results.items() if not passed)
            for name in results:
                failures.setdefault(name, [])
                runs[name] = runs.get(name, 0) + 1
            for name in failed:
                failures[name].append(round_number)
                if os.path.isdir(os.path.join(evidence, name)):
                    shutil.copytree(os.path.join(evidence, name), os.path.join(folder, name))
            print(f"round {round_number} of {args.times}: "
                  + (f"{len(failed)} failed: {', '.join(failed)}" if failed else f"{len(results)} passed"),
                  flush=True)
    finally:
        for loop in loops:
            loop.kill()
            loop.wait()

    print(f"\n{args.times} rounds, {args.load} busy loops; what failed is kept in {args.output}:")
    for name, rounds in sorted(failures.items()):
        print(f"  {name}: {len(rounds)} of {runs[name]} failed" + (f" (rounds {rounds})" if rounds else ""))
    return 1 if any(failures.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
