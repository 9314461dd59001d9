# What every deliverable this build makes must carry and do: its resources, its dialog, and
# the example scenes the demo plays with it (EXAMPLE_SCENES, from examples/scenes.cmake).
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
foreach(example ${EXAMPLE_SCENES})
  string(REPLACE "|" ";" fields ${example})
  list(GET fields 0 tool)
  list(GET fields 1 scene)
  string(APPEND example_entries "    {\"${tool}\", \"${scene}\"},\n")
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

add_wine_test(deliverable_dialog_listing_test ${CMAKE_CURRENT_LIST_DIR}/dialog_listing_test.cpp
              LIBS hostsim_runner_lib PLUGINS ${deliverables})
target_include_directories(deliverable_dialog_listing_test PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/deliverables)
