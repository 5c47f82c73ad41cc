/*
 * Re-examines each UV curve of an edge whose vertices carry a status, and settles whether its
 * boundary flag still fits the edge's 3D curve. Control runs from the exported function through
 * the per-edge loop, which sends whole-side flags to a geometric check and other flags straight to
 * a new decision. The check projects samples of the 3D curve first onto the side's curve and then,
 * where that is too far, onto the surface. The 2D geometry is removed and the thread tolerances
 * are set before any flag is examined.
 */
#include "vuq_uv/range_gap/ax_RepairEdgeBoundary.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <vector>

namespace {

const char* const NAME = "ax_RepairEdgeBoundary";
const char* const NAME_GAP = "st_CheckGapOfFullBoundary";
enum : int { AX_RC_EXCEPTION = 99 };
// Outcome of the whole-side check.
enum : int { GAP_OFF_SURFACE = -1, GAP_OFF_SIDE = 0, GAP_ON_SIDE = 1 };

bool IsWholeSide(int iFlag)
{
    return iFlag >= 1 && iFlag <= 4;
}

// Boundary curve side of a whole-side flag (1 v-min ... 4 u-max).
int SideOfFlag(int iFlag)
{
    // Indexed by the flag without a range test, so callers must pass IsWholeSide first. Flag 3
    // (u-min) gives side 1, and flag 1 (v-min) gives side 3.
    static const int aiSide[5] = {0, 3, 4, 1, 2};
    return aiSide[iFlag];
}

// Owns the extracted side curve so that every early return of the check frees it. Do not copy a
// holder: both copies would free the same curve.
struct CurveHolder {
    NW_CURVE* p = nullptr;
    ~CurveHolder() { nwFreNbs(&p); }
};

// Same idea for the knot array, which is released with ax_free and not with nwFreNbs.
struct KnotHolder {
    double* p = nullptr;
    ~KnotHolder()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

// The surface point of the boundary parameter t on the side a flag names.
int GetParamOnSrf(NF_SURFACE* s, int iFlag, double t, double adUv[2])
{
    double r[4];
    if (gm_GetSurfParamRange(s, &r[0], &r[1], &r[2], &r[3]) != 0)
        return ax_Fail("st_GetParamOnSrf", 11, "gm_GetSurfParamRange");
    // One coordinate is fixed at the range limit and t runs along the other: on the unit square,
    // flag 3 with t = 0.4 gives (0, 0.4).
    switch (iFlag) {
    case 1: adUv[0] = t, adUv[1] = r[2]; return 0;
    case 2: adUv[0] = t, adUv[1] = r[3]; return 0;
    case 3: adUv[0] = r[0], adUv[1] = t; return 0;
    case 4: adUv[0] = r[1], adUv[1] = t; return 0;
    default: return ax_Fail("st_GetParamOnSrf", 12, "illegal value for eBnd");
    }
}

// Parameters along the edge curve: 2k per distinct knot span and the end.
std::vector<double> SampleParams(int n, const double* adKnot, int k)
{
    // With knots 0, 1, 3 and k = 2, each span is cut into 4 steps: 0, 0.25, 0.5, 0.75, then 1,
    // 1.5, 2, 2.5, and last 3. The min keeps rounding from carrying a sample past its span's end.
    std::vector<double> v;
    const int m = 2 * k;
    for (int i = 0; i + 1 < n; ++i)
        for (int s = 0; s < m; ++s)
            v.push_back(std::min(adKnot[i] + s * (adKnot[i + 1] - adKnot[i]) / m, adKnot[i + 1]));
    if (n > 0)
        v.push_back(adKnot[n - 1]);
    return v;
}

// Classifies the whole edge curve by its worst sample. The state starts as on the side, drops to
// off the side when a sample leaves the side's curve, and ends the search as soon as one leaves
// the surface. The state is meaningful only when 0 is returned.
int CheckGapOfFullBoundary(const double adTol[3], AX_ELEMENT* pzUvc, int* piState)
{
    if (piState == nullptr)
        return ax_Fail(NAME_GAP, 1, "NULL pointer");
    *piState = GAP_ON_SIDE;
    int iFlag = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
        return ax_Fail(NAME_GAP, 11, "ax_GetUvcBndFlag");
    if (!IsWholeSide(iFlag)) {
        ax_ErrorPush(NAME_GAP, 0, "This is not full boundary UVC", __FILE__, __LINE__);
        return 12;
    }
    int bExist = 0, iGap = AX_GAP_NONE;
    if (ax_GapIsMarkedToUvc(pzUvc, &bExist, &iGap) != 0)
        return ax_Fail(NAME_GAP, 2, "ax_GapIsMarkedToUvc");
    // A gap already marked is taken as the answer, so no curve is extracted or sampled.
    if (bExist != 0 && iGap == AX_GAP_FOUND) {
        *piState = GAP_OFF_SURFACE;
        return 0;
    }
    NF_SURFACE* s = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &s) != 0 || s == nullptr)
        return ax_Fail(NAME_GAP, 13, "ax_GetUvcSurfaceGeometryPtr");
    CurveHolder zBnd;
    int bDegen = 0;
    if (nfEdgeCv(s, SideOfFlag(iFlag), &zBnd.p, &bDegen) != 0 || zBnd.p == nullptr)
        return ax_Fail(NAME_GAP, 14, "nfEdgeCv");
    // A degenerate side gives no usable curve to measure against, so the state stays at on the
    // side.
    if (bDegen != 0)
        return 0;
    NW_CURVE* pz3D = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
        return ax_Fail(NAME_GAP, 21, "ax_GetUvc3DCurveGeometryPtr");
    KnotHolder zKnot;
    int nKnot = 0;
    if (gm_GetNbcKnots(adTol[1], pz3D, &nKnot, &zKnot.p) != 0)
        return ax_Fail(NAME_GAP, 22, "gm_GetNbcKnots");
    if (pz3D->mord < 1)
        return ax_Fail(NAME_GAP, 23, "ac_GetNbcOrd");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double dDist = adTol[2];
    bool bFirst = true;
    double tPrev = 0.0;
    if (ac_PrepareNbfPolynomial(s) != 0)
        ax_Warn(NAME_GAP, 0, "ac_PrepareNbfPolynomial");
    for (double t : SampleParams(nKnot, zKnot.p, pz3D->mord)) {
        double adP[3];
        if (nwGtPtVc(&zTol, 0, t, pz3D, adP, nullptr, nullptr) != 0)
            return ax_Fail(NAME_GAP, 31, "nwCvVect");
        double adFoot[3], tFoot = 0.0, d = 0.0;
        int iEnd = 0;
        if (bFirst) {
            if (nwCvPrp0(zBnd.p, adP, adFoot, &tFoot, &d, &iEnd) != 0)
                return ax_Fail(NAME_GAP, 32, "nwCvPrp0");
        } else {
            // Neighbouring samples have neighbouring feet, so the search starts from the previous
            // foot. Such a local search can settle on a farther foot, which is why a distance
            // beyond tolerance is confirmed by the global search before it counts.
            if (nwCvPrp1(zBnd.p, adP, tPrev, adFoot, &tFoot, &d, &iEnd) != 0)
                return ax_Fail(NAME_GAP, 32, "nwCvPrp1");
            if (d > dDist && nwCvPrp0(zBnd.p, adP, adFoot, &tFoot, &d, &iEnd) != 0)
                return ax_Fail(NAME_GAP, 33, "nwCvPrp0");
        }
        bFirst = false;
        tPrev = tFoot;
        if (!(d > dDist))
            continue;
        double adUv[2];
        // The foot's parameter on the side curve doubles as the running surface parameter, giving
        // the surface projection a start close to the sample.
        if (GetParamOnSrf(s, iFlag, tFoot, adUv) != 0)
            return ax_Fail(NAME_GAP, 33, "st_GetParamOnSrf");
        double dSurf = 0.0;
        if (gm_SfPrp1(s, adP, adUv[0], adUv[1], nullptr, nullptr, nullptr, &dSurf, nullptr) != 0)
            return ax_Fail(NAME_GAP, 35, "gm_SfPrp1");
        // On the plane x = 10 u, y = 10 v, an edge shifted from u-min to x = 1 has d = 1 but dSurf
        // = 0, so it is only off the side; lifted to z = 1 instead, dSurf is 1 and the loop stops.
        // Off the side does not stop it, since a later sample may still leave the surface.
        if (dSurf > dDist) {
            *piState = GAP_OFF_SURFACE;
            return 0;
        }
        *piState = GAP_OFF_SIDE;
    }
    return 0;
}

// The flag decided again. A decision that fails, or leaves the flag
// undecided, is no repair: the old flag stays.
int DecideAgain(const double adTol[3], AX_ELEMENT* pzUvc, int iOldFlag)
{
    // Writing -1 first makes an undecided outcome recognisable afterwards; without it the old flag
    // would look like a fresh decision.
    if (ax_SetUvcBndFlag(pzUvc, -1) != 0)
        return ax_Fail(NAME, 1, "ax_SetUvcBndFlag");
    const int iRc = ax_SetBoundaryFlagToUVCrv(adTol, pzUvc);
    int iNew = -1;
    if (iRc != 0 || ax_GetUvcBndFlag(pzUvc, &iNew) != 0 || iNew == -1)
        ax_SetUvcBndFlag(pzUvc, iOldFlag);
    return iRc;
}

int RepairEdgeBoundary(const double adTol[3], AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    int aiStatus[2] = {0, 0};
    ax_GetEdgeStartVertex(pzEdge, &apzVertex[0]);
    ax_GetEdgeEndVertex(pzEdge, &apzVertex[1]);
    // A missing vertex or an unreadable status counts as not moved.
    for (int i = 0; i < 2; ++i)
        if (apzVertex[i] != nullptr && ax_GetVertexStatus(apzVertex[i], &aiStatus[i]) != 0)
            aiStatus[i] = 0;
    if (aiStatus[0] == 0 && aiStatus[1] == 0)
        return 0;
    int nUvc = 0;
    AX_ELEMENT** ppzUvc = nullptr;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &ppzUvc) != 0)
        return 0;
    // The copy lets the returned array be freed at once, so the exits below need not release it.
    std::vector<AX_ELEMENT*> vUvc(ppzUvc, ppzUvc + std::max(nUvc, 0));
    void* pv = ppzUvc;
    ax_free(&pv);
    for (AX_ELEMENT* pzUvc : vUvc)
        if (ax_RemoveUvc2DGeometry(pzUvc) != 0)
            ax_Warn(NAME, 0, "ax_RemoveUvc2DGeometry");
    gmThreadTolerances zKeep;
    if (!zKeep.Set(adTol))
        return ax_Fail(NAME, 3, "nfSetTol");
    // The first failed decision is the result: a later success must not
    // hide it.
    int iResult = 0;
    // Hands back the current code for the caller's warning while iResult holds the first nonzero
    // one: codes 0, 5, 0, 7 leave 5.
    auto Keep = [&iResult](int iRc) {
        if (iResult == 0)
            iResult = iRc;
        return iRc;
    };
    for (AX_ELEMENT* pzUvc : vUvc) {
        AX_ELEMENT* pzFace = nullptr;
        // Ends the loop, so later UV curves are not examined and this code takes precedence over
        // an earlier failed decision.
        if (const int iRc = ax_GetUvcFace(pzUvc, &pzFace))
            return ax_Fail(NAME, iRc, "ax_GetUvcFace");
        if (pzFace == nullptr)
            continue;
        int iFlag = 0;
        if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0) {
            ax_Warn(NAME, 0, "st_BoundaryFlagMustBeReset");
            continue;
        }
        if (!IsWholeSide(iFlag)) {
            if (const int iRc = Keep(DecideAgain(adTol, pzUvc, iFlag)))
                ax_Warn(NAME, iRc, "ax_SetBoundaryFlagToUVCrv");
            continue;
        }
        int iState = GAP_ON_SIDE;
        // A failed check is only warned about and does not enter iResult; the loop goes on with
        // the next UV curve.
        if (const int iRc = CheckGapOfFullBoundary(adTol, pzUvc, &iState)) {
            ax_Warn(NAME, iRc, NAME_GAP);
            continue;
        }
        if (iState == GAP_OFF_SIDE) {
            if (const int iRc = Keep(DecideAgain(adTol, pzUvc, iFlag)))
                ax_Warn(NAME, iRc, "ax_SetBoundaryFlagToUVCrv");
        } else if (iState == GAP_OFF_SURFACE && ax_SetGapUvc(pzUvc, AX_GAP_FOUND, nullptr) != 0) {
            ax_Warn(NAME, 0, "ax_SetGapUvc");
        }
    }
    return iResult;
}

} // namespace

int ax_RepairEdgeBoundary(const double adTol[3], AX_ELEMENT* pzEdge)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        // Tested up front because the code below reads adTol's elements without checking the
        // pointer.
        if (adTol == nullptr || pzEdge == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        return RepairEdgeBoundary(adTol, pzEdge);
    });
}
