# The shipped resources (models, pictures, configuration, empty working folders) are written
# beside the executable by our own generator at build time; nothing opaque is committed.
file(GLOB RESGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/resgen/*.cpp)
add_executable(quirelle_resgen ${RESGEN_SOURCES})
target_link_libraries(quirelle_resgen PRIVATE quirelle_engine)
# The generator is a build tool, not part of the program folder.
set_target_properties(quirelle_resgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                 ${CMAKE_BINARY_DIR}/tools)

# The names come from the list the program itself uses, so the two cannot drift apart.
set(QUIRELLE_RESOURCE_LIST ${CMAKE_SOURCE_DIR}/src/app/shipped_resources.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUIRELLE_RESOURCE_LIST})
file(READ ${QUIRELLE_RESOURCE_LIST} resource_list_text)

# The quoted names between the braces of the C++ list called list_name.
function(quirelle_read_names list_name out)
  string(REGEX MATCH "${list_name}\\[\\][ \t\n]*=[ \t\n]*{([^}]*)}" found "${resource_list_text}")
  string(REGEX MATCHALL "\"[^\"]+\"" quoted "${CMAKE_MATCH_1}")
  string(REPLACE "\"" "" names "${quoted}")
  if(NOT names)
    message(FATAL_ERROR "No names found in ${list_name} of ${QUIRELLE_RESOURCE_LIST}")
  endif()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

quirelle_read_names(kShippedFiles QUIRELLE_RESOURCE_FILES)
quirelle_read_names(kShippedFolders QUIRELLE_RESOURCE_FOLDERS)

set(resource_outputs)
foreach(name IN LISTS QUIRELLE_RESOURCE_FILES)
  list(APPEND resource_outputs ${CMAKE_BINARY_DIR}/${name})
endforeach()

add_custom_command(
  OUTPUT ${resource_outputs}
  COMMAND quirelle_resgen ${CMAKE_BINARY_DIR}
  DEPENDS quirelle_resgen
  COMMENT "Generating the shipped resources"
  VERBATIM)
add_custom_target(resources ALL DEPENDS ${resource_outputs})

include(GNUInstallDirs)
install(FILES ${resource_outputs} DESTINATION ${CMAKE_INSTALL_DATADIR}/quirelle)
foreach(folder IN LISTS QUIRELLE_RESOURCE_FOLDERS)
  install(DIRECTORY DESTINATION ${CMAKE_INSTALL_DATADIR}/quirelle/${folder})
endforeach()
