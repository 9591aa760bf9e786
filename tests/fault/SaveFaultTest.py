#!/usr/bin/env python3
"""Fault tests of saving the exchange file.

usage: SaveFaultTest.py CASE PROBE CLI

CASE is one of missing-folder, read-only, read-only-file, full-disk, target-is-folder. In each
case the save is tried twice, by PROBE (SaveTempFile, exit 1 when it reports failure, with the
reason on standard output) and by "CLI convert --all INPUT -o TARGET" (exit 2, the reason in
its message). Every attempt must leave no partial file under the target's name, the old content
intact, no temporary file in the folder, and report the failure with the case's reason and the
system's words for it. Then the fault is removed and the same save must succeed, which shows
that it was the fault that made it fail. read-only and full-disk mount a small tmpfs; where
mounting is not permitted they are skipped (exit 77).
"""
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile

SKIP = 77
OLD = b"hd\r\nold content\r\n"


def exchange_file(texts):
    lines = ["lg0", "ly3", "cn1"] + [f'c2 {i} 50 300 0 "1.{i},3.4V' for i in range(texts)]
    return ("\r\n".join(lines) + "\r\n").encode("cp932")


class Skip(Exception):
    pass


class Fault:
    def __init__(self, probe, cli, work):
        self.probe, self.cli, self.work = probe, cli, work
        self.failures = []
        self.mounts = []

    def check(self, ok, what):
        if not ok:
            self.failures.append(what)

    def input(self, texts):
        path = os.path.join(self.work, f"input-{texts}.txt")
        with open(path, "wb") as f:
            f.write(exchange_file(texts))
        return path

    def attempts(self, source, target):
        """Who saves, the command, its exit code on failure and where it tells the reason."""
        return [
            ("SaveTempFile", [self.probe, source, target], 1, "stdout", "cannot be written"),
            ("vorn-cli", [self.cli, "convert", "--all", source, "-o", target], 2, "stderr",
             f"vorn-cli: {target}: cannot be written"),
        ]

    def expect_failure(self, source, target, reason, intact):
        """Both saves fail for reason, in the system's words too, leave the folder's names as
        they were, and intact() holds."""
        folder = os.path.dirname(target)
        before = sorted(os.listdir(folder)) if os.path.isdir(folder) else None
        for who, cmd, code, stream, lead in self.attempts(source, target):
            run = subprocess.run(cmd, capture_output=True, text=True)
            self.check(run.returncode == code,
                       f"{who}: exit {run.returncode}, expected {code}: {run.stderr!r}")
            told = getattr(run, stream)
            self.check(re.fullmatch(re.escape(f"{lead}: {reason} (") + r"[^()\n]+\)\n", told),
                       f"{who}: not the reason {reason!r} with the system's words: {told!r}")
            after = sorted(os.listdir(folder)) if os.path.isdir(folder) else None
            self.check(after == before, f"{who}: the folder changed: {before} -> {after}")
            self.check(intact(), f"{who}: the target is not as it was")

    def expect_success(self, source, target):
        for who, cmd, *_ in self.attempts(source, target):
            run = subprocess.run(cmd, capture_output=True)
            self.check(run.returncode == 0,
                       f"{who} without the fault: exit {run.returncode}: {run.stderr!r}")
            with open(target, "rb") as f:
                self.check(f.read().startswith(b"hd\r\nlg0\r\nly3\r\n"),
                           f"{who} without the fault: not the converted file")

    def holds(self, target, old):
        """A check that the target still holds exactly old."""
        def check():
            with open(target, "rb") as f:
                return f.read() == old
        return check

    def mount_tmpfs(self, name, size):
        point = os.path.join(self.work, name)
        os.mkdir(point)
        run = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", point],
                             capture_output=True, text=True)
        if run.returncode != 0:
            raise Skip(f"cannot mount a tmpfs here (mounting needs root): {run.stderr.strip()}")
        self.mounts.append(point)
        return point

    def remount(self, point, options):
        subprocess.run(["mount", "-o", f"remount,{options}", point], check=True)


def missing_folder(t):
    source = t.input(3)
    target = os.path.join(t.work, "missing", "JWC_TEMP.TXT")
    t.expect_failure(source, target, "no folder",
                     lambda: not os.path.exists(os.path.dirname(target)))
    os.mkdir(os.path.dirname(target))
    t.expect_success(source, target)


def read_only(t):
    # Root ignores permission bits, so the folder is made read-only by its mount.
    source = t.input(3)
    point = t.mount_tmpfs("ro", "1m")
    target = os.path.join(point, "JWC_TEMP.TXT")
    with open(target, "wb") as f:
        f.write(OLD)
    t.remount(point, "ro")
    t.expect_failure(source, target, "read-only", t.holds(target, OLD))
    t.remount(point, "rw")
    t.expect_success(source, target)


def read_only_file(t):
    # A file without any write permission bit is refused even where the system would let the
    # process replace it (root, or anyone through the folder's rights), and keeps its mode.
    source = t.input(3)
    target = os.path.join(t.work, "JWC_TEMP.TXT")
    with open(target, "wb") as f:
        f.write(OLD)
    os.chmod(target, 0o444)

    def intact():
        return t.holds(target, OLD)() and stat.S_IMODE(os.stat(target).st_mode) == 0o444

    t.expect_failure(source, target, "read-only", intact)
    os.chmod(target, 0o644)
    t.expect_success(source, target)


def full_disk(t):
    point = t.mount_tmpfs("full", "64k")
    target = os.path.join(point, "JWC_TEMP.TXT")
    with open(target, "wb") as f:
        f.write(OLD)
    big = t.input(6000)
    t.check(os.path.getsize(big) > 128 * 1024, "the input does not overfill the disk")
    t.expect_failure(big, target, "no space", t.holds(target, OLD))
    t.remount(point, "size=1m")
    t.expect_success(big, target)


def target_is_folder(t):
    # The temporary file is written, and only putting it in place fails.
    source = t.input(3)
    target = os.path.join(t.work, "JWC_TEMP.TXT")
    os.mkdir(target)
    with open(os.path.join(target, "inside"), "wb") as f:
        f.write(OLD)
    t.expect_failure(source, target, "a folder in its place",
                     lambda: os.listdir(target) == ["inside"])
    shutil.rmtree(target)
    t.expect_success(source, target)


CASES = {
    "missing-folder": missing_folder,
    "read-only": read_only,
    "read-only-file": read_only_file,
    "full-disk": full_disk,
    "target-is-folder": target_is_folder,
}


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in CASES:
        print(__doc__, file=sys.stderr)
        return 2
    case, probe, cli = sys.argv[1:]
    work = tempfile.mkdtemp(prefix=f"vorn-fault-{case}-")
    t = Fault(probe, cli, work)
    try:
        CASES[case](t)
    except Skip as e:
        print(f"SKIPPED {case}: {e}")
        return SKIP
    finally:
        for point in reversed(t.mounts):
            subprocess.run(["umount", point], check=False)
        shutil.rmtree(work, ignore_errors=True)
    for f in t.failures:
        print(f"FAIL {case}: {f}")
    if not t.failures:
        print(f"ok {case}")
    return 1 if t.failures else 0


if __name__ == "__main__":
    sys.exit(main())
