# cmake -DSOURCE_DIR=<checkout> -DWORK_DIR=<scratch> -DGENERATOR=<generator> -P ConfigureAnywhere.cmake
# Clones the checkout's committed tree twice, under <scratch>/elsewhere and <scratch>/ui/emulator, configures both
# (no build) and fails unless both configure and every target has as many sources in the second as in the first,
# and at least one.
find_package(Git QUIET)
if(NOT GIT_FOUND OR NOT EXISTS ${SOURCE_DIR}/.git)
  message("${SOURCE_DIR} is not a git checkout: nothing committed to clone")
  return()
endif()
execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-parse HEAD
  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

file(REMOVE_RECURSE ${WORK_DIR})
function(configure_clone place out)
  set(tree ${WORK_DIR}/${place}/vrqa730)
  execute_process(COMMAND ${GIT_EXECUTABLE} clone --quiet --shared --no-checkout ${SOURCE_DIR} ${tree}
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${tree} checkout --quiet ${commit} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${tree}/build -G ${GENERATOR} -DVRQA_HEADLESS=OFF
            -DCMAKE_PROJECT_vrqa730_INCLUDE=${CMAKE_CURRENT_LIST_DIR}/SourceCounts.cmake
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "A clone under ${place}/ does not configure:\n${errors}")
  endif()
  file(STRINGS ${tree}/build/sources.txt lines)
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

configure_clone(elsewhere expected)
configure_clone(ui/emulator found)

set(faults "")
foreach(line IN LISTS expected)
  string(REPLACE " " ";" fields "${line}")
  list(GET fields 0 target)
  list(GET fields 1 want)
  set(matches ${found})
  list(FILTER matches INCLUDE REGEX "^${target} ")
  set(got 0)
  foreach(match IN LISTS matches)
    string(REPLACE " " ";" fields "${match}")
    list(GET fields 1 got)
  endforeach()
  if(got EQUAL 0 OR NOT got EQUAL want)
    string(APPEND faults "  ${target}: ${got} sources under ui/emulator/, ${want} elsewhere\n")
  endif()
endforeach()
list(LENGTH expected targets)
if(targets EQUAL 0)
  message(FATAL_ERROR "The clone elsewhere reported no targets")
endif()
if(faults)
  message(FATAL_ERROR "Targets lose sources when the checkout lies under ui/emulator/:\n${faults}")
endif()
message("${targets} targets configure with the same sources under ui/emulator/ as elsewhere")
