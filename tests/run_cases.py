#!/usr/bin/env python3
"""Runs recorded program cases and compares standard output, standard error and exit status.

Usage: run_cases.py BIN_DIR CASES.jsonl...

Each line of a cases file is a JSON object:
  program  the program's name in BIN_DIR
  args     its arguments (default: none)
  stdin    its standard input (default: empty)
  stdout   the expected standard output, or stdout_sha256 and stdout_bytes for long outputs;
           with neither, standard output is not compared
  stderr   the expected standard error (default: empty)
  status   the expected exit status
"""
import hashlib
import json
import os
import subprocess
import sys

TIMEOUT = 120


def check(bin_dir, case):
    program = os.path.join(bin_dir, case["program"])
    try:
        run = subprocess.run([program, *case.get("args", [])], input=case.get("stdin", "").encode(),
                             capture_output=True, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        return [f"no end within {TIMEOUT} s"]
    faults = []
    if "stdout" in case and run.stdout != case["stdout"].encode():
        faults.append(f"stdout {run.stdout[:300]!r}, expected {case['stdout'].encode()[:300]!r}")
    if "stdout_sha256" in case:
        digest = hashlib.sha256(run.stdout).hexdigest()
        if digest != case["stdout_sha256"] or len(run.stdout) != case["stdout_bytes"]:
            faults.append(f"stdout of {len(run.stdout)} bytes, sha256 {digest}, "
                          f"expected {case['stdout_bytes']} bytes, sha256 {case['stdout_sha256']}")
    expected_err = case.get("stderr", "").encode()
    if run.stderr != expected_err:
        faults.append(f"stderr {run.stderr[:2000]!r}, expected {expected_err!r}")
    if run.returncode != case["status"]:
        faults.append(f"status {run.returncode}, expected {case['status']}")
    return faults


def main():
    bin_dir, files = sys.argv[1], sys.argv[2:]
    passed = failed = 0
    for path in files:
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                if not line.strip():
                    continue
                case = json.loads(line)
                faults = check(bin_dir, case)
                if faults:
                    failed += 1
                    print(f"{path}:{number}: {case['program']} {case.get('args', '')}")
                    for fault in faults:
                        print("    " + fault)
                else:
                    passed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
