/*
 * Decides where two extending faces meet and gives them the result as intersection edges. The
 * reference edges of each face are sampled in chain order, and the samples supply start parameters
 * for the on-surface tests, normals for the parallel test, lengths for choosing a side, and the
 * direction of a trace. Existing edges are preferred; a curve is traced only when neither side's
 * edges will do, and is then cut by the extended faces or made into one whole edge. Functions
 * returning int run in a guard that turns a raise into 99, so callers check the code and raise
 * again.
 */
#include "vuq_simplify/extension_bridge/st_CalcIntersectionCurveBetweenSurfaces.h"

#include "vuq_simplify/extension_bridge/st_BridgeCommon.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_CreateVertexForEdge.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_intersect/surface_surface/int_SsiCrv2Dir.h"
#include "vuq_intersect/surface_surface/int_SsiRefineInitialPoint.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"
#include "vuq_topology/offset_intersection/int_SsiCrvXEdges.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

const double RAD_TO_DEG = 57.29577951308232;
// Equals pi / 180, one degree in radians; it is passed to the tracing call as its angle.
const double TRACE_ANGLE = 0.017453292519943295;
const double ON_SURFACE_FACTOR = 2.5;

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The reference edges of an extending face with their directions.
struct EdgeRun {
    // The two vectors run in parallel: viDir[i] belongs to vpzEdge[i], and both go to the sampling
    // as plain arrays with one count.
    std::vector<AX_ELEMENT*> vpzEdge;
    std::vector<int32_t> viDir;
};

EdgeRun st_EdgesOf(const vuq::KtpExtendingFace& z)
{
    int n = 0;
    AX_ELEMENT** apzEdge = nullptr;
    int32_t* aiDir = nullptr;
    n = z.GetEdges(&n, &apzEdge, &aiDir);
    // The holders release the arrays on return, so the entries are copied into the result first.
    // The edges themselves are not touched.
    StAxArrayHolder<AX_ELEMENT*> zEdges(apzEdge);
    StAxArrayHolder<int32_t> zDirs(aiDir);
    EdgeRun r;
    for (int i = 0; i < n; ++i) {
        r.vpzEdge.push_back(apzEdge[i]);
        r.viDir.push_back(aiDir[i]);
    }
    return r;
}

// One side takes the other's edges as its intersection edges; the other
// keeps its whole boundary.
void st_TakeEdges(vuq::KtpExtendingFace* pzTaker, vuq::KtpExtendingFace* pzGiver, const EdgeRun& zGiven)
{
    pzTaker->AddSSIEdges(zGiven.vpzEdge);
    pzGiver->SetTrimStatus(vuq::KtpExtendingFace::TRIM_STATUS_KEEP_BOUNDARY);
}

// The pieces of the curve inside the ex face, as edges.
std::vector<AX_ELEMENT*> st_CutByExFace(const double adTol[3], double dTol0, AX_ELEMENT* pzExFace,
                                        NF_SURFACE* pzSurface, NW_CURVE* pzCurve)
{
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    // The cutting call takes an array of curves, so the single curve is wrapped in an array of
    // one.
    NW_CURVE* const apzCurve[1] = {pzCurve};
    if (int_SsiCrvXEdges2(adTol, dTol0, INT_SSI_CUT_MAKE, pzExFace, pzSurface, 0, 1, apzCurve, &nEdge, &apzEdge) !=
        0)
        AX_RAISE("int_SsiCrvXEdges2");
    StAxArrayHolder<AX_ELEMENT*> zHold(apzEdge);
    // A null array gives the range from null to null, which is an empty vector. The pointers are
    // copied out before the holder releases the array.
    return std::vector<AX_ELEMENT*>(apzEdge, apzEdge + (apzEdge != nullptr ? nEdge : 0));
}

} // namespace

int st_GetSamplePointsOnEdges(const double adTol[3], double dTol0, AX_ELEMENT* pzFace, int nEdge,
                              AX_ELEMENT* const* apzEdge, const int32_t* aiDir, AX_ROUGH_SAMPLE_POINTS* pvzSample)
{
    return KXU_GUARD_RC("st_GetSamplePointsOnEdges", 99, [&] {
        KXU_ASSERT(pvzSample != 0);
        pvzSample->clear();
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_GetEdgeUvcCorresponding2Face(apzEdge[i], pzFace, &pzUvc) != 0 || pzUvc == nullptr)
                AX_RAISE("ax_GetEdgeUvcCorresponding2Face");
            AX_ROUGH_SAMPLE_POINTS v;
            if (ax_GetSamplePointsOnUvcRough(adTol, pzUvc, &v) != 0)
                AX_RAISE("ax_GetSamplePointsOnUvcRough");
            // A direction of -1 means the edge is run against its UV curve, so its samples are
            // turned round to keep the whole list in chain order. Lengths and the reference vector
            // depend on that order.
            if (aiDir[i] == -1)
                std::reverse(v.begin(), v.end());
            // The distance is taken to the last sample kept, not the last one read, and it carries
            // over from edge to edge, so the shared corner of two edges is stored once. With dTol0
            // = 0.01 and samples at 0, 0.006 and 0.012 along a line, 0.006 is dropped and 0.012 is
            // kept.
            for (const AX_ROUGH_SAMPLE_POINT& z : v)
                if (pvzSample->empty() || st_Dist(pvzSample->back().adPoint, z.adPoint) > dTol0)
                    pvzSample->push_back(z);
        }
        return 0;
    });
}

int st_GetNearestPointOnEdges(const double adPoint[3], const AX_ROUGH_SAMPLE_POINTS& vzSample, int* piNear)
{
    return KXU_GUARD_RC("st_GetNearestPointOnEdges", 99, [&] {
        KXU_ASSERT(piNear != 0);
        *piNear = -1;
        // Starting from infinity lets the first finite distance win, and the strict comparison
        // below keeps the earlier sample on a tie: from (1,0,0), samples at x = 0 and x = 2 are
        // both 1 away and index 0 is returned. An empty list still returns 0, so callers must test
        // the index for -1.
        double dBest = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < vzSample.size(); ++i) {
            const double d = st_Dist(adPoint, vzSample[i].adPoint);
            if (d < dBest) {
                dBest = d;
                *piNear = static_cast<int>(i);
            }
        }
        return 0;
    });
}

// The samples must come from the face that owns pzSurface, not from the edges under test, because
// their UV values are used as start parameters on that surface. The answer is set to 0 at the
// start, so each early return already means "not on the surface". With no edges the answer is 1.
int st_CheckCurveOnSurf(const double adTol[3], double dTol, int nEdge, AX_ELEMENT* const* apzEdge,
                        NF_SURFACE* pzSurface, const AX_ROUGH_SAMPLE_POINTS& vzSample, int* pbOnSurf)
{
    return KXU_GUARD_RC("st_CheckCurveOnSurf", 99, [&] {
        KXU_ASSERT(pbOnSurf != 0);
        *pbOnSurf = 0;
        for (int i = 0; i < nEdge; ++i) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(apzEdge[i], &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            double adStart[3], adEnd[3];
            if (gm_GetNbcTerminals(adTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
                AX_RAISE("gm_GetNbcTerminals");
            // The sample nearest to the curve's start gives the projection a close first guess. An
            // empty sample list raises here, as there would be no guess to use.
            int iNear = -1;
            if (st_GetNearestPointOnEdges(adStart, vzSample, &iNear) != 0 || iNear < 0)
                AX_RAISE("st_GetNearestPointOnEdges");
            double adFoot[3], u = 0.0, v = 0.0, dDist = 0.0;
            if (gm_SfPrp1(pzSurface, adStart, vzSample[static_cast<size_t>(iNear)].adUv[0],
                          vzSample[static_cast<size_t>(iNear)].adUv[1], adFoot, &u, &v, &dDist, nullptr) != 0)
                AX_RAISE("gm_SfPrp1");
            // One edge off the surface settles the answer, and testing its start point first
            // spares the check of the whole curve.
            if (dDist > dTol)
                return 0;
            // The parameters of the projected start point go into the full check, which then
            // begins from a known position on the surface.
            const double adUv[2] = {u, v};
            int bOn = 0;
            if (gm_CheckCurveOnSurf3(adTol, dTol, pzCurve, pzSurface, nullptr, adUv, &bOn, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr) != 0)
                AX_RAISE("gm_CheckCurveOnSurf3");
            if (bOn == 0)
                return 0;
        }
        *pbOnSurf = 1;
        return 0;
    });
}

// Being unable to decide counts as not parallel: a raise is logged and false is returned, which
// leads the caller on towards tracing. An empty P gives true, while an empty Q with samples in P
// raises and so gives false.
bool st_IsParallelConnection(const AX_ROUGH_SAMPLE_POINTS& vzP, const AX_ROUGH_SAMPLE_POINTS& vzQ)
{
    try {
        double dAngleTol = 0.0, dVecTol = 0.0;
        if (ax_GetTolByIndex(3, &dAngleTol) != 0 || ax_GetTolByIndex(1, &dVecTol) != 0)
            AX_RAISE("ax_GetTolByIndex");
        for (const AX_ROUGH_SAMPLE_POINT& p : vzP) {
            int iNear = -1;
            if (st_GetNearestPointOnEdges(p.adPoint, vzQ, &iNear) != 0 || iNear < 0)
                AX_RAISE("st_GetNearestPointOnEdges");
            const double dAngle =
                hxVecAng(dVecTol, p.adNormal, vzQ[static_cast<size_t>(iNear)].adNormal) * RAD_TO_DEG;
            // Both ends of the range pass, since the two faces' normals may point the same way or
            // opposite ways. With a tolerance of 1 degree, 0.5 and 179.5 are accepted and 30 is
            // rejected; a single rejected sample decides the result.
            if (dAngleTol < dAngle && dAngle < 180.0 - dAngleTol)
                return false;
        }
        return true;
    } catch (const KxuException& e) {
        KxuErrorLog::ErrorPush("st_IsParallelConnection", e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
    } catch (...) {
        KxuErrorLog::ErrorPush("st_IsParallelConnection", 0, "Unknown exception", __FILE__, __LINE__);
    }
    return false;
}

double st_GetEdgeLengthFromPoints(const AX_ROUGH_SAMPLE_POINTS& vzSample)
{
    double d = 0.0;
    for (size_t i = 1; i < vzSample.size(); ++i)
        d += st_Dist(vzSample[i - 1].adPoint, vzSample[i].adPoint);
    return d;
}

int st_GetRoughRefVecFromEdges(const double adTol[3], const double adPoint[3], const AX_ROUGH_SAMPLE_POINTS& vzSample,
                               const AX_ROUGH_SAMPLE_POINTS& vzOther, double adVec[3])
{
    (void)adTol;
    (void)adPoint;
    (void)vzOther;
    return KXU_GUARD_RC("st_GetRoughRefVecFromEdges", 99, [&] {
        KXU_ASSERT(adVec != 0);
        KXU_ASSERT(!vzSample.empty());
        // Entry i holds the polyline length from the first sample to sample i, so the last entry
        // is the total.
        std::vector<double> vdLength(vzSample.size(), 0.0);
        for (size_t i = 1; i < vzSample.size(); ++i)
            vdLength[i] = vdLength[i - 1] + st_Dist(vzSample[i - 1].adPoint, vzSample[i].adPoint);
        const double h = vdLength.back() / 2.0;
        // The last sample stands in when no entry exceeds half the length, which happens when the
        // total is zero, as with a single sample. The vector is then zero.
        double m[3] = {vzSample.back().adPoint[0], vzSample.back().adPoint[1], vzSample.back().adPoint[2]};
        for (size_t i = 1; i < vzSample.size(); ++i)
            if (vdLength[i] > h) {
                // The divisor is positive, because this is the first entry above h and the one
                // before it is at most h. For (0,0,0), (2,0,0), (2,2,0) the lengths are 0, 2, 4
                // and h is 2; entry 2 is the first above it, f is 0 and the midpoint is (2,0,0).
                const double f = (h - vdLength[i - 1]) / (vdLength[i] - vdLength[i - 1]);
                for (int k = 0; k < 3; ++k)
                    m[k] = vzSample[i - 1].adPoint[k] + f * (vzSample[i].adPoint[k] - vzSample[i - 1].adPoint[k]);
                break;
            }
        for (int k = 0; k < 3; ++k)
            adVec[k] = m[k] - vzSample.front().adPoint[k];
        return 0;
    });
}

int st_GetDistanceFromPointsToCurve(const double adTol[3], const AX_ROUGH_SAMPLE_POINTS& vzSample,
                                    const NW_CURVE* pzCurve, double* pdMaxDist)
{
    return KXU_GUARD_RC("st_GetDistanceFromPointsToCurve", 99, [&] {
        KXU_ASSERT(pdMaxDist != 0);
        // Starting below zero tells "no samples" from "distance zero": an empty list fails the
        // assertion after the loop and leaves the output unwritten.
        double dMaxDist = -1.0;
        for (const AX_ROUGH_SAMPLE_POINT& z : vzSample) {
            double dDist = 0.0;
            if (ax_cvprp0(adTol, adTol[2], pzCurve, z.adPoint, nullptr, nullptr, &dDist) != 0)
                AX_RAISE("ax_cvprp0");
            dMaxDist = std::max(dMaxDist, dDist);
        }
        KXU_ASSERT(dMaxDist >= 0);
        *pdMaxDist = dMaxDist;
        return 0;
    });
}

AX_ELEMENT* st_GetRefEdgeInFace(AX_ELEMENT* pzFace)
{
    return KXU_GUARD("st_GetRefEdgeInFace", [&]() -> AX_ELEMENT* {
        int n = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (ax_CollectAllEdgeInFace(pzFace, &n, &apzEdge) != 0)
            AX_RAISE("ax_CollectAllEdgeInFace");
        // Only the array is released on return; the edge handed back is an element of the face.
        StAxArrayHolder<AX_ELEMENT*> zHold(apzEdge);
        if (n < 1 || apzEdge == nullptr) {
            KxuErrorLog::ErrorPush("st_GetRefEdgeInFace", 1, "No edge in face", __FILE__, __LINE__);
            return nullptr;
        }
        return apzEdge[0];
    });
}

int st_CreateNewEdge(AX_ELEMENT* pzRefEdge, const NW_CURVE* pzCurve, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd,
                     AX_ELEMENT** ppzEdge)
{
    return KXU_GUARD_RC("st_CreateNewEdge", 99, [&] {
        KXU_ASSERT(ppzEdge != 0);
        *ppzEdge = nullptr;
        // The new edge is built from the inside out: the reference edge's curve element is copied
        // with the new geometry, then the edge is copied onto that curve. The output stays null
        // until the vertices are in place too.
        AX_ELEMENT* pzRefCurve = nullptr;
        if (ax_GetEdgeCurve(pzRefEdge, &pzRefCurve) != 0 || pzRefCurve == nullptr)
            AX_RAISE("ax_GetEdgeCurve");
        AX_ELEMENT* pzNewCurve = nullptr;
        if (ax_CopyCurveSkeleton(pzRefCurve, 0, pzCurve, &pzNewCurve) != 0 || pzNewCurve == nullptr)
            AX_RAISE("ax_CopyCurveSkeleton");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_CopyEdgeSkeleton(pzRefEdge, pzNewCurve, &pzEdge) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_CopyEdgeSkeleton");
        // Given vertices are attached first, so that the step below has only the missing ends left
        // to fill. With both given that step is skipped, and with neither given this one is.
        if ((pzStart != nullptr || pzEnd != nullptr) && ax_AttachVertexToEdge(pzEdge, pzStart, pzEnd) != 0)
            AX_RAISE("ax_AttachVertexToEdge");
        if (pzStart == nullptr || pzEnd == nullptr) {
            double adTol[3];
            if (ax_GetTol(adTol) != 0)
                AX_RAISE("ax_GetTol");
            if (ax_CreateVertexForEdge(adTol, pzEdge) != 0)
                AX_RAISE("ax_CreateVertexForEdge");
        }
        *ppzEdge = pzEdge;
        return 0;
    });
}

int st_CalcIntersectionCurveBetweenSurfaces(const double adTol[3], double dTol0, vuq::KtpExtendingFace* pzA,
                                            vuq::KtpExtendingFace* pzB, AX_ELEMENT* pzExFaceA,
                                            AX_ELEMENT* pzExFaceB, int bCalcDist, double* pdDistA, double* pdDistB)
{
    return KXU_GUARD_RC("st_CalcIntersectionCurveBetweenSurfaces", 99, [&] {
        KXU_ASSERT(pzA != 0 && pzB != 0);
        // The distances are zeroed before anything can return, so they read 0 whenever existing
        // edges are used. When bCalcDist is set both pointers must be given, as the distance
        // helper asserts on null.
        if (pdDistA != nullptr)
            *pdDistA = 0.0;
        if (pdDistB != nullptr)
            *pdDistB = 0.0;
        NF_SURFACE* const pzSurfA = spbridge::SurfaceOf(pzA->GetFace());
        NF_SURFACE* const pzSurfB = spbridge::SurfaceOf(pzB->GetFace());
        const EdgeRun zA = st_EdgesOf(*pzA), zB = st_EdgesOf(*pzB);
        AX_ROUGH_SAMPLE_POINTS vzA, vzB;
        if (st_GetSamplePointsOnEdges(adTol, dTol0, pzA->GetFace(), static_cast<int>(zA.vpzEdge.size()),
                                      zA.vpzEdge.data(), zA.viDir.data(), &vzA) != 0)
            AX_RAISE("st_GetSamplePointsOnEdges");
        if (st_GetSamplePointsOnEdges(adTol, dTol0, pzB->GetFace(), static_cast<int>(zB.vpzEdge.size()),
                                      zB.vpzEdge.data(), zB.viDir.data(), &vzB) != 0)
            AX_RAISE("st_GetSamplePointsOnEdges");
        // Each side's edges are tested against the other side's surface, with the samples of the
        // surface's own face.
        const double dOnTol = ON_SURFACE_FACTOR * dTol0;
        int bBOnA = 0, bAOnB = 0;
        if (st_CheckCurveOnSurf(adTol, dOnTol, static_cast<int>(zB.vpzEdge.size()), zB.vpzEdge.data(), pzSurfA, vzA,
                                &bBOnA) != 0 ||
            st_CheckCurveOnSurf(adTol, dOnTol, static_cast<int>(zA.vpzEdge.size()), zA.vpzEdge.data(), pzSurfB, vzB,
                                &bAOnB) != 0)
            AX_RAISE("st_CheckCurveOnSurf");
        if (bBOnA != 0 && bAOnB != 0) {
            // When each boundary lies on the other surface, the longer side takes the edges and A
            // wins near ties. With dTol0 = 0.01 and A 1.0 long, A takes from a B of 1.005 (1.01 >
            // 1.005), but B takes if it is 1.02 long. Normals are not compared in this case.
            if (st_GetEdgeLengthFromPoints(vzA) + dTol0 > st_GetEdgeLengthFromPoints(vzB))
                st_TakeEdges(pzA, pzB, zB);
            else
                st_TakeEdges(pzB, pzA, zA);
            return 0;
        }
        // Lying on the surface is not enough when it holds one way only; the normals must agree as
        // well. If B's edge lies on A's plane but B rises from it at 30 degrees, this fails and
        // the curve is traced.
        if (bBOnA != 0 && st_IsParallelConnection(vzB, vzA)) {
            st_TakeEdges(pzA, pzB, zB);
            return 0;
        }
        if (bAOnB != 0 && st_IsParallelConnection(vzA, vzB)) {
            st_TakeEdges(pzB, pzA, zA);
            return 0;
        }
        // The traced curve.
        int bExistIni = 0;
        // The guess point and its parameters are filled here and feed both the refinement and the
        // trace, so this call must come first. Finding no guess is an error.
        double dValue = 0.0, adGuess[3], adUv[4];
        if (pzA->GetFFIInitialGuessPoint(pzB->GetFace(), &bExistIni, &dValue, adGuess, adUv) != 0)
            AX_RAISE("KtpExtendingFace::GetFFIInitialGuessPoint");
        KXU_ASSERT(bExistIni == ( 1 ));
        double adStart[3];
        // If the guess cannot be refined, the function returns 0 with no edges added to either
        // side, so the return code alone does not show that a meeting line was found.
        if (int_SsiRefineInitialPoint(adTol, adGuess, pzSurfA, pzSurfB, adUv, dTol0,
                                      std::numeric_limits<double>::infinity(), adStart) != 0)
            return 0;
        double adRef[3];
        // The direction comes from A's samples, from the first one towards the middle of its
        // boundary.
        if (st_GetRoughRefVecFromEdges(adTol, adStart, vzA, vzB, adRef) != 0)
            AX_RAISE("st_GetRoughRefVecFromEdges");
        grh::CurveHolder zCurve;
        if (int_SsiCrv2Dir(adTol, dTol0, TRACE_ANGLE, pzSurfA, pzSurfB, adStart, adUv, adRef, &zCurve.p) != 0 ||
            zCurve.p == nullptr)
            AX_RAISE("int_SsiCrv2Dir");
        // With A's boundary along x = 0.9, B's along x = 1 and the traced curve along x = 1, the
        // results are 0.1 for A and 0 for B.
        if (bCalcDist != 0) {
            if (st_GetDistanceFromPointsToCurve(adTol, vzA, zCurve.p, pdDistA) != 0 ||
                st_GetDistanceFromPointsToCurve(adTol, vzB, zCurve.p, pdDistB) != 0)
                AX_RAISE("st_GetDistanceFromPointsToCurve");
        }
        AX_ELEMENT* pzWhole = nullptr;
        // The uncut edge is needed as soon as one side has no extended face. It is modelled on an
        // edge of A's face even if only B lacks one, and its end vertices are made at the curve's
        // ends.
        if (pzExFaceA == nullptr || pzExFaceB == nullptr) {
            AX_ELEMENT* const pzRef = st_GetRefEdgeInFace(pzA->GetFace());
            if (pzRef == nullptr || st_CreateNewEdge(pzRef, zCurve.p, nullptr, nullptr, &pzWhole) != 0)
                AX_RAISE("st_CreateNewEdge");
        }
        vuq::KtpExtendingFace* const apzSide[2] = {pzA, pzB};
        AX_ELEMENT* const apzEx[2] = {pzExFaceA, pzExFaceB};
        for (int i = 0; i < 2; ++i) {
            // Each side is handled by itself: one with an extended face gets the pieces inside it,
            // the other gets the whole edge. With neither face given, both sides share the same
            // edge element.
            if (apzEx[i] != nullptr)
                apzSide[i]->AddSSIEdges(
                    st_CutByExFace(adTol, dTol0, apzEx[i], spbridge::SurfaceOf(apzSide[i]->GetFace()), zCurve.p));
            else
                apzSide[i]->AddSSIEdges({pzWhole});
        }
        return 0;
    });
}
