# What `cmake --install` lays out. The program finds its assets in ../share/torvane, wherever the prefix is.

install(TARGETS torvane RUNTIME DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/torvane)
install(FILES assets/art/brand/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME torvane.svg)

# The entry names the program in full, since the prefix need not be on the desktop's PATH; and --prefix can change the
# prefix as late as this.
install(CODE "
    get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/bin/torvane\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/torvane.desktop.in\" \"${PROJECT_BINARY_DIR}/torvane.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/torvane.desktop DESTINATION share/applications)

# Tells the desktop who opens torvane: links. A package built under DESTDIR leaves that to its installer.
install(CODE [[
    find_program(update_database update-desktop-database)
    if(update_database AND "$ENV{DESTDIR}" STREQUAL "")
        execute_process(COMMAND "${update_database}" "${CMAKE_INSTALL_PREFIX}/share/applications")
    endif()]])
