# Installs the package as a tool author does, without network and with Debian's setuptools, and
# runs its tests against the installed copy: the source is copied to WORK/source with the
# library of this build inside the package (so that the source tree gets no build files), pip
# installs it into WORK/site, and the tests import it from there with no VORN_LIBRARY set.
#
# cmake -DPYTHON=... -DSOURCE=bindings/python -DLIBRARY=libvorn-c.so -DWORK=... -P InstallTest.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE}/ DESTINATION ${WORK}/source PATTERN __pycache__ EXCLUDE
     PATTERN tests EXCLUDE)
file(COPY ${LIBRARY} DESTINATION ${WORK}/source/vorn)

execute_process(COMMAND ${PYTHON} -m pip install --quiet --no-index --no-build-isolation
                        --no-deps --disable-pip-version-check --target ${WORK}/site
                        ${WORK}/source
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "pip could not install the package (${installed})")
endif()

set(ENV{PYTHONPATH} ${WORK}/site)
set(ENV{VORN_EXPECT_INSTALLED} ${WORK}/site)
unset(ENV{VORN_LIBRARY})
execute_process(COMMAND ${PYTHON} -m pytest -q -p no:cacheprovider ${SOURCE}/tests
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE tested)
if(NOT tested EQUAL 0)
  message(FATAL_ERROR "the tests of the installed package failed (${tested})")
endif()
