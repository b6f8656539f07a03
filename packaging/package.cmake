# What `cmake --install` puts where, and the Debian package CPack makes of it (cpack -G DEB).
set(SPARKRUN_APP_ID org.sparkrun.Sparkrun)

install(TARGETS sparkrun RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The game's own data; the replays and routes are the test suite's.
install(DIRECTORY assets/art assets/font assets/levels assets/sound DESTINATION ${SPARKRUN_INSTALL_ASSETS})
install(FILES packaging/${SPARKRUN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(packaging/${SPARKRUN_APP_ID}.metainfo.xml.in ${SPARKRUN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${SPARKRUN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 64 128 256 512)
  install(FILES packaging/icons/sparkrun-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${SPARKRUN_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sparkrun)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-scrolling 2D platform game")
set(CPACK_PACKAGE_CONTACT "Sparkrun developers <sparkrun@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps (dpkg-dev) reads the binary's libraries into Depends: SDL2, SDL2_mixer, Box2D.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
