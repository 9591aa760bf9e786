# Makes the release ZIP with the build's CPack configuration CONFIG into the folder WORK and
# fails unless it carries what tool authors need beside the program. Run with cmake -P.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} --config ${CONFIG} -B ${WORK} RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${out}")
endif()
file(GLOB zip ${WORK}/*.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${zip} OUTPUT_VARIABLE listing)
foreach(name Vorn.exe vorn.dll libvorn.dll.a vorn.h Vorn.Net.dll vorn/__init__.py vorn/py.typed)
  if(NOT listing MATCHES "(^|\n)${name}\n")
    message(FATAL_ERROR "the ZIP lacks ${name}; it holds:\n${listing}")
  endif()
endforeach()
