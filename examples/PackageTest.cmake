# One step of the package tests, run with cmake -P:
#   STEP=install  installs the build tree BUILD into the fresh prefix WORK/prefix
#   STEP=headers  compiles every installed header in a translation unit of its own
#   STEP=frame    builds the frame example against the prefix, runs it on a copy of SAMPLE
#                 and has CHECKER read the result back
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
    file(WRITE ${unit} "#include \"${name}\"\n")
    run(${CXX} -std=c++20 -Wall -Wextra -Wpedantic -Werror -fsyntax-only
        -I${prefix}/include/vorn ${unit})
  endforeach()

elseif(STEP STREQUAL "frame")
  set(build ${WORK}/frame-build)
  set(file ${WORK}/JWC_TEMP.TXT)
  file(REMOVE_RECURSE ${build})
  run(${CMAKE_COMMAND} -S ${EXAMPLE} -B ${build} -G ${GENERATOR}
      -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX}
      -DCMAKE_BUILD_TYPE=${CONFIG} -DCMAKE_PREFIX_PATH=${prefix}
      -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF)
  run(${CMAKE_COMMAND} --build ${build} ${config_args})
  file(COPY_FILE ${SAMPLE} ${file})
  find_program(frame NAMES frame PATHS ${build} ${build}/${CONFIG} NO_DEFAULT_PATH REQUIRED)
  run(${frame} ${file})
  run(${CHECKER} ${SAMPLE} ${file})

else()
  message(FATAL_ERROR "unknown STEP '${STEP}'")
endif()
