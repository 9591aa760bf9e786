"""The exceptions of the package: every failed call raises a VornError that carries the library's
status and says what went wrong in the library's words, and a read, a write-back or a refusal
also its report. Each is also the built-in exception that fits where one does, so that a tool
catches them as it catches Python's own:

    status or cause                        also
    Status.ARGUMENT, Status.TEXT           ValueError
    Status.INDEX                           IndexError
    Status.KIND                            TypeError (the entry's kind has no such value)
    Status.MEMORY                          MemoryError
    Status.BUSY, Status.INTERNAL           RuntimeError
    ReadError                              OSError, and by report.status:
      MISSING                              FileNotFoundError (errno ENOENT)
      FOLDER                               IsADirectoryError (errno EISDIR)
      UNDECODABLE, BAD_NAME                ValueError
    WriteError                             OSError, and by report.save_failure:
      READ_ONLY                            PermissionError (errno EACCES)
      NO_FOLDER                            FileNotFoundError (errno ENOENT)
      FOLDER_IN_PLACE                      IsADirectoryError (errno EISDIR)
      IN_USE, NO_SPACE                     errno EBUSY, ENOSPC
      BAD_NAME                             ValueError
    RefusedError                           none: a refusal is the package's own

An OSError's filename is the file's name, its strerror the library's words for the cause."""
from __future__ import annotations

import errno
import functools
import os
from typing import Any, Optional, Type

from .enums import ReadStatus, SaveFailure, Status
from .reports import ReadReport, TransformReport, WriteReport

# The built-in exception each status, read status and save failure is also, and the errno of
# the cause where one fits.
_BY_STATUS = {Status.ARGUMENT: ValueError, Status.TEXT: ValueError, Status.INDEX: IndexError,
              Status.KIND: TypeError, Status.MEMORY: MemoryError, Status.BUSY: RuntimeError,
              Status.INTERNAL: RuntimeError}
_BY_READ_STATUS = {ReadStatus.MISSING: (FileNotFoundError, errno.ENOENT),
                   ReadStatus.FOLDER: (IsADirectoryError, errno.EISDIR),
                   ReadStatus.UNDECODABLE: (ValueError, None),
                   ReadStatus.BAD_NAME: (ValueError, None)}
_BY_SAVE_FAILURE = {SaveFailure.READ_ONLY: (PermissionError, errno.EACCES),
                    SaveFailure.NO_FOLDER: (FileNotFoundError, errno.ENOENT),
                    SaveFailure.FOLDER_IN_PLACE: (IsADirectoryError, errno.EISDIR),
                    SaveFailure.IN_USE: (None, errno.EBUSY),
                    SaveFailure.NO_SPACE: (None, errno.ENOSPC),
                    SaveFailure.BAD_NAME: (ValueError, None)}


class VornError(Exception):
    """A call of the library failed: status says how, str() in the library's words."""
    _builtin: Optional[Type[Exception]] = None  # of a class made by _also: the built-in base

    def __init__(self, status: Status, message: str, *base_args: Any) -> None:
        super().__init__(*(base_args or (message,)))
        self.status = status
        self.message = message

    def __str__(self) -> str:
        return self.message

    def __reduce__(self) -> tuple:
        # Rebuilt in another process from the package's class and the built-in base, which
        # pickle finds by name; the class made of both is made there again.
        cls = type(self)
        public = cls.__bases__[0] if cls._builtin else cls
        return (_remade, (public, cls._builtin, _base_args(self)), self.__dict__)


class ReadError(VornError, OSError):
    """A file or bytes could not be read or decoded; report.status says why (MISSING, FOLDER,
    NOT_A_FILE, BAD_NAME, UNREADABLE, UNDECODABLE), str() names the file and the cause."""

    def __init__(self, status: Status, message: str, report: ReadReport,
                 filename: str | bytes | None = None, cause: str | None = None,
                 code: int | None = None) -> None:
        super().__init__(status, message, code, cause or message, filename)
        self.report = report


class WriteError(VornError, OSError):
    """The file could not be written, and is as it was; report.save_failure says why,
    report.save_text gives the system's own words and str() names the file and the cause."""

    def __init__(self, status: Status, message: str, report: WriteReport,
                 filename: str | bytes | None = None, cause: str | None = None,
                 code: int | None = None) -> None:
        super().__init__(status, message, code, cause or message, filename)
        self.report = report


class RefusedError(VornError):
    """A write-back (a refuse_ option) or a transform (refuse_inexact) was held back: nothing was
    written or changed. report says what would have been lost, changed or bent; for a write-back
    the message is its verdict."""

    def __init__(self, status: Status, message: str, report: WriteReport | TransformReport):
        super().__init__(status, message)
        self.report = report


@functools.lru_cache(maxsize=None)
def _also(cls: type, builtin: type) -> type:
    """The class cls that is also the built-in exception builtin: `except builtin` and `except
    cls` both catch it. It has cls's name; type(error).__bases__[0] is cls."""
    return type(cls.__name__, (cls, builtin),
                {"__module__": cls.__module__, "__qualname__": cls.__qualname__,
                 "__doc__": cls.__doc__, "_builtin": builtin})


def _base_args(error: VornError) -> tuple:
    """What the built-in base's constructor takes again: an OSError's errno, strerror and
    filename, another's args."""
    if isinstance(error, OSError):
        return (error.errno, error.strerror, error.filename)
    return error.args


def _remade(public: type, builtin: type | None, args: tuple) -> VornError:
    cls = _also(public, builtin) if builtin else public
    error = cls.__new__(cls, *args)
    base = next(c for c in cls.__mro__ if not issubclass(c, VornError))
    base.__init__(error, *args)
    return error


def error(status: int, message: str) -> VornError:
    """The exception of a failed call: a VornError of the status, also the built-in exception
    the status fits."""
    status = Status(status)
    builtin = _BY_STATUS.get(status)
    return (_also(VornError, builtin) if builtin else VornError)(status, message)


def read_error(report: ReadReport, cause: str, path: Any = None) -> ReadError:
    """The ReadError of a read that failed as report says, for the cause in the library's
    words: "PATH: CAUSE" for a file, "the bytes: CAUSE" for bytes (path None)."""
    builtin, code = _BY_READ_STATUS.get(report.status, (None, None))
    cls = _also(ReadError, builtin) if builtin else ReadError
    if path is None:
        return cls(Status.READ, f"the bytes: {cause}", report, None, cause, code)
    filename = os.fspath(path)
    return cls(Status.READ, f"{_shown(filename)}: {cause}", report, filename, cause, code)


def write_error(report: WriteReport, cause: str, path: Any) -> WriteError:
    """The WriteError of a save of the file at path that failed as report says, for the cause
    in the library's words: "PATH: CAUSE", the cause "cannot be written: read-only (...)"."""
    builtin, code = _BY_SAVE_FAILURE.get(report.save_failure, (None, None))
    cls = _also(WriteError, builtin) if builtin else WriteError
    filename = os.fspath(path)
    return cls(Status.WRITE, f"{_shown(filename)}: {cause}", report, filename, cause, code)


def _shown(filename: str | bytes) -> str:
    """A file name as a message shows it: an empty one as "", which names no file."""
    return os.fsdecode(filename) or '""'
