# Registers the GoogleTest suites. Natively each test is its own ctest entry, discovered after
# the build; a cross build runs the whole executable as the one test NAME, since discovery would
# start the emulator at build time.
include(GoogleTest)

# tests/support/TestSupport.h, the folder of fixture files it names, and the folder of the
# installed headers.
add_library(vorn_test_support INTERFACE)
target_include_directories(vorn_test_support INTERFACE ${PROJECT_SOURCE_DIR}/tests/support)
target_link_libraries(vorn_test_support INTERFACE vorn_internal)
target_compile_definitions(vorn_test_support INTERFACE
                           VORN_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
                           VORN_PUBLIC_HEADERS="${PROJECT_SOURCE_DIR}/include/vorn")

# vorn_add_gtest(<target> NAME <test> SOURCES <file>... [LIBRARIES <target>...])
function(vorn_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME" "SOURCES;LIBRARIES")
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} vorn_test_support GTest::gtest_main
                                          vorn_options)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${arg_NAME} COMMAND ${target})
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
