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

# The rooms' folders in their order: src/steps/<room>/.
set(folders core practice words picture pages ui)
list(LENGTH ROOMS count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  list(GET ROOMS ${i} target)
  list(GET folders ${i} folder)
  if(i LESS last AND "Qt6::Widgets" IN_LIST ${target}_LINKS)
    refuse("${target} (${folder}) speaks or paints but links Qt6::Widgets")
  endif()
  math(EXPR next "${i} + 1")
  if(next LESS_EQUAL last)
    foreach(j RANGE ${next} ${last})
      list(GET ROOMS ${j} later)
      list(GET folders ${j} laterFolder)
      if(later IN_LIST ${target}_LINKS)
        refuse("${target} (${folder}) links ${later} (${laterFolder}), a later room")
      endif()
      foreach(file ${${target}_FILES})
        file(STRINGS ${file} includes REGEX "^#include \"steps/${laterFolder}/")
        if(includes)
          refuse("${file} (${folder}) includes a later room's header: ${includes}")
        endif()
      endforeach()
    endforeach()
  endif()
  foreach(file ${${target}_FILES})
    file(STRINGS ${file} includes REGEX "^#include \"trace/")
    if(includes)
      refuse("${file} includes cyrusbeck-trace's header: ${includes}")
    endif()
  endforeach()
endforeach()

foreach(target tracecore vocabulary reading)
  foreach(file ${${target}_FILES})
    file(STRINGS ${file} includes REGEX "^#include \"steps/")
    if(includes)
      refuse("${file} includes the step view's header: ${includes}")
    endif()
  endforeach()
endforeach()

if(failed)
  message(FATAL_ERROR "a room steps out of its place")
endif()
message(STATUS "every room keeps to its arrows: ${ROOMS}")
