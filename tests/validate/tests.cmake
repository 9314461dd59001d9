# What the validation asks of the simulated host.
add_wine_test(validate_host_probes_test ${CMAKE_CURRENT_LIST_DIR}/host_probes_test.cpp LIBS hostsim_lib user32)
add_dependencies(validate_host_probes_test good_plugin)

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
