# Included after the project's project() call: once the top folder is done, writes each target's number of
# sources, one "target count" line each, to sources.txt in the build folder.
function(vrqa_count_sources_in dir out)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      get_target_property(sources ${target} SOURCES)
      list(LENGTH sources count)
      file(APPEND ${out} "${target} ${count}\n")
    endif()
  endforeach()
  get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    vrqa_count_sources_in(${sub} ${out})
  endforeach()
endfunction()

function(vrqa_write_source_counts)
  file(WRITE ${CMAKE_BINARY_DIR}/sources.txt "")
  vrqa_count_sources_in(${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/sources.txt)
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL vrqa_write_source_counts)
