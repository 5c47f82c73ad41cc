// The healing step that converts the trimmed surfaces' surfaces into Bezier
// form, under NURBS_SF_BEZIER = 1, with RESET_BEZIER_KNOT as the reset flag.
#ifndef EXEC_ISKTSF_H
#define EXEC_ISKTSF_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

// 0 without any work unless NURBS_SF_BEZIER is 1; else the conversion's code.
int Exec_isktsf(const HealStepTarget& zTarget);

#endif
