# The pictures of the View Control window's tool buttons: SVG files compiled into the ui library
# as text, so the program needs no picture files beside it. The list is in button order.
set(QUIRELLE_TOOL_ICONS camera select move scale rotate
                        view_front view_spine view_lying
                        view_above_right view_spine_left view_above_left)
list(TRANSFORM QUIRELLE_TOOL_ICONS PREPEND ${CMAKE_SOURCE_DIR}/src/ui/icons/)
list(TRANSFORM QUIRELLE_TOOL_ICONS APPEND .svg)

quirelle_embed(TARGET quirelle_ui SOURCE ${CMAKE_BINARY_DIR}/generated/tool_icon_svg.cpp
               HEADER ui/tool_icons.h ARRAY qe::kToolIconSvg AS text
               FILES ${QUIRELLE_TOOL_ICONS} COMMENT "Compiling in the tool button pictures")
