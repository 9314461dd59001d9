add_wine_test(apexfold_geometry_test ${CMAKE_CURRENT_LIST_DIR}/geometry_test.cpp LIBS apexfold_layout)
add_wine_test(apexfold_transform_test ${CMAKE_CURRENT_LIST_DIR}/transform_test.cpp LIBS apexfold_transform)
add_wine_test(apexfold_layout_test ${CMAKE_CURRENT_LIST_DIR}/layout_test.cpp LIBS apexfold_layout)

# Apexfold.dll in the simulated host, which loads it from beside the test.
set(apexfold_dll_beside_tests ${CMAKE_CURRENT_BINARY_DIR}/Apexfold.dll)
add_custom_command(OUTPUT ${apexfold_dll_beside_tests}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Apexfold> ${apexfold_dll_beside_tests}
  DEPENDS Apexfold)
add_custom_target(apexfold_dll_beside_tests DEPENDS ${apexfold_dll_beside_tests})
add_wine_test(apexfold_session_test ${CMAKE_CURRENT_LIST_DIR}/session_test.cpp LIBS hostsim_lib apexfold_layout core)
target_include_directories(apexfold_session_test PRIVATE ${PROJECT_SOURCE_DIR}/tools)
add_dependencies(apexfold_session_test apexfold_dll_beside_tests)
add_wine_test(apexfold_dialog_test ${CMAKE_CURRENT_LIST_DIR}/dialog_test.cpp LIBS apexfold_dialog)
