# Writes a C++ source that holds PNG pictures as bytes, for the windows to decode at run time.
#
#   cmake -DOUTPUT=file.cpp -DHEADER=ui/header.h -DARRAY=qe::kName -DPICTURES=a.png|b.png -P embed_png.cmake
#
# ARRAY is declared in HEADER as an array of EmbeddedFile with the same count, so a picture too
# many or too few fails to compile.
string(REPLACE "|" ";" pictures "${PICTURES}")
string(REGEX MATCH "^(.*)::([^:]+)$" matched "${ARRAY}")
set(namespace "${CMAKE_MATCH_1}")
set(name "${CMAKE_MATCH_2}")

set(text "// Generated from the PNG pictures at build time; edit their sources, not this file.\n\n")
string(APPEND text "#include \"${HEADER}\"\n\nnamespace ${namespace} {\nnamespace {\n\n")
set(entries "")
set(index 0)
foreach(picture IN LISTS pictures)
  file(READ "${picture}" bytes HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  # Lines of 12 bytes keep the file readable by editors (the regular expressions here count no
  # repetitions).
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    "
                       bytes "${bytes}")
  get_filename_component(folder "${picture}" DIRECTORY)
  get_filename_component(folder "${folder}" NAME)
  get_filename_component(file_name "${picture}" NAME)
  string(APPEND text "// ${folder}/${file_name}\nconst unsigned char k${index}[] = {\n    ${bytes}};\n\n")
  string(APPEND entries "    {k${index}, sizeof k${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND text "}  // namespace\n\nconst EmbeddedFile ${name}[${index}] = {\n${entries}};\n\n")
string(APPEND text "}  // namespace ${namespace}\n")

file(WRITE "${OUTPUT}" "${text}")
