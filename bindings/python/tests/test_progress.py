"""Progress and threads: the callback hears of a read and a write-back from start to end, an
exception it raises comes out of the call after it, not through C, and the thread limit holds."""
import codecs
import os
import sys

import pytest

import vorn
from vorn import Work

EVERY_KIND = "tests/fixtures/every-kind-but-blocks.txt"
COPIES = 200  # of the fixture in one model: a read with many reports


@pytest.fixture
def drawing(fixture):
    return fixture(EVERY_KIND).read_bytes() * COPIES


def heard(model, call):
    """What the callback heard during call(model)."""
    reports = []
    model.on_progress = lambda *report: reports.append(report)
    call(model)
    return reports


@pytest.mark.parametrize("call, work", [
    (lambda m, data: m.read_bytes(data), Work.READING),
    (lambda m, data: m.write_bytes(), Work.WRITING),
], ids=["read", "write-back"])
def test_the_callback_hears_a_call_from_start_to_end(drawing, call, work):
    with vorn.Model.from_bytes(drawing) as model:
        reports = heard(model, lambda m: call(m, drawing))
        assert {type(w) for w, _, _ in reports} == {Work} and {w for w, _, _ in reports} == {work}
        total = reports[0][2]
        # A read counts the bytes of the text after the fixture's byte-order mark.
        assert drawing.startswith(codecs.BOM_UTF8)
        text = len(drawing) - len(codecs.BOM_UTF8)
        assert total == (text if work == Work.READING else len(model))
        done = [d for _, d, t in reports if t == total]
        assert len(done) == len(reports) >= 2
        assert done[0] == 0 and done[-1] == total and done == sorted(done)
        assert total not in done[:-1]
        model.on_progress = None
        assert model.on_progress is None
        assert heard(model, lambda m: None) == []


class Stop(Exception):
    pass


def test_an_exception_of_the_callback_comes_out_after_the_call(drawing):
    with vorn.Model() as model:
        calls = []

        def stop(work, done, total):
            calls.append(done)
            raise Stop(done)

        model.on_progress = stop
        with pytest.raises(Stop) as raised:
            model.read_bytes(drawing)
        # The read ran to its end, and the callback was not called again.
        assert (calls, raised.value.args) == ([0], (0,))
        assert len(model) == 19 * COPIES and model.read_report.lines > 0
        with pytest.raises(Stop):
            model.write_bytes()
        assert calls == [0, 0]
        model.on_progress = None
        assert model.write_bytes()[0]  # nothing kept from before


@pytest.mark.parametrize("inside, error", [
    (lambda m: len(m), RuntimeError),
    (lambda m: m.json(), RuntimeError),
    (lambda m: m.close(), RuntimeError),
    (lambda m: setattr(m, "max_threads", 2), RuntimeError),
    (lambda m: (_ for _ in ()).throw(KeyboardInterrupt), KeyboardInterrupt),
], ids=["len", "json", "close", "max_threads", "interrupt"])
def test_the_callback_may_not_call_its_model(drawing, inside, error):
    with vorn.Model() as model:
        model.on_progress = lambda *report: inside(model)
        with pytest.raises(error) as raised:
            model.read_bytes(drawing)
        if error is RuntimeError:
            assert raised.value.status == vorn.Status.BUSY
            assert str(raised.value) == ("a model may not be called from within its own "
                                         "progress callback")
        model.on_progress = None
        assert not model.closed and len(model) == 19 * COPIES


def test_the_callback_may_use_another_model(drawing, fixture):
    with vorn.Model() as model, vorn.read(fixture(EVERY_KIND)) as other:
        counted = []
        model.on_progress = lambda *report: counted.append(len(other))
        model.read_bytes(drawing)
        assert set(counted) == {19}


def test_the_callback_must_be_callable():
    with vorn.Model() as model:
        with pytest.raises(TypeError, match="callable or None"):
            model.on_progress = "print"
        assert model.on_progress is None


def threads():
    return len(os.listdir("/proc/self/task"))


@pytest.mark.skipif(not sys.platform.startswith("linux"), reason="counts /proc/self/task")
@pytest.mark.parametrize("limit", [1, 2])
def test_no_more_threads_run_than_the_limit(drawing, limit):
    """The threads of the process, counted at every report of a read and a write-back: no more
    than the limit, the calling one included, beyond those there were before."""
    with vorn.Model() as model:
        assert model.max_threads == 0
        model.max_threads = limit
        assert model.max_threads == limit
        before, counted = threads(), []
        model.on_progress = lambda *report: counted.append(threads())
        model.read_bytes(drawing)
        model.write_bytes()
        assert counted and max(counted) <= before + limit - 1
        model.read_bytes(drawing)  # the limit stays across reads
        assert model.max_threads == limit


def test_a_limit_of_threads_changes_no_result(drawing):
    results = []
    for limit in (1, 3, 0):
        with vorn.Model() as model:
            model.max_threads = limit
            model.read_bytes(drawing)
            results.append((model.json(), model.write_bytes()[0]))
    assert results[0] == results[1] == results[2]


def test_a_limit_below_one_thread_is_refused():
    with vorn.Model() as model:
        with pytest.raises(ValueError, match="-1"):
            model.max_threads = -1
        with pytest.raises(TypeError):
            model.max_threads = 1.5
        assert model.max_threads == 0
