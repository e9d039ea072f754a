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
# test is an entry of its own, named as GoogleTest names it. gtest_discover_tests flattens list-valued properties (the environment), so a script
# of ours includes its listing and sets them; the script also gives the listing run the tests' own environment (the
# sanitizers' options), which CTest then hands every test anyway.
function(vrqa_discover_tests name labels timeout)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 TEST_LIST ${name}_TESTS
    NO_PRETTY_TYPES NO_PRETTY_VALUES)
  get_property(includes DIRECTORY PROPERTY TEST_INCLUDE_FILES)
  list(POP_BACK includes listing)
  set(registration ${CMAKE_CURRENT_BINARY_DIR}/${name}_registration.cmake)
  file(CONFIGURE OUTPUT ${registration} @ONLY CONTENT [==[
set(environment [=[@VRQA_TEST_ENVIRONMENT@]=])
foreach(setting IN LISTS environment)
  string(REGEX MATCH "^([^=]+)=(.*)$" matched "${setting}")
  set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
endforeach()
include([=[@listing@]=])
if(@name@_TESTS)
  set_tests_properties(${@name@_TESTS} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT @timeout@ LABELS [=[@labels@]=])
endif()
]==])
  set_property(DIRECTORY PROPERTY TEST_INCLUDE_FILES ${includes} ${registration})
endfunction()

# vrqa_add_test_suite(<name> LIBS <libs...> [GUI] [LABELS <labels...>] [THREADED_IF <regex>] [TIMEOUT <seconds>]
#                     [DISCOVER])
# Builds every .cpp of the calling folder and its subfolders into one GoogleTest program and registers its tests with CTest.
# GUI programs get a QApplication, others a QCoreApplication. THREADED_IF labels "threads" the tests of every source
# with a line matching the regex, so that they run under ThreadSanitizer too. TIMEOUT is each test's limit (120 s
# unless given). DISCOVER registers the tests as the built program lists them (see vrqa_discover_tests) instead of
# by scanning the sources, which give a parameterised test one entry for all its instances; every test gets LABELS.
function(vrqa_add_test_suite name)
  cmake_parse_arguments(ARG "GUI;DISCOVER" "THREADED_IF;TIMEOUT" "LIBS;LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A subfolder with a CMakeLists.txt of its own is another suite.
  file(GLOB_RECURSE nested LIST_DIRECTORIES false ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list IN LISTS nested)
    get_filename_component(dir ${list} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${dir}/")
  endforeach()
  add_executable(${name} ${sources})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE test_main_gui)
  else()
    target_link_libraries(${name} PRIVATE test_main_core)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support GTest::gtest GTest::gmock)
  if("threads" IN_LIST ARG_LABELS)
    add_dependencies(threads_tests ${name})
  endif()
  if(ARG_DISCOVER)
    vrqa_discover_tests(${name} "${ARG_LABELS}" ${ARG_TIMEOUT})
    return()
  endif()
  # Tests are found by scanning the sources at configure time (the sources become configure dependencies), so
  # that their properties can be set here with proper lists.
  set(tests "")
  set(threaded "")
  foreach(source IN LISTS sources)
    gtest_add_tests(TARGET ${name} SOURCES ${source} TEST_LIST found)
    list(APPEND tests ${found})
    if(ARG_THREADED_IF AND found)
      file(STRINGS ${source} matches REGEX "${ARG_THREADED_IF}")
      if(matches)
        list(APPEND threaded ${found})
      endif()
    endif()
  endforeach()
  # A test that skips itself (GTEST_SKIP) shows as skipped in CTest's summary rather than passed.
  set_tests_properties(${tests} PROPERTIES ENVIRONMENT "${VRQA_TEST_ENVIRONMENT}" TIMEOUT ${ARG_TIMEOUT}
    SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
  if(ARG_LABELS)
    set_tests_properties(${tests} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
  if(threaded)
    add_dependencies(threads_tests ${name})
    set(threadLabels ${ARG_LABELS} threads)
    list(REMOVE_DUPLICATES threadLabels)
    set_tests_properties(${threaded} PROPERTIES LABELS "${threadLabels}")
  endif()
endfunction()
