# The shipped resources (models, pictures, configuration, empty working folders) are written
# beside the executable by our own generator at build time; nothing opaque is committed.
file(GLOB RESGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/resgen/*.cpp)
add_executable(quirelle_resgen ${RESGEN_SOURCES})
target_link_libraries(quirelle_resgen PRIVATE quirelle_engine)
# The generator is a build tool, not part of the program folder.
set_target_properties(quirelle_resgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                 ${CMAKE_BINARY_DIR}/tools)

set(QUIRELLE_RESOURCE_FILES
    book.kgl ci.kgl ci2.kgl quirelle.cfg mask4.jpg back.jpg table.jpg white.jpg pointer.jpg
    book_0.jpg book_2.jpg empty.jpg pages.jpg)
set(QUIRELLE_RESOURCE_FOLDERS books ScreenShots export)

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
