include(GoogleTest)

# Every test runs offscreen and with the device address on loopback; nothing is ever sent off this machine.
set(VRQA_TEST_ENVIRONMENT
  QT_QPA_PLATFORM=offscreen
  VRQA730_DEVICE_ADDRESS=127.0.0.1:18899
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${CMAKE_SOURCE_DIR}/cmake/ubsan.supp
  LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp
  TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${CMAKE_SOURCE_DIR}/cmake/tsan.supp)

# Every test program with a test labelled "threads": the ThreadSanitizer configuration builds this target only.
add_custom_target(threads_tests)

# The tests of program `name` as it lists them itself when CTest starts, so that each instance of a parameterised
# test is an entry of its own, named as GoogleTest names it. gtest_discover_tests flattens list-valued properties
# (the environment), so a script of ours includes its listing and sets them; the script also gives the listing run
# the tests' own environment (the sanitizers' options), which CTest then hands every test anyway. Every entry gets
# `labels`; the entries of the tests named in `threaded` (Suite.Test, as in the source) get "threads" too.
function(vrqa_register_tests name labels threaded timeout)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 TEST_LIST ${name}_TESTS
    NO_PRETTY_TYPES NO_PRETTY_VALUES)
  get_property(includes DIRECTORY PROPERTY TEST_INCLUDE_FILES)
  list(POP_BACK includes listing)
  set(threadedNames "")
  foreach(test IN LISTS threaded)
    string(APPEND threadedNames "set([=[threaded ${test}]=] 1)\n")
  endforeach()
  set(threadLabels ${labels} threads)
  list(REMOVE_DUPLICATES threadLabels)
  set(registration ${CMAKE_CURRENT_BINARY_DIR}/${name}_registration.cmake)
  file(CONFIGURE OUTPUT ${registration} @ONLY CONTENT [==[
set(environment [=[@VRQA_TEST_ENVIRONMENT@]=])
foreach(setting IN LISTS environment)
  string(REGEX MATCH "^([^=]+)=(.*)$" matched "${setting}")
  set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
endforeach()
include([=[@listing@]=])
@threadedNames@
if(@name@_TESTS)
  set_tests_properties(${@name@_TESTS} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT @timeout@)
  set(plainTests "")
  set(threadTests "")
  foreach(test IN LISTS @name@_TESTS)
    # An instance of a parameterised test, Instance/Suite.Test/Parameter, is its source's Suite.Test.
    string(REGEX REPLACE "^([^.]*/)?([^./]+)[.]([^/]+)(/.*)?$" "\\2.\\3" source "${test}")
    if(DEFINED "threaded ${source}")
      list(APPEND threadTests "${test}")
    else()
      list(APPEND plainTests "${test}")
    endif()
  endforeach()
  if(plainTests AND NOT [=[@labels@]=] STREQUAL "")
    set_tests_properties(${plainTests} PROPERTIES LABELS [=[@labels@]=])
  endif()
  if(threadTests)
    set_tests_properties(${threadTests} PROPERTIES LABELS [=[@threadLabels@]=])
  endif()
endif()
]==])
  set_property(DIRECTORY PROPERTY TEST_INCLUDE_FILES ${includes} ${registration})
endfunction()

# vrqa_add_test_suite(<name> LIBS <libs...> [GUI] [LABELS <labels...>] [THREADED_IF <regex>] [TIMEOUT <seconds>])
# Builds every .cpp of the calling folder and its subfolders into one GoogleTest program and registers each of its
# tests, and each instance of a parameterised one, as a CTest entry. GUI programs get a QApplication, others a
# QCoreApplication. THREADED_IF labels "threads" the tests of every source with a line matching the regex, so that
# they run under ThreadSanitizer too. TIMEOUT is each entry's limit (120 s unless given), there to catch a hang.
function(vrqa_add_test_suite name)
  cmake_parse_arguments(ARG "GUI" "THREADED_IF;TIMEOUT" "LIBS;LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  # Filtered on paths relative to the folder, so that where the checkout lies does not matter.
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A subfolder with a CMakeLists.txt of its own is another suite.
  file(GLOB_RECURSE nested LIST_DIRECTORIES false RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list IN LISTS nested)
    get_filename_component(dir ${list} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${dir}/")
  endforeach()
  list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  add_executable(${name} ${sources})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE test_main_gui)
  else()
    target_link_libraries(${name} PRIVATE test_main_core)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support GTest::gtest GTest::gmock)
  # The tests of the threaded sources, found by scanning them (the sources become configure dependencies).
  set(threaded "")
  if(ARG_THREADED_IF)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
    foreach(source IN LISTS sources)
      file(STRINGS ${source} matches REGEX "${ARG_THREADED_IF}")
      if(matches)
        file(STRINGS ${source} declarations REGEX "^[ \t]*TEST(_F|_P)?[ \t]*\\(")
        foreach(declaration IN LISTS declarations)
          string(REGEX REPLACE "^[ \t]*TEST(_F|_P)?[ \t]*\\([ \t]*([A-Za-z_0-9]+)[ \t]*,[ \t]*([A-Za-z_0-9]+).*$"
            "\\2.\\3" test "${declaration}")
          list(APPEND threaded ${test})
        endforeach()
      endif()
    endforeach()
  endif()
  if(threaded OR "threads" IN_LIST ARG_LABELS)
    add_dependencies(threads_tests ${name})
  endif()
  vrqa_register_tests(${name} "${ARG_LABELS}" "${threaded}" ${ARG_TIMEOUT})
endfunction()
