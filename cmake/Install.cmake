# Installs vorn_core as a CMake package: the public headers under include/vorn, the static
# library, and a package configuration so a client's find_package(vorn) gives vorn::core; and
# the C interface beside it as vorn::c (include/vorn.h and the shared library).
# Everything here is the install component "library".
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

# The headers a tool includes; nothing of the platform layer is public.
file(GLOB VORN_PUBLIC_HEADERS ${PROJECT_SOURCE_DIR}/include/vorn/*.h)
set(VORN_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/vorn)

# Clients compile the headers with the standard the library was built with, and link the
# sanitizer runtime when the library carries its instrumentation.
target_compile_features(vorn_core INTERFACE cxx_std_20)
if(VORN_SANITIZE)
  target_link_options(vorn_core INTERFACE $<INSTALL_INTERFACE:-fsanitize=address,undefined>)
endif()

install(TARGETS vorn_core EXPORT vornTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library)
install(FILES ${VORN_PUBLIC_HEADERS} DESTINATION include/vorn COMPONENT library)
# The C interface, vorn::c: its shared library (with the import library on Windows) and vorn.h.
install(TARGETS vorn_c EXPORT vornTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT library)
install(FILES ${PROJECT_SOURCE_DIR}/capi/vorn.h DESTINATION include COMPONENT library)
install(EXPORT vornTargets NAMESPACE vorn:: DESTINATION ${VORN_PACKAGE_DIR} COMPONENT library)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/vornConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/vornConfig.cmake
                              INSTALL_DESTINATION ${VORN_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/vornConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vornConfig.cmake ${PROJECT_BINARY_DIR}/vornConfigVersion.cmake
        DESTINATION ${VORN_PACKAGE_DIR} COMPONENT library)
