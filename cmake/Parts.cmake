# The library and its unit tests need a compiler, CMake and GoogleTest alone. The other parts of
# the build (vorn-cli, the bindings, the clients in other languages and the tests that run them)
# join when what they need is found; a part left out is named in a STATUS message. With
# VORN_REQUIRE_ALL, which scripts/test sets, a part that cannot join stops the configuration.
option(VORN_REQUIRE_ALL
       "Fail when a part of the build lacks what it needs, instead of leaving the part out" OFF)

# vorn_part(<out> <part> <needs> <variable>...): <out> is ON when every <variable> holds a value
# that is not false (a found program, a found package), else OFF: <part> is left out, for want
# of <needs>.
function(vorn_part out part needs)
  set(missing)
  foreach(variable IN LISTS ARGN)
    if(NOT ${variable})
      list(APPEND missing ${variable})
    endif()
  endforeach()
  if(NOT missing)
    set(${out} ON PARENT_SCOPE)
    return()
  endif()
  list(JOIN missing ", " missing)
  if(VORN_REQUIRE_ALL)
    message(FATAL_ERROR "VORN_REQUIRE_ALL: ${part} cannot be built without ${needs} "
                        "(not found: ${missing})")
  endif()
  message(STATUS "Left out: ${part}, which cannot be built without ${needs} "
                 "(not found: ${missing})")
  set(${out} OFF PARENT_SCOPE)
endfunction()

# The Python interpreter of the tests and clients. The tests of the Python package and examples
# run under pytest and install the package with pip: the first python3 on the path that has
# both is preferred to one that lacks them. -DPython3_EXECUTABLE=... names another.
function(vorn_python_has_test_modules result candidate)
  execute_process(COMMAND ${candidate} -c "import pytest, pip" RESULT_VARIABLE status
                  OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(${result} ON PARENT_SCOPE)
  else()
    set(${result} OFF PARENT_SCOPE)
  endif()
endfunction()

# vorn_find_python(): finds Python3_EXECUTABLE, and sets VORN_PYTHON (an interpreter was found)
# and VORN_PYTEST (it has pytest and pip).
macro(vorn_find_python)
  if(NOT DEFINED Python3_EXECUTABLE)
    find_program(VORN_PYTHON_WITH_PYTEST NAMES python3 VALIDATOR vorn_python_has_test_modules)
    if(VORN_PYTHON_WITH_PYTEST)
      set(Python3_EXECUTABLE ${VORN_PYTHON_WITH_PYTEST})
    endif()
  endif()
  find_package(Python3 COMPONENTS Interpreter)
  set(VORN_PYTHON ${Python3_Interpreter_FOUND})
  set(VORN_PYTEST OFF)
  if(VORN_PYTHON)
    vorn_python_has_test_modules(VORN_PYTEST ${Python3_EXECUTABLE})
  endif()
endmacro()
