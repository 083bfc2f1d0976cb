# Installing the program (and cyrusbeck-trace beside it) with its desktop entry, its AppStream
# metainfo (for software centres) and its icon in the hicolor theme's sizes, and packaging it as a
# .deb with CPack.
include(GNUInstallDirs)

# The program and its companions: the worked solution on the command line, and the pass step by step.
install(TARGETS cyrusbeck cyrusbeck-trace cyrusbeck-steps RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/cyrusbeck.desktop ${PROJECT_SOURCE_DIR}/resources/cyrusbeck-steps.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/org.example.cyrusbeck.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Every size that tools/make_icon.py draws, resources/icons/<name>-<size>.png, for both programs.
file(GLOB icons CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/icons/cyrusbeck*-*.png)
foreach(icon ${icons})
  string(REGEX REPLACE ".*/(cyrusbeck(-steps)?)-([0-9]+)\\.png$" "\\1;\\3" name_size "${icon}")
  list(GET name_size 0 name)
  list(GET name_size 1 size)
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${name}.png)
endforeach()

set(CPACK_PACKAGE_NAME cyrusbeck)
set(CPACK_PACKAGE_VENDOR "Cyrus-Beck maintainers")
set(CPACK_PACKAGE_CONTACT "Cyrus-Beck maintainers <maintainers@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not found by shlibdeps: the window-system plugin Qt loads at run time (Qt only recommends it),
# and the face that stands in for the program's font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")

include(CPack)
