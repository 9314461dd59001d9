add_wine_test(core_dialog_geometry_test ${CMAKE_CURRENT_LIST_DIR}/dialog_geometry_test.cpp LIBS core)
add_wine_test(core_layer_order_test ${CMAKE_CURRENT_LIST_DIR}/layer_order_test.cpp LIBS core)
add_wine_test(core_direction_angles_test ${CMAKE_CURRENT_LIST_DIR}/direction_angles_test.cpp LIBS core)
