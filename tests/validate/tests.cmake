# What the validation asks of the simulated host.
add_wine_test(validate_host_probes_test ${CMAKE_CURRENT_LIST_DIR}/host_probes_test.cpp LIBS hostsim_lib user32)
add_dependencies(validate_host_probes_test good_plugin)

