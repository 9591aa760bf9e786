# Runs the C++ offset example and a client of the C interface on copies of one selection and
# requires the same exit status, the same messages and the same file, byte for byte. Run with
# cmake -P and:
#   WORK       a folder of its own for this case
#   INPUT      the selection to copy as JWC_TEMP.TXT; "none" leaves the file missing
#   ARGS       the arguments after the file name, separated by commas
#   REFERENCE  the C++ example's command, CLIENT the client's, words separated by "|"
# Each runs in its own folder with the relative name JWC_TEMP.TXT, so messages that name the
# file are the same.
string(REPLACE "," ";" args "${ARGS}")
file(REMOVE_RECURSE ${WORK})
foreach(side reference client)
  string(TOUPPER ${side} var)
  string(REPLACE "|" ";" command "${${var}}")
  set(dir ${WORK}/${side})
  file(MAKE_DIRECTORY ${dir})
  if(NOT INPUT STREQUAL "none")
    file(COPY_FILE ${INPUT} ${dir}/JWC_TEMP.TXT)
  endif()
  execute_process(COMMAND ${command} JWC_TEMP.TXT ${args} WORKING_DIRECTORY ${dir}
                  RESULT_VARIABLE ${side}_rc OUTPUT_VARIABLE ${side}_out ERROR_VARIABLE ${side}_err)
  set(${side}_file "(no file)")
  if(EXISTS ${dir}/JWC_TEMP.TXT)
    file(READ ${dir}/JWC_TEMP.TXT ${side}_file HEX)
  endif()
endforeach()

foreach(what rc out err file)
  if(NOT "${reference_${what}}" STREQUAL "${client_${what}}")
    message(FATAL_ERROR "the client's ${what} differs from the C++ example's:\n"
                        "C++:    ${reference_${what}}\nclient: ${client_${what}}")
  endif()
endforeach()
if(INPUT STREQUAL "none" OR NOT reference_rc EQUAL 0)
  message(STATUS "both refused alike (${reference_rc}): ${reference_err}")
else()
  file(READ ${INPUT} input HEX)
  if(client_file STREQUAL input)
    message(FATAL_ERROR "the file was not rewritten")
  endif()
endif()
