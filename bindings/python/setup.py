"""Builds the package vorn with its C library inside: `pip install ./bindings/python` (or `pip
wheel`) from the repository builds the library with CMake, as the preset "library" configures
it (optimised, the library alone: no programs, no tests), only its target vorn_c, and puts it
into the package beside the modules, where vorn._native looks first. The wheel is a platform
wheel for any Python 3: it carries the machine's library, and calls it through ctypes, not
through the interpreter's C interface.

The metadata stands in pyproject.toml; this file adds the two build steps.
"""
import pathlib
import shutil
import subprocess
import sys

from setuptools import Distribution, setup
from setuptools.command.build_py import build_py

try:  # setuptools 70.1 and later
    from setuptools.command.bdist_wheel import bdist_wheel
except ImportError:  # earlier ones, with the package wheel (Debian 12's python3-wheel)
    from wheel.bdist_wheel import bdist_wheel

ROOT = pathlib.Path(__file__).resolve().parents[2]  # the repository
LIBRARY = "vorn.dll" if sys.platform == "win32" else "libvorn-c.so"


class build_with_library(build_py):
    """The modules, and the C library built by CMake into the package."""

    def run(self) -> None:
        super().run()
        if not (ROOT / "CMakeLists.txt").is_file():
            raise SystemExit(f"vorn: the package builds its library from the repository that "
                             f"holds bindings/python, and {ROOT} is none")
        build = pathlib.Path(self.get_finalized_command("build").build_temp).resolve() / "cmake"
        for command in (["cmake", "--preset", "library", "-B", str(build)],
                        ["cmake", "--build", str(build), "--target", "vorn_c"]):
            self.announce(" ".join(command), level=2)
            subprocess.run(command, cwd=ROOT, check=True)
        target = pathlib.Path(self.build_lib) / "vorn"
        self.mkpath(str(target))
        shutil.copyfile(build / "capi" / LIBRARY, target / LIBRARY)


class with_library(Distribution):
    """The package with the machine's library in it: installed and wheeled as a platform's."""

    def has_ext_modules(self) -> bool:
        return True


class platform_wheel(bdist_wheel):
    """A wheel of this platform for any Python 3."""

    def get_tag(self) -> tuple[str, str, str]:
        platform = super().get_tag()[2]
        return "py3", "none", platform


setup(distclass=with_library,
      cmdclass={"build_py": build_with_library, "bdist_wheel": platform_wheel})
