/*
 * Compares how long a cone's base surface is with how much of it the faces use, and replaces the
 * surface or its height range when the ratio passes 1000; a plane goes straight to a resize, after
 * an optional edge check. The public entry runs the body under a guard, and the body picks the
 * plane or the cone branch from the surface type and the mode bits. The cone branch measures
 * surface and faces as signed distances from the apex, so the two lengths compare directly. Seam
 * adjustment, when asked for, comes before the shrinking step because it may exchange the trimmed
 * surface.
 */
#include "vuq_topology/seam_pole/ax_TrimTooLargeAnalyticSrf3.h"

#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_heal/primitives/surface_fit/ax_GetFaceFullBndUvc.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"
#include "vuq_vertex/pt_CheckVertexSurfaceGap.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_topology/seam_pole/ax_AdjustSeamOfRevSrf3.h"
#include "vuq_topology/seam_pole/ax_CheckAndTrimBaseSurfOfFace.h"
#include "vuq_topology/seam_pole/st_ModifyConeCylinderHeight.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_ModifyPlaneSizeOfTSur.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_TrimTooLargeAnalyticSrf3";

// Apex and axis of the cone, as needed to place a point along its generator. The axis serves only
// to tell one side of the apex from the other, so its length does not matter.
struct ConeFrame {
    double adApex[3];
    double adAxis[3];
};

// Gets the cone form behind a trimmed surface. The result has three kinds: 0 with *ppz set, -1
// when the surface is another type, which callers pass on without ax_Fail, and a positive code for
// a real failure.
int ConeOf(const double adTol[3], AX_ELEMENT* pzTSur, NF_CONE** ppz)
{
    NF_SURFACE* pzSurface = nullptr;
    int iType = 0;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return 1;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return 13;
    // The type is tested before the form is attached, so a surface that is not a cone is turned
    // away with no further work on it.
    if (iType != NF_TYPE_CONE)
        return -1;
    if (gm_AttachAnalyticSurface(adTol, pzSurface) != 0)
        return 21;
    if (ac_GetNbfCone(pzSurface, ppz) != 0 || *ppz == nullptr)
        return 22;
    return 0;
}

// Signed distance of a point from the apex, negative below it.
double PositionOnCone(const ConeFrame& z, const double p[3])
{
    const double d[3] = {p[0] - z.adApex[0], p[1] - z.adApex[1], p[2] - z.adApex[2]};
    const double r = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // The dot product gives only the sign; the size is the full distance. With the apex at the
    // origin and the axis along z, (5, 0, 5) gives +7.07 and (5, 0, -5) gives -7.07. A point level
    // with the apex counts as positive.
    return d[0] * z.adAxis[0] + d[1] * z.adAxis[1] + d[2] * z.adAxis[2] < 0.0 ? -r : r;
}

} // namespace

int st_GetSurfaceRange(const double adTol[3], AX_ELEMENT* pzTSur, double* pdMin, double* pdMax)
{
    static const char* const NAME_RANGE = "st_GetSurfaceRange";
    NF_CONE* pzCone = nullptr;
    if (int iRc = ConeOf(adTol, pzTSur, &pzCone); iRc != 0)
        return iRc < 0 ? -1 : ax_Fail(NAME_RANGE, iRc, "ac_GetNbfAnalytic");
    double dAngle = 0.0, dTop = 0.0, dBottom = 0.0;
    if (ac_GetConeApexAngle(pzCone, &dAngle) != 0 || ac_GetConeHeight(pzCone, &dTop, &dBottom) != 0)
        return ax_Fail("st_GetSurfaceRangeOnCone", 10, "ac_GetConeAll");
    // Heights run along the axis, so dividing by the cosine of the half angle turns them into
    // generator lengths. At 45 degrees the heights 0 and 10000 become 0 and about 14142.
    const double c = std::cos(dAngle);
    // A half angle close to 90 degrees brings the cosine near zero, and the divisions below would
    // blow up. A negative cosine is refused here too.
    if (c < adTol[1])
        return ax_Fail("st_GetSurfaceRangeOnCone", 11, "Too large apxang.");
    *pdMin = dBottom / c;
    *pdMax = dTop / c;
    return 0;
}

// Walks faces, loops, uv curves and edges down to the 3D curves and widens the range by each
// control point. It covers the faces of the whole trimmed surface, not just the one being treated,
// since they share the base surface. Control points may lie off their curve, so the range can be
// wider than the curve itself.
int st_GetFaceRange(const double adTol[3], AX_ELEMENT* pzTSur, double* pdMin, double* pdMax)
{
    static const char* const NAME_RANGE = "st_GetFaceRange";
    NF_CONE* pzCone = nullptr;
    if (int iRc = ConeOf(adTol, pzTSur, &pzCone); iRc != 0)
        return iRc < 0 ? -1 : ax_Fail(NAME_RANGE, iRc, "ac_GetNbfAnalytic");
    ConeFrame zFrame{};
    if (ac_GetConeApex(pzCone, zFrame.adApex) != 0 || ac_GetConeVecN(pzCone, zFrame.adAxis) != 0)
        return ax_Fail(NAME_RANGE, 22, "ac_GetNbfAnalytic");
    *pdMin = 1e10;
    *pdMax = -1e10;
    // The range starts inverted, so the first point sets both ends. This flag tells a measured
    // range from the untouched start values, which callers must not use when the result is -1.
    bool bAny = false;
    std::vector<AX_ELEMENT*> vFace, vLoop, vUvc;
    if (!st_topo::ListOf(pzTSur, AX_LIST_TSUR_FACE, &vFace))
        return ax_Fail(NAME_RANGE, 2, "ax_GetTSurFirstFace");
    // Unlike the -1 for another surface type, this one is also put in the error log.
    if (vFace.empty()) {
        ax_ErrorPushHere(NAME_RANGE, 1, "NO Face");
        return -1;
    }
    for (AX_ELEMENT* pzFace : vFace) {
        if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
            return ax_Fail(NAME_RANGE, 3, "ax_GetFaceFirstLoop");
        for (AX_ELEMENT* pzLoop : vLoop) {
            if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
                return ax_Fail(NAME_RANGE, 4, "ax_GetLoopFirstUvc");
            for (AX_ELEMENT* pzUvc : vUvc) {
                AX_ELEMENT* pzEdge = nullptr;
                NW_CURVE* pzCurve = nullptr;
                if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr ||
                    ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                    break;
                int n = 0;
                if (ac_GetNbcNumCpt(pzCurve, &n) != 0)
                    return ax_Fail("st_GetCurveRange", 1, "ac_GetNbcNumCpt");
                for (int i = 0; i < n; ++i) {
                    double p[3];
                    if (ac_GetNbcCptOrd(adTol[1], pzCurve, i, p) != 0)
                        return ax_Fail("st_GetCurveRange", 2, "ac_GetNbcCptOrd");
                    const double s = PositionOnCone(zFrame, p);
                    *pdMin = std::min(*pdMin, s);
                    *pdMax = std::max(*pdMax, s);
                    bAny = true;
                }
            }
        }
    }
    return bAny ? 0 : -1;
}

// A face on the plane's full boundary keeps the plane as it is unless the
// edges there are sound: each such edge's uv curves on its curve, its
// vertices on the surfaces of their faces.
int st_CheckIfPlaneShouldBeModified(const double adTol[3], AX_ELEMENT* pzTSur, int* pbModify)
{
    static const char* const NAME_PLANE = "st_CheckIfPlaneShouldBeModified";
    if (pbModify == nullptr)
        return ax_Fail(NAME_PLANE, 1, "null pointer");
    *pbModify = 1;
    // The answer starts as "modify" and drops to 0 at the first unsound edge or vertex, which ends
    // the search at once.
    std::vector<AX_ELEMENT*> vFace;
    if (!st_topo::ListOf(pzTSur, AX_LIST_TSUR_FACE, &vFace))
        return ax_Fail(NAME_PLANE, 2, "ax_GetTSurAllFace");
    int iExtend = 0;
    ax_GetSwitch(AX_SW_EXTEND_SURF, &iExtend);
    for (AX_ELEMENT* pzFace : vFace) {
        // One slot for each side of the surface; a slot stays null when no uv curve of the face
        // runs along that whole side, and the loop below passes over it.
        AX_ELEMENT* apzUvc[4] = {nullptr, nullptr, nullptr, nullptr};
        if (ax_GetFaceFullBndUvc(pzFace, apzUvc) != 0)
            return ax_Fail(NAME_PLANE, 11, "ax_GetFaceFullBndUvc");
        for (AX_ELEMENT* pzUvc : apzUvc) {
            if (pzUvc == nullptr)
                continue;
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                return ax_Fail(NAME_PLANE, 12, "ax_GetUvcEdge");
            int nUvc = 0;
            if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
                return ax_Fail(NAME_PLANE, 13, "ax_GetEdgeNumUvc");
            // One uv curve means a free edge and two mean an edge shared by two uv curves; each
            // has its own test below. Edges with another count are not judged, and their vertices
            // are not looked at either.
            if (nUvc != 1 && nUvc != 2)
                continue;
            int bBad = 0;
            if (nUvc == 2 && hl_IsBadEdge4(adTol, -1.0, 1, 0, pzEdge, &bBad) != 0)
                return ax_Fail(NAME_PLANE, 14, "hl_IsBadEdge4");
            if (nUvc == 1 && hl_IsBadFreeEdge(adTol, -1.0, pzEdge, &bBad) != 0)
                return ax_Fail(NAME_PLANE, 15, "hl_IsBadFreeEdge");
            if (bBad == 1) {
                *pbModify = 0;
                return 0;
            }
            AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
            if (ax_GetEdgeVertex(pzEdge, 1, &apzVertex[0]) != 0 || ax_GetEdgeVertex(pzEdge, 2, &apzVertex[1]) != 0)
                return ax_Fail(NAME_PLANE, 21, "ax_GetEdgeVertex");
            for (int k = 0; k < 2; ++k) {
                // A closed edge has the same vertex at both ends, so it is measured once.
                if (apzVertex[k] == nullptr || (k == 1 && apzVertex[1] == apzVertex[0]))
                    continue;
                double p[3];
                if (ax_GetVertexGeometry(apzVertex[k], p) != 0)
                    return ax_Fail(NAME_PLANE, 22, "ax_GetVertexGeometry");
                double dSum = 0.0, dMax = 0.0, dCandSum = 0.0, dCandMax = 0.0;
                if (pt_CheckVertexSurfaceGap(apzVertex[k], p, iExtend != 0 ? 1 : 0, &dSum, &dMax, &dCandSum,
                                             &dCandMax) != 0)
                    return ax_Fail(NAME_PLANE, 23, "pt_CheckVertexSurfaceGap");
                // Only the largest candidate gap decides; the sums and the other maximum are
                // filled but not used.
                if (dCandMax > adTol[2]) {
                    *pbModify = 0;
                    return 0;
                }
            }
        }
    }
    return 0;
}

// The operation itself; the interface function guards it.
static int st_TrimTooLargeAnalyticSrf3Body(AX_ELEMENT* pzFace, int iMode, int iOption, int iAdjustSeam,
                                           const int aiSeamOptions[3])
{
    // Returns 0 both when the surface was changed and when nothing had to be done, so a caller
    // cannot tell the two apart from the result.
    AX_ELEMENT* pzTSur = nullptr;
    AX_ELEMENT* pzSurface = nullptr;
    int iType = 0;
    if (pzTSur == nullptr && (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr))
        return ax_Fail(NAME, 10, "ax_GetFaceTSur");
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 11, "ax_GetTSurSurface");
    if (ax_GetSurfType(pzSurface, &iType) != 0)
        return ax_Fail(NAME, 12, "ax_GetSurfType");
    // The kind must match both the surface type and its bit in iMode. A mode of 3 asks for both
    // kinds, yet a cylinder still falls through to the return below.
    const bool bPlane = iType == NF_TYPE_PLANE && (iMode & 1) != 0;
    const bool bCone = iType == NF_TYPE_CONE && (iMode & 2) != 0;
    if (!bPlane && !bCone)
        return 0;
    // Zero tolerances would make every cone look too large.
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 13, "ax_GetTol");

    if (bPlane) {
        // Without the keep flag the check is skipped and the plane is resized. The resize is
        // called even with bModify 0: in the 10 by 10 test plane, x then stays 0 to 10, while 1
        // widens it to -1 to 11.
        int bModify = 1;
        if (ax_GetFlagToKeepFullBndFaceForFitSurfToBndEdge(ax_GetModel()) != 0 &&
            st_CheckIfPlaneShouldBeModified(adTol, pzTSur, &bModify) != 0)
            return ax_Fail(NAME, 21, "st_CheckIfPlaneShouldBeModified");
        if (ax_ModifyPlaneSizeOfTSur(adTol, pzTSur, 0, bModify, 0) != 0)
            return ax_Fail(NAME, 22, "ax_ModifyPlaneSizeOfTSur");
        return 0;
    }
    double s0 = 0.0, s1 = 0.0, f0 = 0.0, f1 = 0.0;
    if (st_GetSurfaceRange(adTol, pzTSur, &s0, &s1) != 0)
        return ax_Fail(NAME, 23, "st_GetSurfaceRange");
    // A -1 from either range call is an error here, as the type is already known to be a cone; a
    // face without measurable curves therefore ends in code 24.
    if (st_GetFaceRange(adTol, pzTSur, &f0, &f1) != 0)
        return ax_Fail(NAME, 24, "st_GetFaceRange");
    // At 45 degrees, heights 0 to 10000 give a length of about 14142; a face between heights 5 and
    // 8 spans about 4.24 along the generator, so the limit is about 4243 and the cone is shrunk.
    // With heights 0 to 10 the length is 14.1 and it stays. Written as a negated comparison, a NaN
    // also leaves the surface alone.
    if (!(std::fabs(s1 - s0) > 1000.0 * std::fabs(f1 - f0)))
        return 0;
    if (iAdjustSeam != 0) {
        // The options are checked only once a cone has proved too large, so a null pointer passes
        // unnoticed for smaller ones.
        if (aiSeamOptions == nullptr)
            return ax_Fail(NAME, 25, "NULL pointer");
        if (ax_AdjustSeamOfRevSrf3(&pzTSur, aiSeamOptions) != 0)
            return ax_Fail(NAME, 25, "ax_AdjustSeamOfRevSrf3");
        // The seam call receives the address of pzTSur and may clear it; the face is then asked
        // for its current trimmed surface, which the height change below needs.
        if (pzTSur == nullptr && (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr))
            return ax_Fail(NAME, 26, "ax_GetFaceTSur");
    }
    // A nonzero option cuts the base surface to this face, which ends up on a new trimmed surface.
    if (iOption != 0) {
        AX_ELEMENT* pzTrimmed = pzFace;
        if (ax_TrimOneFace(&pzTrimmed) != 0)
            return ax_Fail(NAME, 27, "ax_TrimOneFace");
        return 0;
    }
    // The final 1 asks for the strict fit, which shrinks a range even when it already holds the
    // faces. In the tests, a cone of heights 0 to 5000 over a face from 5 to 8 becomes 0 to 8,
    // keeping its apex, whereas 0 leaves it as it was.
    if (st_ModifyConeCylinderHeight(adTol, pzTSur, 1) != 0)
        return ax_Fail(NAME, 28, "st_ModifyConeCylinderHeight");
    return 0;
}

// Passing null for the seam options is fine here because the zero before it keeps them from being
// read.
int ax_TrimTooLargeAnalyticSrf2(AX_ELEMENT* pzFace, int iMode, int iOption)
{
    return ax_TrimTooLargeAnalyticSrf3(pzFace, iMode, iOption, 0, nullptr);
}

// Chooses trimming to the face over the new height range.
int ax_TrimTooLargeAnalyticSrf(AX_ELEMENT* pzFace, int iMode)
{
    return ax_TrimTooLargeAnalyticSrf2(pzFace, iMode, 1);
}

// The guard's code 99 lies outside the body's 10 to 28, so the two can be told apart.
int ax_TrimTooLargeAnalyticSrf3(AX_ELEMENT* pzFace, int iMode, int iOption, int iAdjustSeam, const int aiSeamOptions[3])
{
    return KXU_GUARD_RC("ax_TrimTooLargeAnalyticSrf3", 99, [&] {
        return st_TrimTooLargeAnalyticSrf3Body(pzFace, iMode, iOption, iAdjustSeam, aiSeamOptions);
    });
}
