// Scale Layer to, as a member of the MainDlg of the deliverable this file is built into.
#include <main_dlg.h>

#include "rondaxis/layer_scaling.h"

void MainDlg::ScaleLayersTo(float target) { ScaleRecordsTo(layers, target); }
