add_wine_test(toolkit_test
  ${CMAKE_CURRENT_LIST_DIR}/fake_host.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_windows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/call_conventions_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/item_values_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/items_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popup_lists_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hosting_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/notifiers_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_colors_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_paint_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/teardown_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/abort_test.cpp
  LIBS toolkit)
