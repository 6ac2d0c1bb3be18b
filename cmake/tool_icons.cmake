# The pictures of the View Control window's tool buttons: SVG files compiled into the ui library
# as text, so the program needs no picture files beside it. The list is in button order.
set(QUIRELLE_TOOL_ICONS camera select move scale rotate
                        view_front view_spine view_lying
                        view_above_right view_spine_left view_above_left)
list(TRANSFORM QUIRELLE_TOOL_ICONS PREPEND ${CMAKE_SOURCE_DIR}/src/ui/icons/)
list(TRANSFORM QUIRELLE_TOOL_ICONS APPEND .svg)
# A list's semicolons do not survive the command line; the script splits at |.
list(JOIN QUIRELLE_TOOL_ICONS "|" tool_icon_arg)

set(tool_icon_source ${CMAKE_BINARY_DIR}/generated/tool_icon_svg.cpp)
add_custom_command(
  OUTPUT ${tool_icon_source}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${tool_icon_source} -DHEADER=ui/tool_icons.h
          -DARRAY=qe::kToolIconSvg -DPICTURES=${tool_icon_arg}
          -P ${CMAKE_SOURCE_DIR}/cmake/embed_svg.cmake
  DEPENDS ${QUIRELLE_TOOL_ICONS} ${CMAKE_SOURCE_DIR}/cmake/embed_svg.cmake
  COMMENT "Compiling in the tool button pictures"
  VERBATIM)
target_sources(quirelle_ui PRIVATE ${tool_icon_source})
# Plain data: the toolkit's precompiled header would only slow it down.
set_source_files_properties(${tool_icon_source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
