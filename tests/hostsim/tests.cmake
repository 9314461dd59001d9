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

# The runner's outputs beside the result, played from the scenes of the test plug-in.
add_wine_test(hostsim_run_outputs_test ${CMAKE_CURRENT_LIST_DIR}/run_outputs_test.cpp
              ${CMAKE_CURRENT_LIST_DIR}/stb_image.cpp LIBS stb user32)
target_include_directories(hostsim_run_outputs_test PRIVATE ${NLOHMANN_INCLUDE})
target_compile_definitions(hostsim_run_outputs_test PRIVATE HOSTSIM_SCENES="${CMAKE_CURRENT_LIST_DIR}/scenes")
add_dependencies(hostsim_run_outputs_test hostsim good_plugin)

add_wine_test(hostsim_layout_svg_test ${CMAKE_CURRENT_LIST_DIR}/layout_svg_test.cpp LIBS hostsim_runner_lib)

# The host's layer transform against the plug-ins' (the host itself includes no plug-in code).
add_wine_test(hostsim_layer_transform_test ${CMAKE_CURRENT_LIST_DIR}/layer_transform_test.cpp
              LIBS hostsim_runner_lib apexfold_transform)

add_test(NAME hostsim_run_without_display
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/no_display_test.sh $<TARGET_FILE:hostsim> $<TARGET_FILE:good_plugin>
                 ${CMAKE_CURRENT_LIST_DIR}/scenes/good_plugin.floating.json)
