add_wine_test(rondaxis_layout_test
  ${CMAKE_CURRENT_LIST_DIR}/geometry_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/surface_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ring_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/arrange_test.cpp
  LIBS rondaxis_layout)
