# Runs a C++ example (offset, mirror) and a client of the C interface that does the same on
# copies of one selection, and requires the same exit status, the same messages and the same
# file, byte for byte. Run with cmake -P and:
#   WORK       a folder of its own for this case
#   INPUT      the selection to copy as JWC_TEMP.TXT; "none" leaves the file missing
#   ARGS       the arguments after the file name, separated by commas, as many as the case
#              needs (a usage error may give too few)
#   EXPECT     the exit status both must give: 0 with the file rewritten, else with it untouched
#   REFERENCE  the C++ example's command, CLIENT the client's, words separated by "|"
#   CLI        optional: vorn-cli's command; its "convert JWC_TEMP.TXT --none -o OUT.TXT" must
#              write the same bytes as the client (for a case that changes nothing, such as
#              offset by 0,0)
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
if(NOT reference_rc STREQUAL EXPECT)
  message(FATAL_ERROR "both exited with ${reference_rc}, not ${EXPECT}: ${reference_err}")
endif()
set(input "(no file)")
if(NOT INPUT STREQUAL "none")
  file(READ ${INPUT} input HEX)
endif()
if(NOT EXPECT EQUAL 0)
  if(NOT client_file STREQUAL input)
    message(FATAL_ERROR "the file was changed although the run failed")
  endif()
  message(STATUS "both refused alike (${reference_rc}): ${reference_err}")
elseif(client_file STREQUAL input)
  message(FATAL_ERROR "the file was not rewritten")
endif()

if(CLI)
  string(REPLACE "|" ";" command "${CLI}")
  set(dir ${WORK}/cli)
  file(MAKE_DIRECTORY ${dir})
  file(COPY_FILE ${INPUT} ${dir}/JWC_TEMP.TXT)
  execute_process(COMMAND ${command} convert JWC_TEMP.TXT --none -o OUT.TXT
                  WORKING_DIRECTORY ${dir} RESULT_VARIABLE cli_rc ERROR_VARIABLE cli_err)
  # Warnings of what comes back different (a blank dimension text filled in) are no error.
  string(REGEX REPLACE "vorn-cli: warning: [^\n]*\n" "" cli_errors "${cli_err}")
  if(NOT cli_rc EQUAL 0 OR NOT cli_errors STREQUAL "")
    message(FATAL_ERROR "vorn-cli convert --none gave ${cli_rc}: ${cli_err}")
  endif()
  file(READ ${dir}/OUT.TXT cli_file HEX)
  if(NOT cli_file STREQUAL client_file)
    message(FATAL_ERROR "vorn-cli convert --none wrote other bytes than the client")
  endif()
endif()
