add_wine_test(apexfold_geometry_test ${CMAKE_CURRENT_LIST_DIR}/geometry_test.cpp LIBS apexfold_layout)
add_wine_test(apexfold_transform_test ${CMAKE_CURRENT_LIST_DIR}/transform_test.cpp LIBS core)
add_wine_test(apexfold_layout_test ${CMAKE_CURRENT_LIST_DIR}/layout_test.cpp LIBS apexfold_layout)

add_wine_test(apexfold_session_test ${CMAKE_CURRENT_LIST_DIR}/session_test.cpp
              LIBS hostsim_lib apexfold_layout core PLUGINS Apexfold)
add_wine_test(apexfold_dialog_test ${CMAKE_CURRENT_LIST_DIR}/dialog_test.cpp LIBS apexfold_dialog)
