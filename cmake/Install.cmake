# `cmake --install` puts the program, its assets, its desktop entry, icon and man page in the XDG
# places below the prefix. The program finds its assets at ../share/partygame beside itself, and
# in the build tree at ../assets, which links to the source tree's.
include(GNUInstallDirs)

file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

set(icon_sizes 16 24 32 48 64 128 256)
set(icon_dir ${CMAKE_BINARY_DIR}/icons)
set(icon_files)
foreach(size ${icon_sizes})
    list(APPEND icon_files ${icon_dir}/${size}x${size}/apps/partygame.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
    COMMAND appicon ${CMAKE_SOURCE_DIR}/assets/sprites/menu_party.png ${icon_dir} ${icon_sizes}
    DEPENDS appicon ${CMAKE_SOURCE_DIR}/assets/sprites/menu_party.png
    COMMENT "Drawing the desktop icon")
set(man_page ${CMAKE_BINARY_DIR}/partygame.6)
add_custom_command(OUTPUT ${man_page}
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
        ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:partygame> -DOUT=${man_page}
        -DVERSION=${PROJECT_VERSION} -P ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
    DEPENDS partygame ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
    COMMENT "Writing the man page from --help")
add_custom_target(partygame_desktop_files ALL DEPENDS ${icon_files} ${man_page})

install(TARGETS partygame RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/partygame
    PATTERN "remote-config.sample.json" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/dist/partygame.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${icon_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
