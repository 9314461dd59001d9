add_wine_test(rondaxis_layout_test
  ${CMAKE_CURRENT_LIST_DIR}/geometry_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/surface_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ring_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/arrange_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/enable_rules_test.cpp
  LIBS rondaxis_layout)

add_wine_test(rondaxis_session_test
  ${CMAKE_CURRENT_LIST_DIR}/session_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layout_session_test.cpp
  LIBS hostsim_lib core user32 PLUGINS Rondaxis)
target_include_directories(rondaxis_session_test PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_SOURCE_DIR}/tools)

# The resources of every deliverable this build makes.
set(deliverable_entries "")
set(deliverable_targets "")
foreach(tool Rondaxis Apexfold Hoopspread)
  if(TARGET ${tool})
    string(APPEND deliverable_entries "    {\"${tool}\", \"$<TARGET_FILE:${tool}>\"},\n")
    list(APPEND deliverable_targets ${tool})
  endif()
endforeach()
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/deliverables/deliverables.h CONTENT
"// Generated: the deliverables this build makes.
#pragma once
struct Deliverable {
  const char* name;
  const char* path;
};
const Deliverable kDeliverables[] = {
${deliverable_entries}};
")
add_wine_test(rondaxis_resources_test ${CMAKE_CURRENT_LIST_DIR}/resources_test.cpp LIBS version)
target_include_directories(rondaxis_resources_test PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/deliverables)
add_dependencies(rondaxis_resources_test ${deliverable_targets})

# The example scenes the demo plays with Rondaxis.
file(GLOB rondaxis_examples ${PROJECT_SOURCE_DIR}/examples/rondaxis.*.json)
set(example_entries "")
foreach(scene ${rondaxis_examples})
  string(APPEND example_entries "    \"${scene}\",\n")
endforeach()
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/rondaxis_examples/rondaxis_examples.h CONTENT
"// Generated: the Rondaxis example scenes.
#pragma once
const char* const kRondaxisExamples[] = {
${example_entries}};
")
add_wine_test(rondaxis_examples_test ${CMAKE_CURRENT_LIST_DIR}/examples_test.cpp LIBS hostsim_runner_lib)
target_include_directories(rondaxis_examples_test PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/rondaxis_examples)
target_compile_definitions(rondaxis_examples_test PRIVATE RONDAXIS_DLL="$<TARGET_FILE:Rondaxis>")
add_dependencies(rondaxis_examples_test Rondaxis)
