add_wine_test(core_dialog_geometry_test ${CMAKE_CURRENT_LIST_DIR}/dialog_geometry_test.cpp LIBS core)
