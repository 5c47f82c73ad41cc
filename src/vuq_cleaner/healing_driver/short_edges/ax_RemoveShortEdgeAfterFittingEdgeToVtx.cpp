/*
 * Deletes one edge when its curve tests as short against the third calculation tolerance. The
 * curve, its degenerate flag, the tolerances and the geometry are looked up first and the deletion
 * comes last, so a failed look-up ends the call before anything is deleted.
 */
#include "vuq_cleaner/healing_driver/short_edges/ax_RemoveShortEdgeAfterFittingEdgeToVtx.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_topology/illegal_face/ax_DeleteOneShortEdge.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

int ax_RemoveShortEdgeAfterFittingEdgeToVtx(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "ax_RemoveShortEdgeAfterFittingEdgeToVtx";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 11, "ax_GetEdgeCurve");
        int iDegen = 0;
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            return ax_Fail(acName, 12, "ax_GetCurveDegenFlag");
        if (iDegen == 1)
            return 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 21, "ax_GetTol");
        NW_CURVE* pzNbs = nullptr;
        if (ax_GetCurveGeometryPtr(pzCurve, &pzNbs) != 0 || pzNbs == nullptr)
            return ax_Fail(acName, 22, "ax_GetCurveGeometryPtr");
        int bShort = 0;
        if (gm_IsShortCurve(adTol, adTol[2], pzNbs, 1, -1.0, -1.0, &bShort, nullptr, nullptr) != 0)
            return ax_Fail(acName, 23, "gm_IsShortCurve");
        // The deletion gets the address of this function's own parameter, so the caller's pointer
        // stays as it was and must not be used again once the edge has gone.
        if (bShort != 0 && ax_DeleteOneShortEdge(&pzEdge, 1, 0) != 0)
            return ax_Fail(acName, 31, "ax_DeleteOneShortEdge");
        return 0;
    });
}
