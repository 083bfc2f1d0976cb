# Runs lupdate into a copy of each of cyrusbeck-steps' .ts files and fails when the copy differs from
# the committed file, or holds an unfinished, vanished or obsolete message: a word the view shows
# without its translation, or a translation of a word it no longer has.
#   cmake -DSETTINGS=<build>/tests/steps/translations_check.cmake -P CheckTranslations.cmake
# SETTINGS sets LUPDATE, TS_FILES, SOURCES, OPTIONS (with the include path lupdate finds the rooms'
# headers by, as the build's update_translations gives it) and WORK (a scratch folder).
include(${SETTINGS})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failed FALSE)
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK}/${name})
  configure_file(${ts} ${copy} COPYONLY)
  execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${SOURCES} -ts ${copy}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "lupdate failed on ${name}:\n${output}")
    set(failed TRUE)
    continue()
  endif()
  file(READ ${ts} committed)
  file(READ ${copy} updated)
  if(NOT committed STREQUAL updated)
    message(SEND_ERROR "lupdate changes ${name} (cmake --build build --target update_translations "
                       "updates it; then translate what it marks):\n${output}")
    set(failed TRUE)
  endif()
  foreach(type unfinished vanished obsolete)
    string(REGEX MATCHALL "<source>[^<]*</source>[^<]*<translation type=\"${type}\"" found "${updated}")
    if(found)
      message(SEND_ERROR "${name} has ${type} messages:\n${found}")
      set(failed TRUE)
    endif()
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "the translations are not kept by lupdate")
endif()
message(STATUS "the translations are as lupdate keeps them: ${TS_FILES}")
