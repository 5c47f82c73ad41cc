/*
 * Clears its outputs and refuses with AX_RC_NOT_AVAILABLE.
 */
#include "vuq_simplify/fillet_recognition/sp_GetUvcListWithSideFlagOfFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetUvcListWithSideFlagOfFace(const double* /*adTol*/, AX_ELEMENT* /*pzFace*/, int /*iCircularDir*/,
                                    double /*dSideFactor*/, int* pnUvc, AX_ELEMENT*** papzUvc, int** paiFlag)
{
    // Count and arrays are cleared together, so after the refusal there is nothing to loop over or
    // free; null outputs are skipped.
    if (pnUvc != nullptr)
        *pnUvc = 0;
    if (papzUvc != nullptr)
        *papzUvc = nullptr;
    if (paiFlag != nullptr)
        *paiFlag = nullptr;
    return AX_NOT_AVAILABLE("sp_GetUvcListWithSideFlagOfFace");
}
