# The simulated host's tests: the model driven by two test plug-ins, and the runner.
foreach(plugin good_plugin bad_plugin)
  add_library(${plugin} SHARED ${CMAKE_CURRENT_LIST_DIR}/plugins/${plugin}.cpp)
  target_include_directories(${plugin} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/plugins)
  target_link_libraries(${plugin} PRIVATE hostapi user32)
  set_target_properties(${plugin} PROPERTIES PREFIX "")
endforeach()

add_wine_test(hostsim_host_test
  ${CMAKE_CURRENT_LIST_DIR}/host_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/project_test.cpp
  LIBS hostsim_lib user32)
target_include_directories(hostsim_host_test PRIVATE ${CMAKE_CURRENT_LIST_DIR})
add_dependencies(hostsim_host_test good_plugin bad_plugin)

add_wine_test(hostsim_scene_test ${CMAKE_CURRENT_LIST_DIR}/scene_test.cpp LIBS hostsim_runner_lib)

add_wine_test(hostsim_runner_test ${CMAKE_CURRENT_LIST_DIR}/runner_test.cpp LIBS user32)
target_include_directories(hostsim_runner_test PRIVATE ${NLOHMANN_INCLUDE})
add_dependencies(hostsim_runner_test hostsim good_plugin bad_plugin)
