"""Where the tests find the repository's fixtures, and which copy of the package they test.

The package under test is the one `import vorn` finds: the source tree's when the tests run with
PYTHONPATH naming bindings/python, or an installed copy. VORN_EXPECT_INSTALLED names the folder
an installed copy must come from; its tests then also check that it found the library inside
itself.
"""
import pathlib

import pytest

ROOT = pathlib.Path(__file__).resolve().parents[3]


@pytest.fixture
def fixture():
    """The path of a file of the repository, by its path from the root."""
    return lambda path: ROOT / path
