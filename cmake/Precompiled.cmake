# Precompiled headers for every target of a folder: cmake/precompiled/Precompiled.h for the program's libraries and
# tools, TestPrecompiled.h for the test programs and their support. They pay on a build without a compiler cache
# (CI's clean clone); behind ccache they would only stop it from caching, so they are left out there.
option(VRQA_PRECOMPILED_HEADERS "Precompile the common library, Qt and GoogleTest headers" ON)
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(VRQA_PRECOMPILED_HEADERS OFF)
endif()

function(vrqa_precompile_folder dir)
  if(NOT VRQA_PRECOMPILED_HEADERS)
    return()
  endif()
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$")
      continue()
    endif()
    if(target MATCHES "(_tests|^test_support|^test_main_.*)$")
      target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/precompiled/TestPrecompiled.h)
    else()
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
