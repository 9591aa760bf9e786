# The release package of the Windows build: `cpack` in the build folder makes a ZIP with
# Vorn.exe, vorn-cli.exe, the licence and the user guide, and for tool authors vorn.dll with
# its import library, vorn.h, the Python package vorn and the .NET library Vorn.Net.dll (which
# bindings/dotnet installs). Only the component "program" goes in; the library's own install
# rules stay out of it.
install(TARGETS Vorn RUNTIME DESTINATION . COMPONENT program)
if(TARGET vorn-cli)
  install(TARGETS vorn-cli RUNTIME DESTINATION . COMPONENT program)
endif()
install(TARGETS vorn_c RUNTIME DESTINATION . COMPONENT program
                       ARCHIVE DESTINATION . COMPONENT program)
install(FILES ${PROJECT_SOURCE_DIR}/capi/vorn.h DESTINATION . COMPONENT program)
# The Python package beside vorn.dll, where it finds the library: a tool adds the folder to its
# PYTHONPATH and imports vorn.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/bindings/python/vorn DESTINATION . COMPONENT program
        PATTERN __pycache__ EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/docs/user-guide.md
        DESTINATION . COMPONENT program)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Vorn)
set(CPACK_PACKAGE_VENDOR "Vorn developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Vorn-${PROJECT_VERSION}-win64)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program)
set(CPACK_ARCHIVE_PROGRAM_FILE_NAME ${CPACK_PACKAGE_FILE_NAME})
set(CPACK_STRIP_FILES ON)
include(CPack)
