"""Installs the package as a tool author does, without network and with Debian's setuptools: a
clean copy of the repository (the files git tracks or would track, as a fresh clone holds
them) into WORK/clone, `pip wheel` of its bindings/python there (which builds the C library
with CMake into the package), a check that the wheel is one of this platform, and a fresh
virtual environment WORK/venv with the wheel installed and nothing else (numpy comes from the
system's packages). Then the package must import there and find its library inside itself.

usage: python3 wheel_install.py ROOT WORK

The tests of the package and the Python examples then run against WORK/venv (CMakeLists.txt).
"""
import os
import pathlib
import shutil
import subprocess
import sys


def run(*command, **options):
    print("+", " ".join(map(str, command)), flush=True)
    subprocess.run([str(c) for c in command], check=True, **options)


def clean_copy(root, clone):
    """The files of a clone of root, as the working tree holds them now."""
    listed = subprocess.run(["git", "-C", str(root), "ls-files", "-z", "--cached", "--others",
                             "--exclude-standard"], check=True, capture_output=True).stdout
    for name in sorted(set(os.fsdecode(n) for n in listed.split(b"\0") if n)):
        source = root / name
        if source.is_file():  # a tracked file deleted in the working tree is left out
            (clone / name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, clone / name)


def main(root, work):
    shutil.rmtree(work, ignore_errors=True)
    clone, wheels, venv = work / "clone", work / "wheels", work / "venv"
    clean_copy(root, clone)
    offline = ["--no-index", "--no-build-isolation", "--disable-pip-version-check"]
    run(sys.executable, "-m", "pip", "wheel", *offline, "--no-deps", "--wheel-dir", wheels,
        clone / "bindings" / "python")
    wheel, = wheels.glob("vorn-*.whl")
    tags = wheel.stem.split("-")[-3:]
    if tags[:2] != ["py3", "none"] or tags[2] == "any":
        raise SystemExit(f"{wheel.name} is no platform wheel for any Python 3")
    run(sys.executable, "-m", "venv", "--system-site-packages", venv)
    python = venv / ("Scripts/python.exe" if sys.platform == "win32" else "bin/python")
    run(python, "-m", "pip", "install", "--quiet", *offline, wheel)
    env = {k: v for k, v in os.environ.items() if k not in ("PYTHONPATH", "VORN_LIBRARY")}
    found = subprocess.run([str(python), "-c", "import vorn._native as n; print(n.lib._name)"],
                           env=env, cwd=work, check=True, capture_output=True, text=True)
    library = pathlib.Path(found.stdout.strip())
    if library.parent.name != "vorn" or venv not in library.parents:
        raise SystemExit(f"the installed package loaded {library}, not the library inside it")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__.split("\n\n")[1])
    main(pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve())
