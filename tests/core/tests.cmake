add_wine_test(core_dialog_geometry_test ${CMAKE_CURRENT_LIST_DIR}/dialog_geometry_test.cpp LIBS core)
add_wine_test(core_layer_order_test ${CMAKE_CURRENT_LIST_DIR}/layer_order_test.cpp LIBS core)
add_wine_test(core_direction_angles_test ${CMAKE_CURRENT_LIST_DIR}/direction_angles_test.cpp LIBS core)

# A plug-in built like the three tools, loaded by the simulated host in the session tests.
add_deliverable(core_test_tool
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_tool/test_tool.cpp
  INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/test_tool)
