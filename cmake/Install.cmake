include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

install(TARGETS tessarine EXPORT Tessarine INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/tessarine TYPE INCLUDE)

# Every dependency is private, so the exported target is the whole package.
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Tessarine)
install(EXPORT Tessarine NAMESPACE Tessarine:: FILE TessarineConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(TessarineConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TessarineConfigVersion.cmake DESTINATION ${package_dir})

# The pkg-config file finds its prefix from its own place, which `cmake --install --prefix` moves.
file(RELATIVE_PATH pc_to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
configure_file(cmake/tessarine.pc.in tessarine.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tessarine.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
