/*
 * Gives a free edge a new curve when it fails the bad-edge test and leaves it alone otherwise. The
 * inputs are gathered first, so a failed lookup returns before anything is replaced. The new curve
 * comes from the face's side or, failing that, from projection; once it is stored, the uv-curve's
 * boundary flag and gap mark follow. The caller must pass the face that the edge's uv-curve
 * belongs to, as the side curve is worked out from the uv-curve but the projection uses the
 * surface of pzFace.
 */
#include "vuq_heal/primitives/surface_kind_healing/hl_ProjectCurveOntoSurface.h"

#include "vuq_heal/primitives/surface_kind_healing/hl_CalcNbcOnBoundary4Uvc.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_intersect/recalculation/int_SetUpSurfaceData.h"
#include "vuq_intersect/recalculation/int_SetupCurveData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/analysis/na_record_holder.h"

namespace {
constexpr const char* kName = "hl_ProjectCurveOntoSurface";
}

int hl_ProjectCurveOntoSurface(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, int* pbProjected)
{
    if (adTol == nullptr || pzEdge == nullptr || pzFace == nullptr || pbProjected == nullptr)
        return ax_Fail(kName, 1, "NULL pointer");
    *pbProjected = 0;
    int nUvc = 0;
    if (const int iRc = ax_GetEdgeNumUvc(pzEdge, &nUvc))
        return ax_Fail(kName, iRc * 100 + 3, "ax_GetEdgeNumUvc");
    if (nUvc != 1)
        return ax_Fail(kName, 4, "not a free edge");
    AX_ELEMENT* pzCurveElement = nullptr;
    NW_CURVE* pzCurve = nullptr;
    if (const int iRc = int_SetupCurveData(pzEdge, &pzCurveElement, &pzCurve))
        return ax_Fail(kName, iRc * 100 + 1, "int_SetupCurveData");
    AX_ELEMENT* pzUvc = nullptr;
    // Success without a uv-curve is treated as callee code 1 and gives 109; a callee code of 3
    // gives 309.
    if (const int iRc = ax_GetEdgeFirstUvc(pzEdge, &pzUvc); iRc != 0 || pzUvc == nullptr)
        return ax_Fail(kName, (iRc != 0 ? iRc : 1) * 100 + 9, "ax_GetEdgeFirstUvc");
    double adUv[2] = {0, 0};
    if (const int iRc = ax_GetUvcStartVtxPrm(pzUvc, adUv))
        return ax_Fail(kName, iRc * 100 + 5, "ax_GetUvcStartVtxPrm");
    AX_ELEMENT* pzTSur = nullptr;
    if (const int iRc = ax_GetFaceTSur(pzFace, &pzTSur); iRc != 0 || pzTSur == nullptr)
        return ax_Fail(kName, (iRc != 0 ? iRc : 1) * 100 + 8, "ax_GetFaceTSur");
    AX_ELEMENT* pzSurfaceElement = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = int_SetUpSurfaceData(pzTSur, &pzSurfaceElement, &pzSurface))
        return ax_Fail(kName, iRc * 100 + 2, "int_SetUpSurfaceData");
    int bBad = 0;
    if (const int iRc = hl_IsBadFreeEdge(adTol, -1.0, pzEdge, &bBad))
        return ax_Fail(kName, iRc * 100 + 6, "hl_IsBadFreeEdge");
    if (bBad != 1)
        return 0;

    int iFlag = -1;
    na::CurveHolder zNew;
    // A positive code is only logged; whether a curve came back decides the next step.
    const int iBnd = hl_CalcNbcOnBoundary4Uvc(adTol, pzUvc, -1, &iFlag, zNew.Out());
    if (iBnd > 0)
        ax_Warn(kName, iBnd, "hl_CalcNbcOnBoundary4Uvc");
    if (zNew.Get() == nullptr) {
        // A flag reported without a side curve must not be stored for a projected one; -1 makes
        // the flag step below skip it.
        iFlag = -1;
        if (const int iRc = gm_ProjectCrvOntoSrf(adTol, pzCurve, pzSurface, adUv, zNew.Out());
            iRc != 0 || zNew.Get() == nullptr) {
            ax_Warn(kName, iRc, "gm_ProjectCrvOntoSrf");
            return -100;
        }
    }
    if (const int iRc = ax_ReplaceCurveGeometry(pzCurveElement, zNew.Get())) {
        ax_Warn(kName, iRc, "ax_ReplaceCurveGeometry");
        return -100;
    }
    // The curve is already replaced here, so a failure returns an error with *pbProjected still 0.
    if (iFlag != -1 && iFlag != 0)
        if (const int iRc = ax_SetUvcBndFlag(pzUvc, iFlag))
            return ax_Fail(kName, iRc * 100 + 10, "ax_SetUvcBndFlag");
    // A mark that cannot be set is only logged, and the replacement still counts as done.
    if (const int iRc = ax_SetGapUvc(pzUvc, AX_GAP_CHECKED, nullptr))
        ax_Warn(kName, iRc, "ax_SetGapUvc");
    *pbProjected = 1;
    return 0;
}
