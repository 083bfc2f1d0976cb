# Fails when a room of cyrusbeck-steps, or one of the pass's libraries, steps out of its place:
#   a pure room (PURE) that links a Qt target or reuses a precompiled header;
#   a room that speaks or paints (every room of ROOMS but the last) that links Qt Widgets;
#   a room that links a later room of ROOMS, or includes a later room's header;
#   cyrusbeck-trace's code that includes the step view's, or a room that includes the trace's.
#   cmake -DSETTINGS=<build>/tests/steps/rooms_check.cmake -P CheckRooms.cmake
# SETTINGS sets PURE, ROOMS, and for each of their targets and tracecore <target>_LINKS (its link
# closure), <target>_REUSE (the target whose precompiled header it reuses) and <target>_FILES.
cmake_minimum_required(VERSION 3.21) # IN_LIST and the other policies of the build
include(${SETTINGS})
set(failed FALSE)
macro(refuse)
  message(SEND_ERROR ${ARGN})
  set(failed TRUE)
endmacro()
# Refuses each of the target's files that includes a header the pattern matches.
macro(refuse_includes target pattern what)
  foreach(file ${${target}_FILES})
    file(STRINGS ${file} includes REGEX "^#include \"${pattern}")
    if(includes)
      refuse("${file} includes ${what}: ${includes}")
    endif()
  endforeach()
endmacro()

foreach(target ${PURE})
  foreach(link ${${target}_LINKS})
    if(link MATCHES "^Qt6?::")
      refuse("${target} is pure C++ but links ${link}")
    endif()
  endforeach()
  if(${target}_REUSE)
    refuse("${target} is pure C++ but reuses ${${target}_REUSE}'s precompiled header")
  endif()
endforeach()

# A room's folder, src/steps/<folder>/, as its files lie in it.
function(folder_of target out)
  list(GET ${target}_FILES 0 file)
  get_filename_component(dir ${file} DIRECTORY)
  get_filename_component(name ${dir} NAME)
  set(${out} ${name} PARENT_SCOPE)
endfunction()

list(LENGTH ROOMS count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  list(GET ROOMS ${i} target)
  folder_of(${target} folder)
  if(i LESS last AND "Qt6::Widgets" IN_LIST ${target}_LINKS)
    refuse("${target} (${folder}) speaks or paints but links Qt6::Widgets")
  endif()
  math(EXPR next "${i} + 1")
  if(next LESS_EQUAL last)
    foreach(j RANGE ${next} ${last})
      list(GET ROOMS ${j} later)
      folder_of(${later} laterFolder)
      if(later IN_LIST ${target}_LINKS)
        refuse("${target} (${folder}) links ${later} (${laterFolder}), a later room")
      endif()
      refuse_includes(${target} "steps/${laterFolder}/" "a header of ${laterFolder}, a later room than ${folder}")
    endforeach()
  endif()
  refuse_includes(${target} "trace/" "cyrusbeck-trace's header")
endforeach()

foreach(target tracecore vocabulary reading)
  refuse_includes(${target} "steps/" "the step view's header")
endforeach()

if(failed)
  message(FATAL_ERROR "a room steps out of its place")
endif()
message(STATUS "every room keeps to its arrows: ${ROOMS}")
