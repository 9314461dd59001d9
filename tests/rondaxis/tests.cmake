add_wine_test(rondaxis_layout_test
  ${CMAKE_CURRENT_LIST_DIR}/geometry_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/occupied_index_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/surface_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ring_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/arrange_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/enable_rules_test.cpp
  LIBS rondaxis_layout)

add_wine_test(rondaxis_session_test
  ${CMAKE_CURRENT_LIST_DIR}/session_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layout_session_test.cpp
  LIBS hostsim_lib core user32 PLUGINS Rondaxis)
target_include_directories(rondaxis_session_test PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_SOURCE_DIR}/tools)
