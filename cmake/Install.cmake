# What `cmake --install` puts where the Filesystem Hierarchy Standard expects
# it, under any prefix: the game in bin/ (games/ for the Debian package, with
# -DCMAKE_INSTALL_BINDIR=games), its launcher, icons, AppStream metainfo and
# manual page in share/, its copyright in share/doc/halcyra/. The
# catalogue, texts and licences are compiled in; fonts and libraries come from
# their own Debian packages, so nothing else is needed next to the program.
include(GNUInstallDirs)

# The name software centres, the launcher and the icons know the game by.
set(HALCYRA_APP_ID com.vestrel.halcyra)
set(HALCYRA_ICON_SIZES 16 24 32 48 64 128 256 512)

# The icons, drawn at build time from game/package/icon.tsv (which the browser's
# icons are drawn from too) with the engine's emoji pictures.
add_executable(halcyra_icon ${CMAKE_SOURCE_DIR}/tools/icon/DrawIcon.cpp)
target_link_libraries(halcyra_icon PRIVATE halcyra_sdl halcyra_engine PkgConfig::SDL2)
set(_icon_dir ${CMAKE_BINARY_DIR}/icons)
set(_icon_files "")
foreach(size IN LISTS HALCYRA_ICON_SIZES)
  list(APPEND _icon_files ${_icon_dir}/${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${_icon_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_icon_dir}
  COMMAND halcyra_icon ${CMAKE_SOURCE_DIR}/game/package/icon.tsv ${_icon_dir} ${HALCYRA_ICON_SIZES}
  DEPENDS halcyra_icon ${CMAKE_SOURCE_DIR}/game/package/icon.tsv
  COMMENT "Drawing the game's icons")
add_custom_target(halcyra_icons ALL DEPENDS ${_icon_files})

configure_file(${CMAKE_SOURCE_DIR}/game/package/${HALCYRA_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/package/${HALCYRA_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/game/package/copyright.in ${CMAKE_BINARY_DIR}/package/copyright @ONLY)

install(TARGETS halcyra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/game/package/${HALCYRA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/package/${HALCYRA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS HALCYRA_ICON_SIZES)
  install(FILES ${_icon_dir}/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${HALCYRA_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/game/package/halcyra.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/package/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/halcyra)
