/*
 * Runs the UV curve computation of a face in two steps, the tolerance read first; a nonzero code
 * from either ends the call and is handed to ax_Fail.
 */
#include "vuq_uv/ax_stfcpu.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

int ax_stfcpu(AX_ELEMENT* pzFace)
{
    static const char* const NAME = "ax_stfcpu";
    if (pzFace == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail(NAME, iRc, "ax_GetTol");
    if (const int iRc = ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace))
        return ax_Fail(NAME, iRc, "ax_CreateUVCurveOnFace");
    return 0;
}
