# Runs the tests of VornTests.exe against the installed assembly, as a tool author's program
# meets it: the build tree BUILD installs its component "library" into WORK/prefix, the test
# program stands alone in WORK/app, Mono finds Vorn.Net.dll in the installed LIBDIR through
# MONO_PATH, and the .config installed beside it must lead Mono to the library there.
#
# cmake -DBUILD=... -DMONO=... -DTESTS=VornTests.exe -DROOT=... -DLIBDIR=lib -DWORK=... -P InstallTest.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --component library
                        --prefix ${WORK}/prefix
                OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "the build could not be installed (${installed})")
endif()
foreach(name Vorn.Net.dll Vorn.Net.xml Vorn.Net.dll.config)
  if(NOT EXISTS ${WORK}/prefix/${LIBDIR}/${name})
    message(FATAL_ERROR "${name} is not installed in ${LIBDIR}")
  endif()
endforeach()

file(COPY ${TESTS} DESTINATION ${WORK}/app)
get_filename_component(name ${TESTS} NAME)
file(MAKE_DIRECTORY ${WORK}/work)
set(ENV{MONO_PATH} ${WORK}/prefix/${LIBDIR})
execute_process(COMMAND ${MONO} --debug ${WORK}/app/${name} ${ROOT} ${WORK}/work
                RESULT_VARIABLE tested)
if(NOT tested EQUAL 0)
  message(FATAL_ERROR "the tests of the installed assembly failed (${tested})")
endif()
