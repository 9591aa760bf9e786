"""A model used from several threads gives what it gives on one: its calls take turns, and
what the handle hands out is copied before the next call. Separate models work in parallel."""
import ctypes
import sys
import threading

import pytest

import vorn
from vorn import _native

EVERY_KIND = "tests/fixtures/every-kind-but-blocks.txt"
THREADS = 4
ROUNDS = 30
COPIES = 100  # of the fixture in one model: calls long enough for threads to meet in them


@pytest.fixture
def drawing(fixture):
    """The bytes of a drawing of every kind, many times over."""
    return fixture(EVERY_KIND).read_bytes() * COPIES


def on_threads(*works):
    """Runs each work on a thread of its own, all started together; what each returned, or
    raised."""
    start, results = threading.Barrier(len(works)), [None] * len(works)

    def run(k):
        start.wait()
        try:
            results[k] = works[k]()
        except BaseException as error:  # handed to the test, which fails on it
            results[k] = error

    threads = [threading.Thread(target=run, args=(k,)) for k in range(len(works))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for result in results:
        if isinstance(result, BaseException):
            raise result
    return results


READINGS = [  # calls that only read the entries, texts and blocks the handle hands out among them
    lambda m: m.json(), lambda m: m.write_bytes(), lambda m: m.check_write(refuse_losses=True),
    lambda m: m.texts(vorn.Kind.TEXT), lambda m: m.carried(0), lambda m: m.list_texts(),
    lambda m: m.layer_name(0, 0), lambda m: len(m),
    lambda m: [(e.kind, e.attr, e.geometry) for e in m.of_kind(vorn.Kind.DIM)]]


def readings(model, first=0):
    """What each of READINGS gives, from the first on, round. A write-back leaves the writer's
    pending attributes as it wrote them, which the JSON shows: from the second time on, each
    time gives the same."""
    calls = READINGS[first:] + READINGS[:first]
    return [call(model) for call in calls]


def test_threads_that_read_one_model_get_what_one_thread_gets(drawing):
    """Each thread makes the calls in another order, so that different calls meet."""
    with vorn.Model.from_bytes(drawing) as model:
        readings(model)
        alone = readings(model)

        def read(first):
            return [readings(model, first) for _ in range(ROUNDS)]

        results = on_threads(*[lambda k=k: read(k) for k in range(THREADS)])
        for k, result in enumerate(results):
            assert result == [alone[k:] + alone[:k]] * ROUNDS


def appended(model, count):
    """count appends of the same text. The pending attributes they take stay as they are: the
    first write-back set them, and each one after leaves them so."""
    for _ in range(count):
        model.append(vorn.Kind.TEXT, [1, 2, 0, 1, 0], "added")


def entries(model):
    return tuple((e.kind, e.attr, e.geometry, e.content) for e in model.of_kind(vorn.Kind.TEXT))


def test_threads_that_append_while_others_read_see_one_state_after_another(drawing):
    """Appends of the same entity on two threads, while two others walk the model and take its
    write-back: each reading is that of the model after some number of the appends, as one
    thread makes them, and at the end the model holds them all."""
    appends = 2 * ROUNDS
    walks, written = set(), set()
    with vorn.Model.from_bytes(drawing) as alone:
        alone.write_bytes()
        for _ in range(appends):
            walks.add(entries(alone))
            written.add(alone.write_bytes()[0])
            appended(alone, 1)
        final = alone.write_bytes()[0]
        walks.add(entries(alone))
        written.add(final)
    with vorn.Model.from_bytes(drawing) as model:
        model.write_bytes()

        def read():
            return [(entries(model) in walks, model.write_bytes()[0] in written)
                    for _ in range(ROUNDS)]

        results = on_threads(*[lambda: appended(model, appends // 2)] * 2, read, read)
        assert results[2:] == [[(True, True)] * ROUNDS] * 2
        assert model.write_bytes()[0] == final and len(model) == 19 * COPIES + appends


def test_a_closed_model_refuses_on_every_thread(drawing):
    model = vorn.Model.from_bytes(drawing)

    def close_then_read():
        model.close()
        return model.json()

    def read_or_refuse():
        outcomes = set()
        for _ in range(ROUNDS):
            try:
                outcomes.add(len(model.json()) > 0)
            except ValueError:
                outcomes.add("closed")
        return outcomes

    with pytest.raises(ValueError, match="closed"):
        on_threads(close_then_read, read_or_refuse)
    assert model.closed


def test_separate_models_on_separate_threads_work_in_parallel(drawing):
    """Each thread's model gives its one-thread results; and the calls release the
    interpreter's lock, so that with no switches between threads otherwise (a switch interval
    of a minute), the two threads' calls still alternate."""
    for name in _native.SIGNATURES:
        flags = getattr(_native.lib, name).function._flags_
        assert not flags & ctypes._FUNCFLAG_PYTHONAPI, name  # a CDLL call, not a PyDLL one
    with vorn.Model.from_bytes(drawing) as first, vorn.Model.from_bytes(drawing) as second:
        readings(second)
        readings(first)
        alone = readings(first)
        order = []

        def work(model, name):
            results = []
            for _ in range(ROUNDS):
                results.append(readings(model))
                order.append(name)
            return results

        interval = sys.getswitchinterval()
        sys.setswitchinterval(60)
        try:
            results = on_threads(lambda: work(first, "a"), lambda: work(second, "b"))
        finally:
            sys.setswitchinterval(interval)
        assert results == [[alone] * ROUNDS] * 2
        switches = sum(1 for a, b in zip(order, order[1:]) if a != b)
        assert switches > 1, "one thread ran all its calls before the other began"
