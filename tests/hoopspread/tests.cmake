add_wine_test(hoopspread_layout_test
  ${CMAKE_CURRENT_LIST_DIR}/placement_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/crossing_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/orientation_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fit_test.cpp
  LIBS hoopspread_layout)

add_wine_test(hoopspread_session_test ${CMAKE_CURRENT_LIST_DIR}/session_test.cpp
              LIBS hostsim_lib core PLUGINS Hoopspread)
target_include_directories(hoopspread_session_test PRIVATE ${PROJECT_SOURCE_DIR}/tools)
add_wine_test(hoopspread_dialog_test ${CMAKE_CURRENT_LIST_DIR}/dialog_test.cpp LIBS hoopspread_dialog)
