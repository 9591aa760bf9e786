# Registers the GoogleTest suites. Natively each test is its own ctest entry, discovered after
# the build; a cross build runs the whole executable as the one test NAME, since discovery would
# start the emulator at build time.
include(GoogleTest)

# vorn_add_gtest(<target> NAME <test> SOURCES <file>... [LIBRARIES <target>...])
function(vorn_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME" "SOURCES;LIBRARIES")
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} GTest::gtest_main vorn_options)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${arg_NAME} COMMAND ${target})
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
