/*
 * Decides whether an edge's 3D curve lies on the surface of its first UV curve, reusing the gap
 * mark stored on that UV curve where the requested tolerance allows it. The mark stands for a
 * measurement at the model's gap tolerance, so a call at another tolerance may believe or write
 * only one of its two values. The geometry is fetched and measured only when the mark cannot
 * answer, and the result is then stored under the same rule.
 */
#include "vuq_heal/primitives/bad_edge/hl_IsBadFreeEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"

namespace {

const char* const NAME = "hl_IsBadFreeEdge";

}  // namespace

int hl_IsBadFreeEdge(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, int* pbBad)
{
    if (pbBad == nullptr || adTol == nullptr || pzEdge == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbBad = 0;
    double dGapTol = 0.0;
    double dTol11 = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 2, &dGapTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetModelTolerance");
    if (ax_GetModelTolerance(ax_GetModel(), 11, &dTol11) != 0)
        return ax_Fail(NAME, 3, "ax_GetModelTolerance");
    if (dTol11 > dGapTol)
        dGapTol = dTol11;
    const double t = dTol < 0.0 ? dGapTol : dTol;
    // A negative dTol leaves both flags false. With a gap tolerance of 0.01 and a tiny adTol[1],
    // 0.001 is stricter and 0.1 is looser; a difference within adTol[1] counts as equal.
    const bool bStricter = dTol >= 0.0 && dTol < dGapTol - adTol[1];
    const bool bLooser = dTol >= 0.0 && dTol > dGapTol + adTol[1];

    AX_ELEMENT* pzUvc = nullptr;
    {
        int nUvc = 0;
        AX_ELEMENT** ppzUvc = nullptr;
        const int iRc = ax_GetEdgeAllUvc(pzEdge, &nUvc, &ppzUvc);
        if (iRc == 0 && nUvc > 0 && ppzUvc != nullptr)
            pzUvc = ppzUvc[0];
        // The array is released before success is judged; only the element pointer taken from it
        // is used further on.
        void* pv = ppzUvc;
        if (pv != nullptr)
            ax_free(&pv);
        if (pzUvc == nullptr)
            return ax_Fail(NAME, 11, "ax_GetEdgeAllUvc");
    }
    int bExist = 0;
    int iMark = AX_GAP_NONE;
    if (ax_GapIsMarkedToUvc(pzUvc, &bExist, &iMark) != 0)
        return ax_Fail(NAME, 12, "ax_GapIsMarkedToUvc");
    if (!bExist)
        iMark = AX_GAP_NONE;
    // A gap found at the gap tolerance is also a gap at a tighter one, but it may pass at a looser
    // one and must then be measured.
    if (iMark == AX_GAP_FOUND && !bLooser) {
        *pbBad = 1;
        return 0;
    }
    // A pass holds for equal or looser tolerances only, so a stricter request goes on to the
    // measurement.
    if (iMark == AX_GAP_CHECKED && !bStricter)
        return 0;

    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 31, "ax_GetEdgeGeometryPtr");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 32, "ax_GetUvcSurfaceGeometryPtr");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(NAME, 16, "ax_GetUvc2DCurveGeometryPtr");
    double adStart[3] = {0, 0, 0};
    const bool b2D = iStatus == 1 && pz2D != nullptr;
    if (b2D) {
        double dStart = 0.0;
        if (ac_GetNbcStartParam(pz2D, &dStart) != 0 || ax_gtptvc(adTol, 0, dStart, pz2D, adStart, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 17, "ax_gtptvc");
    }
    int bOnSurf = 0;
    if (gm_CheckCurveOnSurf3(adTol, t, pzCurve, pzSurface, b2D ? pz2D : nullptr, b2D ? adStart : nullptr, &bOnSurf,
                             nullptr) != 0)
        return ax_Fail(NAME, 33, "gm_CheckCurveOnSurf3");
    if (bOnSurf) {
        // Passing a looser test does not prove a pass at the gap tolerance, so no mark is written
        // then.
        if (!bLooser && ax_SetGapUvc(pzUvc, AX_GAP_CHECKED, nullptr) != 0)
            return ax_Fail(NAME, 34, "ax_SetGapUvc");
        return 0;
    }
    // Failing a stricter test does not prove a gap at the gap tolerance either. The flag is set
    // after the mark, so it is still 0 on return 34.
    if (!bStricter && ax_SetGapUvc(pzUvc, AX_GAP_FOUND, nullptr) != 0)
        return ax_Fail(NAME, 34, "ax_SetGapUvc");
    *pbBad = 1;
    return 0;
}
