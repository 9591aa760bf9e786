"""Every failure is a VornError and also the built-in exception that fits, with the errno that
fits a file's, and says in one sentence of the library's words what failed and where."""
import errno
import os
import pickle
import sys

import pytest

import vorn
from vorn import ReadStatus, SaveFailure, Status

LINE = b"0 0 1 0\r\n"
UNDECODABLE = b"\xef\xbb\xbflg0\r\n\xff\r\n"  # the mark of UTF-8, then no UTF-8


def shown(path):
    """A file name as a message shows it: an empty one as "", which names no file."""
    return os.fspath(path) or '""'


def read(path):
    with vorn.read(path):
        pass


# (what is read, given the test's folder; the read status; the built-in bases; errno; the
# library's words for the cause)
READS = [
    (lambda tmp: tmp / "missing.txt", ReadStatus.MISSING, (FileNotFoundError,), errno.ENOENT,
     "no such file"),
    (lambda tmp: tmp, ReadStatus.FOLDER, (IsADirectoryError,), errno.EISDIR, "is a folder"),
    (lambda tmp: "", ReadStatus.BAD_NAME, (ValueError,), None, "is not a file name"),
    (lambda tmp: os.devnull, ReadStatus.NOT_A_FILE, (), None,
     "is not a regular file (a pipe, a device or a socket)"),
    (lambda tmp: (tmp / "bad.txt").write_bytes(UNDECODABLE) and tmp / "bad.txt",
     ReadStatus.UNDECODABLE, (ValueError,), None, "cannot be decoded"),
]


@pytest.mark.parametrize("path, status, bases, code, words", READS,
                         ids=[r[1].name for r in READS])
def test_a_failed_read_is_an_os_error_of_its_cause(tmp_path, path, status, bases, code, words):
    path = path(tmp_path)
    with pytest.raises(vorn.ReadError) as raised:
        read(path)
    error = raised.value
    assert isinstance(error, (OSError, vorn.VornError) + bases)
    assert (error.status, error.report.status, error.errno) == (Status.READ, status, code)
    assert error.filename == os.fspath(path)
    assert error.strerror == error.report.status_text == words
    assert str(error) == f"{shown(path)}: {words}"
    for other in (FileNotFoundError, IsADirectoryError, ValueError):
        assert isinstance(error, other) == (other in bases), other


def test_bytes_that_cannot_be_decoded_are_a_value_error_of_no_file():
    with pytest.raises(ValueError) as raised:
        vorn.Model.from_bytes(UNDECODABLE)
    error = raised.value
    assert isinstance(error, vorn.ReadError) and error.filename is None
    assert error.report.status == ReadStatus.UNDECODABLE
    assert str(error) == "the bytes: cannot be decoded" == f"the bytes: {error.strerror}"


# (where the model is written, given the test's folder; the save failure; the bases; errno;
# the library's words for the cause, before the system's own)
WRITES = [
    (lambda tmp: tmp / "no" / "folder.txt", SaveFailure.NO_FOLDER, (FileNotFoundError,),
     errno.ENOENT, "no folder"),
    (lambda tmp: (tmp / "taken").mkdir() or tmp / "taken", SaveFailure.FOLDER_IN_PLACE,
     (IsADirectoryError,), errno.EISDIR, "a folder in its place"),
    (lambda tmp: "", SaveFailure.BAD_NAME, (ValueError,), None, "not a file name"),
]
if sys.platform.startswith("linux"):  # a file no process may replace, root's included
    WRITES.append((lambda tmp: "/proc/version", SaveFailure.READ_ONLY, (PermissionError,),
                   errno.EACCES, "read-only"))


@pytest.mark.parametrize("path, failure, bases, code, words", WRITES,
                         ids=[w[1].name for w in WRITES])
def test_a_failed_save_is_an_os_error_of_its_cause(tmp_path, path, failure, bases, code, words):
    path = path(tmp_path)
    with vorn.Model.from_bytes(LINE) as model:
        with pytest.raises(vorn.WriteError) as raised:
            model.write(path)
    error = raised.value
    assert isinstance(error, (OSError,) + bases)
    assert (error.status, error.report.save_failure, error.errno) == (Status.WRITE, failure, code)
    assert error.filename == os.fspath(path)
    assert error.strerror == error.report.save_failure_text
    said = f"cannot be written: {words}"
    assert error.strerror in (said, f"{said} ({error.report.save_text})")
    assert str(error) == f"{shown(path)}: {error.strerror}"
    for other in (FileNotFoundError, IsADirectoryError, PermissionError, ValueError):
        assert isinstance(error, other) == (other in bases), other


# (a failing call on a model of one line; its status; the built-in base)
CALLS = [
    (lambda m: m.size_table(11), Status.ARGUMENT, ValueError),
    (lambda m: setattr(m[0], "CrvNo", 1.5), Status.ARGUMENT, ValueError),
    (lambda m: m.remove([5]), Status.INDEX, IndexError),
    (lambda m: m.transform(vorn.Matrix(), [3]), Status.INDEX, IndexError),
    (lambda m: m.texts(vorn.Kind.LINE), Status.KIND, TypeError),
    (lambda m: m.append(vorn.Kind.BLOCK, [0, 0]), Status.KIND, TypeError),
]


@pytest.mark.parametrize("call, status, base", CALLS, ids=range(len(CALLS)))
def test_a_failed_call_is_the_built_in_exception_of_its_status(call, status, base):
    with vorn.Model.from_bytes(LINE) as model:
        with pytest.raises(base) as raised:
            call(model)
        error = raised.value
        assert isinstance(error, vorn.VornError) and error.status == status
        assert str(error) == error.message == model._last_error() != ""


def test_an_entry_that_has_moved_is_an_index_error():
    with vorn.Model.from_bytes(LINE * 2) as model:
        second = model[1]
        model.remove([0])
        with pytest.raises(IndexError, match="has moved or changed kind"):
            second.x1


def test_a_refusal_is_no_built_in_error():
    with vorn.Model.from_bytes(LINE + b"BL 1 2 part\r\n") as model:
        with pytest.raises(vorn.RefusedError) as raised:
            model.write_bytes(refuse_blocks=True)
    assert type(raised.value).__mro__[1:] == (vorn.VornError, Exception, BaseException, object)


def test_the_exceptions_cross_to_another_process_as_they_are(tmp_path):
    caught = []
    for failing in (lambda: read(tmp_path / "missing.txt"),
                    lambda: vorn.Model.from_bytes(LINE).write(tmp_path / "no" / "x.txt"),
                    lambda: vorn.Model.from_bytes(LINE).remove([3]),
                    lambda: vorn.Model.from_bytes(LINE + b"BL 1 2 p\r\n").write_bytes(
                        refuse_blocks=True)):
        with pytest.raises(vorn.VornError) as raised:
            failing()
        caught.append(raised.value)
    for error in caught:
        again = pickle.loads(pickle.dumps(error))
        assert type(again) is type(error)
        assert (str(again), again.status, again.args) == (str(error), error.status, error.args)
        assert getattr(again, "report", None) == getattr(error, "report", None)
        if isinstance(error, OSError):
            assert (again.errno, again.filename) == (error.errno, error.filename)
