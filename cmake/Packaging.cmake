# Installing the programs with their desktop entries, the AppStream metainfo (for software centres),
# the icon in the hicolor theme's sizes, the manual pages and the Debian documents, and packaging
# it all as a .deb with CPack (tools/package).
include(GNUInstallDirs)

# The desktop programs, listed once in packaging/desktop-programs for this file and for the
# package's scripts.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/desktop-programs CYRUSBECK_DESKTOP_PROGRAMS REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/desktop-programs)

install(TARGETS ${CYRUSBECK_DESKTOP_PROGRAMS} cyrusbeck-trace RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(program ${CYRUSBECK_DESKTOP_PROGRAMS})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/${program}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endforeach()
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

# Compressed as Debian wants them: gzip -9, without the name and time stamp, so that the same
# text always gives the same bytes.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/cyrusbeck)
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
function(add_gzipped out_name source)
  add_custom_command(OUTPUT ${packaging_out}/${out_name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_out}
    COMMAND gzip -9n -c ${source} > ${packaging_out}/${out_name}
    DEPENDS ${source}
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY CYRUSBECK_GZIPPED ${packaging_out}/${out_name})
endfunction()

# The main program's manual page is written by hand; each companion's is its --help, made by
# help2man from the program built for this machine, with packaging/<program>.h2m's sections where
# there is one. A cross-build cannot run its own programs, so it takes the pages a native build
# made: -DCYRUSBECK_NATIVE_MANPAGES=<native build>/packaging (tools/package does).
add_gzipped(cyrusbeck.1.gz ${PROJECT_SOURCE_DIR}/packaging/cyrusbeck.1)
install(FILES ${packaging_out}/cyrusbeck.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
set(CYRUSBECK_NATIVE_MANPAGES "" CACHE PATH "The companions' manual pages made by a native build (for cross-builds)")
find_program(HELP2MAN help2man)
set(companion_name_cyrusbeck-trace "worked solutions of the Cyrus-Beck line clipping pass")
foreach(program cyrusbeck-trace cyrusbeck-steps)
  if(CYRUSBECK_NATIVE_MANPAGES)
    add_gzipped(${program}.1.gz ${CYRUSBECK_NATIVE_MANPAGES}/${program}.1)
  elseif(HELP2MAN AND NOT CMAKE_CROSSCOMPILING)
    set(include ${PROJECT_SOURCE_DIR}/packaging/${program}.h2m)
    if(EXISTS ${include})
      set(sections --include=${include})
      set(depends ${program} ${include})
    else()
      set(sections "--name=${companion_name_${program}}")
      set(depends ${program})
    endif()
    add_custom_command(OUTPUT ${packaging_out}/${program}.1
      COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_out}
      COMMAND ${HELP2MAN} --no-info --section=1 --locale=C.UTF-8 # the help has a UTF-8 "·"
              ${sections} --output=${packaging_out}/${program}.1 $<TARGET_FILE:${program}>
      DEPENDS ${depends}
      VERBATIM)
    add_gzipped(${program}.1.gz ${packaging_out}/${program}.1)
  else()
    message(STATUS "No manual page for ${program}: help2man is missing (tools/package installs it)")
    continue()
  endif()
  install(FILES ${packaging_out}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# The Debian documents: the machine-readable copyright, the changelog, and the warnings lintian
# is told to expect, each with its reason.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${doc_dir})
add_gzipped(changelog.Debian.gz ${PROJECT_SOURCE_DIR}/packaging/changelog)
install(FILES ${packaging_out}/changelog.Debian.gz DESTINATION ${doc_dir})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME cyrusbeck)

get_property(gzipped GLOBAL PROPERTY CYRUSBECK_GZIPPED)
add_custom_target(packaging_documents ALL DEPENDS ${gzipped})

set(CPACK_PACKAGE_NAME cyrusbeck)
set(CPACK_PACKAGE_VENDOR "Cyrus-Beck maintainers")
set(CPACK_PACKAGE_CONTACT "Cyrus-Beck maintainers <maintainers@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "\
Place segments on a square grid with a Cartesian coordinate system, drag out
a rectangular clipping window, and the program finds and draws the visible
part of every segment with the Cyrus-Beck parametric algorithm.

cyrusbeck-steps, beside it, draws the clipping pass of one segment step by
step: each edge with its inner normal and parameter t on the field, the
parameter range narrowing, the table filling and a sentence for each step,
in English or Russian.

cyrusbeck-trace prints the same pass worked out by hand as a student writes
it: the corners and inner normals, each edge's parameter t as a double and
as an exact fraction, and the visible part in grid units and in the
program's pixels.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1) # the changelog's version is 1.0.0-1
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not found by shlibdeps: the window-system plugin Qt loads at run time (Qt only recommends it),
# and the face that stands in for the program's font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
# Qt's own dialogs (the file dialog, the overwrite question) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# CPack asks dpkg for the architecture, which is the build machine's; a cross-build names its own.
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
endif()

include(CPack)
