# One step of the package tests, run with cmake -P:
#   STEP=install  installs the build tree BUILD into the fresh prefix WORK/prefix
#   STEP=headers  compiles every installed header in a translation unit of its own
#   STEP=example  builds the example NAME from the folder EXAMPLE against the prefix, runs it
#                 on a copy of SAMPLE followed by the arguments ARGS (separated by commas),
#                 then compares its standard output with the file EXPECTED and has CHECKER
#                 read the rewritten copy back, each when given
set(prefix ${WORK}/prefix)
if(CONFIG)
  set(config_args --config ${CONFIG})
endif()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "failed (${rc}): ${command}")
  endif()
endfunction()

if(STEP STREQUAL "install")
  file(REMOVE_RECURSE ${WORK})
  run(${CMAKE_COMMAND} --install ${BUILD} ${config_args} --prefix ${prefix})

elseif(STEP STREQUAL "headers")
  file(GLOB headers ${prefix}/include/vorn/*.h)
  if(NOT headers)
    message(FATAL_ERROR "no headers installed under ${prefix}/include/vorn")
  endif()
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    set(unit ${WORK}/headers/${name}.cpp)
    file(WRITE ${unit} "#include <vorn/${name}>\n")
    run(${CXX} -std=c++20 -Wall -Wextra -Wpedantic -Werror -fsyntax-only -I${prefix}/include ${unit})
  endforeach()

elseif(STEP STREQUAL "example")
  set(build ${WORK}/${NAME}-build)
  set(file ${WORK}/${NAME}/JWC_TEMP.TXT)
  string(REPLACE "," ";" args "${ARGS}")
  file(REMOVE_RECURSE ${build} ${WORK}/${NAME})
  run(${CMAKE_COMMAND} -S ${EXAMPLE} -B ${build} -G ${GENERATOR}
      -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX}
      -DCMAKE_BUILD_TYPE=${CONFIG} -DCMAKE_PREFIX_PATH=${prefix}
      -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF)
  run(${CMAKE_COMMAND} --build ${build} ${config_args})
  file(MAKE_DIRECTORY ${WORK}/${NAME})
  file(COPY_FILE ${SAMPLE} ${file})
  find_program(tool NAMES ${NAME} PATHS ${build} ${build}/${CONFIG} NO_DEFAULT_PATH REQUIRED)
  execute_process(COMMAND ${tool} ${file} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NAME} failed (${rc})")
  endif()
  if(EXPECTED)
    file(READ ${EXPECTED} expected)
    if(NOT out STREQUAL expected)
      message(FATAL_ERROR "${NAME} printed:\n${out}\ninstead of:\n${expected}")
    endif()
  endif()
  if(CHECKER)
    run(${CHECKER} ${SAMPLE} ${file})
  endif()

else()
  message(FATAL_ERROR "unknown STEP '${STEP}'")
endif()
