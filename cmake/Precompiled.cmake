# Precompiled headers for every target of a folder: cmake/precompiled/Precompiled.h for the program's libraries and
# tools, TestPrecompiled.h for the test programs and their support. They pay on a build without a compiler cache
# (CI's clean clone); behind ccache they would only stop it from caching, so they are left out there.
option(VRQA_PRECOMPILED_HEADERS "Precompile the common library, Qt and GoogleTest headers" ON)
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(VRQA_PRECOMPILED_HEADERS OFF)
endif()

# Every source of the test programs and their support sees GoogleTest's printer for QString: through the
# precompiled header, or forced in by the compiler without one (a forced include ahead of the precompiled header
# would keep the compiler from using it).
function(vrqa_precompile_folder dir)
  set(printer ${CMAKE_SOURCE_DIR}/tests/support/QStringPrinter.h)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$")
      continue()
    endif()
    if(target MATCHES "(_tests|^test_support|^test_main_.*)$")
      if(VRQA_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/precompiled/TestPrecompiled.h ${printer})
      else()
        target_compile_options(${target} PRIVATE "SHELL:-include ${printer}")
      endif()
    elseif(VRQA_PRECOMPILED_HEADERS)
      target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/precompiled/Precompiled.h)
    endif()
  endforeach()
endfunction()

# Every folder of the build below `dir`.
function(vrqa_precompile_all dir)
  vrqa_precompile_folder(${dir})
  get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    vrqa_precompile_all(${sub})
  endforeach()
endfunction()
