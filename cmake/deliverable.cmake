# add_deliverable(<target> SOURCES src... [INCLUDE_DIRS dir...]): one plug-in DLL that links
# its own copy of the toolkit and the core. The tool's libraries are linked by the caller.
function(add_deliverable target)
  cmake_parse_arguments(D "" "" "SOURCES;INCLUDE_DIRS" ${ARGN})
  add_library(${target} SHARED ${D_SOURCES})
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${target})
  target_include_directories(${target} PRIVATE ${D_INCLUDE_DIRS} ${PROJECT_SOURCE_DIR}/tools)
  # The entry lives in the core archive; nothing in the DLL refers to it, so ask for it.
  target_link_options(${target} PRIVATE -Wl,--undefined=PluginEntry)
  # The core's single-thread exception record, asked for before the C++ runtime's own
  # (which would start the thread runtime) is reached on the link line.
  target_link_options(${target} PRIVATE -Wl,--undefined=__cxa_get_globals)
  # The core brings the toolkit after it on the link line.
  target_link_libraries(${target} PRIVATE core)
endfunction()
