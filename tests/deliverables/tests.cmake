# What every deliverable this build makes must carry and do: its resources, and the example
# scenes the demo plays with it (examples/<plug-in>.<scene>.json or <plug-in>-<scene>.json,
# the plug-in's name in any case).
set(deliverables "")
foreach(tool Rondaxis Apexfold Hoopspread)
  if(TARGET ${tool})
    list(APPEND deliverables ${tool})
  endif()
endforeach()

set(deliverable_entries "")
foreach(tool ${deliverables})
  string(APPEND deliverable_entries "    \"${tool}\",\n")
endforeach()
set(example_entries "")
file(GLOB scenes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*.json)
foreach(scene ${scenes})
  get_filename_component(file ${scene} NAME)
  string(REGEX MATCH "^[^.-]+" plugin ${file})
  string(TOLOWER "${plugin}" plugin)
  foreach(tool ${deliverables})
    string(TOLOWER ${tool} tool_lower)
    if(plugin STREQUAL tool_lower)
      string(APPEND example_entries "    {\"${tool}\", \"${scene}\"},\n")
    endif()
  endforeach()
endforeach()
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/deliverables/deliverables.h CONTENT
"// Generated: the deliverables this build makes, and the example scenes each plays.
#pragma once
const char* const kDeliverables[] = {
${deliverable_entries}};
struct ExampleScene {
  const char* deliverable;
  const char* path;
};
const ExampleScene kExampleScenes[] = {
${example_entries}};
")

add_wine_test(deliverable_resources_test ${CMAKE_CURRENT_LIST_DIR}/resources_test.cpp
              LIBS version PLUGINS ${deliverables})
target_include_directories(deliverable_resources_test PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/deliverables)

add_wine_test(deliverable_examples_test ${CMAKE_CURRENT_LIST_DIR}/examples_test.cpp
              LIBS hostsim_runner_lib PLUGINS ${deliverables})
target_include_directories(deliverable_examples_test PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/deliverables)

add_wine_test(deliverable_dialog_pixels_test ${CMAKE_CURRENT_LIST_DIR}/dialog_pixels_test.cpp
              LIBS hostsim_lib gdi32 user32 PLUGINS ${deliverables})
target_include_directories(deliverable_dialog_pixels_test PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/deliverables)
