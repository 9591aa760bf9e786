# Every block of the language FENCE (default cpp: blocks opened by ```cpp) in the document DOC
# must be quoted from one of the files SOURCES (separated by commas, relative to SOURCE_DIR),
# so the examples a reader copies are ones that compile. Indentation is ignored. Run with
# cmake -P.
if(NOT FENCE)
  set(FENCE cpp)
endif()
file(READ ${DOC} doc)
string(REPLACE "," ";" SOURCES "${SOURCES}")
set(source)
foreach(file IN LISTS SOURCES)
  file(READ ${SOURCE_DIR}/${file} text)
  # A line no C++ file holds keeps a block from matching across two files.
  string(APPEND source "${text}\n<next file>\n")
endforeach()

# Semicolons and square brackets would disturb CMake's lists; compare them escaped.
foreach(text doc source)
  string(REPLACE ";" "<semicolon>" ${text} "${${text}}")
  string(REPLACE "[" "<open>" ${text} "${${text}}")
  string(REPLACE "]" "<close>" ${text} "${${text}}")
  string(REGEX REPLACE "\n[ \t]+" "\n" ${text} "${${text}}")
endforeach()

string(REGEX MATCHALL "```${FENCE}\n[^`]*```" blocks "${doc}")
if(NOT blocks)
  message(FATAL_ERROR "${DOC} has no ${FENCE} block")
endif()
foreach(block IN LISTS blocks)
  string(REGEX REPLACE "^```${FENCE}\n(.*)```$" "\\1" body "${block}")
  string(FIND "${source}" "${body}" at)
  if(at EQUAL -1)
    string(REPLACE "<semicolon>" ";" body "${body}")
    string(REPLACE "<open>" "[" body "${body}")
    string(REPLACE "<close>" "]" body "${body}")
    message(FATAL_ERROR "this block of ${DOC} is in none of ${SOURCES}:\n${body}")
  endif()
endforeach()
