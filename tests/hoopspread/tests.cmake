add_wine_test(hoopspread_layout_test
  ${CMAKE_CURRENT_LIST_DIR}/placement_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/crossing_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/orientation_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fit_test.cpp
  LIBS hoopspread_layout)

# Hoopspread.dll in the simulated host, which loads it from beside the test.
set(hoopspread_dll_beside_tests ${CMAKE_CURRENT_BINARY_DIR}/Hoopspread.dll)
add_custom_command(OUTPUT ${hoopspread_dll_beside_tests}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Hoopspread> ${hoopspread_dll_beside_tests}
  DEPENDS Hoopspread)
add_custom_target(hoopspread_dll_beside_tests DEPENDS ${hoopspread_dll_beside_tests})
add_wine_test(hoopspread_session_test ${CMAKE_CURRENT_LIST_DIR}/session_test.cpp LIBS hostsim_lib core)
target_include_directories(hoopspread_session_test PRIVATE ${PROJECT_SOURCE_DIR}/tools)
add_dependencies(hoopspread_session_test hoopspread_dll_beside_tests)
add_wine_test(hoopspread_dialog_test ${CMAKE_CURRENT_LIST_DIR}/dialog_test.cpp LIBS hoopspread_dialog)
