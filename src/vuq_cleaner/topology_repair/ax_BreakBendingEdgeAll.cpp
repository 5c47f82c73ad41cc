/*
 * Breaks a short bent end off a long straight remainder, for edges of planar faces and for long
 * surfaces held by a single face. Both passes hand a face visitor to st_ForFacesOfBody, which
 * makes the body current before walking its faces. The edge pass measures bending on control
 * polygons and tries splits near both ends until one separates a hook from a nearly straight rest.
 * The surface pass finds the long direction, picks narrow knot spans near its ends, and lets
 * st_IsGoodBreak veto a cut before the model is touched. A visitor makes at most one break per
 * edge or surface it is given.
 */
#include "vuq_cleaner/topology_repair/ax_BreakBendingEdgeAll.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/preprocessing/st_NurbsRecordGuard.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_geometry/check/gm_CalcNbcMaxCurvature.h"
#include "vuq_geometry/check/gm_ItNbNb.h"
#include "vuq_geometry/check/surface_patch/gm_CheckRelativelyNarrowPatch.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfBadProportion.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_seam/sm_CheckNeighborSeamPoint.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_BreakTSur3.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/KutAxBlock.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <vector>

namespace {

constexpr double ST_RAD_TO_DEG = 57.29577951308232;
// Degrees: a piece bending more than this is a hook, one bending less than
// the second is straight enough to stay.
constexpr double ST_HOOK_ANGLE = 45.0;
constexpr double ST_STRAIGHT_ANGLE = 9.0;
// The hook is looked for in this many steps of a hundredth of the range
// from each end.
constexpr int ST_HOOK_STEPS = 10;
// Compared with the type from ac_GetNbfType; st_BreakBendingEdgeInFace leaves a face of another
// type alone.
constexpr int ST_NBF_PLANE = 1;
// The ratio of gm_CheckNbfBadAspect, which is also the narrowness factor
// of a surface found long by it; the factor of one long by its counts.
constexpr double ST_BAD_ASPECT = 10.0;
constexpr double ST_NARROW_BY_COUNT = 2.0;
// A strip bends more than this and the rest less than a tenth of the strip.
constexpr double ST_STRIP_CURVATURE = 1.0;
// Passed for strip and rest alike, so the two maxima that are compared come from the same setting.
constexpr double ST_CURVATURE_LIMIT = 10000.0;

// Keeps the order of the three tolerances, as the split routines take them as a struct rather than
// an array.
ZB_TOL st_Zb(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// The bend angles of the two pieces of the curve broken at t; false when
// the pieces or their angles could not be had (the records are dropped).
bool st_PieceAngles(const double adTol[3], const NW_CURVE* pzCurve, double t, double* pdBefore, double* pdAfter)
{
    // The error count is noted before the trial split, so a failure can be wiped without losing
    // records that were there earlier. A parameter that cannot be split is an ordinary outcome of
    // the search, not a failure of the edge.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    const ZB_TOL zTol = st_Zb(adTol);
    NwCachedDataGuard zFirst, zSecond;
    // The chain stops at the first failing step, so after false *pdAfter may never have been
    // written. The caller may read the two angles only after true.
    const bool bOk = nwBrkNb2(&zTol, t, pzCurve, zFirst.Out(), zSecond.Out()) == 0 && zFirst.Get() != nullptr &&
                     zSecond.Get() != nullptr && st_CheckNbcBendAngle(adTol, zFirst.Get(), pdBefore) == 0 &&
                     st_CheckNbcBendAngle(adTol, zSecond.Get(), pdAfter) == 0;
    if (!bOk)
        erClearTo(nKeep);
    return bOk;
}

// Whether the curve broken at c has a strongly curved strip on the given
// end (0 start, 1 end) and a nearly straight rest.
int st_CheckCurveShouldBeModified(const double adTol[3], const NW_CURVE* pzCurve, double c, int iEnd,
                                  int* pbModify)
{
    static const char* const acName = "st_CheckCurveShouldBeModified";
    if (pbModify == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbModify = 0;
    const ZB_TOL zTol = st_Zb(adTol);
    NwCachedDataGuard zFirst, zSecond;
    // A missing piece counts as a failure even when the split itself reports 0, because both
    // pieces are measured below.
    if (const int iRc = nwBrkNb2(&zTol, c, pzCurve, zFirst.Out(), zSecond.Out());
        iRc != 0 || zFirst.Get() == nullptr || zSecond.Get() == nullptr)
        return st_StepFail(acName, 11, iRc, "nwBrkNb2");
    // The strip is the piece at the end being examined: before c for the start, after c for the
    // far end.
    const NW_CURVE* pzStrip = iEnd == 0 ? zFirst.Get() : zSecond.Get();
    const NW_CURVE* pzRest = iEnd == 0 ? zSecond.Get() : zFirst.Get();
    // Both limits must hold. A strip of curvature 5 passes with a rest of 0.4, which is under 0.5,
    // but not with 0.6; a strip of 0.9 fails however straight the rest is.
    double dStrip = 0.0, dRest = 0.0;
    if (const int iRc = gm_CalcNbcMaxCurvature(adTol, pzStrip, ST_CURVATURE_LIMIT, &dStrip, nullptr))
        return st_StepFail(acName, 21, iRc, "gm_CalcNbcMaxCurvature");
    if (const int iRc = gm_CalcNbcMaxCurvature(adTol, pzRest, ST_CURVATURE_LIMIT, &dRest, nullptr))
        return st_StepFail(acName, 22, iRc, "gm_CalcNbcMaxCurvature");
    *pbModify = dStrip > ST_STRIP_CURVATURE && dRest < 0.1 * dStrip ? 1 : 0;
    return 0;
}

// The other face of the edge, null for an edge of one face. 0; 1 null
// output; 11 the faces not read; 21 more than two faces; 31 the edge not
// on the face.
int st_GetFaceNeighborAboutEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, AX_ELEMENT** ppzNeighbour)
{
    static const char* const acName = "st_GetFaceNeighborAboutEdge";
    if (ppzNeighbour == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzNeighbour = nullptr;
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (const int iRc = ax_GetEdgeAllFace(pzEdge, &nFace, zFace.Out()))
        return st_StepFail(acName, 11, iRc, "ax_GetEdgeAllFace");
    // An edge shared by three or more faces has no single neighbour, so it is refused here instead
    // of picking one of them.
    if (nFace < 1 || nFace > 2)
        return ax_Fail(acName, 21, "invalid num of linked faces");
    std::vector<AX_ELEMENT*> vOther;
    // The leading :: selects the global function of the same name, which takes the edge before the
    // face and fills a vector. This one takes the face first, so the two argument orders must not
    // be mixed up.
    if (const int iRc = ::st_GetFaceNeighborAboutEdge(pzEdge, pzFace, &vOther))
        return st_StepFail(acName, 31, iRc, "the edge is not linked to the face");
    // An empty list leaves the null set at the start, which st_IsGoodBreak reads as an edge with
    // no face beyond it.
    if (!vOther.empty())
        *ppzNeighbour = vOther.front();
    return 0;
}

// Whether cutting the face's surface at c in the direction (0 u, 1 v)
// separates a curved strip on the end (0 start, 1 end) cleanly: a crossed
// boundary bends there, no vertex of the face lies near the cut line, and
// the line crosses the face's edges away from the corners of the faces
// beyond them rather than grazing an edge.
int st_IsGoodBreak(const double adTol[3], AX_ELEMENT* pzFace, NF_SURFACE* pzSurface, int iDir, int iEnd, double c,
                   int* pbGood)
{
    static const char* const acName = "st_IsGoodBreak";
    if (pbGood == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbGood = 0;
    if (iDir != 0 && iDir != 1)
        return ax_Fail(acName, 3, "invalid input (eUV)");
    bool bBends = false;
    // The pair taken is the one running along the cut direction, since c is used below as a
    // parameter on these curves. The other pair runs across it and would be split at a value of
    // the wrong parameter.
    for (int iBnd : iDir == 0 ? std::vector<int>{3, 4} : std::vector<int>{1, 2}) {
        NW_CURVE* pzBnd = nullptr;
        int bDegen = 0;
        if (const int iRc = ac_GetNbfBndCrv(pzSurface, iBnd, &pzBnd, &bDegen); iRc != 0 || pzBnd == nullptr)
            return st_StepFail(acName, 11, iRc, "ac_GetNbfBndCrv");
        // A collapsed boundary has no shape to judge. If both are collapsed, bBends stays false
        // and the cut is turned down.
        if (bDegen)
            continue;
        int bModify = 0;
        if (const int iRc = st_CheckCurveShouldBeModified(adTol, pzBnd, c, iEnd, &bModify))
            return st_StepFail(acName, 12, iRc, "st_CheckCurveShouldBeModified");
        // One bent boundary is enough; the opposite one may be straight, as on a strip that curls
        // on one side.
        bBends = bBends || bModify != 0;
    }
    // Leaves *pbGood at 0 before the more costly tests against vertices and edges.
    if (!bBends)
        return 0;
    NwCachedDataGuard zCut;
    // A cut in v needs the curve of constant v = c, here from nfUisoCv, and a cut in u needs the
    // one from nfVisoCv. Swapping the two would apply c to the wrong parameter.
    if (iDir == 1) {
        if (const int iRc = nfUisoCv(pzSurface, c, zCut.Out()); iRc != 0 || zCut.Get() == nullptr)
            return st_StepFail(acName, 22, iRc, "nfUisoCv");
    } else if (const int iRc = nfVisoCv(pzSurface, c, zCut.Out()); iRc != 0 || zCut.Get() == nullptr) {
        return st_StepFail(acName, 23, iRc, "nfVisoCv");
    }
    // The clearances below are multiples of this value: 10 times for the face's vertices, 5 times
    // for neighbouring edges and near misses.
    double dTol0 = 0.0;
    if (const int iRc = ax_GetTolByIndex(0, &dTol0))
        return st_StepFail(acName, 24, iRc, "ax_GetTolByIndex");

    int nVertex = 0;
    KutAxBlock<AX_ELEMENT*> zVertex;
    if (const int iRc = ax_GetFaceAllVertex(pzFace, 1, &nVertex, zVertex.Out()))
        return st_StepFail(acName, 31, iRc, "ax_GetFaceAllVertex");
    // A cut passing close to a vertex would leave a very short edge between the crossing and that
    // vertex. With dTol0 0.01, a vertex 0.08 from the cut curve rejects it and one at 0.1 does
    // not.
    for (int i = 0; i < nVertex; ++i) {
        double p[3] = {0, 0, 0};
        if (const int iRc = ax_GetVertexGeometry(zVertex[i], p))
            return st_StepFail(acName, 32, iRc, "ax_GetVertexGeometry");
        double d = 0.0;
        if (const int iRc = ax_cvprp0(adTol, adTol[2], zCut.Get(), p, nullptr, nullptr, &d))
            return st_StepFail(acName, 33, iRc, "ax_cvprp0");
        if (d < 10.0 * dTol0)
            return 0;
    }

    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (const int iRc = ax_CollectAllEdgeInFace(pzFace, &nEdge, zEdge.Out()))
        return st_StepFail(acName, 41, iRc, "ax_CollectAllEdgeInFace");
    for (int i = 0; i < nEdge; ++i) {
        NW_CURVE* pzCurve = nullptr;
        if (const int iRc = ax_GetEdgeGeometryPtr(zEdge[i], &pzCurve); iRc != 0 || pzCurve == nullptr)
            return st_StepFail(acName, 51, iRc, "ax_GetEdgeGeometryPtr");
        // n is set to 1 before the call and read afterwards as the number of meetings. adPair has
        // room for one pair, so raising n needs a larger array, and one crossing per edge is
        // examined.
        int n = 1;
        double adPair[2] = {0, 0};
        const int iMeet = gm_ItNbNb(adTol, dTol0, pzCurve, zCut.Get(), &n, adPair);
        if (iMeet > 0)
            return st_StepFail(acName, 52, iMeet, "gm_ItNbNb");
        if (n > 0) {
            int32_t nKeep = 0;
            erGetNum(&nKeep);
            AX_ELEMENT* pzNeighbour = nullptr;
            // A neighbour that cannot be determined, for instance on an edge with three faces,
            // makes the cut unsuitable but is no error of this check. Its records are therefore
            // removed and 0 is returned with *pbGood still 0.
            if (st_GetFaceNeighborAboutEdge(pzFace, zEdge[i], &pzNeighbour) != 0) {
                erClearTo(nKeep);
                return 0;
            }
            // With no face beyond the edge, the crossing cannot crowd another face's edges.
            if (pzNeighbour == nullptr)
                continue;
            double p[3] = {0, 0, 0};
            // The cut was passed as the second curve, so the second value of the pair is the
            // parameter on it; p is the crossing point in space.
            if (const int iRc = ax_gtptvc(adTol, 0, adPair[1], zCut.Get(), p, nullptr, nullptr))
                return st_StepFail(acName, 61, iRc, "ax_gtptvc");
            int nOther = 0;
            KutAxBlock<AX_ELEMENT*> zOther;
            if (const int iRc = ax_CollectAllEdgeInFace(pzNeighbour, &nOther, zOther.Out()))
                return st_StepFail(acName, 62, iRc, "ax_CollectAllEdgeInFace");
            // The crossing also divides the edge as the neighbour sees it. If the point lies
            // within 5 * dTol0 of another of the neighbour's edges, that face would get a tiny
            // edge or a pinched corner.
            for (int k = 0; k < nOther; ++k) {
                // The crossed edge passes through p itself, so measuring it would reject every
                // cut.
                if (zOther[k] == zEdge[i])
                    continue;
                NW_CURVE* pzOther = nullptr;
                if (const int iRc = ax_GetEdgeGeometryPtr(zOther[k], &pzOther); iRc != 0 || pzOther == nullptr)
                    return st_StepFail(acName, 63, iRc, "ax_GetEdgeGeometryPtr");
                double d = 0.0;
                if (const int iRc = ax_cvprp0(adTol, 5.0 * dTol0, pzOther, p, nullptr, nullptr, &d))
                    return st_StepFail(acName, 64, iRc, "ax_cvprp0");
                if (d < 5.0 * dTol0)
                    return 0;
            }
        } else {
            // A line that misses the edge only just would leave a sliver.
            n = 1;
            // The second search repeats the first with five times the tolerance. With dTol0 0.01,
            // an edge 0.03 from the cut is missed at first but found here and rejects it, while
            // one 0.2 away passes. A negative result also rejects, whereas after the first search
            // it merely leads on to the count.
            const int iNear = gm_ItNbNb(adTol, 5.0 * dTol0, pzCurve, zCut.Get(), &n, adPair);
            if (iNear > 0)
                return st_StepFail(acName, 71, iNear, "gm_ItNbNb");
            if (iNear < 0 || n > 0)
                return 0;
        }
    }
    *pbGood = 1;
    return 0;
}

// Offers the edges of one planar face to st_BreakBendingEdge. Trouble with a single edge does not
// change the result, so the face still returns 0 and its remaining edges get their turn.
int st_BreakBendingEdgeInFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_BreakBendingEdgeInFace";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (const int iRc = ax_StepFaceForbidden(acName, AX_RC_INTERNAL, pzFace))
            return iRc;
        NF_SURFACE* pzSurface = nullptr;
        if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface); iRc != 0 || pzSurface == nullptr)
            return st_StepFail(acName, 11, iRc, "ax_GetFaceSurfGeometryPtr");
        int iType = 0;
        if (const int iRc = ac_GetNbfType(pzSurface, &iType))
            return st_StepFail(acName, 12, iRc, "ac_GetNbfType");
        if (iType != ST_NBF_PLANE)
            return 0;
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        // The list is taken before anything is broken, so new pieces are not in it and are not
        // examined again during this visit.
        if (const int iRc = ax_CollectAllEdgeInFace(pzFace, &nEdge, zEdge.Out()))
            return st_StepFail(acName, 11, iRc, "ax_CollectAllEdgeInFace");
        // A break replaces only the edge broken, so the others stay valid.
        for (int i = 0; i < nEdge; ++i) {
            int bBroken = 0;
            // A positive code is logged and the loop goes on. A negative one, such as that of an
            // edge marked forbid-change, is passed over silently.
            const int iRc = st_BreakBendingEdge(zEdge[i], &bBroken);
            if (iRc > 0)
                ax_ErrorClear(acName, iRc, "st_BreakBendingEdge", __FILE__, __LINE__);
        }
        return 0;
    });
}

// Works in three stages: find the long direction, choose a knot near each of its ends, then cut at
// the first candidate st_IsGoodBreak accepts. Returning 0 covers both a finished cut and a surface
// left as it is.
int st_BreakBendingSurfaceOfFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_BreakBendingSurfaceOfFace";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (const int iRc = ax_StepFaceForbidden(acName, AX_RC_INTERNAL, pzFace))
            return iRc;
        double adTol[3] = {0, 0, 0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 5, iRc, "ax_GetTol");
        AX_ELEMENT* pzTSur = nullptr;
        if (const int iRc = ax_GetFaceTSur(pzFace, &pzTSur); iRc != 0 || pzTSur == nullptr)
            return st_StepFail(acName, 10, iRc, "ax_GetFaceTSur");
        int nFace = 0;
        {
            // Just the count is needed, so the list lives no longer than this block.
            KutAxBlock<AX_ELEMENT*> zFace;
            if (const int iRc = ax_GetTSurAllFace(pzTSur, &nFace, zFace.Out()))
                return st_StepFail(acName, 11, iRc, "ax_GetTSurAllFace");
        }
        // Breaking a surface that other faces share would cut them too.
        if (nFace != 1)
            return 0;
        NF_SURFACE* pzSurface = nullptr;
        if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzSurface); iRc != 0 || pzSurface == nullptr)
            return st_StepFail(acName, 12, iRc, "ax_GetTSurGeometryPtr");

        int iBad = 0, iLong = -1;
        double dAspect = 0.0;
        if (const int iRc = gm_CheckNbfBadAspect(adTol, pzSurface, ST_BAD_ASPECT, &iBad, &iLong, &dAspect))
            return st_StepFail(acName, 13, iRc, "gm_CheckNbfBadAspect");
        int iDir = -1;
        // Holds for a surface found long by its counts; the aspect branch replaces it with the
        // larger factor.
        double dFactor = ST_NARROW_BY_COUNT;
        if (iBad != 0 && iLong != -1) {
            // The index is turned round: iLong 0 selects v, which is iDir 1, and another value
            // selects u. From here on iDir is the parameter in which the surface is cut.
            iDir = iLong == 0 ? 1 : 0;
            dFactor = ST_BAD_ASPECT;
        } else {
            int32_t nU = 0, nV = 0;
            if (const int iRc = nfGetInt(pzSurface, nullptr, nullptr, &nU, &nV, nullptr, nullptr))
                return st_StepFail(acName, 14, iRc, "nfGetInt");
            // The longer count must exceed five times the shorter, and the shorter must be at
            // least 2. With nU 4, nV 21 selects v but nV 20 selects nothing, and the face is left.
            if (nU >= 2 && nV > 5 * nU)
                iDir = 1;
            else if (nV >= 2 && nU > 5 * nV)
                iDir = 0;
            else
                return 0;
        }
        double adRange[4] = {0, 0, 0, 0};
        if (const int iRc = gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]))
            return st_StepFail(acName, 21, iRc, "gm_GetSurfParamRange");
        // adRange holds the u limits in 0 and 1 and the v limits in 2 and 3, so iDir 1 reads the
        // last two.
        const double a = adRange[2 * iDir], b = adRange[2 * iDir + 1];
        // The outer tenths in which a cut may lie: for a range of 0 to 10, p1 is 1 and p2 is 9,
        // and a knot at 5 is never a candidate.
        const double p1 = 0.9 * a + 0.1 * b, p2 = 0.1 * a + 0.9 * b;

        int anNarrow[2] = {0, 0};
        KutAxBlock<int> aziNarrow[2];
        if (const int iRc = gm_CheckRelativelyNarrowPatch2(adTol, dFactor, pzSurface, 0, &anNarrow[0],
                                                           aziNarrow[0].Out(), &anNarrow[1], aziNarrow[1].Out()))
            return st_StepFail(acName, 31, iRc, "gm_CheckRelativelyNarrowPatch2");
        const int n = anNarrow[iDir];
        const int* aiSpan = aziNarrow[iDir].Get();
        // A knot at an end of the range separates nothing.
        bool abCut[2] = {false, false};
        double adCut[2] = {0, 0};
        // The last match wins. With indexes in ascending order that is the knot furthest inside
        // the first tenth: among 0.2, 0.5 and 0.8 on a range of 0 to 10 the cut is 0.8, so
        // neighbouring narrow spans come off together.
        for (int i = 0; i < n; ++i) {
            double t = 0.0;
            if (ac_GetNbfKnot(pzSurface, iDir, aiSpan[i], &t) == 0 && t > a && t < p1)
                abCut[0] = true, adCut[0] = t;
        }
        // Runs backward so that the last match is again the innermost: of 9.3 and 9.7 on the same
        // range it keeps 9.3. A knot that cannot be read is passed over.
        for (int i = n - 1; i >= 0; --i) {
            double t = 0.0;
            if (ac_GetNbfKnot(pzSurface, iDir, aiSpan[i], &t) == 0 && t > p2 && t < b)
                abCut[1] = true, adCut[1] = t;
        }
        // The start is tried first. The far end gets its turn when the start has no candidate, is
        // judged unsuitable or its check fails.
        for (int iEnd = 0; iEnd < 2; ++iEnd) {
            if (!abCut[iEnd])
                continue;
            int bGood = 0;
            // The check does not alter the model, so after a failure it is still sound to log it
            // and try the other end.
            if (const int iRc = st_IsGoodBreak(adTol, pzFace, pzSurface, iDir, iEnd, adCut[iEnd], &bGood)) {
                ax_ErrorClear(acName, 0, "st_IsGoodBreak", __FILE__, __LINE__);
                continue;
            }
            if (!bGood)
                continue;
            int nOut = 0;
            KutAxBlock<AX_ELEMENT*> zOut;
            // The single cut value goes in as a u or a v parameter according to iDir, with the
            // other direction given a count of 0.
            const int iRc = iDir == 0 ? ax_BreakTSur3(pzTSur, 1, &adCut[iEnd], 0, nullptr, 0, &nOut, zOut.Out())
                                      : ax_BreakTSur3(pzTSur, 0, nullptr, 1, &adCut[iEnd], 0, &nOut, zOut.Out());
            // Stops after one cut, because the other candidate was worked out on the surface as it
            // was before the break.
            if (iRc == 0)
                return 0;
            ax_ErrorClear(acName, iRc, "ax_BreakTSur3", __FILE__, __LINE__);
            // A failed break may have left pieces; the face is not tried again.
            return 0;
        }
        return 0;
    });
}

// Common frame of both body passes: acName labels the messages and pfFace is the work done on a
// face. The null test comes first, since the body is made current before the walk.
int st_ForFacesOfBody(const char* acName, AX_ELEMENT* pzBody, AX_LIST_VISITOR pfFace)
{
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        // New pieces take their ids from the body they are made in.
        const StBodyCurrent zCurrent(pzBody);
        // zCurrent has to stay in scope until the walk returns. If the body could not be made
        // current, no face is visited.
        if (!zCurrent.Ok())
            return ax_Fail(acName, AX_RC_INTERNAL, "ax_SetCurrentBody");
        return st_WalkDone(acName, "ax_DoForAllByTableCheck",
                           ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_FACE, pfFace, AX_WALK_GO_ON));
    });
}

}  // namespace

int st_CheckNbcBendAngle(const double adTol[3], const NW_CURVE* pzCurve, double* pdAngle)
{
    static const char* const acName = "st_CheckNbcBendAngle";
    if (pdAngle == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pdAngle = 0.0;
    int n = 0;
    if (const int iRc = ac_GetNbcNumCpt(pzCurve, &n))
        return st_StepFail(acName, 11, iRc, "ac_GetNbcNumCpt");
    // Two control points give one leg that is its own chord, so the angle is 0 without further
    // work.
    if (n <= 2)
        return 0;
    KutAxBlock<double> zPoint;
    if (const int iRc = ax_calloc(static_cast<size_t>(n) * 3, sizeof(double), reinterpret_cast<void**>(zPoint.Out())))
        return st_StepFail(acName, 20, iRc, "ax_calloc");
    double* P = zPoint.Get();
    for (int i = 0; i < n; ++i)
        if (const int iRc = ac_GetNbcCptOrd(adTol[1], pzCurve, i, P + 3 * i))
            return st_StepFail(acName, 21, iRc, "ac_GetNbcCptOrd");
    auto dist2 = [&](int i, int j) {
        double d = 0.0;
        for (int k = 0; k < 3; ++k)
            d += (P[3 * j + k] - P[3 * i + k]) * (P[3 * j + k] - P[3 * i + k]);
        return d;
    };
    // The search covers pairs that include the first or the last point, which keeps it linear in
    // n. For (0,0), (10,0), (9,1) the squared distances from the first point are 100 and 82, so
    // the chord runs to the second point; the last leg (-1,1) then makes 135 degrees with it.
    int iFrom = 0, iTo = 1;
    double dBest = dist2(0, 1);
    for (int j = 2; j < n; ++j)
        if (dist2(0, j) > dBest)
            iFrom = 0, iTo = j, dBest = dist2(0, j);
    // Strictly greater is required, so meeting the pair of first and last point again at l = 0
    // changes nothing.
    for (int l = 0; l + 1 < n; ++l)
        if (dist2(l, n - 1) > dBest)
            iFrom = l, iTo = n - 1, dBest = dist2(l, n - 1);
    // iFrom is always the lower index, so the chord points the way the curve runs. A straight run
    // then reads near 0 degrees and a leg turning back reads near 180.
    const double adChord[3] = {P[3 * iTo] - P[3 * iFrom], P[3 * iTo + 1] - P[3 * iFrom + 1],
                               P[3 * iTo + 2] - P[3 * iFrom + 2]};
    double adUnit[3] = {0, 0, 0};
    // A longest distance of zero length means the points coincide; there is no direction to
    // measure against and the angle stays 0.
    if (hxVecNrm(adTol[1], adChord, adUnit) == 0.0)
        return 0;
    double dMax = 0.0;
    for (int m = 0; m + 1 < n; ++m) {
        const double adLeg[3] = {P[3 * m + 3] - P[3 * m], P[3 * m + 4] - P[3 * m + 1], P[3 * m + 5] - P[3 * m + 2]};
        double adLegUnit[3] = {0, 0, 0};
        if (hxVecNrm(adTol[1], adLeg, adLegUnit) == 0.0)
            continue;
        // The largest angle is kept, not a sum, so one sharp leg is enough to mark a curve that is
        // otherwise straight.
        dMax = std::max(dMax, hxVecAng(adTol[1], adUnit, adLegUnit) * ST_RAD_TO_DEG);
    }
    *pdAngle = dMax;
    return 0;
}

int st_BreakBendingEdge(AX_ELEMENT* pzEdge, int* pbBroken)
{
    static const char* const acName = "st_BreakBendingEdge";
    if (pbBroken == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbBroken = 0;
    if (const int iRc = ax_StepEdgeForbidden(acName, 2, pzEdge))
        return iRc;
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 5, iRc, "ax_GetTol");
    double dTol0 = 0.0;
    if (const int iRc = ax_GetTolByIndex(0, &dTol0))
        return st_StepFail(acName, 6, iRc, "ax_GetTolByIndex");
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve); iRc != 0 || pzCurve == nullptr)
        return st_StepFail(acName, 7, iRc, "ax_GetEdgeCurve");
    NW_CURVE* pzGeom = nullptr;
    if (const int iRc = ax_GetCurveGeometryPtr(pzCurve, &pzGeom); iRc != 0 || pzGeom == nullptr)
        return st_StepFail(acName, 8, iRc, "ax_GetCurveGeometryPtr");
    double dLength = 0.0;
    if (const int iRc = ax_clcvln(pzCurve, &dLength))
        return st_StepFail(acName, 11, iRc, "ax_clcvln");
    // The steps below are a hundredth of the range, so on an edge shorter than 100 * dTol0 they
    // would cut off pieces about the size of the tolerance. With dTol0 0.01, edges under 1 are
    // left.
    if (dTol0 * 10.0 * 10.0 > dLength)
        return 0;
    double dBend = 0.0;
    if (const int iRc = st_CheckNbcBendAngle(adTol, pzGeom, &dBend))
        return st_StepFail(acName, 21, iRc, "st_CheckNbcBendAngle");
    // A curve whose whole polygon stays under the hook angle is left here, which saves up to
    // twenty trial splits.
    if (dBend < ST_HOOK_ANGLE)
        return 0;
    double s = 0.0, e = 0.0;
    if (const int iRc = ac_GetNbcStartParam(pzGeom, &s))
        return st_StepFail(acName, 31, iRc, "ac_GetNbcStartParam");
    if (const int iRc = ac_GetNbcEndParam(pzGeom, &e))
        return st_StepFail(acName, 32, iRc, "ac_GetNbcEndParam");
    // For a range of 0 to 1 the step is 0.01: the forward pass tries 0.01 to 0.10 and the backward
    // pass 0.99 down to 0.90.
    const double h = (e - s) / 10.0 / 10.0;
    // Forward the hook is the piece before t, backward the piece after it.
    for (int iWay = 0; iWay < 2; ++iWay) {
        // Going inward from the end means the first position that qualifies cuts off the shortest
        // hook.
        for (int i = 1; i <= ST_HOOK_STEPS; ++i) {
            const double t = iWay == 0 ? s + i * h : e - i * h;
            double a0 = 0.0, a1 = 0.0;
            if (!st_PieceAngles(adTol, pzGeom, t, &a0, &a1))
                continue;
            const double dHook = iWay == 0 ? a0 : a1, dRest = iWay == 0 ? a1 : a0;
            // A hook of 60 degrees with a rest of 4 qualifies. With a rest of 12 part of the bend
            // still lies beyond t, so the search moves further in.
            if (!(dHook > ST_HOOK_ANGLE && dRest < ST_STRAIGHT_ANGLE))
                continue;
            AX_ELEMENT* pzFirst = nullptr;
            AX_ELEMENT* pzSecond = nullptr;
            // Three outcomes: positive is a failure and ends the search, 0 means the edge was
            // broken, and a negative result lets the next position be tried.
            const int iRc = ax_Break1EdgeTo2_3(pzEdge, t, 5.0 * dTol0, 0, &pzFirst, &pzSecond);
            if (iRc > 0)
                return st_StepFail(acName, iWay == 0 ? 41 : 51, iRc, "ax_Break1EdgeTo2_3");
            if (iRc == 0) {
                *pbBroken = 1;
                // Returns at once, since the parameters still to be tried belong to the edge as it
                // was before the break.
                return 0;
            }
        }
    }
    return 0;
}

int ax_BreakBendingEdgeInBody(AX_ELEMENT* pzBody)
{
    return st_ForFacesOfBody("ax_BreakBendingEdgeInBody", pzBody, st_BreakBendingEdgeInFace);
}

int ax_BreakBendingEdgeAll()
{
    return st_ForEachLoadedBody(ax_BreakBendingEdgeInBody);
}

int ax_BreakBendingSurfaceInBody(AX_ELEMENT* pzBody)
{
    return st_ForFacesOfBody("ax_BreakBendingSurfaceInBody", pzBody, st_BreakBendingSurfaceOfFace);
}

int ax_BreakBendingSurfaceAll()
{
    // Separate from the edge pass: neither calls the other, so the order of the two is up to the
    // caller.
    return st_ForEachLoadedBody(ax_BreakBendingSurfaceInBody);
}
