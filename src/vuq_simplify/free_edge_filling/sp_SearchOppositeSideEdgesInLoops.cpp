/*
 * Finds, for the edges of the given loops, the edges that run opposite to them across a gap, and
 * hands the pairs to st_BuildBridgeFaces. Each loop is first sampled into points with tangents in
 * loop direction. From the middle sample of an edge, the plane normal to its tangent is cut
 * against the sampled loops; the nearest crossing in each loop becomes a candidate, and candidates
 * are tried by rising distance. Accepted pairs are stored on both edges. The bFound flags set
 * there persist across edges and passes, so the order in which loops are searched affects the
 * result.
 */
#include "vuq_simplify/free_edge_filling/sp_SearchOppositeSideEdgesInLoops.h"

#include "vuq_simplify/free_edge_filling/sp_OppositeSideEdgeSearchSettings.h"
#include "vuq_simplify/free_edge_filling/st_OppositeEdgeSearchData.h"
#include "vuq_simplify/step_removal/sp_IsInnerLoopOfSingleFace.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/ax_ProjectPointOnPlane.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/plane_box/gm_IntPlanePlane.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_CreateEdgeSequenceAttr.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace spopp {

namespace {

const char* const SEARCH = "sp_SearchOppositeSideEdgesInLoops";
// Property key shared by the function that marks a loop and the one that reads the mark; both must
// use the same string or marks go unseen.
const char* const NO_DETECT_INSIDE_KEY = "$OppNoDetectInsideLoop";

// The retry angle of loops that search only in other loops.
const double RETRY_ANGLE = M_PI / 3.0;
// An angle tolerance of 45 degrees or more gets no retry at 60 degrees.
const double RETRY_BELOW_ANGLE = M_PI / 4.0;

// Values compared with the result of ac_GetNbfType; either one makes a face count as planar.
enum : int { SF_TYPE_PLANE = 1, SF_TYPE_INFINITE_PLANE = 8 };

struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

// Indices of a sample: loop in LoopShapes, edge in vEdge, sample in vSample. -1 means not set,
// which st_IsOppositeSideEdgePair refuses.
struct Location {
    int iLoop = -1;
    int iEdge = -1;
    int iPoint = -1;
};

// The nearest hit of the search plane in one loop. dDist is the distance from the source point to
// the edge curve, and dParam belongs to the edge's own curve, not to the copy that runs in loop
// direction.
struct Candidate {
    Location zShortest;
    double dDist = 0.0;
    double dParam = 0.0;
};

// The search from one point.
struct SearchContext {
    Location zSource;
    double adP[3] = {0.0, 0.0, 0.0};
    // Unit tangent at the source point in loop direction; also the normal of the search plane.
    double adT[3] = {0.0, 0.0, 0.0};
    // Unit face normal at the source. It is computed in bridge mode and stays zero in pair mode,
    // as pzFace stays null.
    double adN[3] = {0.0, 0.0, 0.0};
    AX_ELEMENT* pzFace = nullptr;
    double dAngle = 0.0;
    Location zTest;
    // Side of the search plane on which the tested sample lies: -1, 1, or 0 within tolerance.
    int iSign = 0;
    int iPrevSign = 0;
    // False until one sample of the current loop has been visited, so that the first sample is not
    // compared with another loop.
    bool bPrevSign = false;
    double dOffset = 0.0;
    double dPrevOffset = 0.0;
};

double st_Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void st_Cross(const double* a, const double* b, double* c)
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

// A failed lookup raises, so callers need not test for a missing tolerance.
double st_TolByIndex(int i)
{
    double d = 0.0;
    if (ax_GetTolByIndex(i, &d) != 0)
        AX_RAISE("ax_GetTolByIndex");
    return d;
}

// The curve is used in place and is not freed by the callers here; code that needs the other
// direction works on a copy.
NW_CURVE* st_EdgeCurve(AX_ELEMENT* pzEdge)
{
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    return pz;
}

// The first uv-curve of the edge that has a face, and that face.
void st_GetAdjacentFaceFromEdgeInEdgeLoop(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzFace, AX_ELEMENT** ppzUvc)
{
    *ppzFace = nullptr;
    if (ppzUvc != nullptr)
        *ppzUvc = nullptr;
    // Uv-curves without a face are passed over. If none has one, both outputs stay null, and
    // callers test the face for that.
    for (AX_ELEMENT* pzUvc :
         st_Collect("ax_GetEdgeAllUvc", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllUvc(pzEdge, pn, papz); })) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
            AX_RAISE("ax_GetUvcFace");
        if (pzFace != nullptr) {
            *ppzFace = pzFace;
            if (ppzUvc != nullptr)
                *ppzUvc = pzUvc;
            return;
        }
    }
}

// A missing face or a failed query gives false instead of raising, so bBothPlanar simply stays
// off.
bool st_IsPlanarFace(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pzSurface = nullptr;
    int iType = 0;
    if (pzFace == nullptr || ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr ||
        ac_GetNbfType(pzSurface, &iType) != 0)
        return false;
    return iType == SF_TYPE_PLANE || iType == SF_TYPE_INFINITE_PLANE;
}

// 0 with the unit normal of the face beside the edge at its middle sample;
// -1 no face, -2 the normal could not be evaluated, -3 a zero normal.
int st_CalculateNormalOfAdjacentFace(const double adTol[3], const OrientedEdge& zEdge, double adNormal[3],
                                     AX_ELEMENT** ppzFace)
{
    AX_ELEMENT *pzFace = nullptr, *pzUvc = nullptr;
    st_GetAdjacentFaceFromEdgeInEdgeLoop(zEdge.pzEdge, &pzFace, &pzUvc);
    if (pzFace == nullptr)
        return -1;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    const EdgeSample& zMid = zEdge.vSample[zEdge.iMiddle];
    double adUv[2] = {0.0, 0.0};
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    // With status 1 the 2D curve is evaluated at the edge's own parameter, which relies on both
    // curves sharing one parametrisation. This is why dParam of a sample is stored for the
    // unreversed edge curve.
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) == 0 && iStatus == 1 && pz2D != nullptr) {
        double adUvPoint[3] = {0.0, 0.0, 0.0};
        if (ax_gtptvc(adTol, 0, zMid.dParam, pz2D, adUvPoint, nullptr, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        adUv[0] = adUvPoint[0];
        adUv[1] = adUvPoint[1];
    } else {
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        if (ax_GetEdgeVertices(zEdge.pzEdge, &pzStart, &pzEnd) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        double adUv0[2] = {0.0, 0.0}, adUv1[2] = {0.0, 0.0}, dGap = 0.0;
        if (ax_GetVertexSurfGap2(pzStart, pzFace, &dGap, adUv0) != 0 ||
            ax_GetVertexSurfGap2(pzEnd, pzFace, &dGap, adUv1) != 0)
            AX_RAISE("ax_GetVertexSurfGap2");
        double dDist = 0.0;
        // Without a usable 2D curve the middle point is projected onto the surface, passing the
        // mean of the uv positions of the two end vertices: u values 2 and 6 give 4.
        if (gm_SfPrp1(pzSurface, zMid.adPoint, 0.5 * (adUv0[0] + adUv1[0]), 0.5 * (adUv0[1] + adUv1[1]), nullptr,
                      &adUv[0], &adUv[1], &dDist, nullptr) != 0)
            AX_RAISE("gm_SfPrp1");
    }
    double adRaw[3] = {0.0, 0.0, 0.0};
    // Failures of the evaluation become a return code with the error cleared, whereas failures
    // further up raise. The caller in the edge search treats both alike and skips the edge.
    if (const int iRc = gm_GetVectorsOnSrf(adTol, pzSurface, adUv, nullptr, nullptr, nullptr, adRaw)) {
        ax_ErrorClear("st_CalculateNormalOfAdjacentFace", iRc, "gm_GetVectorsOnSrf", __FILE__, __LINE__);
        return -2;
    }
    if (hxVecUnt(adTol[1], adRaw, adNormal) != 0)
        return -3;
    *ppzFace = pzFace;
    return 0;
}

// The uv-curves of the loop in loop order, their edges, senses, samples.
void st_CalcRoughLoopShape(const double adTol[3], AX_ELEMENT* pzLoop, EdgeLoopShape* pzShape)
{
    KXU_GUARD("st_CalcRoughLoopShape", [&] {
        pzShape->pzLoop = pzLoop;
        pzShape->vEdge.clear();
        // The list is fetched through a lambda because it is needed twice: once to find the
        // longest edge and again after the loop's start has been moved.
        auto uvcs = [&] {
            return st_Collect("ax_GetLoopAllUVc",
                              [&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllUVc(pzLoop, pn, papz); });
        };
        // The loop starts at its longest edge.
        AX_ELEMENT* pzLongest = nullptr;
        // Starting below zero lets an edge of length 0 be chosen, so a loop with uv-curves gets a
        // start edge. Among equal lengths the first one stays.
        double dLongest = -1.0;
        for (AX_ELEMENT* pzUvc : uvcs()) {
            AX_ELEMENT *pzEdge = nullptr, *pzCurve = nullptr;
            double dLength = 0.0;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || ax_clcvln(pzCurve, &dLength) != 0)
                AX_RAISE("ax_clcvln");
            if (dLength > dLongest) {
                dLongest = dLength;
                pzLongest = pzUvc;
            }
        }
        // A loop without uv-curves keeps an empty vEdge; the search skips such loops.
        if (pzLongest == nullptr)
            return;
        // This changes the start of the loop in the model itself, not just in the shape, so the
        // order has to be read again below.
        if (ax_SetFirstElement(pzLoop, AX_LIST_LOOP_UVC, pzLongest) != 0)
            AX_RAISE("ax_SetFirstElement");
        for (AX_ELEMENT* pzUvc : uvcs()) {
            OrientedEdge z;
            z.pzUvc = pzUvc;
            if (ax_GetUvcEdge(pzUvc, &z.pzEdge) != 0 || z.pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            int iDir = 0;
            if (ax_getdir(pzUvc, &iDir) != 0 || (iDir != 1 && iDir != -1))
                AX_RAISE("Illegal direction flag");
            z.iSense = iDir;
            {
                int nAttr = 0;
                AX_ELEMENT** apzAttr = nullptr;
                const int iRc = ax_GetElmRelatedAttribute(z.pzEdge, AX_EDGE_SEQUENCE, &nAttr, &apzAttr);
                // Takes over the array before the return code is looked at, so it is released on
                // either branch.
                StAxArrayHolder<AX_ELEMENT*> zHold(apzAttr);
                if (iRc != 0)
                    ax_ErrorClear("st_CalcRoughLoopShape", iRc, "ax_GetElmRelatedAttribute", __FILE__, __LINE__);
                else
                    z.bInSequence = nAttr > 0;
            }
            NW_CURVE* const pzEdgeCurve = st_EdgeCurve(z.pzEdge);
            CurvePtr pzLoopCurve;
            {
                NW_CURVE* p = nullptr;
                // Sampling works on a copy that runs in loop direction, reversed for sense -1. The
                // tangents of all edges of a loop can then be compared directly, without looking
                // at the sense.
                if ((iDir == 1 ? nwCpyNbs(pzEdgeCurve, &p) : nwRevNbs(pzEdgeCurve, &p)) != 0 || p == nullptr)
                    AX_RAISE(iDir == 1 ? "nwCpyNbs" : "nwRevNbs");
                pzLoopCurve.reset(p);
            }
            int nParam = 0;
            double* adParam = nullptr;
            const int iRc = gm_SamplePointsOnCurve(adTol[1], pzLoopCurve.get(), std::max(pzLoopCurve->mord - 1, 1),
                                                   &nParam, &adParam);
            StAxArrayHolder<double> zParams(adParam);
            if (iRc != 0 || nParam < 1)
                AX_RAISE("gm_SamplePointsOnCurve");
            std::vector<double> vParam(adParam, adParam + nParam);
            const double dFirst = vParam.front(), dLast = vParam.back();
            // The search starts from the middle sample, so one must exist at the middle parameter.
            // For parameters 0, 0.4, 1 the middle 0.5 is absent and is inserted before 1, giving
            // 0, 0.4, 0.5, 1 with iMiddle 2. A sample within tolerance is reused, which avoids two
            // nearly equal points.
            const double dMiddle = 0.5 * (dFirst + dLast);
            auto itMid = std::find_if(vParam.begin(), vParam.end(),
                                      [&](double t) { return std::fabs(t - dMiddle) < adTol[1]; });
            if (itMid == vParam.end())
                itMid = vParam.insert(std::upper_bound(vParam.begin(), vParam.end(), dMiddle), dMiddle);
            z.iMiddle = static_cast<int>(itMid - vParam.begin());
            for (double t : vParam) {
                EdgeSample s;
                if (ax_gtptvc(adTol, 1, t, pzLoopCurve.get(), s.adPoint, s.adDeriv, nullptr) != 0)
                    AX_RAISE("ax_gtptvc");
                // Maps the parameter back to the unreversed edge curve, relying on the reversal
                // keeping the range. With range 2 to 5, t = 3 on the reversed copy is 4 on the
                // edge. The tangent keeps its loop direction, so the two must not be used together
                // without the sense.
                s.dParam = iDir == 1 ? t : dFirst + dLast - t;
                z.vSample.push_back(s);
            }
            pzShape->vEdge.push_back(std::move(z));
        }
    });
}

// 1 the first sample of its edge, 2 the last, 0 another.
int st_IsTerminalOfEdge(const LoopShapes& vLoop, const Location& z)
{
    const OrientedEdge& e = vLoop[z.iLoop].vEdge[z.iEdge];
    if (z.iPoint == 0)
        return 1;
    if (z.iPoint == static_cast<int>(e.vSample.size()) - 1)
        return 2;
    return 0;
}

// Terminals that do not face each other.
bool st_IsTerminalPointPairToBeExcluded(const LoopShapes& vLoop, const SearchContext& c)
{
    // The rule matters when the source is itself an end of its edge; from an inner sample no pair
    // is excluded.
    const int iSource = st_IsTerminalOfEdge(vLoop, c.zSource);
    const int iTest = st_IsTerminalOfEdge(vLoop, c.zTest);
    if (iSource == 0 || iTest == 0)
        return false;
    const EdgeSample& s = vLoop[c.zTest.iLoop].vEdge[c.zTest.iEdge].vSample[c.zTest.iPoint];
    // Edges running the same way face each other start to start and end to end, edges running
    // against each other start to end. So for x > 0 the pair 1 and 2 is excluded, and for x <= 0
    // the pair 1 and 1.
    const double x = st_Dot(s.adDeriv, c.adT);
    return (x > 0.0 && iSource != iTest) || (x <= 0.0 && iSource == iTest);
}

// Whether the tested sample (or the crossing just before it) of the plane
// through P normal to T gives a candidate; with its distance and parameter.
bool st_IsOppositeEdgeCandidate(const double adTol[3], const LoopShapes& vLoop, const SearchContext& c,
                                double* pdDist, double* pdParam)
{
    const OrientedEdge& e = vLoop[c.zTest.iLoop].vEdge[c.zTest.iEdge];
    const int k = c.zTest.iPoint;
    const EdgeSample& s = e.vSample[k];
    // The same loop running the same way here is no opposite side.
    if (c.zTest.iLoop == c.zSource.iLoop && st_Dot(c.adT, s.adDeriv) > 0.0)
        return false;
    // A sample within tolerance of the plane is used as it stands; otherwise the crossing lies
    // between it and the sample before.
    double t = s.dParam;
    if (c.iSign != 0) {
        const double dPrev = std::fabs(c.dPrevOffset), dCur = std::fabs(c.dOffset);
        // The offsets must really change sign. At k == 0 the previous sample belongs to another
        // edge, so there is no parameter interval on this one to interpolate in. The last test
        // keeps the division below away from zero.
        if (!(c.dPrevOffset * c.dOffset < 0.0) || k == 0 || dPrev + dCur < adTol[1])
            return false;
        // Weights each parameter with the offset of the other end. Offsets -1 at parameter 2 and 3
        // at parameter 6 give (3 * 2 + 1 * 6) / 4 = 3, a quarter of the way.
        t = (dCur * e.vSample[k - 1].dParam + dPrev * s.dParam) / (dPrev + dCur);
    }
    // The interpolated t is just the starting parameter: the distance and parameter handed back
    // come from projecting P onto the edge curve, so they do not depend on how coarse the samples
    // are.
    if (ax_cvprp1(adTol, adTol[2], st_EdgeCurve(e.pzEdge), c.adP, t, pdParam, nullptr, pdDist) != 0)
        AX_RAISE("ax_cvprp1");
    return !st_IsTerminalPointPairToBeExcluded(vLoop, c);
}

// Planes whose origins lie on each other within the fit tolerance; a
// negative distance never counts against them.
bool st_AreIdenticalPlanes(const double adTol[3], const NF_PLANE* pz0, const NF_PLANE* pz1)
{
    const NF_PLANE* apz[2] = {pz0, pz1};
    // Checked both ways, since for planes tilted against each other the two heights can differ.
    for (int i = 0; i < 2; ++i) {
        double dHeight = 0.0;
        if (ax_ProjectPointOnPlane(apz[i]->origin, apz[1 - i]->origin, apz[1 - i]->n_vec, nullptr, &dHeight) != 0)
            AX_RAISE("ax_ProjectPointOnPlane");
        if (dHeight > adTol[2])
            return false;
    }
    return true;
}

// Accepts the candidate as the opposite side of the source point.
// Whether the way from point A of an edge to point B goes into the face
// beside the edge rather than across the gap: the face lies to the left of
// its own loop direction, seen along the surface normal N at A. adEdgeTan
// is the edge curve's tangent at A in the edge's direction.
bool st_LeadsIntoFace(const double adTol[3], AX_ELEMENT* pzUvc, const double adN[3], const double adEdgeTan[3],
                      const double adA[3], const double adB[3])
{
    int iDir = 0;
    if (pzUvc == nullptr || ax_getdir(pzUvc, &iDir) != 0 || (iDir != 1 && iDir != -1)) {
        // An unknown direction counts as not leading into the face, so it does not block the pair;
        // the error stack is cleared so that nothing of it remains for later calls.
        erClear();
        return false;
    }
    double adTan[3] = {0.0, 0.0, 0.0};
    if (hxVecUnt(adTol[1], adEdgeTan, adTan) != 0)
        return false;
    // N x T points left of the edge curve, and iDir turns it to the left of the loop direction.
    // For N = (0,0,1), T = (1,0,0) and iDir 1 it is (0,1,0), for iDir -1 it is (0,-1,0).
    const double adInto[3] = {iDir * (adN[1] * adTan[2] - adN[2] * adTan[1]),
                              iDir * (adN[2] * adTan[0] - adN[0] * adTan[2]),
                              iDir * (adN[0] * adTan[1] - adN[1] * adTan[0])};
    const double adWay[3] = {adB[0] - adA[0], adB[1] - adA[1], adB[2] - adA[2]};
    // The part of the way along that direction must exceed the tolerance. A way that leaves the
    // face at a right angle, or runs along the edge, does not count as going into it.
    return st_Dot(adWay, adInto) > st_TolByIndex(0);
}

// Decides whether a candidate is the opposite side of the source point: first by the angle between
// the edges and, in bridge mode, also by the faces beside them. pzInfo is filled just on success,
// so a rejected candidate leaves it as it was.
bool st_IsOppositeSideEdgePair(const double adTol[3], double dAngle, int iMode, const LoopShapes& vLoop,
                               const SearchContext& c, const Candidate& zCand, OppEdgeInfo* pzInfo)
{
    AX_CHECK(zCand.zShortest.iLoop >= 0 && zCand.zShortest.iEdge >= 0 && zCand.zShortest.iPoint >= 0);
    const OrientedEdge& e = vLoop[zCand.zShortest.iLoop].vEdge[zCand.zShortest.iEdge];
    double adQ[3] = {0.0, 0.0, 0.0}, adD[3] = {0.0, 0.0, 0.0};
    if (ax_gtptvc(adTol, 1, zCand.dParam, st_EdgeCurve(e.pzEdge), adQ, adD, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
    const double dDot = st_Dot(adD, c.adT);
    // adD follows the edge curve while adT follows the source loop, so the sign is turned for an
    // edge used backwards. With iSense -1 and dDot -0.8 the two loops run the same way.
    const bool bSameDirection = e.iSense == 1 ? dDot > 0.0 : dDot < 0.0;
    // A vanishing derivative has no direction, so the angle test below would mean nothing.
    if (std::sqrt(st_Dot(adD, adD)) < adTol[1])
        return false;
    double dTheta = 0.0;
    if (hxVecRad(adTol[1], c.adT, adD, &dTheta) != 0)
        AX_RAISE("hxVecRad");
    // Both nearly parallel and nearly antiparallel edges pass. With a tolerance of 0.3, angles 0.2
    // and 3.0 are accepted and 1.0 is refused.
    if (std::fabs(dTheta) > dAngle && std::fabs(std::fabs(dTheta) - M_PI) > dAngle)
        return false;
    bool bBothPlanar = false;
    if (iMode == SP_OPPOSITE_SEARCH_BRIDGE) {
        AX_ELEMENT* pzFace = nullptr;
        st_GetAdjacentFaceFromEdgeInEdgeLoop(e.pzEdge, &pzFace, nullptr);
        if (pzFace == nullptr)
            return false;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        double adUv[2] = {0.0, 0.0}, dDist = 0.0;
        int iStatus = 0;
        // Just positive codes raise here; zero and negative ones go on with the uv found.
        if (nfSfPrp0(pzSurface, adQ, nullptr, &adUv[0], &adUv[1], &dDist, &iStatus) > 0)
            AX_RAISE("nfSfPrp0");
        double adRaw[3] = {0.0, 0.0, 0.0}, adM[3] = {0.0, 0.0, 0.0};
        // A point without a usable normal rejects this candidate but lets the search go on with
        // the next.
        if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, nullptr, nullptr, nullptr, adRaw) != 0 ||
            hxVecUnt(adTol[1], adRaw, adM) != 0)
            return false;
        // With a validater installed, the pair has already been put to it while candidates were
        // gathered. Without one, the planes of the two faces must meet near the points, or
        // coincide.
        if (sp_GetOppositeEdgePairValidater() == nullptr) {
            bool bMeet = false;
            if (const int iRc = sp_IsPlanePairWithIntersection(adTol, c.adP, c.adN, adQ, adM, &bMeet)) {
                ax_ErrorClear("st_IsOppositeSideEdgePair", iRc, "sp_IsPlanePairWithIntersection", __FILE__, __LINE__);
                return false;
            }
            if (!bMeet)
                return false;
        }
        // A bridge spans the gap between the two faces: one that would run
        // over either face (two holes of one face side by side) is none.
        const OrientedEdge& zSource = vLoop[c.zSource.iLoop].vEdge[c.zSource.iEdge];
        AX_ELEMENT* pzSourceFace = nullptr;
        AX_ELEMENT* pzSourceUvc = nullptr;
        AX_ELEMENT* pzUvc = nullptr;
        st_GetAdjacentFaceFromEdgeInEdgeLoop(zSource.pzEdge, &pzSourceFace, &pzSourceUvc);
        // Asks again for the same face because the uv-curve is needed too; its direction tells on
        // which side the face lies.
        st_GetAdjacentFaceFromEdgeInEdgeLoop(e.pzEdge, &pzFace, &pzUvc);
        // Undoes the loop direction of adT, since st_LeadsIntoFace expects the tangent of the edge
        // curve and applies the direction itself. The partner's adD is already in curve direction.
        const double adSourceTan[3] = {zSource.iSense * c.adT[0], zSource.iSense * c.adT[1],
                                       zSource.iSense * c.adT[2]};
        // Tested from both ends: the way to Q must not enter the source face, and the way back to
        // P must not enter the partner's face.
        if (st_LeadsIntoFace(adTol, pzSourceUvc, c.adN, adSourceTan, c.adP, adQ) ||
            st_LeadsIntoFace(adTol, pzUvc, adM, adD, adQ, c.adP))
            return false;
        bBothPlanar = st_IsPlanarFace(c.pzFace) && st_IsPlanarFace(pzFace);
    }
    pzInfo->iLoop = zCand.zShortest.iLoop;
    pzInfo->iEdge = zCand.zShortest.iEdge;
    pzInfo->dDist = zCand.dDist;
    pzInfo->bSameDirection = bSameDirection;
    pzInfo->bBothPlanar = bBothPlanar;
    pzInfo->bShortest = false;
    return true;
}

// Neighbours wrap round the closed loop: with 5 edges, 4 is followed by 0, and st_PrevIndex takes
// 0 back to 4.
int st_NextIndex(int i, int n)
{
    return i + 1 < n ? i + 1 : 0;
}

int st_PrevIndex(int i, int n)
{
    return i > 0 ? i - 1 : n - 1;
}

// The partners of sample iPoint of edge iEdge in loop iLoop, appended to
// the results.
void st_SearchOppositeEdgeFromOnePoint(const double adTol[3], double dAngle, int iMode, int bFindAll,
                                       bool bNotInside, const LoopShapes& vLoop, int iLoop, int iEdge, int iPoint,
                                       const double adP[3], const double adT[3], const double adN[3],
                                       AX_ELEMENT* pzFace, std::vector<OppEdgeInfo>* pvzOppEdgeInfo)
{
    KXU_GUARD("st_SearchOppositeEdgeFromOnePoint", [&] {
        AX_CHECK(pvzOppEdgeInfo);
        const EdgeLoopShape& zL = vLoop[iLoop];
        const SP_OPPOSITE_EDGE_FILTER pfFilter = sp_GetOppositeEdgeFilterFunction();
        const SP_OPPOSITE_EDGE_PAIR_VALIDATER pfValidater = sp_GetOppositeEdgePairValidater();
        if (pfFilter != nullptr && pfFilter(zL.vEdge[iEdge].pzEdge) == 0)
            return;
        // A single edge in a sequence is enough to rule out the wider retry angle for the whole
        // loop.
        const bool bLoopInSequence =
            std::any_of(zL.vEdge.begin(), zL.vEdge.end(), [](const OrientedEdge& e) { return e.bInSequence; });
        const double dTol0 = st_TolByIndex(0);
        const int nEdgeL = static_cast<int>(zL.vEdge.size());

        SearchContext c;
        c.zSource = {iLoop, iEdge, iPoint};
        std::copy(adP, adP + 3, c.adP);
        std::copy(adT, adT + 3, c.adT);
        std::copy(adN, adN + 3, c.adN);
        c.pzFace = pzFace;
        c.dAngle = dAngle;

        std::vector<Candidate> vCand;
        double dNearest = HUGE_VAL;
        int nRejected = 0;
        for (int g = 0; g < static_cast<int>(vLoop.size()); ++g) {
            // A source loop flagged bNotInside looks neither in itself nor in marked loops. Other
            // source loops search everywhere, including marked ones.
            if (bNotInside && (g == iLoop || IsMarkedLoop(vLoop[g].pzLoop, "st_SearchOppositeEdgeFromOnePoint")))
                continue;
            // The side of the plane is followed through the whole loop, across its edges, and
            // starts afresh for each loop. Otherwise the last sample of one loop would seem to
            // cross to the first of the next.
            c.bPrevSign = false;
            c.dPrevOffset = 0.0;
            bool bBest = false;
            Candidate zBest;
            const EdgeLoopShape& zG = vLoop[g];
            for (int j = 0; j < static_cast<int>(zG.vEdge.size()); ++j) {
                if (g == iLoop && j == iEdge)
                    continue;
                // The edges next to the source share a vertex with it. Bridge mode leaves them
                // out; pair mode admits them.
                const bool bNeighbour =
                    g == iLoop && (j == st_NextIndex(iEdge, nEdgeL) || j == st_PrevIndex(iEdge, nEdgeL));
                if (bNeighbour && iMode == SP_OPPOSITE_SEARCH_BRIDGE)
                    continue;
                bool bExcluded = false;
                if (pfValidater != nullptr) {
                    AX_ELEMENT* apzPair[2] = {zL.vEdge[iEdge].pzEdge, zG.vEdge[j].pzEdge};
                    int bValid = 1;
                    // An edge is excluded if the validater succeeds and says no; a failing
                    // validater excludes nothing. Samples of an excluded edge are still visited
                    // below, so the side of the plane stays up to date.
                    bExcluded = pfValidater(apzPair, &bValid) == 0 && bValid == 0;
                }
                for (int k = 0; k < static_cast<int>(zG.vEdge[j].vSample.size()); ++k) {
                    const EdgeSample& s = zG.vEdge[j].vSample[k];
                    const double adD[3] = {s.adPoint[0] - adP[0], s.adPoint[1] - adP[1], s.adPoint[2] - adP[2]};
                    c.dOffset = st_Dot(adD, adT);
                    c.iSign = std::fabs(c.dOffset) < dTol0 ? 0 : (c.dOffset < 0.0 ? -1 : 1);
                    // A sample is tested when it lies on the plane or on another side than the one
                    // before. Offsets -3, -1, 2 lead to a test at the third sample, for the
                    // crossing between the last two.
                    if (!bExcluded && (c.iSign == 0 || (c.bPrevSign && c.iPrevSign != c.iSign))) {
                        c.zTest = {g, j, k};
                        double dDist = 0.0, dParam = 0.0;
                        if (st_IsOppositeEdgeCandidate(adTol, vLoop, c, &dDist, &dParam) &&
                            (!bBest || dDist < zBest.dDist)) {
                            bBest = true;
                            zBest.zShortest = c.zTest;
                            zBest.dDist = dDist;
                            zBest.dParam = dParam;
                        }
                    }
                    c.iPrevSign = c.iSign;
                    c.bPrevSign = true;
                    c.dPrevOffset = c.dOffset;
                }
            }
            // A distance of zero means the edge touches the source point, so there is no gap to
            // span and the loop yields no candidate.
            if (!bBest || !(zBest.dDist > 0.0))
                continue;
            // Taken before the filters, so a rejected hit still sets the scale for the cut-off
            // below.
            dNearest = std::min(dNearest, zBest.dDist);
            const OrientedEdge& e = vLoop[zBest.zShortest.iLoop].vEdge[zBest.zShortest.iEdge];
            // A loop offers its nearest hit or nothing: if that edge is filtered out, the loop's
            // next best edge is not tried in its place.
            if ((pfFilter != nullptr && pfFilter(e.pzEdge) == 0) ||
                (iMode == SP_OPPOSITE_SEARCH_BRIDGE && e.bInSequence)) {
                ++nRejected;
                continue;
            }
            vCand.push_back(zBest);
        }
        // Stable, so at equal distance the loop that comes first in the search order, marked loops
        // before others, keeps precedence.
        std::stable_sort(vCand.begin(), vCand.end(),
                         [](const Candidate& a, const Candidate& b) { return a.dDist < b.dDist; });
        for (const Candidate& zCand : vCand) {
            // Once a loop's nearest hit has been rejected, a much farther partner would reach past
            // it. With a nearest distance of 5, a candidate at 9 is still tried and one at 12 ends
            // the search.
            if (nRejected > 0 && zCand.dDist > 2.0 * dNearest)
                break;
            OppEdgeInfo zInfo;
            if (st_IsOppositeSideEdgePair(adTol, dAngle, iMode, vLoop, c, zCand, &zInfo)) {
                pvzOppEdgeInfo->push_back(zInfo);
                if (bFindAll == 0)
                    return;
                continue;
            }
            // Loops that look only in others get a second chance at the wider angle, provided none
            // of their edges is in a sequence. It goes through the candidates from the nearest
            // again, since one refused before may pass now.
            if (bNotInside && !bLoopInSequence && dAngle < RETRY_BELOW_ANGLE) {
                for (const Candidate& zRetry : vCand) {
                    if (st_IsOppositeSideEdgePair(adTol, RETRY_ANGLE, iMode, vLoop, c, zRetry, &zInfo)) {
                        pvzOppEdgeInfo->push_back(zInfo);
                        if (bFindAll == 0)
                            return;
                    }
                }
            }
        }
    });
}

// Searches from the middle of one edge and records the results on both partners. An edge already
// found as someone's partner does not search itself, so edges handled earlier have the first
// choice.
void st_SearchOppositeEdgeFromOneEdge(const double adTol[3], double dAngle, int iMode, int bFindAll,
                                      bool bNotInside, LoopShapes* pvLoop, int iLoop, int iEdge)
{
    LoopShapes& vLoop = *pvLoop;
    OrientedEdge& e = vLoop[iLoop].vEdge[iEdge];
    if (e.bFound || (iMode == SP_OPPOSITE_SEARCH_BRIDGE && e.bInSequence))
        return;
    const EdgeSample& s = e.vSample[e.iMiddle];
    double adT[3] = {0.0, 0.0, 0.0}, adN[3] = {0.0, 0.0, 0.0};
    if (hxVecUnt(adTol[1], s.adDeriv, adT) != 0)
        AX_RAISE("hxVecUnt");
    AX_ELEMENT* pzFace = nullptr;
    if (iMode == SP_OPPOSITE_SEARCH_BRIDGE) {
        int iRc = 99;
        try {
            iRc = st_CalculateNormalOfAdjacentFace(adTol, e, adN, &pzFace);
        } catch (...) {
            iRc = 99;
        }
        // An edge whose face normal cannot be had, by code or by exception, is left without
        // partners; the other edges are still searched.
        if (iRc != 0) {
            ax_ErrorClear("st_SearchOppositeEdgeFromOneEdge", iRc, "st_CalculateNormalOfAdjacentFace", __FILE__,
                          __LINE__);
            return;
        }
    }
    std::vector<OppEdgeInfo> vResult;
    try {
        st_SearchOppositeEdgeFromOnePoint(adTol, dAngle, iMode, bFindAll, bNotInside, vLoop, iLoop, iEdge, e.iMiddle,
                                          s.adPoint, adT, adN, pzFace, &vResult);
    } catch (...) {
        ax_ErrorClear("st_SearchOppositeEdgeFromOneEdge", 99, "st_SearchOppositeEdgeFromOnePoint", __FILE__, __LINE__);
    }
    // Runs even after an exception above, so partners appended before it are still recorded.
    for (const OppEdgeInfo& z : vResult) {
        if (z.iLoop < 0 || z.iEdge < 0)
            continue;
        OrientedEdge& zPartner = vLoop[z.iLoop].vEdge[z.iEdge];
        // In bridge mode both edges are now taken as sources. In pair mode just the partner is, so
        // this edge may be searched from again in a later pass.
        if (iMode == SP_OPPOSITE_SEARCH_BRIDGE)
            e.bFound = true;
        zPartner.bFound = true;
        e.lPair.push_back(z);
        // The mirrored entry points back to this edge with the same distance and flags, so either
        // edge's list tells of the pair. A partner may collect several entries, since bFound stops
        // an edge from searching but not from being found.
        OppEdgeInfo zMirror = z;
        zMirror.iLoop = iLoop;
        zMirror.iEdge = iEdge;
        zPartner.lPair.push_back(zMirror);
    }
}

// The tangent-plane patch through the point: half-size dHalf about it.
NF_PLANE* st_TangentPatch(const double adTol[3], const double adPoint[3], const double adNormal[3], double dHalf)
{
    // Picks the axis in which the normal is smallest, which keeps the cross product well away from
    // zero. For normal (0,0,1) this is x, giving U = (0,1,0) and V = (1,0,0).
    int iAxis = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(adNormal[i]) < std::fabs(adNormal[iAxis]))
            iAxis = i;
    double adE[3] = {0.0, 0.0, 0.0};
    adE[iAxis] = 1.0;
    double adU[3], adV[3], adCross[3];
    st_Cross(adNormal, adE, adCross);
    if (hxVecUnt(adTol[1], adCross, adU) != 0)
        AX_RAISE("hxVecUnt");
    st_Cross(adU, adNormal, adCross);
    if (hxVecUnt(adTol[1], adCross, adV) != 0)
        AX_RAISE("hxVecUnt");
    NF_PLANE* pz = nullptr;
    // V is passed before U because V x U gives the normal, so the axes form a right-handed frame.
    if (ac_CreatePlane(adPoint, adV, adU, adNormal, -dHalf, dHalf, -dHalf, dHalf, &pz) != 0 || pz == nullptr)
        AX_RAISE("ac_CreatePlane");
    return pz;
}

struct PlaneFree {
    void operator()(NF_PLANE* p) const
    {
        void* pv = p;
        nfFreGeo(&pv);
    }
};

} // namespace

// A loop whose mark cannot be read counts as unmarked; the error is cleared under the caller's
// name and the search goes on.
bool IsMarkedLoop(AX_ELEMENT* pzLoop, const char* acCaller)
{
    int bMarked = 0;
    if (const int iRc = sp_IsEdgeLoopNot2DetectOppositeEdgeInside(pzLoop, &bMarked)) {
        ax_ErrorClear(acCaller, iRc, "sp_IsEdgeLoopNot2DetectOppositeEdgeInside", __FILE__, __LINE__);
        return false;
    }
    return bMarked != 0;
}

} // namespace spopp

// Entry point: samples the loops, runs one or two search passes, then has the results built from
// the pairs. The outputs are reset before any work, so with no loops they start out as zero and
// null.
int sp_SearchOppositeSideEdgesInLoops(const double adTol[3], int nLoop, AX_ELEMENT* const* apzLoop, int iMode,
                                      int bFindAll, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    using namespace spopp;
    return KXU_GUARD_RC(SEARCH, 99, [&] {
        AX_CHECK(adTol && pnAttr && papzAttr);
        AX_CHECK(nLoop == 0 || (nLoop > 0 && apzLoop != nullptr));
        AX_CHECK(iMode == SP_OPPOSITE_SEARCH_BRIDGE || iMode == SP_OPPOSITE_SEARCH_PAIR);
        *pnAttr = 0;
        *papzAttr = nullptr;
        // Marked loops first, then the others, each in input order.
        std::vector<AX_ELEMENT*> vOrdered;
        // Marked loops come first so that their edges, which may look in fewer places, choose
        // partners before the others claim them.
        std::vector<AX_ELEMENT*> vUnmarked;
        for (int i = 0; i < nLoop; ++i) {
            AX_CHECK(apzLoop[i] != nullptr);
            (IsMarkedLoop(apzLoop[i], SEARCH) ? vOrdered : vUnmarked).push_back(apzLoop[i]);
        }
        vOrdered.insert(vOrdered.end(), vUnmarked.begin(), vUnmarked.end());
        // Loop indices in pairs refer to this reordered list, not to the caller's array.
        LoopShapes vLoop(vOrdered.size());
        for (size_t i = 0; i < vOrdered.size(); ++i)
            st_CalcRoughLoopShape(adTol, vOrdered[i], &vLoop[i]);

        auto pass = [&] {
            const double dAngle = sp_GetOppositeEdgeAngleTol();
            for (int l = 0; l < static_cast<int>(vLoop.size()); ++l) {
                // Also protects the access to the first edge below.
                if (vLoop[l].vEdge.empty())
                    continue;
                bool bNotInside = IsMarkedLoop(vLoop[l].pzLoop, SEARCH);
                // With exactly two loops, an unmarked loop may still be kept from searching within
                // itself: if its first edge has a single face and the loop is an inner loop of it,
                // such as the rim of a hole, partners are sought in the other loop.
                if (nLoop == 2 && !bNotInside) {
                    const std::vector<AX_ELEMENT*> vFace =
                        st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) {
                            return ax_GetEdgeAllFace(vLoop[l].vEdge[0].pzEdge, pn, papz);
                        });
                    if (vFace.size() == 1)
                        bNotInside = sp_IsInnerLoopOfSingleFace(vLoop[l].pzLoop, 1, vFace.data());
                }
                for (int e = 0; e < static_cast<int>(vLoop[l].vEdge.size()); ++e) {
                    // Caught per edge, so a failure costs that edge its search and not the whole
                    // pass.
                    try {
                        st_SearchOppositeEdgeFromOneEdge(adTol, dAngle, iMode, bFindAll, bNotInside, &vLoop, l, e);
                    } catch (...) {
                        ax_ErrorClear(SEARCH, 99, "st_SearchOppositeEdgeFromOneEdge", __FILE__, __LINE__);
                    }
                }
            }
        };
        pass();
        if (sp_GetOppositeEdgePairValidater() != nullptr) {
            // Search again without the validater from every edge still free.
            KspAutoRestoreOppositeEdgePairValidater zWithout(nullptr);
            // Edges flagged bFound in the first pass return at once. In bridge mode the plane test
            // of st_IsOppositeSideEdgePair now decides in place of the validater.
            pass();
        }
        // Comes after both passes, because the pair lists are complete only then.
        st_BuildBridgeFaces(adTol, &vLoop, iMode, pnAttr, papzAttr);
        return 0;
    });
}

// Makes later searches treat the loop as one that must not find partners within itself. If the
// element has no matching loop object, nothing is marked and 0 is still returned, so success does
// not prove that a mark was set.
int sp_MarkEdgeLoopNot2DetectOppositeEdgeInside(AX_ELEMENT* pzLoop)
{
    return KXU_GUARD_RC("sp_MarkEdgeLoopNot2DetectOppositeEdgeInside", 99, [&] {
        mox::KxmSmartPtr<mox::KxmBrepLoop> pz = vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepLoop>(pzLoop);
        if (!pz.IsNull())
            pz->SetBoolProperty(mox::KxmPropertyKey(spopp::NO_DETECT_INSIDE_KEY), true);
        return 0;
    });
}

int sp_IsEdgeLoopNot2DetectOppositeEdgeInside(AX_ELEMENT* pzLoop, int* pbIsNoDectInside)
{
    return KXU_GUARD_RC("sp_IsEdgeLoopNot2DetectOppositeEdgeInside", 99, [&] {
        AX_CHECK(pbIsNoDectInside);
        *pbIsNoDectInside = 0;
        mox::KxmSmartPtr<mox::KxmBrepLoop> pz = vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepLoop>(pzLoop);
        bool b = false;
        // The answer is 1 just when the property can be read and is true; a missing loop object or
        // property leaves it 0.
        if (!pz.IsNull() && pz->GetBoolProperty(mox::KxmPropertyKey(spopp::NO_DETECT_INSIDE_KEY), &b) && b)
            *pbIsNoDectInside = 1;
        return 0;
    });
}

// Tells whether the tangent planes at two points meet within reach of the points, or are the same
// plane. It is used to judge whether two faces can sensibly be joined by a bridge.
int sp_IsPlanePairWithIntersection(const double adTol[3], const double adPoint0[3], const double adNormal0[3],
                                   const double adPoint1[3], const double adNormal1[3], bool* pbIsIntersecting)
{
    using namespace spopp;
    return KXU_GUARD_RC("sp_IsPlanePairWithIntersection", 99, [&] {
        AX_CHECK(pbIsIntersecting);
        AX_CHECK(adTol && adPoint0 && adNormal0 && adPoint1 && adNormal1);
        *pbIsIntersecting = false;
        const double adD[3] = {adPoint1[0] - adPoint0[0], adPoint1[1] - adPoint0[1], adPoint1[2] - adPoint0[2]};
        // Sizes the patches by the gap: points 10 apart give a half-size of 12, so a meeting line
        // far outside the gap does not count.
        const double dHalf = 1.2 * std::sqrt(st_Dot(adD, adD));
        std::unique_ptr<NF_PLANE, PlaneFree> pz0(st_TangentPatch(adTol, adPoint0, adNormal0, dHalf));
        std::unique_ptr<NF_PLANE, PlaneFree> pz1(st_TangentPatch(adTol, adPoint1, adNormal1, dHalf));
        const double adIntTol[3] = {adTol[0], adTol[1], st_TolByIndex(0)};
        NW_LINE* pzLine = nullptr;
        int iAnswer = 0;
        const int iRc = gm_IntPlanePlane2(adIntTol, st_TolByIndex(3), pz0.get(), pz1.get(), &pzLine, &iAnswer);
        // The line itself is not used, just the answer. It is freed before the return code is
        // tested, since raising would otherwise leak it.
        if (pzLine != nullptr) {
            void* pv = pzLine;
            nwFreGeo(&pv);
        }
        if (iRc != 0)
            AX_RAISE("gm_IntPlanePlane");
        // Answer 1 is taken as a meeting. Answer -1 needs the extra test for coinciding planes:
        // two faces in one plane with a gap between them have heights 0 and pass. Any other answer
        // leaves false.
        if (iAnswer == 1)
            *pbIsIntersecting = true;
        else if (iAnswer == -1)
            *pbIsIntersecting = st_AreIdenticalPlanes(adTol, pz0.get(), pz1.get());
        return 0;
    });
}
