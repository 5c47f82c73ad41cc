/*
 * Decides whether an edge lies closely enough on the surfaces of its two uv-curves, and changes no
 * geometry. The checks run from cheap to costly: number of uv-curves, degenerate curve, flags,
 * then the gap of each uv-curve, taken from the cached value or measured afresh. The return code
 * tells whether the question could be answered and *piOutcome holds the answer, so the outcome
 * counts only when the return is 0.
 */
#include "vuq_heal/primitives/hl_RecoverGapByExtention4.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/ax_HandleEdgeSurfaceGapInHeal.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

namespace {

// The error records and the refusals carry this name, and the test looks the refusal up by it.
constexpr const char* kName = "hl_RecoverGapByExtention4";
// An outcome, not a return code: it goes with return 0.
constexpr int kNotApplicable = -1;

} // namespace

int hl_RecoverGapByExtention4(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, int iBoundaryMode,
                              int iVertexFlag, int bUseUv3d, int bKeepBoundary, int* piOutcome)
{
    (void)iBoundaryMode;
    (void)bKeepBoundary;
    if (piOutcome == nullptr || adTol == nullptr)
        return ax_Fail(kName, 1, "NULL pointer");
    *piOutcome = 0;
    double T = dTol;
    // Only a negative dTol asks for the default: tolerance 11 at 0.001 and adTol[2] at 0.002 give
    // 0.002. A dTol of 0 is used as it is, and then even a gap of 0 counts as one.
    if (T < 0.0) {
        double dTol11 = 0.0;
        if (ax_GetTolByIndex(11, &dTol11) != 0)
            return ax_Fail(kName, 2, "ax_GetTolByIndex Error");
        T = std::max(dTol11, adTol[2]);
    }

    int nUvc = 0;
    AX_ELEMENT** ppzUvc = nullptr;
    // A null edge is caught here, after the outcome was cleared, and so returns 3 and not 1.
    if (pzEdge == nullptr || ax_GetEdgeAllUvc(pzEdge, &nUvc, &ppzUvc) != 0)
        return ax_Fail(kName, 3, "ax_GetEdgeAllUvc Error");
    // The list is copied and freed at once so that none of the later returns has to release it.
    // The elements themselves are not freed.
    const std::vector<AX_ELEMENT*> vUvc(ppzUvc, ppzUvc + (ppzUvc != nullptr && nUvc > 0 ? nUvc : 0));
    void* pv = ppzUvc;
    ax_free(&pv);
    // One uv-curve is a free edge, which this entry does not recover.
    if (vUvc.size() != 2) {
        *piOutcome = kNotApplicable;
        return 0;
    }
    AX_ELEMENT* pzCurveElement = nullptr;
    int iDegen = 0;
    if (ax_GetEdgeCurve(pzEdge, &pzCurveElement) != 0 || pzCurveElement == nullptr)
        return ax_Fail(kName, 5, "ax_GetEdgeCurve Error");
    if (ax_GetCurveDegenFlag(pzCurveElement, &iDegen) != 0)
        return ax_Fail(kName, 6, "ax_GetCurveDegenFlag Error");
    // Tested before the flags, so a degenerate edge gets outcome 0 even when a flag is set.
    if (iDegen == 1)
        return 0;
    // The vertex distances and the UV-3D reference curves are not measured
    // here.
    if (iVertexFlag != 0 || bUseUv3d != 0)
        return AX_NOT_AVAILABLE(kName);
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(kName, 11, "ax_GetEdgeGeometryPtr Error");

    bool bGap = false;
    // Both uv-curves are examined even when the first already shows a gap, so a failure on the
    // second still returns an error.
    for (AX_ELEMENT* pzUvc : vUvc) {
        int bCached = 0;
        double dGap = 0.0, d1 = 0.0, d2 = 0.0, d3 = 0.0;
        if (ax_GetEdgeSurfaceGapInHeal(pzUvc, &bCached, &d1, &d2, &d3, &dGap) != 0)
            return ax_Fail(kName, 25, "ax_GetEdgeSurfaceGapInHeal Error");
        // Of the cached values only dGap is used; without a cache it is overwritten by the
        // measurement below.
        if (bCached == 0) {
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
                return ax_Fail(kName, 23, "ax_GetUvcSurfaceGeometryPtr Error");
            double adUv[2] = {0, 0};
            const bool bStart = ax_GetUvcStartVtxPrm(pzUvc, adUv) == 0;
            if (!bStart)
                ax_Warn(kName, 24, "ax_GetUvcStartVtxPrm Error");
            if (gm_CheckCurveSurfMaxGap3(adTol, T, -1.0, pzCurve, pzSurface, bStart ? adUv : nullptr, 0, &dGap,
                                         nullptr, nullptr, nullptr) != 0)
                return ax_Fail(kName, 25, "gm_CheckCurveSurfMaxGap3 Error");
        }
        // Written as a negation so that a gap equal to T, or one that is not a number, counts as a
        // gap: T 0.01 with dGap 0.01 sets bGap.
        bGap = bGap || !(T > dGap);
    }
    if (!bGap)
        return 0;
    // The gap needs an extended surface.
    return AX_NOT_AVAILABLE(kName);
}
