/*
 * Intersects two faces and makes new edges along the curves where they meet. If exactly one
 * surface is a plane, it is intersected with the other face as a trimmed surface; other pairs take
 * a general surface route. Both routes then cut the raw curves by the edges of both faces and turn
 * the remainder into edges, a step also offered on its own for curves found elsewhere. The curves
 * pass from step to step in an owning array that a cut may empty, which ends the work with
 * success. Edges already recorded are deleted if a later step fails.
 */
#include "vuq_topology/offset_intersection/int_FaceFaceIntersect.h"

#include "vuq_topology/offset_intersection/st_CurveArray.h"

#include "vuq_topology/offset_intersection/ax_BreakEdgeAtCurveTerminals.h"
#include "vuq_topology/offset_intersection/int_Ssi2FaceFaceIntersect.h"
#include "vuq_topology/offset_intersection/int_SsiCrvXEdges.h"
#include "vuq_topology/offset_intersection/ax_BreakEdgeAtCurveTerminals.h"
#include "vuq_topology/offset_intersection/int_SsiGetEdgesFromCurves.h"
#include "vuq_topology/offset_intersection/st_DeleteNewEdges.h"
#include "vuq_topology/offset_intersection/st_FillSsiCurveGap.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/factory/ax_CreateFaceNfTrimSf.h"
#include "vuq_geometry/check/gm_CalcDistBetweenTwoLines.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CalcMinMaxGapBetweenCurves.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_geometry/interface/query/curve_on_surface/st_SurfaceProjection.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_intersect/surface_surface/int_IntersectNurbsNurbs.h"
#include "vuq_intersect/surface_surface/int_PlaneTrimSfIntersect.h"
#include "vuq_intersect/surface_surface/int_SsiGetSurfFromFace.h"
#include "vuq_intersect/surface_surface/int_SsiNormVecs.h"
#include "vuq_intersect/surface_surface/int_SurfSurfIntersect2.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_ModifyPlaneSizeOfTSur.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_box.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const c_acLegacy = "int_FaceFaceIntersectLegacy";
const char* const c_acTrim = "ax_TrimXCurveByFaceLoop";
// Normals closer than this cosine make the surfaces tangent at a point.
const double TANGENT_COS = 0.97;
const int MAX_CURVE_CROSSING = 100;

// Owns a surface copy and frees it on leaving the scope. Copying is forbidden, as two owners would
// free the same surface.
struct st_Surf {
    NF_SURFACE* p = nullptr;
    st_Surf() = default;
    st_Surf(const st_Surf&) = delete;
    st_Surf& operator=(const st_Surf&) = delete;
    ~st_Surf()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};

// Copies a face's edges into a vector and frees the C array at once; the edges themselves are not
// owned. A failure shows in *piRc alone, so the caller has to check it.
std::vector<AX_ELEMENT*> st_Edges(AX_ELEMENT* pzFace, int* piRc)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    *piRc = ax_CollectAllEdgeInFace(pzFace, &n, &ap);
    std::vector<AX_ELEMENT*> v(ap, ap + (ap != nullptr ? n : 0));
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// One pair of edges: a point where they meet and the surfaces are not
// tangent. 0 (found or not); the codes of the step that failed.
int st_EdgeXEdge(const double adTole[3], double dTol, NF_SURFACE* pzSurf0, NF_SURFACE* pzSurf1, AX_ELEMENT* pzEdge0,
                 AX_ELEMENT* pzEdge1, int* pbFound, double adPoint[3], double adUv[4])
{
    static const char* const acName = "st_EdgeXEdge";
    *pbFound = 0;
    NW_CURVE* K0 = nullptr;
    NW_CURVE* K1 = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge0, &K0) != 0 || K0 == nullptr)
        return ax_Fail(acName, 1, "ax_GetEdgeGeometryPtr");
    int iType0 = 0, iType1 = 0;
    if (ac_GetNbcType(K0, &iType0) != 0)
        return ax_Fail(acName, 2, "ac_GetNbcType");
    const ZB_TOL zTol{adTole[0], adTole[1], adTole[2]};
    double adBox0[6], adBox1[6];
    if (nwBoxNbs2(&zTol, K0, 3, adBox0, adBox0 + 3) != 0)
        return ax_Fail(acName, 3, "nwBoxNbs2");
    if (ax_GetEdgeGeometryPtr(pzEdge1, &K1) != 0 || K1 == nullptr)
        return ax_Fail(acName, 4, "ax_GetEdgeGeometryPtr");
    if (ac_GetNbcType(K1, &iType1) != 0)
        return ax_Fail(acName, 5, "ac_GetNbcType");
    if (nwBoxNbs2(&zTol, K1, 3, adBox1, adBox1 + 3) != 0)
        return ax_Fail(acName, 6, "nwBoxNbs2");
    // A cheap test first: boxes that do not meet within 1.5 * dTol rule the pair out before the
    // costlier gap computation.
    if (hxBoxInt(1.5 * dTol, adBox0, adBox1) == 0)
        return 0;
    // This is 10 * dTol. With dTol 0.01, g is 0.1: a largest gap below 0.1 makes the pair a
    // candidate for overlap, and a smallest gap above 0.6 rules it out.
    const double g = dTol * 50 * 0.2;
    double adMinPair[2], adMaxPair[2], dMin = 0, dMax = 0;
    if (gm_CalcMinMaxGapBetweenCurves2(adTole, K0, K1, -3, 0, 1, 30 * dTol, adMinPair, adMaxPair, &dMin, &dMax) != 0)
        return ax_Fail(acName, 11, "gm_CalcMinMaxGapBetweenCurves2");
    bool bOverlap = false;
    // Curves that stay close over their whole length may run along each other. The second call
    // settles that, and an overlapping pair is dropped because it has no single crossing to start
    // from.
    if (dMax < g) {
        int iWithin = 0;
        if (gm_CalcMinMaxGapBetweenCurves(adTole, g, K0, K1, -18, 0, 1, 5 * dTol, 0, adMinPair, adMaxPair, &dMin,
                                          &dMax, &iWithin) != 0)
            return ax_Fail(acName, 12, "gm_CalcMinMaxGapBetweenCurves4");
        bOverlap = iWithin == 1 || iWithin == 2;
    }
    if (bOverlap || dMin > 6 * g)
        return 0;
    std::vector<double> vT;
    // For two lines the nearest point on the first is taken if they come within 1.5 * dTol, 0.015
    // for a dTol of 0.01. Other pairs go through the general curve intersection with the same
    // distance.
    if (iType0 == NW_TYPE_LINE && iType1 == NW_TYPE_LINE) {
        double t0 = 0, t1 = 0, d = 0;
        if (gm_CalcDistBetweenTwoLines(adTole, K0, K1, &t0, &t1, &d) != 0)
            return ax_Fail(acName, 13, "gm_CalcDistBetweenTwoLines");
        if (d <= 1.5 * dTol)
            vT.push_back(t0);
    } else {
        const double adCross[3] = {1.5 * dTol, adTole[1], adTole[2]};
        int n = MAX_CURVE_CROSSING;
        double aadAnswer[MAX_CURVE_CROSSING][2];
        const int iRc = int_IntersectNurbsNurbs(adCross, K0, K1, &n, aadAnswer);
        if (iRc > 0)
            return ax_Fail(acName, 14, "int_IntersectNurbsNurbs");
        // Column 0 is the parameter on K0. The one on K1 is not needed, as the point is evaluated
        // on K0 below.
        for (int i = 0; i < n; ++i)
            vT.push_back(aadAnswer[i][0]);
    }
    if (vT.empty())
        return 0;
    // Through normalised copies: the pair must be in the surfaces' own
    // parameters, whatever their ranges.
    vuq::st_SurfaceProjection zProject0, zProject1;
    if (!zProject0.Init(adTole, pzSurf0))
        return ax_Fail(acName, 22, "nfSfPrp0");
    if (!zProject1.Init(adTole, pzSurf1))
        return ax_Fail(acName, 23, "nfSfPrp0");
    // Each crossing point is projected onto both surfaces. adLocal holds the two parameters on
    // pzSurf0, then the two on pzSurf1, and adUv is returned in the same layout.
    for (double t : vT) {
        double P[3], F[3], d = 0;
        if (ax_gtptvc(adTole, 0, t, K0, P, nullptr, nullptr) != 0)
            return ax_Fail(acName, 21, "ax_gtptvc");
        double adLocal[4];
        int iStatus = 0;
        if (zProject0.Global(P, F, &adLocal[0], &adLocal[1], &d, &iStatus) > 0)
            return ax_Fail(acName, 22, "nfSfPrp0");
        if (zProject1.Global(P, F, &adLocal[2], &adLocal[3], &d, &iStatus) > 0)
            return ax_Fail(acName, 23, "nfSfPrp0");
        double dCos = 1.0;
        if (int_SsiNormVecs(adTole, pzSurf0, pzSurf1, adLocal, adLocal + 2, nullptr, nullptr, &dCos) != 0)
            return ax_Fail(acName, 24, "int_SsiNormVecs");
        // The absolute value makes opposite normals count as tangent too. Normals 10 degrees apart
        // give 0.985 and the point is passed over; at 90 degrees the cosine is 0 and it is taken.
        // adPoint and adUv are written in this case alone.
        if (std::abs(dCos) < TANGENT_COS) {
            *pbFound = 1;
            std::copy(P, P + 3, adPoint);
            std::copy(adLocal, adLocal + 4, adUv);
            return 0;
        }
    }
    return 0;
}

// Tries the edges of one face against those of the other and stops at the first usable meeting
// point, which becomes the start point of the surface intersection. Two faces of four edges need
// up to 16 pairs. Finding none is a success with *pbFound 0, while an error in one pair ends the
// search.
int st_GetInitialGuessPnt(const double adTole[3], double dTol, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1,
                          NF_SURFACE* pzSurf0, NF_SURFACE* pzSurf1, int* pbFound, double adPoint[3], double adUv[4])
{
    static const char* const acName = "st_GetInitialGuessPnt";
    *pbFound = 0;
    int iRc = 0;
    const std::vector<AX_ELEMENT*> v0 = st_Edges(pzFace0, &iRc);
    if (iRc != 0)
        return ax_Fail(acName, 11, "ax_CollectAllEdgeInFace");
    const std::vector<AX_ELEMENT*> v1 = st_Edges(pzFace1, &iRc);
    if (iRc != 0)
        return ax_Fail(acName, 12, "ax_CollectAllEdgeInFace");
    for (AX_ELEMENT* pzEdge0 : v0)
        for (AX_ELEMENT* pzEdge1 : v1) {
            if (st_EdgeXEdge(adTole, dTol, pzSurf0, pzSurf1, pzEdge0, pzEdge1, pbFound, adPoint, adUv) != 0)
                return ax_Fail(acName, 13, "st_EdgeXEdge");
            if (*pbFound)
                return 0;
        }
    return 0;
}

// Copies of the curves of one face's edges that lie on the other face's
// surface: the first face's edges first.
int st_GetEdgeCurveOnAnotherFace(const double adTole[3], double dTol, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1,
                                 NF_SURFACE* pzSurf0, NF_SURFACE* pzSurf1, st_CurveArray* pzOut)
{
    return KXU_GUARD_RC("st_GetEdgeCurveOnAnotherFace", 99, [&] {
        std::vector<NW_CURVE*> v;
        // The vector holds raw curve pointers, so they have to be freed before each raise below.
        auto freeAll = [&] {
            for (NW_CURVE*& p : v)
                if (p != nullptr)
                    nwFreNbs(&p);
        };
        for (int iSide = 0; iSide < 2; ++iSide) {
            int iRc = 0;
            const std::vector<AX_ELEMENT*> vEdge = st_Edges(iSide == 0 ? pzFace0 : pzFace1, &iRc);
            if (iRc != 0) {
                freeAll();
                AX_RAISE("ax_CollectAllEdgeInFace");
            }
            NF_SURFACE* pzOther = iSide == 0 ? pzSurf1 : pzSurf0;
            for (AX_ELEMENT* pzEdge : vEdge) {
                NW_CURVE* pz = nullptr;
                int bOn = 0;
                double dMax = 0;
                if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr ||
                    gm_CheckCurveOnSurf3(adTole, dTol, pz, pzOther, nullptr, nullptr, &bOn, &dMax) != 0) {
                    freeAll();
                    AX_RAISE("gm_CheckCurveOnSurf3");
                }
                if (bOn == 0)
                    continue;
                // A copy is needed because the result set owns its curves, while this one still
                // belongs to the edge.
                NW_CURVE* pzCopy = nullptr;
                if (nwCpyNbs(pz, &pzCopy) != 0 || pzCopy == nullptr) {
                    freeAll();
                    AX_RAISE("nwCpyNbs");
                }
                v.push_back(pzCopy);
            }
        }
        NW_CURVE** ap = nullptr;
        if (!v.empty()) {
            void* pv = nullptr;
            if (ax_calloc(v.size(), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr) {
                freeAll();
                AX_RAISE("ax_calloc");
            }
            ap = static_cast<NW_CURVE**>(pv);
            std::copy(v.begin(), v.end(), ap);
        }
        pzOut->Take(static_cast<int>(v.size()), ap);
        return 0;
    });
}

// Sets *pbExist to 1 at the first edge whose UV curve on this face has a flag other than 0 and -1.
// Degenerate edges are passed over before their UV curve is looked up.
int st_IsExistBoundaryEdge(AX_ELEMENT* pzFace, int* pbExist)
{
    return KXU_GUARD_RC("st_IsExistBoundaryEdge", 99, [&] {
        *pbExist = 0;
        int iRc = 0;
        for (AX_ELEMENT* pzEdge : st_Edges(pzFace, &iRc)) {
            AX_ELEMENT* pzCurve = nullptr;
            int iDegen = 0;
            if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
                ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
                AX_RAISE("ax_GetCurveDegenFlag");
            if (iDegen == 1)
                continue;
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_GetUvcFromFaceAndEdge(pzFace, pzEdge, &pzUvc) != 0 || pzUvc == nullptr)
                AX_RAISE("ax_GetUvcFromFaceAndEdge");
            int iFlag = 0;
            if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
                AX_RAISE("ax_GetUvcBndFlag");
            if (iFlag != 0 && iFlag != -1) {
                *pbExist = 1;
                return 0;
            }
        }
        if (iRc != 0)
            AX_RAISE("ax_CollectAllEdgeInFace");
        return 0;
    });
}

// A plane with a boundary edge is fitted to its faces; the intersection's
// copy of the surface is made again from the face.
int st_UpdatePlaneSize(const double adTole[3], AX_ELEMENT* pzPlaneFace, st_Surf* pzPlaneSurf)
{
    return KXU_GUARD_RC("st_UpdatePlaneSize", 99, [&] {
        int bExist = 0;
        if (st_IsExistBoundaryEdge(pzPlaneFace, &bExist) != 0)
            AX_RAISE("st_IsExistBoundaryEdge");
        if (!bExist)
            return 0;
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzPlaneFace, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_GetFaceTSur");
        // This resizes the surface of the face itself, so the call changes its input face and not
        // just the copy.
        if (ax_ModifyPlaneSizeOfTSur(adTole, pzTSur, 0, 1) != 0)
            AX_RAISE("ax_ModifyPlaneSizeOfTSur");
        // Fetched after the resize so that the copy has the new extent. Unlike the copy it
        // replaces, this one is not normalised; the plane route can use it because it takes just
        // the plane from it.
        NF_SURFACE* pz = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzPlaneFace, &pz) != 0 || pz == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        NF_SURFACE* pzCopy = nullptr;
        // The new copy is made before the old one is freed, so on failure pzPlaneSurf still holds
        // its surface.
        if (nfCpyNbf(pz, &pzCopy) != 0 || pzCopy == nullptr)
            AX_RAISE("nfCpyNbf");
        if (pzPlaneSurf->p != nullptr)
            nfFreNbf(&pzPlaneSurf->p);
        pzPlaneSurf->p = pzCopy;
        return 0;
    });
}

// The edges made by a call, deleted again unless it succeeds.
struct st_Made {
    std::vector<int32_t> viId;
    // To be set as the last step of a successful call; until then each early return or raise
    // deletes the recorded edges.
    bool bKeep = false;
    st_Made() = default;
    st_Made(const st_Made&) = delete;
    st_Made& operator=(const st_Made&) = delete;
    ~st_Made()
    {
        if (!bKeep)
            st_DeleteFreeEdgesWithVertices(&viId);
    }
};

} // namespace

// Cuts intersection curves down to the parts inside both faces and makes edges of them. The curves
// go in and out through the same two pointers, and the call takes them over: after a failure in a
// later step, or when nothing is left, the caller finds 0 and null and must not free the old
// curves. On success the caller owns the returned curves and, if asked for, an array with one edge
// for each.
int ax_TrimXCurveByFaceLoop(const double adTole[3], double dTol, int iDivideFlg, AX_ELEMENT* pzFace0,
                            NF_SURFACE* pzSurf0, AX_ELEMENT* pzFace1, NF_SURFACE* pzSurf1, int* piNumNbc,
                            NW_CURVE*** papzNbc, AX_ELEMENT*** papzXEdge)
{
    return KXU_GUARD_RC(c_acTrim, 99, [&]() -> int {
        if (piNumNbc == nullptr || papzNbc == nullptr)
            return ax_Fail(c_acTrim, 1, "NULL input");
        if (papzXEdge != nullptr)
            *papzXEdge = nullptr;
        st_CurveArray zCurves;
        // Ownership moves before the first step that can fail. Zeroing the caller's pointers also
        // matters when they are members of its own st_CurveArray, as in the general route, which
        // would otherwise free the curves a second time.
        zCurves.Take(*piNumNbc, *papzNbc);
        *piNumNbc = 0;
        *papzNbc = nullptr;
        const int iMode = iDivideFlg == AX_SSI_DIVIDE_EDGES ? INT_SSI_CUT_BREAK : INT_SSI_CUT_ONLY;
        // The cut by face 0 replaces the curves in zCurves, yet the edges of face 1 have to be
        // broken at the ends of the uncut curves. The copies keep those ends.
        st_CurveArray zCopies;
        if (zCurves.n > 0) {
            void* pv = nullptr;
            if (ax_calloc(static_cast<size_t>(zCurves.n), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr)
                return ax_Fail(c_acTrim, 52, "ax_calloc");
            // The zeroed array is handed over before it is filled, so if a copy fails halfway the
            // earlier ones already have an owner.
            zCopies.Take(zCurves.n, static_cast<NW_CURVE**>(pv));
            for (int i = 0; i < zCurves.n; ++i)
                if (nwCpyNbs(zCurves.ap[i], &zCopies.ap[i]) != 0 || zCopies.ap[i] == nullptr)
                    return ax_Fail(c_acTrim, 53, "nwCpyNbs");
        }
        if (int_SsiCrvXEdges(adTole, dTol, iMode, pzFace0, pzSurf0, 0, &zCurves.n, &zCurves.ap, nullptr) != 0)
            return ax_Fail(c_acTrim, 60, "int_SsiCrvXEdges");
        // Comes before the test for an empty set, so face 1 has its edges broken even where face 0
        // leaves no curve.
        if (iDivideFlg == AX_SSI_DIVIDE_EDGES &&
            ax_BreakEdgeAtCurveTerminals(adTole, dTol, 1, &pzFace1, zCopies.n, zCopies.ap) != 0)
            return ax_Fail(c_acTrim, 26, "ax_BreakEdgeAtCurveTerminals");
        if (zCurves.n == 0)
            return 0;
        // Cutting the remainder by face 1 gives the part common to both. If a curve runs from 0 to
        // 10, face 0 covers 2 to 10 and face 1 covers 0 to 7, the first cut leaves 2 to 10 and the
        // second 2 to 7.
        if (int_SsiCrvXEdges(adTole, dTol, iMode, pzFace1, pzSurf1, 0, &zCurves.n, &zCurves.ap, nullptr) != 0)
            return ax_Fail(c_acTrim, 61, "int_SsiCrvXEdges");
        if (zCurves.n == 0)
            return 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (int_SsiGetEdgesFromXCurves(adTole, dTol, pzFace0, pzFace1, zCurves.n, zCurves.ap, &apzEdge) != 0)
            return ax_Fail(c_acTrim, 75, "int_SsiGetEdgesFromXCurves");
        if (papzXEdge != nullptr) {
            *papzXEdge = apzEdge;
        } else {
            void* pv = apzEdge;
            ax_free(&pv);
        }
        *piNumNbc = zCurves.n;
        *papzNbc = zCurves.ap;
        // The curves now belong to the caller, so the holder is emptied to keep its destructor
        // from freeing them.
        zCurves.n = 0;
        zCurves.ap = nullptr;
        return 0;
    });
}

// Faces that do not meet, or the same face given twice, are a success with count 0. *papzXEdge is
// written when there is at least one edge, so callers have to go by the count before reading it;
// the array is then theirs to free.
int int_FaceFaceIntersectLegacy(const double adTole[3], double dTol, double dAngle, AX_ELEMENT* pzFace0,
                                AX_ELEMENT* pzFace1, int iDivideFlg, int bFillGap, int bExtended, int* piNumXEdge,
                                AX_ELEMENT*** papzXEdge)
{
    return KXU_GUARD_RC(c_acLegacy, 99, [&]() -> int {
        if (adTole == nullptr || pzFace0 == nullptr || pzFace1 == nullptr)
            return ax_Fail(c_acLegacy, 1, "Illegal (null) input");
        if (piNumXEdge != nullptr)
            *piNumXEdge = 0;
        if (iDivideFlg > 1 || iDivideFlg < 0)
            return ax_Fail(c_acLegacy, 2, "Illegal divide flag");
        if (pzFace0 == pzFace1)
            return 0;
        // Normalised copies for the intersection: the faces' own surfaces
        // keep the parameters of their UV curves.
        st_Surf azSurf[2];
        AX_ELEMENT* apzFace[2] = {pzFace0, pzFace1};
        int aiType[2] = {0, 0};
        // The codes tell the faces apart: 11, 13 and 15 stand for pzFace0, 12, 14 and 16 for
        // pzFace1.
        for (int i = 0; i < 2; ++i) {
            NF_SURFACE* pz = nullptr;
            if (int_SsiGetSurfFromFace(adTole, apzFace[i], &pz) != 0 || pz == nullptr ||
                nfCpyNbf(pz, &azSurf[i].p) != 0 || azSurf[i].p == nullptr)
                return ax_Fail(c_acLegacy, 11 + i, "int_SsiGetSurfFromFace");
            if (ax_NormalizeSurface(azSurf[i].p) != 0)
                return ax_Fail(c_acLegacy, 13 + i, "ax_NormalizeSurface");
            if (ac_GetNbfType(azSurf[i].p, &aiType[i]) != 0)
                return ax_Fail(c_acLegacy, 15 + i, "ac_GetNbfType");
        }
        // Differing flags choose the plane route. Two planes take the general route like two
        // curved surfaces, but without the search for a start point.
        const bool abPlane[2] = {aiType[0] == NF_TYPE_PLANE, aiType[1] == NF_TYPE_PLANE};
        st_Made zMade;
        std::vector<AX_ELEMENT*> vpzEdge;

        if (abPlane[0] != abPlane[1]) {
            // The plane route: P the planar face, Q the other.
            const int iP = abPlane[0] ? 0 : 1, iQ = 1 - iP;
            AX_ELEMENT* pzP = apzFace[iP];
            AX_ELEMENT* pzQ = apzFace[iQ];
            // Has to come before the plane is fetched, since it can free the surface in azSurf[iP]
            // and put a new copy in its place.
            if (st_UpdatePlaneSize(adTole, pzP, &azSurf[iP]) != 0)
                return ax_Fail(c_acLegacy, 31, "st_UpdatePlaneSize");
            if (gm_AttachAnalyticSurface(adTole, azSurf[iP].p) > 0)
                return ax_Fail(c_acLegacy, 32, "gm_AttachAnalyticSurface");
            NF_PLANE* pzPlane = nullptr;
            if (ac_GetNbfPlane(azSurf[iP].p, &pzPlane) != 0 || pzPlane == nullptr)
                return ax_Fail(c_acLegacy, 33, "ac_GetNbfPlane");
            if (ax_stfcpu(pzQ) != 0)
                return ax_Fail(c_acLegacy, 34, "ax_stfcpu");
            if (ax_cluvfc(pzQ) != 0)
                return ax_Fail(c_acLegacy, 35, "ax_cluvfc");
            NF_TRIM_SF* pzTrimSf = nullptr;
            if (ax_CreateFaceNfTrimSf(pzQ, &pzTrimSf, nullptr, nullptr, nullptr) != 0 || pzTrimSf == nullptr)
                return ax_Fail(c_acLegacy, 36, "ax_CreateFaceNfTrimSf");
            st_CurveArray zCurves;
            const int iRc = int_PlaneTrimSfIntersect(adTole, dTol, pzPlane, pzTrimSf, bExtended, &zCurves.ap,
                                                     &zCurves.n);
            nfFreeTrimSf(&pzTrimSf);
            if (iRc != 0)
                return ax_Fail(c_acLegacy, 37, "int_PlaneTrimSfIntersect");
            if (zCurves.n == 0)
                return 0;
            const int iMode = iDivideFlg == AX_SSI_DIVIDE_EDGES ? INT_SSI_CUT_BREAK : INT_SSI_CUT_ONLY;
            // With bExtended the curves still have to be cut by the edges of Q; otherwise the
            // trimmed surface made from Q has already bounded them.
            if (bExtended) {
                if (int_SsiCrvXEdges(adTole, dTol, iMode, pzQ, nullptr, 0, &zCurves.n, &zCurves.ap, nullptr) != 0)
                    return ax_Fail(c_acLegacy, 38, "int_SsiCrvXEdges");
                if (zCurves.n == 0)
                    return 0;
            }
            // The edges of Q are broken before the cut by P, which can shorten the curves and so
            // move their ends away from Q's edges.
            if (iDivideFlg == AX_SSI_DIVIDE_EDGES &&
                ax_BreakEdgeAtCurveTerminals(adTole, dTol, 1, &pzQ, zCurves.n, zCurves.ap) != 0)
                return ax_Fail(c_acLegacy, 41, "ax_BreakEdgeAtCurveTerminals");
            if (int_SsiCrvXEdges(adTole, dTol, iMode, pzP, nullptr, 0, &zCurves.n, &zCurves.ap, nullptr) != 0)
                return ax_Fail(c_acLegacy, 42, "int_SsiCrvXEdges");
            if (zCurves.n == 0)
                return 0;
            AX_ELEMENT** apzEdge = nullptr;
            if (int_SsiGetEdgesFromXCurves(adTole, dTol, pzFace0, pzFace1, zCurves.n, zCurves.ap, &apzEdge) != 0)
                return ax_Fail(c_acLegacy, 51, "int_SsiGetEdgesFromXCurves");
            vpzEdge.assign(apzEdge, apzEdge + zCurves.n);
            void* pv = apzEdge;
            ax_free(&pv);
        } else {
            // The general route.
            int bFound = 0;
            // Both flags are equal in this branch, so testing the first shows that neither surface
            // is a plane. bFound tells the intersection whether adPoint and adUv hold a start
            // point or just zeros.
            double adPoint[3] = {0, 0, 0}, adUv[4] = {0, 0, 0, 0};
            if (!abPlane[0] && st_GetInitialGuessPnt(adTole, dTol, pzFace0, pzFace1, azSurf[0].p, azSurf[1].p,
                                                     &bFound, adPoint, adUv) != 0)
                return ax_Fail(c_acLegacy, 21, "st_GetInitialGuessPnt");
            st_CurveArray zCurves;
            if (int_SurfSurfIntersect2(adTole, dTol, dAngle, azSurf[0].p, azSurf[1].p, bFound, 0, adPoint, adUv,
                                       &zCurves.ap, &zCurves.n) != 0)
                return ax_Fail(c_acLegacy, 22, "int_SurfSurfIntersect2");
            bool bEdgeCurvesUsed = false;
            // With bExtended, edge curves of one face that lie on the other surface stand in for a
            // missing intersection. The flag keeps the fallback further down from trying the same
            // curves again.
            if (bExtended && zCurves.n == 0) {
                if (st_GetEdgeCurveOnAnotherFace(adTole, dTol, pzFace0, pzFace1, azSurf[0].p, azSurf[1].p,
                                                 &zCurves) != 0)
                    return ax_Fail(c_acLegacy, 23, "st_GetEdgeCurveOnAnotherFace");
                bEdgeCurvesUsed = true;
            }
            if (zCurves.n == 0)
                return 0;
            // Shared by the first try and the fallback; iCode, 24 or 26, tells which one failed.
            // It replaces the contents of both zCurves and vpzEdge.
            auto cutAndMake = [&](int iCode) {
                // Filling gaps is optional: if it fails, the error is cleared and trimming goes
                // on.
                if (bFillGap && st_AddCurveFillingSSICurveGap(dTol, pzFace0, pzFace1, &zCurves.n, &zCurves.ap) != 0)
                    ax_ErrorClear(c_acLegacy, 0, "st_AddCurveFillingSSICurveGap", __FILE__, __LINE__);
                AX_ELEMENT** apzEdge = nullptr;
                if (ax_TrimXCurveByFaceLoop(adTole, dTol, iDivideFlg, pzFace0, azSurf[0].p, pzFace1, azSurf[1].p,
                                            &zCurves.n, &zCurves.ap, &apzEdge) != 0)
                    return ax_Fail(c_acLegacy, iCode, "ax_TrimXCurveByFaceLoop");
                vpzEdge.assign(apzEdge, apzEdge + (apzEdge != nullptr ? zCurves.n : 0));
                void* pv = apzEdge;
                ax_free(&pv);
                return 0;
            };
            if (const int iRc = cutAndMake(24))
                return iRc;
            zMade.viId = st_EdgeIds(vpzEdge);
            // Here curves were found but none survived trimming, so the edge curves get their turn
            // and zCurves is filled anew.
            if (bExtended && vpzEdge.empty() && !bEdgeCurvesUsed) {
                if (st_GetEdgeCurveOnAnotherFace(adTole, dTol, pzFace0, pzFace1, azSurf[0].p, azSurf[1].p,
                                                 &zCurves) != 0)
                    return ax_Fail(c_acLegacy, 25, "st_GetEdgeCurveOnAnotherFace");
                if (zCurves.n > 0)
                    if (const int iRc = cutAndMake(26))
                        return iRc;
            }
        }
        // For the plane route this is the first record of the edges; for the general one it takes
        // in those of the fallback. It has to precede the allocation, whose failure would
        // otherwise leave the edges in the body.
        zMade.viId = st_EdgeIds(vpzEdge);
        AX_ELEMENT** apzOut = nullptr;
        if (!vpzEdge.empty()) {
            void* pv = nullptr;
            if (ax_calloc(vpzEdge.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                return ax_Fail(c_acLegacy, 51, "ax_calloc");
            apzOut = static_cast<AX_ELEMENT**>(pv);
            std::copy(vpzEdge.begin(), vpzEdge.end(), apzOut);
        }
        if (piNumXEdge != nullptr)
            *piNumXEdge = static_cast<int>(vpzEdge.size());
        if (papzXEdge != nullptr && apzOut != nullptr) {
            *papzXEdge = apzOut;
        } else {
            void* pv = apzOut;
            ax_free(&pv);
        }
        // Nothing after this can fail, so the edges stay in the body, even if the caller did not
        // ask for their array.
        zMade.bKeep = true;
        return 0;
    });
}
