// The healing step of UV curves for writing: planes sized to their faces,
// then with UV_WRITE_SWITCH 4 the UV curves become polylines, with another
// non-zero value they are calculated from the edges' curves (and broken at
// cusps under BREAK_CUSP_IN_UVC); with REMOVE_ILLEGAL_UVC set, illegal UV
// geometry is removed before and again after the calculation.
#ifndef EXEC_CLUVAL_H
#define EXEC_CLUVAL_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

// 0 without any work when UV_WRITE_SWITCH is 0; the code of the second
// removal when REMOVE_ILLEGAL_UVC is set, otherwise that of the last
// operation run.
int Exec_cluval(const HealStepTarget& zTarget);
// The UV curves of every face of the body from the edges' curves; of every
// loaded body of the current model. 0, or the walk's code.
int ax_CalculateUvcInBody(AX_ELEMENT* pzBody);
int ax_CalculateUvcAll();

#endif
