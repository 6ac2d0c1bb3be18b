# Files compiled into a library as C++ data, so the program needs no files beside it:
#   quirelle_embed(TARGET lib SOURCE out.cpp HEADER ui/header.h ARRAY qe::kName AS text|bytes
#                  FILES a b ... COMMENT "...")
# AS text gives `const char* const kName[N]` of the files' texts (SVG pictures, for the toolkit
# to draw at any size); AS bytes gives `const EmbeddedFile kName[N]` of {data, size} (PNG
# pictures). The files keep their order; ARRAY is declared in HEADER with the same count, so a
# file too many or too few fails to compile. Run with -P, this file writes the source.

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
  string(REPLACE "|" ";" files "${FILES}")
  string(REGEX MATCH "^(.*)::([^:]+)$" matched "${ARRAY}")
  set(namespace "${CMAKE_MATCH_1}")
  set(name "${CMAKE_MATCH_2}")
  list(LENGTH files count)

  set(source "// Generated at build time from the files named below; edit those, not this.\n\n")
  string(APPEND source "#include \"${HEADER}\"\n\nnamespace ${namespace} {\n\n")
  set(entries "")
  set(index 0)
  foreach(file IN LISTS files)
    # The folder too: the icon sizes differ only by theirs.
    get_filename_component(folder "${file}" DIRECTORY)
    get_filename_component(folder "${folder}" NAME)
    get_filename_component(file_name "${file}" NAME)
    if(AS STREQUAL "text")
      file(READ "${file}" content)
      if(content MATCHES "\\)embed\"")
        message(FATAL_ERROR "${file} holds the text that ends the string it is put in: )embed\"")
      endif()
      string(APPEND entries "    // ${folder}/${file_name}\n    R\"embed(${content})embed\",\n")
    else()
      file(READ "${file}" content HEX)
      string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," content "${content}")
      # Lines of 12 bytes keep the file readable by editors (the regular expressions here count
      # no repetitions).
      string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)"
                           "\\1\n    " content "${content}")
      string(APPEND source "// ${folder}/${file_name}\n"
                         "static const unsigned char ${name}Data${index}[] = {\n    ${content}};\n\n")
      string(APPEND entries "    {${name}Data${index}, sizeof ${name}Data${index}},\n")
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  if(AS STREQUAL "text")
    string(APPEND source "const char* const ${name}[${count}] = {\n${entries}};\n\n")
  else()
    string(APPEND source "const EmbeddedFile ${name}[${count}] = {\n${entries}};\n\n")
  endif()
  string(APPEND source "}  // namespace ${namespace}\n")
  file(WRITE "${OUTPUT}" "${source}")
  return()
endif()

function(quirelle_embed)
  cmake_parse_arguments(EMBED "" "TARGET;SOURCE;HEADER;ARRAY;AS;COMMENT" "FILES" ${ARGN})
  # A list's semicolons do not survive the command line; the script splits at |.
  list(JOIN EMBED_FILES "|" files_arg)
  add_custom_command(
    OUTPUT ${EMBED_SOURCE}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${EMBED_SOURCE} -DHEADER=${EMBED_HEADER}
            -DARRAY=${EMBED_ARRAY} -DAS=${EMBED_AS} -DFILES=${files_arg}
            -P ${CMAKE_SOURCE_DIR}/cmake/embed.cmake
    DEPENDS ${EMBED_FILES} ${CMAKE_SOURCE_DIR}/cmake/embed.cmake
    COMMENT "${EMBED_COMMENT}"
    VERBATIM)
  target_sources(${EMBED_TARGET} PRIVATE ${EMBED_SOURCE})
  # Plain data: the toolkit's precompiled header would only slow it down.
  set_source_files_properties(${EMBED_SOURCE} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
