"""Affine maps for Model.transform."""
from __future__ import annotations

import ctypes
import dataclasses
from typing import Callable

from . import _native
from ._native import lib


@dataclasses.dataclass(frozen=True)
class Matrix:
    """An affine map: the point (x, y) goes to (a·x + b·y + e, c·x + d·y + f). The constructors
    ask the library, so quarter turns are exact; angles are in degrees, counter-clockwise."""
    a: float = 1.0
    b: float = 0.0
    c: float = 0.0
    d: float = 1.0
    e: float = 0.0
    f: float = 0.0

    def __post_init__(self) -> None:
        for name in "abcdef":
            object.__setattr__(self, name, _native.checked_float(getattr(self, name), name))

    def _native(self) -> _native.Matrix:
        return _native.Matrix(*dataclasses.astuple(self))

    @classmethod
    def _of(cls, function: Callable[..., None], *args: object) -> Matrix:
        out = _native.Matrix()
        function(ctypes.byref(out), *args)
        return cls(*(getattr(out, name) for name in "abcdef"))

    @classmethod
    def move(cls, dx: float, dy: float) -> Matrix:
        return cls._of(lib.vorn_matrix_move, dx, dy)

    @classmethod
    def rotate(cls, degrees: float, cx: float = 0.0, cy: float = 0.0) -> Matrix:
        """A turn counter-clockwise about (cx, cy)."""
        return cls._of(lib.vorn_matrix_rotate, degrees, cx, cy)

    @classmethod
    def scale(cls, sx: float, sy: float | None = None, cx: float = 0.0,
              cy: float = 0.0) -> Matrix:
        """Scales by sx along x and sy (sx when not given) along y, about (cx, cy)."""
        return cls._of(lib.vorn_matrix_scale, sx, sx if sy is None else sy, cx, cy)

    @classmethod
    def mirror(cls, x1: float, y1: float, x2: float, y2: float) -> Matrix:
        """The mirror about the line through (x1, y1) and (x2, y2); the identity when they
        coincide."""
        return cls._of(lib.vorn_matrix_mirror, x1, y1, x2, y2)

    def then(self, second: Matrix) -> Matrix:
        """This map, then second."""
        _matrix(second, "second")
        return self._of(lib.vorn_matrix_then, ctypes.byref(self._native()),
                        ctypes.byref(second._native()))

    def inverse(self) -> Matrix:
        """The map that undoes this one; the same map when it has none."""
        return self._of(lib.vorn_matrix_inverse, ctypes.byref(self._native()))

    def __call__(self, x: float, y: float) -> tuple[float, float]:
        """Where the map puts the point (x, y)."""
        x, y = _native.checked_float(x, "x"), _native.checked_float(y, "y")
        return (self.a * x + self.b * y + self.e, self.c * x + self.d * y + self.f)


def _matrix(value: object, name: str) -> Matrix:
    """value, when it is a Matrix; TypeError otherwise."""
    if not isinstance(value, Matrix):
        raise TypeError(f"{name} must be a vorn.Matrix, not {type(value).__name__}")
    return value
