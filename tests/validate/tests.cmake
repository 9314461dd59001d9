# What the validation asks of the simulated host.
add_wine_test(validate_host_probes_test ${CMAKE_CURRENT_LIST_DIR}/host_probes_test.cpp LIBS hostsim_lib user32
              PLUGINS good_plugin)

# The validation's own tests: test plug-ins with one flaw each, validated by hostsim.
foreach(flaw none nan hang crash abort undo gdi thread)
  add_library(flawed_${flaw} SHARED ${CMAKE_CURRENT_LIST_DIR}/plugins/flawed_plugin.cpp)
  target_include_directories(flawed_${flaw} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../hostsim/plugins)
  target_compile_definitions(flawed_${flaw} PRIVATE FLAW="${flaw}")
  target_link_libraries(flawed_${flaw} PRIVATE hostapi user32 gdi32)
  set_target_properties(flawed_${flaw} PROPERTIES PREFIX "")
  list(APPEND flawed_plugins flawed_${flaw})
endforeach()
add_wine_test(validate_test ${CMAKE_CURRENT_LIST_DIR}/validate_test.cpp LIBS hostsim_runner_lib
              PLUGINS ${flawed_plugins})
add_dependencies(validate_test hostsim)

# The supervisor over stand-in workers that the platform does not start.
add_wine_test(validate_supervisor_test ${CMAKE_CURRENT_LIST_DIR}/supervisor_test.cpp LIBS hostsim_validate_lib)

# The benchmark's heap meter, on a DLL whose allocations the test makes.
add_library(heap_user SHARED ${CMAKE_CURRENT_LIST_DIR}/plugins/heap_user.cpp)
set_target_properties(heap_user PROPERTIES PREFIX "")
add_wine_test(validate_heap_meter_test ${CMAKE_CURRENT_LIST_DIR}/heap_meter_test.cpp LIBS hostsim_bench_lib
              PLUGINS heap_user)

# Validation of every deliverable this build makes: hostsim validate with a fixed seed,
# one ctest entry per deliverable and check (the fault cases in two halves) so that they
# run side by side.
set(validate_seed 20240611)
set(validate_fuzz_rounds 60)
set(validate_known ${CMAKE_CURRENT_LIST_DIR}/known_failures.txt)

function(add_validation tool name)
  add_test(NAME validate_${tool}_${name}
    COMMAND hostsim validate --plugin $<TARGET_FILE:${tool}> --seed ${validate_seed}
            --rounds ${validate_fuzz_rounds} --known-failures ${validate_known} ${ARGN})
  set_tests_properties(validate_${tool}_${name} PROPERTIES TIMEOUT 900)
endfunction()

foreach(tool Rondaxis Apexfold Hoopspread)
  if(TARGET ${tool})
    add_validation(${tool} lifecycle_threading --check lifecycle,threading)
    add_validation(${tool} fuzz --check fuzz)
    add_validation(${tool} faults_1 --check faults --part 1/2)
    add_validation(${tool} faults_2 --check faults --part 2/2)
  endif()
endforeach()

# The benchmark runs and prints its table: a smoke test that asserts no time.
if(TARGET Rondaxis)
  add_test(NAME bench_Rondaxis_prints_its_table
    COMMAND hostsim bench --plugin $<TARGET_FILE:Rondaxis> --sizes 10,100 --form layers --layout evenly)
  set_tests_properties(bench_Rondaxis_prints_its_table PROPERTIES
    PASS_REGULAR_EXPRESSION "Rondaxis +evenly +layers +100 +[1-9][0-9]* .*\"hostCalls\"")
endif()
