"""The exceptions of the package: every failed call raises a VornError that carries the library's
status and message, and a read, a write-back or a refusal also its report."""
from __future__ import annotations

from .enums import Status
from .reports import ReadReport, TransformReport, WriteReport


class VornError(Exception):
    """A call of the library failed."""

    def __init__(self, status: Status, message: str):
        super().__init__(message)
        self.status = status
        self.message = message

    def __str__(self) -> str:
        return f"{self.message} ({self.status.name})"


class ReadError(VornError):
    """A file or bytes could not be read or decoded; report.status says why (MISSING, FOLDER,
    UNREADABLE, UNDECODABLE)."""

    def __init__(self, status: Status, message: str, report: ReadReport):
        super().__init__(status, message)
        self.report = report


class WriteError(VornError):
    """The file could not be written, and is as it was; report.save_failure says why and
    report.save_text gives the system's own words."""

    def __init__(self, status: Status, message: str, report: WriteReport):
        super().__init__(status, message)
        self.report = report


class RefusedError(VornError):
    """A write-back (a refuse_ option) or a transform (refuse_inexact) was held back: nothing was
    written or changed. report says what would have been lost, changed or bent; for a write-back
    the message is its verdict."""

    def __init__(self, status: Status, message: str, report: WriteReport | TransformReport):
        super().__init__(status, message)
        self.report = report
