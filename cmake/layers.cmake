# Each folder of src/ is one library. A library sees its own headers and those of the libraries it
# links, and nothing else: its include folder holds a link to its own source folder only, so an
# include against the direction of the layers fails to compile.
#
#   quirelle_layer(NAME [DEPENDS layer...] [RECORDS folder/file.h...] [LIBS target...])
#
# RECORDS are plain data headers of higher folders that this layer's state object holds.
function(quirelle_layer name)
  cmake_parse_arguments(LAYER "" "" "DEPENDS;RECORDS;LIBS" ${ARGN})
  set(view ${CMAKE_BINARY_DIR}/layers/${name})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${name} ${view}/${name} SYMBOLIC)
  foreach(record IN LISTS LAYER_RECORDS)
    get_filename_component(folder ${record} DIRECTORY)
    file(MAKE_DIRECTORY ${view}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${record} ${view}/${record} SYMBOLIC)
  endforeach()

  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  set(target quirelle_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${view})
    foreach(dep IN LISTS LAYER_DEPENDS)
      target_link_libraries(${target} PUBLIC quirelle_${dep})
    endforeach()
    target_link_libraries(${target} PRIVATE ${LAYER_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${view})
    foreach(dep IN LISTS LAYER_DEPENDS)
      target_link_libraries(${target} INTERFACE quirelle_${dep})
    endforeach()
  endif()
endfunction()
