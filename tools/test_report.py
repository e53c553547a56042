#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
"""Prints what `make test` ran: every test that was skipped, with its reason, and one last line that sums
up the whole run. Python standard library only.

Usage: tools/test_report.py REPORT_DIR

REPORT_DIR holds what the steps of `make test` left there: ctest.xml and tsan.xml, CTest's JUnit output
of the test build and of the ThreadSanitizer build, and for the fuzzing and the package one line each
in fuzz.txt and package.txt when the step passed, or in fuzz.failed and package.failed when it failed.
A step that left nothing did not run, which counts as a failure. Exits 1 when anything failed.
"""

import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

# CTest's message for a test that ended with its SKIP_RETURN_CODE or matched its SKIP_REGULAR_EXPRESSION;
# any other test that was not run (its program missing) failed.
CTEST_SKIP = re.compile(r"^SKIP_(RETURN_CODE|REGULAR_EXPRESSION)")
# What a test says when it skips itself: QtTest's "SKIP   : Test::case(row) reason", or a line of its own
# ("SKIP: reason", "skipped: reason").
QTEST_SKIP = re.compile(r"^SKIP\s+:\s+\w+::(\w+\(.*?\))\s+(.*)$")
OWN_SKIP = re.compile(r"^(?:SKIP|skipped)\s*:\s*(.*)$", re.IGNORECASE)
# The entry that runs a test's root cases, which the test itself skips (tests/support/root_cases.h).
ROOT_ENTRY_SUFFIX = "_as_root"


class Suite:
    """One CTest run read from its JUnit file."""

    def __init__(self, path):
        self.passed, self.failed, self.skipped = [], [], []
        self.output = {}
        for case in ElementTree.parse(path).getroot().iter("testcase"):
            name = case.get("name")
            self.output[name] = case.findtext("system-out") or ""
            status = case.get("status")
            skip = case.find("skipped")
            if status == "run":
                self.passed.append(name)
            elif status == "notrun" and skip is not None and CTEST_SKIP.match(skip.get("message", "")):
                self.skipped.append(name)
            elif status != "disabled":
                self.failed.append(name)

    def counts(self, title):
        total = len(self.passed) + len(self.failed) + len(self.skipped)
        text = f"{title} {len(self.passed)} passed, {len(self.failed)} failed"
        if self.failed:
            text += " (" + ", ".join(self.failed) + ")"
        return text + f", {len(self.skipped)} skipped of {total}"

    def skip_reason(self, name):
        """Why a skipped test did not run, as it said so itself."""
        lines = [line.strip() for line in self.output[name].splitlines() if line.strip()]
        for line in lines:
            found = QTEST_SKIP.match(line)
            if found:
                return found.group(2)
            found = OWN_SKIP.match(line)
            if found:
                return found.group(1)
        return lines[-1] if lines else "no reason given"

    def skipped_cases(self):
        """(test, case, reason) for each case that a test which ran skipped. The cases a test leaves to
        its root entry are not told: they run there."""
        found = []
        for name in self.passed + self.failed:
            if name + ROOT_ENTRY_SUFFIX in self.output:
                continue
            for line in self.output[name].splitlines():
                skip = QTEST_SKIP.match(line.strip())
                if skip:
                    found.append((name, skip.group(1), skip.group(2)))
        return found


def step_line(folder, step, missing):
    """The line a step left and whether it passed."""
    for suffix, passed in ((".txt", True), (".failed", False)):
        path = folder / (step + suffix)
        if path.is_file():
            return path.read_text(encoding="utf-8").strip(), passed
    return missing, False


def suite_line(folder, file, title, skips):
    """The counts of a CTest run and whether it passed; its skips go into skips."""
    path = folder / file
    if not path.is_file():
        return f"{title} did not run", False
    suite = Suite(path)
    skips += [(title, name, suite.skip_reason(name)) for name in suite.skipped]
    skips += [(title, f"{name}, case {case}", reason) for name, case, reason in suite.skipped_cases()]
    return suite.counts(title), not suite.failed and bool(suite.passed)


def main():
    folder = pathlib.Path(sys.argv[1])
    skips = []
    results = [
        suite_line(folder, "ctest.xml", "CTest", skips),
        step_line(folder, "fuzz", "fuzzing did not run"),
        step_line(folder, "package", "the package was not built"),
        suite_line(folder, "tsan.xml", "ThreadSanitizer", skips),
    ]
    failed = not all(passed for _, passed in results)
    parts = [line for line, _ in results]

    for title in dict.fromkeys(title for title, _, _ in skips):
        print(f"Skipped in {title}:")
        for name, reason in ((name, reason) for run, name, reason in skips if run == title):
            print(f"  {name}: {reason}")
    print(("make test: FAILED: " if failed else "make test: all passed: ") + "; ".join(parts))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
