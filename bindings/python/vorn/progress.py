"""A model's progress callback (Model.on_progress) as the library calls it, on the thread that
made the call, while the call runs: no exception may cross C, so one the tool's callable raises
is kept and raised when the call has returned, and the callable is not called again until
then."""
from __future__ import annotations

from typing import Callable, Optional

from . import _native
from .enums import Work

# A tool's callable: (what the work is, how much of it is done, its total).
Callback = Callable[[Work, int, int], object]


class Progress:
    """The callable, and the C function the library calls (native, kept alive as long as the
    model may call it)."""

    def __init__(self, callback: Callback) -> None:
        if not callable(callback):
            raise TypeError(f"on_progress must be callable or None, not "
                            f"{type(callback).__name__}")
        self.callback = callback
        self.error: Optional[BaseException] = None
        self.native = _native.PROGRESS(self._called)

    def _called(self, user: object, work: int, done: int, total: int) -> None:
        if self.error is not None:
            return
        try:
            self.callback(Work(work), done, total)
        except BaseException as error:  # KeyboardInterrupt too: raised after the call
            self.error = error

    def raise_kept(self) -> None:
        """Raises what the callable raised during the call that has returned, once."""
        error, self.error = self.error, None
        if error is not None:
            raise error
