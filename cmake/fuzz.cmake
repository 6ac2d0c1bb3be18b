# The fuzzing build (QUIRELLE_FUZZ=ON, with CC=clang CXX=clang++): every library it builds is
# instrumented for libFuzzer's coverage and checked by the address and undefined-behaviour
# sanitizers; only the fuzz programs link libFuzzer's own main.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "QUIRELLE_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()
if(QUIRELLE_SANITIZE)
  message(FATAL_ERROR "QUIRELLE_FUZZ brings its own sanitizers; leave QUIRELLE_SANITIZE off")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
# The conventional switch of fuzzing builds: the picture limits shrink so that no input spends
# the fuzzer's time filling hundreds of megabytes.
add_compile_definitions(FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
