# The toolkit's compile settings for a target that includes wx headers. Its headers are system
# headers here, so our warning flags judge only our own code.
function(quirelle_use_wx target scope)
  target_include_directories(${target} SYSTEM ${scope} ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(${target} ${scope} ${wxWidgets_DEFINITIONS})
  if(wxWidgets_CXX_FLAGS)
    separate_arguments(flags UNIX_COMMAND "${wxWidgets_CXX_FLAGS}")
    target_compile_options(${target} ${scope} ${flags})
  endif()
endfunction()
