/*
 * Forwards to ax_BreakTSur3 with option 0 and passes its return code on unchanged.
 */
#include "vuq_topology/face_extension/loop_face_tools/ax_BreakTSur.h"

int ax_BreakTSur(AX_ELEMENT* pzTSur, int nU, const double* adU, int nV, const double* adV, int* pnOut,
                 AX_ELEMENT*** pppzOut)
{
    return ax_BreakTSur3(pzTSur, nU, adU, nV, adV, 0, pnOut, pppzOut);
}
