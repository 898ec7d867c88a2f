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
  output   where standard output goes instead of being captured (then it is not compared):
           "full" (/dev/full; the case is skipped where there is none), "closed" (no file
           descriptor 1), or "broken_pipe" (a pipe whose reader has gone, with SIGPIPE ignored)
"""
import contextlib
import hashlib
import json
import os
import subprocess
import sys

TIMEOUT = 120


def run_program(program, case):
    """Runs one case, with its standard output where the case says."""
    command = [program, *case.get("args", [])]
    options = {"input": case.get("stdin", "").encode(), "stdout": subprocess.PIPE,
               "stderr": subprocess.PIPE, "timeout": TIMEOUT}
    output = case.get("output")
    with contextlib.ExitStack() as stack:
        if output == "full":
            options["stdout"] = stack.enter_context(open("/dev/full", "wb"))
        elif output == "closed":
            options.update(stdout=None, preexec_fn=lambda: os.close(1))
        elif output == "broken_pipe":
            reader, writer = os.pipe()
            os.close(reader)
            stack.callback(os.close, writer)
            options.update(stdout=writer, restore_signals=False)  # Python ignores SIGPIPE; so does the program
        elif output is not None:
            raise ValueError(f"unknown output {output!r}")
        return subprocess.run(command, **options)


def check(bin_dir, case):
    program = os.path.join(bin_dir, case["program"])
    try:
        run = run_program(program, case)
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
    passed = failed = skipped = 0
    for path in files:
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                if not line.strip():
                    continue
                case = json.loads(line)
                if case.get("output") == "full" and not os.path.exists("/dev/full"):
                    skipped += 1
                    continue
                faults = check(bin_dir, case)
                if faults:
                    failed += 1
                    print(f"{path}:{number}: {case['program']} {case.get('args', '')}")
                    for fault in faults:
                        print("    " + fault)
                else:
                    passed += 1
    print(f"{passed} passed, {failed} failed, {skipped} skipped")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
