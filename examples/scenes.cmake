# The example scenes and the deliverable that plays each. The one naming rule:
# examples/<plug-in>.<scene>.json or examples/<plug-in>-<scene>.json, the plug-in's name in
# any case; a scene's name is its file name less ".json". Include it once the deliverables'
# targets exist. It sets EXAMPLE_SCENES, a list of "<deliverable>|<scene file>", and writes
# ${CMAKE_BINARY_DIR}/examples/scenes.tsv, one scene a line: name, DLL, scene file (the
# list scripts/demo plays), and ${CMAKE_BINARY_DIR}/examples/plugins.tsv, one deliverable a
# line: name, DLL (what plays a scene file of the user's).
set(EXAMPLE_SCENES "")
set(example_lines "")
set(plugin_lines "")
foreach(tool Rondaxis Apexfold Hoopspread)
  if(TARGET ${tool})
    string(APPEND plugin_lines "${tool}\t$<TARGET_FILE:${tool}>\n")
  endif()
endforeach()
file(GLOB example_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.json)
foreach(scene ${example_files})
  get_filename_component(file ${scene} NAME)
  string(REGEX REPLACE "\\.json$" "" name ${file})
  string(REGEX MATCH "^[^.-]+" plugin ${file})
  string(TOLOWER "${plugin}" plugin)
  set(player "")
  foreach(tool Rondaxis Apexfold Hoopspread)
    string(TOLOWER ${tool} tool_lower)
    if(TARGET ${tool} AND plugin STREQUAL tool_lower)
      set(player ${tool})
    endif()
  endforeach()
  if(player)
    list(APPEND EXAMPLE_SCENES "${player}|${scene}")
    string(APPEND example_lines "${name}\t$<TARGET_FILE:${player}>\t${scene}\n")
  else()
    message(WARNING "examples/${file}: no deliverable of this build is named \"${plugin}\"; the scene is left out")
  endif()
endforeach()
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/examples/scenes.tsv CONTENT "${example_lines}")
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/examples/plugins.tsv CONTENT "${plugin_lines}")
