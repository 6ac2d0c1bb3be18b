# The demo cover: made at build time by the built program from the shipped pictures, so a fresh
# build has a finished cover to render (books/demo.qe and its book folder books/demo/).
set(QUIRELLE_DEMO_COVER ${CMAKE_BINARY_DIR}/books/demo.qe)
set(QUIRELLE_DEMO_PICTURES)
foreach(n RANGE 1 4)
  list(APPEND QUIRELLE_DEMO_PICTURES ${CMAKE_BINARY_DIR}/books/demo/main${n}.jpg)
endforeach()

# --force: a rebuild makes the demo again over the one made before.
add_custom_command(
  OUTPUT ${QUIRELLE_DEMO_COVER} ${QUIRELLE_DEMO_PICTURES}
  COMMAND ${CMAKE_COMMAND} -E env LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tools/lsan.supp
          $<TARGET_FILE:quirelle> --home ${CMAKE_BINARY_DIR} new ${QUIRELLE_DEMO_COVER} --force
          --draw-background --draw-table --shadow --reflection --turn 35 --tilt 20 --zoom 0.7
  # The resources come from the generator: depending on it (not on its outputs, which belong
  # to the resources target) remakes the demo when they change.
  DEPENDS quirelle quirelle_resgen
  COMMENT "Making the demo cover books/demo.qe"
  VERBATIM)
add_custom_target(demo ALL DEPENDS ${QUIRELLE_DEMO_COVER} ${QUIRELLE_DEMO_PICTURES})
add_dependencies(demo resources)

install(FILES ${QUIRELLE_DEMO_COVER} DESTINATION ${CMAKE_INSTALL_DATADIR}/quirelle/books)
install(FILES ${QUIRELLE_DEMO_PICTURES} DESTINATION ${CMAKE_INSTALL_DATADIR}/quirelle/books/demo)
