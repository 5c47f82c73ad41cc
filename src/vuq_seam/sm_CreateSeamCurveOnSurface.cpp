/*
 * Builds iso-curves of a face's surface at the start parameter of its closed directions. The
 * closed flags and iDir decide which directions are wanted, and both result arrays are sized by
 * that number. The loop then fills them in step, so entry i of the direction array tells the
 * direction of curve i. The outputs stay zero and null until each wanted curve exists.
 */
#include "vuq_seam/sm_CreateSeamCurveOnSurface.h"

#include "vuq_element/brep_edit/face_geometry/ax_GetFaceCloseFlag.h"
#include "vuq_seam/sm_CreateIsoCurveOnSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"

int sm_CreateSeamCurveOnSurface(const double adTol[3], AX_ELEMENT* pzFace, int iDir, int* pn, NW_CURVE*** pppzCurve,
                                int** ppiDir)
{
    static const char* const NAME = "sm_CreateSeamCurveOnSurface";
    if (adTol == nullptr || pzFace == nullptr || pn == nullptr || pppzCurve == nullptr || ppiDir == nullptr)
        return ax_Fail(NAME, 100, "argument is invalid !");
    *pn = 0;
    *pppzCurve = nullptr;
    *ppiDir = nullptr;
    int aiClosed[2] = {0, 0};
    if (ax_GetFaceCloseFlag(pzFace, &aiClosed[0], &aiClosed[1]) != 0)
        return ax_Fail(NAME, 110, "ax_GetFaceCloseFlag");
    // With flags 1 and 2, iDir 0 gives {true, false}, iDir 1 gives {false, true} and iDir -1 gives
    // both.
    const bool abWanted[2] = {iDir != 1 && sm_IsClosedFlag(aiClosed[0]), iDir != 0 && sm_IsClosedFlag(aiClosed[1])};
    const int nWanted = (abWanted[0] ? 1 : 0) + (abWanted[1] ? 1 : 0);
    if (nWanted == 0)
        return 0;
    NW_CURVE** apzCurve = nullptr;
    int* aiDir = nullptr;
    if (ax_calloc(nWanted, sizeof(NW_CURVE*), reinterpret_cast<void**>(&apzCurve)) != 0 || apzCurve == nullptr)
        return ax_Fail(NAME, 120, "ax_calloc");
    if (ax_calloc(nWanted, sizeof(int), reinterpret_cast<void**>(&aiDir)) != 0 || aiDir == nullptr) {
        ax_free(reinterpret_cast<void**>(&apzCurve));
        return ax_Fail(NAME, 130, "ax_calloc");
    }
    // Counts finished curves only, so the entries are packed: if just v is wanted, its curve goes
    // to index 0 with direction 1.
    int n = 0;
    for (int d = 0; d < 2; ++d) {
        if (!abWanted[d])
            continue;
        double dStart = 0.0;
        int iRc = 0;
        if (ax_GetFaceNbfStartParam(pzFace, d, &dStart) != 0)
            iRc = ax_Fail(NAME, d == 0 ? 210 : 310, "ax_GetFaceNbfStartParam");
        else if (sm_CreateIsoCurveOnSurface(adTol, pzFace, d, dStart, &apzCurve[n]) != 0)
            iRc = ax_Fail(NAME, d == 0 ? 220 : 320, "sm_CreateIsoCurveOnSurface");
        // The curve that failed is not counted in n, so only the ones finished before it are
        // passed for freeing.
        if (iRc != 0) {
            ac_FreeNbcArray2(n, &apzCurve);
            ax_free(reinterpret_cast<void**>(&aiDir));
            return iRc;
        }
        aiDir[n++] = d;
    }
    *pn = n;
    *pppzCurve = apzCurve;
    *ppiDir = aiDir;
    return 0;
}
