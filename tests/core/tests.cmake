add_wine_test(core_dialog_geometry_test ${CMAKE_CURRENT_LIST_DIR}/dialog_geometry_test.cpp LIBS core)
add_wine_test(core_layer_order_test ${CMAKE_CURRENT_LIST_DIR}/layer_order_test.cpp LIBS core)
add_wine_test(core_direction_angles_test ${CMAKE_CURRENT_LIST_DIR}/direction_angles_test.cpp LIBS core)

# A plug-in built like the three tools, loaded by the simulated host in the session tests.
add_deliverable(core_test_tool
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_tool/test_tool.cpp
  INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/test_tool)
# The same tool whose dialog object cannot be made.
add_deliverable(core_unmade_dialog_tool
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_tool/test_tool.cpp
  INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/test_tool)
target_compile_definitions(core_unmade_dialog_tool PRIVATE TEST_TOOL_DIALOG_UNMADE)
# The same tool with a fixed clock, for shuffles of a known seed.
add_deliverable(core_fixed_clock_tool
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_tool/test_tool.cpp ${CMAKE_CURRENT_LIST_DIR}/test_tool/fixed_clock.cpp
  INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/test_tool)

if(TARGET hostsim_lib)
  add_wine_test(core_session_test
    ${CMAKE_CURRENT_LIST_DIR}/session_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/read_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/apply_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/write_back_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scale_snapshot_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/camera_test.cpp
    LIBS hostsim_lib core user32 gdi32 PLUGINS core_test_tool core_fixed_clock_tool core_unmade_dialog_tool)
  target_include_directories(core_session_test PRIVATE ${CMAKE_CURRENT_LIST_DIR}
                             ${CMAKE_CURRENT_LIST_DIR}/test_tool)
endif()

if(TARGET hostsim_runner_lib)
  add_wine_test(core_scene_session_test ${CMAKE_CURRENT_LIST_DIR}/scene_session_test.cpp
                LIBS hostsim_runner_lib core PLUGINS core_test_tool)
endif()
