#!/usr/bin/env python3
"""Runs clang-tidy over the given .cpp files, leaving out those that it found clean before with the same input.

Usage: tools/tidy/run.py BUILD_DIR JOBS FILE...

A file's input is everything its translation unit reads (found by clang-scan-deps), its compile command, the
configuration and the version of clang-tidy, so a file is skipped only when a new run could not find anything either.
Prints the findings and exits non-zero when there are any.
"""

import concurrent.futures
import hashlib
import json
import os
import subprocess
import sys

TIDY = "clang-tidy-19"
SCAN_DEPS = "clang-scan-deps-19"


def digest(*parts):
    return hashlib.sha256("\0".join(parts).encode()).hexdigest()


def dependencies(build, jobs):
    """The files that each translation unit reads, by its source file; a unit that fails to scan has none."""
    made = subprocess.run([SCAN_DEPS, "-compilation-database", f"{build}/compile_commands.json", "-format", "make",
                           "-j", str(jobs)], capture_output=True, text=True).stdout
    rules = {}
    for rule in made.replace("\\\n", " ").splitlines():
        _, _, files = rule.partition(": ")
        files = files.split()
        if files:
            rules[os.path.realpath(files[0])] = files
    return rules


def main():
    build, jobs, files = sys.argv[1], int(sys.argv[2]), [os.path.realpath(f) for f in sys.argv[3:]]
    commands = {os.path.realpath(os.path.join(c["directory"], c["file"])): c["command"]
                for c in json.load(open(f"{build}/compile_commands.json"))}
    version = subprocess.run([TIDY, "--version"], check=True, capture_output=True, text=True).stdout
    with open(".clang-tidy") as config:
        setting = version + config.read()
    rules = dependencies(build, jobs)

    contents = {}

    def content(path):
        if path not in contents:
            with open(path, "rb") as read:
                contents[path] = hashlib.sha256(read.read()).hexdigest()
        return contents[path]

    clean = os.path.join(build, "tidy-clean")
    os.makedirs(clean, exist_ok=True)
    stamps = {}
    for file in files:
        inputs = rules.get(file)
        stamps[file] = digest(setting, commands.get(file, ""), *(p + content(p) for p in inputs)) if inputs else None
    due = [f for f in files if not (stamps[f] and os.path.exists(os.path.join(clean, stamps[f])))]
    print(f"clang-tidy: {len(due)} of {len(files)} files changed since they were last found clean", flush=True)

    def tidy(file):
        run = subprocess.run([TIDY, "-p", build, "--quiet", file], capture_output=True, text=True)
        if run.returncode == 0 and stamps[file]:
            open(os.path.join(clean, stamps[file]), "w").close()
        return run

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for run in pool.map(tidy, due):
            if run.returncode != 0:
                failed += 1
                sys.stdout.write(run.stdout + run.stderr)
                sys.stdout.flush()
    if failed:
        print(f"clang-tidy: findings in {failed} files", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
