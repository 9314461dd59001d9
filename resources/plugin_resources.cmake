# add_plugin_resources(<target> <tool name>): gives a deliverable its version block and its
# plug-in property list, generated from plugin.rc.in for that tool name.
function(add_plugin_resources target name)
  string(LENGTH "${name}" length)
  math(EXPR PLUGIN_NAME_LENGTH "${length} + 1")
  # The name's terminating zero and the zeros that pad it to four bytes.
  math(EXPR zeros "4 - ${length} % 4")
  string(REPEAT "\\0" ${zeros} PLUGIN_NAME_PADDING)
  set(PLUGIN_NAME "${name}")
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.rc)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/plugin.rc.in ${script} @ONLY)
  target_sources(${target} PRIVATE ${script})
  target_link_libraries(${target} PRIVATE plugin_version)
endfunction()
