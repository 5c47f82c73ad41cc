// ax_BreakTSur3 with break option 0.
#ifndef AX_BREAK_TSUR_H
#define AX_BREAK_TSUR_H

#include "vuq_topology/face_extension/loop_face_tools/ax_BreakTSur3.h"

// Outputs, ownership and return codes are those of ax_BreakTSur3, including 99 for invalid
// arguments.
int ax_BreakTSur(AX_ELEMENT* pzTSur, int nU, const double* adU, int nV, const double* adV, int* pnOut,
                 AX_ELEMENT*** pppzOut);

#endif
