// The projection onto a set of target faces: the search for the target face
// under a curve point, the driver that walks each stretch of the curve
// lying over the target faces, and the continuation of a piece on the
// faces beyond a boundary.
#include "vuq_topology/curve_projection/st_CurveProjectionWalk.h"

#include "vuq_topology/curve_projection/ax_GetUvParamFromUvcAnd3DNbcParam.h"
#include "vuq_topology/curve_projection/st_MakeFittedNbc.h"
#include "vuq_topology/curve_projection/st_ProjectionBoundaryTests.h"
#include "vuq_topology/curve_projection/st_SampleArray.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_geometry/interface/query/tolerances/gm_ZbTol.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_box.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Finds the stretches of a curve that lie over a set of target faces and has each one walked.
// st_Drive samples the curve, asks st_SearchTargetFace for the face under each sample, and from
// the first hit walks backwards and then forwards with st_ProjectCurveOntoFaces1, restricted to
// the targets. What the forward walk leaves over goes through the same search again, so one call
// can add several stretches. st_Neighbor takes a piece over a boundary and chooses between a new
// search, a fit on the same face and a walk on the next one. The depth goes up by one at each
// nested call, which bounds the recursion.
enum : int { ST_INSIDE = -1, ST_ON_BOUNDARY = 0, ST_OUTSIDE = 1 };
enum : int { ST_DRIVER_STEPS = 20 };
enum : int { ST_RC_WALK = 1, ST_RC_DRIVER = 2 };
// Tells st_Drive on which side of the sample there is no curve: AT_START leaves only the forward
// walk, AT_END only the backward one, and NONE means that the curve was broken in two.
enum : int { ST_SPLIT_NONE = 0, ST_SPLIT_AT_START = 1, ST_SPLIT_AT_END = 2 };
enum : int { ST_FLAG_ALONG_BOUNDARY = 1 };

void st_Range(NW_CURVE* pzCurve, double* pt0, double* pt1)
{
    if (gm_GetCurveParamRange(pzCurve, pt0, pt1) != 0)
        AX_RAISE("gm_GetCurveParamRange");
}

double st_Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

AX_ELEMENT* st_FaceOfUvc(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        AX_RAISE("ax_GetUvcFace");
    return pzFace;
}

// A face whose nearest boundary point is a corner of the target region is
// no candidate either: the neighbour UV curve at that end decides.
bool st_IsOnRimCorner(const double adTol[3], const st_NearestUvcFinder& zFinder, const st_ElementIdSet& setTarget)
{
    AX_ELEMENT* pzUvc = zFinder.pzNearestUvc;
    // A nearest UV curve on the rim settles it at once. The rest is for a UV curve inside the set
    // whose end may touch the rim.
    if (st_IsBoundaryUvcOfTargetFaces(pzUvc, setTarget))
        return true;
    NW_CURVE* pzEdgeCurve = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
        AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
    double a = 0.0, b = 0.0;
    st_Range(pzEdgeCurve, &a, &b);
    // On a very short edge both ends can be near. The start is tried first and wins, so at most
    // one neighbour is asked. Away from both ends the face stays a candidate.
    const bool bAtEdgeStart = st_IsShortCurve(adTol, adTol[2], pzEdgeCurve, a, zFinder.dEdgeParam);
    const bool bAtEdgeEnd = !bAtEdgeStart && st_IsShortCurve(adTol, adTol[2], pzEdgeCurve, zFinder.dEdgeParam, b);
    if (!bAtEdgeStart && !bAtEdgeEnd)
        return false;
    int iDir = 1;
    if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
        AX_RAISE("ax_GetUvcDirectionFlag");
    // A flag of -1 swaps the ends of the UV curve against those of its edge. With iDir -1 and the
    // point at the edge start the comparison is true == false, so the point is at the UV curve's
    // end and the next UV curve in the loop is asked; with iDir 1 it would be the previous one.
    const bool bAtUvcStart = bAtEdgeStart == (iDir != -1);
    AX_ELEMENT* pzNeighbor = nullptr;
    if (bAtUvcStart ? ax_GetUvcPrevInLoop(pzUvc, &pzNeighbor) != 0 : ax_GetUvcNextInLoop(pzUvc, &pzNeighbor) != 0)
        AX_RAISE(bAtUvcStart ? "ax_GetUvcPrevInLoop" : "ax_GetUvcNextInLoop");
    return pzNeighbor != nullptr && st_IsBoundaryUvcOfTargetFaces(pzNeighbor, setTarget);
}

// The point beside an edge between target faces, off every face at it.
void st_SearchInnerEdges(const double adTol[3], NW_CURVE* pzNbc, double t, const st_ElementIdSet& setTarget,
                         double dCoinTol, double* pdBest, AX_ELEMENT** ppzFace)
{
    std::vector<AX_ELEMENT*> vFace(setTarget.begin(), setTarget.end());
    const std::vector<AX_ELEMENT*> vEdge = st_Collect("ax_CollectAllEdgeInFaces", [&](int* pn, AX_ELEMENT*** ppz) {
        return ax_CollectAllEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), pn, ppz);
    });
    // Rim edges are collected apart because an edge counts here only if it is in vEdge and not in
    // vRim. A point abreast of a rim edge therefore gets no face from this search.
    const std::vector<AX_ELEMENT*> vRim =
        st_Collect("ax_GetBoundaryEdgesOfConnectedFaces", [&](int* pn, AX_ELEMENT*** ppz) {
            return ax_GetBoundaryEdgesOfConnectedFaces(static_cast<int>(vFace.size()), vFace.data(), pn, ppz);
        });
    double adP[3];
    if (ax_gtptvc(adTol, 0, t, pzNbc, adP, nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
    const ZB_TOL zTol = gmMakeZbTol(adTol);
    for (AX_ELEMENT* pzEdge : vEdge) {
        if (std::find(vRim.begin(), vRim.end(), pzEdge) != vRim.end())
            continue;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        double adBox[6];
        if (nwBoxNbs(&zTol, pzCurve, adBox, adBox + 3) != 0)
            AX_RAISE("nwBoxNbs");
        // Spares the projection for edges farther off than the best distance so far. The box is
        // widened by dCoinTol so that an edge at just that distance is not lost to rounding. With
        // an infinite reach and no edge accepted yet there is no bound to compare with, hence the
        // finite check.
        if (std::isfinite(*pdBest) && hxBoxInc(*pdBest + dCoinTol, adP, adBox) == 0)
            continue;
        double u = 0.0, d = 0.0, adQ[3];
        if (ax_cvprp0(adTol, adTol[2], pzCurve, adP, &u, adQ, &d) != 0)
            AX_RAISE("ax_cvprp0");
        // An equal distance passes, unlike in the face search: an edge at exactly the reach can
        // count, and of two equally near edges that pass the tests below the later one in vEdge
        // replaces the earlier.
        if (d > *pdBest)
            continue;
        double adPoint[3], adDer[3], adTangent[3];
        if (ax_gtptvc(adTol, 1, u, pzCurve, adPoint, adDer, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        // Where the derivative gives no unit tangent the test for a square foot cannot be made, so
        // the edge is passed over.
        if (hxVecUnt(adTol[1], adDer, adTangent) != 0)
            continue;
        const double adPQ[3] = {adP[0] - adQ[0], adP[1] - adQ[1], adP[2] - adQ[2]};
        // The tangent has unit length, so the product is the distance by which the foot misses
        // being square to the edge. Beyond dCoinTol the foot is merely an end of the edge, and the
        // point lies past that end instead of beside it.
        if (std::fabs(st_Dot(adTangent, adPQ)) > dCoinTol)
            continue;
        const std::vector<AX_ELEMENT*> vUvc = st_Collect(
            "ax_GetEdgeAllUvc", [&](int* pn, AX_ELEMENT*** ppz) { return ax_GetEdgeAllUvc(pzEdge, pn, ppz); });
        if (vUvc.empty())
            continue;
        bool bOnSide = false;
        for (AX_ELEMENT* pzUvc : vUvc) {
            double adNormal[3], adInward[3];
            if (ax_GetVectorsOnUvc(adTol, pzUvc, u, nullptr, adNormal, adInward) != 0)
                AX_RAISE("ax_GetVectorsOnUvc");
            // Zero or more puts the point on the face's own side, which is the face search's
            // business. For the edge x = 1, z = 1 of a unit box and the point (1.1, 0.5, 1.1),
            // adPQ is (0.1, 0, 0.1); against the inward vectors (-1, 0, 0) and (0, 0, -1) both
            // products are -0.1, so the edge is kept with d about 0.141.
            if (st_Dot(adInward, adPQ) >= 0.0)
                bOnSide = true;
        }
        if (bOnSide)
            continue;
        *ppzFace = st_FaceOfUvc(vUvc.front());
        *pdBest = d;
    }
}

// One target stretch: walked backwards and forwards from the sample over
// the face, then the rest of the curve searched again.
int st_Drive(int iDepth, const double adTol[3], double dMaxDist, NW_CURVE* pzNbc,
             const st_ElementIdSet& setTarget, bool bIncludeFirst, st_ProjectionResult* pzResult, bool* pbOnTarget)
{
    st_SampleArray zSample;
    if (gm_SamplePointsOnCurve(adTol[1], pzNbc, ST_DRIVER_STEPS, &zSample.n, &zSample.ad) != 0)
        AX_RAISE("gm_SamplePointsOnCurve");
    UvPolylineCache zCache;
    AX_ELEMENT* pzFace = nullptr;
    double c = 0.0;
    // The first hit in curve order is taken, not the nearest one, so no sample tested before c had
    // a target. With bIncludeFirst false the curve's start is not tested: for the rest of a walked
    // curve it is the place where the walk just stopped.
    for (int k = bIncludeFirst ? 0 : 1; k < zSample.n && pzFace == nullptr; ++k) {
        c = zSample.ad[k];
        st_SearchTargetFace(adTol, dMaxDist, pzNbc, c, setTarget, &zCache, &pzFace);
    }
    if (pzFace == nullptr) {
        // The flag is cleared here and set nowhere in st_Drive, so a caller has to start it at
        // true. It is handed down to the search of the rest as well, where a tail over no target
        // clears it even if pieces were found before.
        if (pbOnTarget != nullptr)
            *pbOnTarget = false;
        return 0;
    }

    double s = 0.0, e = 0.0;
    st_Range(pzNbc, &s, &e);
    // The thread's tolerances drive the library's splits.
    gmThreadTolerances zThreadTol;
    if (!zThreadTol.Set(adTol))
        AX_RAISE("nfSetTol");
    const ZB_TOL zTol = gmMakeZbTol(adTol);
    // A hit at the start leaves nothing to walk backwards, and one at the end nothing to walk
    // forwards. The curve is not broken then, as one of the parts would have no length.
    int iSplit = c <= s ? ST_SPLIT_AT_START : c >= e ? ST_SPLIT_AT_END : ST_SPLIT_NONE;
    grh::CurveHolder zBefore, zAfter;
    if (iSplit == ST_SPLIT_NONE) {
        int iDegenerate = 0;
        const int iRc = nwBrkNb4(&zTol, c, pzNbc, &iDegenerate, &zBefore.p, &zAfter.p);
        // When the break answers -1 there are no two parts to work with. The sample is then
        // treated as lying at the end that iDegenerate names, and the whole curve is walked in one
        // direction.
        if (iRc == -1)
            iSplit = iDegenerate == 1 ? ST_SPLIT_AT_START : ST_SPLIT_AT_END;
        else if (iRc != 0 || zBefore.p == nullptr || zAfter.p == nullptr)
            AX_RAISE("nwBrkNb4");
    }

    // Both walks hang on this one free termination at c. They write to zSub and not to pzResult
    // because Reverse may turn only the pieces made here, not those the caller holds already.
    st_Termination zAt;
    zAt.m_iKind = ST_TERM_FREE;
    zAt.m_dParam = c;
    if (ax_gtptvc(adTol, 0, c, pzNbc, zAt.m_adPoint, nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
    st_ProjectionResult zSub;
    zSub.Init(zAt);

    int nBackward = -1;
    if (iSplit != ST_SPLIT_AT_START) {
        grh::CurveHolder zReversed;
        // A walk goes only forwards along its curve, so the part before c is reversed, walked from
        // c towards the old start, and its pieces are turned round afterwards. For a line from x =
        // -0.8 to 0.8 over a top that begins at x = 0, this wins back the stretch from x = 0 to
        // the first sample over the top. No stop parameter is asked for, since the samples tested
        // before c had no target.
        if (nwRevNbs(iSplit == ST_SPLIT_AT_END ? pzNbc : zBefore.p, &zReversed.p) != 0 || zReversed.p == nullptr)
            AX_RAISE("nwRevNbs");
        const st_Termination zS = st_Termination::FromCurve(zReversed.p, false);
        const st_Termination zE = st_Termination::FromCurve(zReversed.p, true);
        if (st_ProjectCurveOntoFaces1(iDepth + 1, adTol, dMaxDist, zReversed.p, zS, zE, pzFace, true, setTarget,
                                      &zSub, nullptr) != 0)
            AX_RAISE("st_ProjectCurveOntoFaces1");
        zSub.Reverse();
        nBackward = zSub.GetNbcNum();
    }
    if (iSplit != ST_SPLIT_AT_END) {
        NW_CURVE* pzPart = iSplit == ST_SPLIT_AT_START ? pzNbc : zAfter.p;
        const st_Termination zS = st_Termination::FromCurve(pzPart, false);
        const st_Termination zE = st_Termination::FromCurve(pzPart, true);
        // Preset to the end of the part, because a walk along a curve that is too short returns 0
        // without writing it. The value is in the parameters of pzPart, as the trim below needs.
        double tStop = zE.m_dParam;
        if (st_ProjectCurveOntoFaces1(iDepth + 1, adTol, dMaxDist, pzPart, zS, zE, pzFace, true, setTarget, &zSub,
                                      &tStop) != 0)
            AX_RAISE("st_ProjectCurveOntoFaces1");
        // nBackward is -1 without a backward walk and 0 if that walk made no piece; either way
        // nothing lies before c to connect. With two backward pieces the index is 1, the piece
        // that ends at c.
        if (nBackward > 0)
            zSub.ConnectNbc(adTol, nBackward - 1);
        if (!st_IsShortCurve(adTol, adTol[2], pzPart, tStop, zE.m_dParam)) {
            grh::CurveHolder zRest;
            if (nwTrmNbs(&zTol, tStop, zE.m_dParam, pzPart, &zRest.p) != 0 || zRest.p == nullptr)
                AX_RAISE("nwTrmNbs");
            if (st_ProjectCurveOntoFaces0(iDepth + 1, adTol, dMaxDist, zRest.p, setTarget, false, &zSub,
                                          pbOnTarget) != 0)
                AX_RAISE("st_ProjectCurveOntoFaces0");
        }
    }
    // The caller's result is written only here, so a raise in either walk or in the search of the
    // rest leaves it as it was.
    pzResult->Splice(zSub);
    return 0;
}

// There are three ways out. Restricted with no target beyond the boundary, the piece goes back to
// the driver; unrestricted with no other face, it is fitted on pzFace; otherwise it is walked from
// pzNextFace, and in the restricted case the part behind the stop is searched again. Two failures
// are logged and returned as ST_RC_DRIVER or ST_RC_WALK, the others are raised.
int st_Neighbor(int iDepth, const double adTol[3], double dMaxDist, NW_CURVE* pzPiece, AX_ELEMENT* pzFace,
                const st_Termination& zStart, const st_Termination& zEnd, AX_ELEMENT* pzUvc, double dEdgeParam,
                const double* adEndUv, bool bRestricted, const st_ElementIdSet& setTarget,
                st_ProjectionResult* pzResult, bool* pbOnTarget)
{
    double s = 0.0, e = 0.0;
    st_Range(pzPiece, &s, &e);
    AX_ELEMENT* pzNextFace = pzFace;
    AX_ELEMENT* pzNextUvc = pzUvc;
    double dNextParam = dEdgeParam;
    const int iRc = st_FindUvcNextUnderlayingFace(adTol, pzPiece, s, pzUvc, dEdgeParam, &pzNextFace, &pzNextUvc,
                                                  &dNextParam, nullptr);
    // An answer of -1 means that there is no further face and is no failure. The values of the
    // crossed boundary are put back, so that pzNextFace == pzFace marks this case below.
    if (iRc == -1) {
        pzNextFace = pzFace;
        pzNextUvc = pzUvc;
        dNextParam = dEdgeParam;
    } else if (iRc != 0) {
        AX_RAISE("st_FindUvcNextUnderlayingFace");
    }

    // The first sample is included, unlike for the rest in st_Drive: nothing of this piece has
    // been walked yet, so its start may already lie over a target.
    if (bRestricted && (pzNextFace == pzFace || setTarget.count(pzNextFace) == 0)) {
        if (st_ProjectCurveOntoFaces0(iDepth + 1, adTol, dMaxDist, pzPiece, setTarget, true, pzResult,
                                      pbOnTarget) != 0) {
            KxuErrorLog::ErrorPush("st_ProjectCurveOntoNeighborFaces", ST_RC_DRIVER, "st_ProjectCurveOntoFaces0",
                                   __FILE__, __LINE__);
            return ST_RC_DRIVER;
        }
        return 0;
    }
    if (!bRestricted && pzNextFace == pzFace) {
        // Nowhere to go: the piece stays on this face, along its boundary.
        const st_Termination zS = zStart.m_iKind == ST_TERM_FREE ? st_Termination::FromUvc(pzUvc, dEdgeParam) : zStart;
        st_Termination zE = zEnd;
        // A free end names no place on the boundary, so the point of the loop nearest to adEndUv
        // takes over. adEndUv may be null only if zEnd is not free.
        if (zEnd.m_iKind == ST_TERM_FREE) {
            KXU_ASSERT(adEndUv != 0);
            NF_SURFACE* pzSurface = nullptr;
            if (st_GetUvcFaceData(pzUvc, nullptr, &pzSurface) != 0 || pzSurface == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
                AX_RAISE("ax_GetUvcLoop");
            zE = st_NearestTerminationOnLoop(adTol, pzSurface, adEndUv, pzLoop);
        }
        pzResult->FitAndAddCurve(adTol, pzPiece, pzFace, zS, zE, ST_FLAG_ALONG_BOUNDARY);
        return 0;
    }

    double tStop = e;
    if (st_ProjectCurveOntoFaces1(iDepth + 1, adTol, dMaxDist, pzPiece, zStart, zEnd, pzNextFace, bRestricted,
                                  setTarget, pzResult, &tStop) != 0) {
        KxuErrorLog::ErrorPush("st_ProjectCurveOntoNeighborFaces", ST_RC_WALK, "st_ProjectCurveOntoFaces1", __FILE__,
                               __LINE__);
        return ST_RC_WALK;
    }
    // An unrestricted walk does not stop at the rim of the targets, so there is no remainder to
    // search.
    if (!bRestricted)
        return 0;
    // A free end is the piece's own end: its parameter on the walked curve
    // belongs to another parameterisation.
    double tEnd = e;
    if (zEnd.m_iKind != ST_TERM_FREE && ax_cvprp0(adTol, adTol[2], pzPiece, zEnd.m_adPoint, &tEnd, nullptr, nullptr) != 0)
        AX_RAISE("ax_cvprp0");
    // The two parameters come from different calculations, so tEnd may lie before tStop. With
    // tStop 0.7 and tEnd 1.0 the stretch from 0.7 to 1.0 is searched; with tEnd 0.6 nothing is.
    if (tEnd > tStop && !st_IsShortCurve(adTol, adTol[2], pzPiece, tStop, tEnd)) {
        gmThreadTolerances zThreadTol;
        if (!zThreadTol.Set(adTol))
            AX_RAISE("nfSetTol");
        const ZB_TOL zTol = gmMakeZbTol(adTol);
        grh::CurveHolder zRest;
        if (nwTrmNbs(&zTol, tStop, tEnd, pzPiece, &zRest.p) != 0 || zRest.p == nullptr)
            AX_RAISE("nwTrmNbs");
        if (st_ProjectCurveOntoFaces0(iDepth + 1, adTol, dMaxDist, zRest.p, setTarget, true, pzResult,
                                      pbOnTarget) != 0)
            AX_RAISE("st_ProjectCurveOntoFaces0");
    }
    return 0;
}

} // namespace

// The faces are searched first and the inner edges only if no face qualifies. Any value
// *ppzNearestFace held is overwritten, with null when nothing is found. pzCache may be null; the
// loop polylines are then not taken from a cache.
void st_SearchTargetFace(const double adTol[3], double dMaxDist, NW_CURVE* pzNbc, double t,
                         const st_ElementIdSet& setTargetFace, UvPolylineCache* pzCache, AX_ELEMENT** ppzNearestFace)
{
    KXU_GUARD("st_SearchTargetFace", [&] {
        KXU_ASSERT(pzNbc != 0);
        KXU_ASSERT(ppzNearestFace != 0);
        *ppzNearestFace = nullptr;
        // The reach serves as the first best distance, and the comparison below is strict. A point
        // 0.3 above a face is found with a reach of 1.0 but not with 0.2, nor with exactly 0.3. Of
        // two equally near faces the one with the smaller id stays.
        double dBest = dMaxDist;
        double dCoinTol = 0.0;
        if (ax_GetTolByIndex(0, &dCoinTol) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // The set is in element-id order already.
        for (AX_ELEMENT* pzFace : setTargetFace) {
            double adUv[2] = {0.0, 0.0}, dDist = 0.0;
            bool bPerpendicular = false;
            int iFlag = ST_OUTSIDE;
            st_NearestUvcFinder zFinder;
            std::memset(&zFinder, 0, sizeof zFinder);
            // A failure costs only this face: bDone is false and the loop goes on. Without a
            // perpendicular foot the lambda returns early and iFlag keeps its ST_OUTSIDE.
            const bool bDone = KXU_GUARD_CLEAR("st_SearchTargetFace", "the face is skipped", [&] {
                NF_SURFACE* pzSurface = nullptr;
                if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                    AX_RAISE("ax_GetFaceSurfGeometryPtr");
                if (st_CalculateProjectedPointFromCurveToSurf(adTol, pzNbc, t, pzSurface, nullptr, nullptr, adUv,
                                                              nullptr, &bPerpendicular, &dDist) != 0)
                    AX_RAISE("st_CalculateProjectedPointFromCurveToSurf");
                if (!bPerpendicular)
                    return;
                int nPolyline = 0;
                NW_CURVE** apzPolyline = nullptr;
                if (pzCache != nullptr)
                    pzCache->GetPolyline(pzFace, &nPolyline, &apzPolyline);
                if (st_CheckFaceIncludeUVPnt(adTol, dCoinTol, adUv, pzFace, &iFlag,
                                             pzCache != nullptr ? &nPolyline : nullptr,
                                             pzCache != nullptr ? &apzPolyline : nullptr, &zFinder) != 0)
                    AX_RAISE("st_CheckFaceIncludeUVPnt");
            });
            if (!bDone || !bPerpendicular || iFlag == ST_OUTSIDE)
                continue;
            // A boundary hit counts only on an edge inside the set. A point straight above the
            // edge between top and right belongs to the top if both are targets; with the top
            // alone it is over the rim and gets no face.
            if (iFlag == ST_ON_BOUNDARY && zFinder.pzNearestUvc != nullptr &&
                st_IsOnRimCorner(adTol, zFinder, setTargetFace))
                continue;
            if (dDist < dBest) {
                dBest = dDist;
                *ppzNearestFace = pzFace;
            }
        }
        // No face has lowered dBest at this point, so the edge search still has the full reach. An
        // empty set has no edges to collect.
        if (*ppzNearestFace == nullptr && !setTargetFace.empty())
            st_SearchInnerEdges(adTol, pzNbc, t, setTargetFace, dCoinTol, &dBest, ppzNearestFace);
    });
}

// A return of 0 does not mean that a piece was added: a curve over no target is a success with
// *pbOnTarget false. pbOnTarget may be null.
int st_ProjectCurveOntoFaces0(int iDepth, const double adTol[3], double dMaxDist, NW_CURVE* pzNbc,
                              const st_ElementIdSet& setTargetFace, bool bIncludeFirstSample,
                              st_ProjectionResult* pzResult, bool* pbOnTarget)
{
    // Tested ahead of the asserts, so a call that is too deep returns ST_RC_TOO_DEEP even with a
    // null result. A depth equal to the limit is still allowed.
    if (iDepth > ST_MAX_PROJECTION_DEPTH) {
        KxuErrorLog::ErrorPush("st_ProjectCurveOntoFaces0", ST_RC_TOO_DEEP, "Too many recursive call", __FILE__,
                               __LINE__);
        return ST_RC_TOO_DEEP;
    }
    return KXU_GUARD_RC("st_ProjectCurveOntoFaces0", 99, [&] {
        KXU_ASSERT(pzNbc != 0);
        KXU_ASSERT(pzResult != 0);
        return st_Drive(iDepth, adTol, dMaxDist, pzNbc, setTargetFace, bIncludeFirstSample, pzResult, pbOnTarget);
    });
}

int st_ProjectCurveOntoNeighborFaces(int iDepth, const double adTol[3], double dMaxDist, NW_CURVE* pzPiece,
                                     AX_ELEMENT* pzFace, const st_Termination& zStart, const st_Termination& zEnd,
                                     AX_ELEMENT* pzUvc, double dEdgeParam, const double* adEndUv, bool bRestricted,
                                     const st_ElementIdSet& setTargetFace, st_ProjectionResult* pzResult,
                                     bool* pbOnTarget)
{
    // There is no depth test here. The searches and walks started by st_Neighbor get iDepth + 1
    // and test it themselves.
    return KXU_GUARD_RC("st_ProjectCurveOntoNeighborFaces", 99, [&] {
        KXU_ASSERT(pzPiece != 0 && pzFace != 0 && pzUvc != 0 && pzResult != 0);
        return st_Neighbor(iDepth, adTol, dMaxDist, pzPiece, pzFace, zStart, zEnd, pzUvc, dEdgeParam, adEndUv,
                           bRestricted, setTargetFace, pzResult, pbOnTarget);
    });
}
