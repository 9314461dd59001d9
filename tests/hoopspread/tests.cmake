add_wine_test(hoopspread_layout_test
  ${CMAKE_CURRENT_LIST_DIR}/placement_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/crossing_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/orientation_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fit_test.cpp
  LIBS hoopspread_layout)
