# The Rondaxis routines the other deliverables compile in. The Scale Layer to step is a
# member of the MainDlg of the deliverable it is built into, whose tool folder must come
# first on the include path (add_deliverable INCLUDE_DIRS).
set(RONDAXIS_SCALE_LAYERS_TO_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/scale_layers_to.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layer_scaling.cpp)
set(RONDAXIS_FACING_ANGLES_SOURCES ${CMAKE_CURRENT_LIST_DIR}/facing_angles.cpp)
