# The MainDlg routines Apexfold shares with Hoopspread. A deliverable that includes this
# file compiles them against its own main_dlg.h (the first of its include directories).
set(APEXFOLD_SHARED_DIALOG_SOURCES ${CMAKE_CURRENT_LIST_DIR}/shared_main_dlg.cpp)
