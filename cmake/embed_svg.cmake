# Writes a C++ source that holds SVG pictures as text, for wxWidgets to draw at any size.
#
#   cmake -DOUTPUT=file.cpp -DHEADER=ui/header.h -DARRAY=qe::kName -DPICTURES=a.svg|b.svg -P embed_svg.cmake
#
# The pictures keep their order; ARRAY is declared in HEADER with the same count, so a picture
# too many or too few fails to compile.
string(REPLACE "|" ";" pictures "${PICTURES}")
string(REGEX MATCH "^(.*)::([^:]+)$" matched "${ARRAY}")
set(namespace "${CMAKE_MATCH_1}")
set(name "${CMAKE_MATCH_2}")

set(text "// Generated from the SVG pictures at build time; edit those, not this file.\n\n")
string(APPEND text "#include \"${HEADER}\"\n\nnamespace ${namespace} {\n\n")
list(LENGTH pictures count)
string(APPEND text "const char* const ${name}[${count}] = {\n")
foreach(picture IN LISTS pictures)
  file(READ "${picture}" svg)
  if(svg MATCHES "\\)svg\"")
    message(FATAL_ERROR "${picture} holds the text that ends the string it is put in: )svg\"")
  endif()
  get_filename_component(file_name "${picture}" NAME)
  string(APPEND text "    // ${file_name}\n    R\"svg(${svg})svg\",\n")
endforeach()
string(APPEND text "};\n\n}  // namespace ${namespace}\n")

file(WRITE "${OUTPUT}" "${text}")
