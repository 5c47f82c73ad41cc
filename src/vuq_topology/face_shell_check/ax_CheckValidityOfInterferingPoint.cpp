/*
 * Decides whether a close pair of points on two faces is a real interference or only follows from
 * the faces meeting nearby. ax_CheckValidityOfInterferingPoint evaluates both uv points and
 * rejects the pair when either point is near a common edge or vertex. What remains goes to
 * ax_CheckValidityOfInterferingAboutNearFaces, which looks for a short way from one point to the
 * other over a third face adjoining both. Both functions only ever lower *pbValid to 0 and
 * otherwise leave it alone, so the caller must set it to 1 beforehand.
 */
#include "vuq_topology/face_shell_check/ax_CheckFacesInterfere.h"

#include "vuq_topology/face_shell_check/ax_CheckDistFromPointToEdges.h"
#include "vuq_topology/face_shell_check/st_FaceInterferenceSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_geometry/check/mesh/gm_IsPointNearFromCurve.h"
#include "vuq_geometry/check/point_iteration/mcItePnt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

using st_interfere::Distance;
using st_interfere::Evaluate;
using st_interfere::SurfaceOf;

// The value 3 has two meanings. ax_CheckValidityOfInterferingPoint hands on the codes of its edge
// helper, so 3 from it is either a distance below tolerance or a common edge without samples; 4 to
// 7 also come from that helper.
enum : int {
    AX_RC_NULL = 1,
    AX_RC_NO_SAMPLES = 2,
    AX_RC_INVALID_DISTANCE = 3,
    AX_RC_CURVE_NOT_FOUND = 3,
    AX_RC_EVALUATE = 11,
    AX_RC_EDGE_TEST = 21,
    AX_RC_VERTEX = 22,
    AX_RC_NEAR_FACES = 31,
    AX_RC_INVALID_POINT = 255,
    AX_RC_INTERNAL = 99
};
// Shown at debug levels above this.
constexpr int DEBUG_LEVEL_SHOW = 5;
// Rough distances count once they exceed the straight one by this share of
// the distance.
constexpr double ROUGH_EXCESS = 0.001;
constexpr int ROUGH_STEPS = 10;

void st_Show(const char* acText)
{
    if (ax_GetDebugLevel() > DEBUG_LEVEL_SHOW)
        ax_ShowMessageString(AX_MESSAGE_INFO, DEBUG_LEVEL_SHOW + 1, acText);
}

// The length of the way from p1 to p2 over the surface: ten chords along
// the straight uv segment between their feet, ending in p2 itself.
int st_CheckRoughDistOnFace(NF_SURFACE* pzSurface, const double adTol[3], const double p1[3], const double p2[3],
                            double* pdDist)
{
    // The sum is an estimate: a straight uv segment need not be the shortest way over the surface.
    // By the triangle inequality it is not shorter than the straight distance from p1 to p2, apart
    // from rounding.
    static const char* const acName = "st_CheckRoughDistOnFace";
    double adFoot[3], u1 = 0, v1 = 0, u2 = 0, v2 = 0, d = 0;
    int iStatus = 0;
    // Only the uv of each foot is used further; the foot point and its distance are overwritten or
    // ignored.
    if (nfSfPrp0(pzSurface, p1, adFoot, &u1, &v1, &d, &iStatus) > 0)
        return ax_Fail(acName, 1, "nfSfPrp0");
    if (nfSfPrp0(pzSurface, p2, adFoot, &u2, &v2, &d, &iStatus) > 0)
        return ax_Fail(acName, 2, "nfSfPrp0");
    // The walk starts in p1 and not in its foot, so a gap between p1 and the surface counts in the
    // first chord.
    double adPrev[3] = {p1[0], p1[1], p1[2]};
    double dSum = 0.0;
    for (int i = 1; i <= ROUGH_STEPS; ++i) {
        // Preset to p2 for the last step, which skips the evaluation; steps 1 to 9 overwrite it
        // with the surface point at s = 0.1 to 0.9.
        double adNext[3] = {p2[0], p2[1], p2[2]};
        if (i < ROUGH_STEPS) {
            const double s = static_cast<double>(i) / ROUGH_STEPS;
            const double adUv[2] = {u1 + s * (u2 - u1), v1 + s * (v2 - v1)};
            if (!Evaluate(adTol, pzSurface, adUv, adNext, nullptr))
                return ax_Fail(acName, 3, "ax_sfvect");
        }
        dSum += Distance(adPrev, adNext);
        for (int k = 0; k < 3; ++k)
            adPrev[k] = adNext[k];
    }
    *pdDist = dSum;
    return 0;
}

// Whether the point lies within a of one of the common edges (from their
// samples), or, with b > a, where the two faces' surfaces meet within b of
// the nearest edge point and within a of the point.
int st_IsPointNearFromCommonEdges(const double adTol[3], double a, double b, const double adPoint[3],
                                  const TempDataFor2Faces& zData, const KtpEdgeSamples& zSamples, bool* pbNear)
{
    static const char* const acName = "st_IsPointNearFromCommonEdges";
    *pbNear = false;
    // Infinity keeps the second stage from running when there is no common edge.
    double dMin = std::numeric_limits<double>::infinity();
    double adFootMin[3] = {0, 0, 0};
    for (int i = 0; i < zData.nCommonEdge; ++i) {
        // The samples may cover more edges than the common ones and in another order, so the entry
        // is found by edge pointer. A common edge missing from them is a failure, not a distant
        // edge.
        int j = 0;
        while (j < zSamples.nEdge && zSamples.apzEdge[j] != zData.apzCommonEdge[i])
            ++j;
        if (j == zSamples.nEdge)
            return ax_Fail(acName, AX_RC_CURVE_NOT_FOUND, "required curve is not found.");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(zData.apzCommonEdge[i], &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 4, "ax_GetEdgeGeometryPtr");
        int bNear = 0;
        double adFoot[3] = {0, 0, 0}, dDist = 0;
        if (gm_IsPointNearFromCurve(adTol, a, adPoint, pzCurve, zSamples.anSample[j], zSamples.apdParam[j],
                                    zSamples.apdPoint[j], zSamples.apdTangent[j], zSamples.apReserved[j], &bNear,
                                    adFoot, &dDist) != 0)
            return ax_Fail(acName, 5, "gm_IsPointNearFromCurve");
        // The nearest foot over all edges is kept because the second stage starts from it.
        if (dDist < dMin) {
            dMin = dDist;
            for (int k = 0; k < 3; ++k)
                adFootMin[k] = adFoot[k];
        }
        if (bNear != 0) {
            *pbNear = true;
            return 0;
        }
    }
    // With a = 0.05, b = 0.2 and the nearest edge 0.1 away, the first stage finds nothing near and
    // the second one runs; with b at or below a it never does.
    if (!(b > a && dMin < b))
        return 0;
    NF_SURFACE* pzA = SurfaceOf(zData.pzFaceA);
    NF_SURFACE* pzB = SurfaceOf(zData.pzFaceB);
    if (pzA == nullptr || pzB == nullptr)
        return ax_Fail(acName, 6, "ax_GetFaceSurfGeometryPtr");
    // The first two values are the uv on face A, the last two on face B; together they are the
    // start of the iteration.
    double adUv[4] = {0, 0, 0, 0}, adFoot[3], d = 0;
    int iStatus = 0;
    if (nfSfPrp0(pzA, adFootMin, adFoot, &adUv[0], &adUv[1], &d, &iStatus) > 0 ||
        nfSfPrp0(pzB, adFootMin, adFoot, &adUv[2], &adUv[3], &d, &iStatus) > 0)
        return ax_Fail(acName, 7, "nfSfPrp0");
    double adMeet[3];
    int iLimit = 0;
    // No meeting point near the edge: not near.
    int32_t nKeep = 0;
    // The error count is taken before the iteration so that a failed one, which is an ordinary
    // outcome here, removes its own errors and leaves earlier ones.
    erGetNum(&nKeep);
    // A meeting point that is found must still pass both distance tests below, since the iteration
    // may end away from the edge or from the tested point.
    if (mcItePnt2(adTol, adFootMin, pzA, pzB, 2.0 * b, 0, adUv, adMeet, nullptr, &iLimit) != 0) {
        erClearTo(nKeep);
        return 0;
    }
    *pbNear = Distance(adMeet, adFootMin) < b && Distance(adMeet, adPoint) < a;
    return 0;
}

// Whether the point lies within h of a common vertex.
int st_IsPointNearFromCommonVertices(const double adPoint[3], double h, const TempDataFor2Faces& zData, bool* pbNear)
{
    *pbNear = false;
    // The first vertex closer than h settles it; one at exactly h is not near.
    for (int i = 0; i < zData.nCommonVertex; ++i) {
        double adVertex[3];
        if (ax_GetVertexGeometry(zData.apzCommonVertex[i], adVertex) != 0)
            return ax_Fail("st_IsPointNearFromCommonVertices", AX_RC_VERTEX, "ax_GetVertexGeometry");
        if (Distance(adPoint, adVertex) < h) {
            *pbNear = true;
            return 0;
        }
    }
    return 0;
}

// The distance from the point to the edges the two faces share (-1 for
// none) and the nearest edge point.
int st_DistToCommonEdges(const double adTol[3], AX_ELEMENT* pzFace, AX_ELEMENT* pzOther, const double adPoint[3],
                         double* pdDist, double adNearest[3])
{
    st_ElementArray zEdges;
    if (ax_GetFaceFaceCommonEdges(pzFace, pzOther, zEdges.Count(), zEdges.Out()) != 0)
        return ax_Fail("st_DistToCommonEdges", 1, "ax_GetFaceFaceCommonEdges");
    AX_ELEMENT* pzNearest = nullptr;
    if (ax_CheckDistFromPointToEdges(adTol, adPoint, zEdges.Size(), zEdges.Get(), pdDist, &pzNearest, adNearest) != 0)
        return ax_Fail("st_DistToCommonEdges", 2, "ax_CheckDistFromPointToEdges");
    return 0;
}

} // namespace

// The pair is rejected when a corner explains it: from P over A to Q0 on the edge shared with the
// third face, over that face to Q1 on its edge with B, and over B to Q. That way must be shorter
// than pi/2 times PQ, the ratio of a half circle to its diameter. With PQ = 1 the limit is about
// 1.571: a way of 0.2 + 1 + 0.2 = 1.4 rejects the pair, 0.4 + 1 + 0.4 = 1.8 does not.
int ax_CheckValidityOfInterferingAboutNearFaces(const double adTol[3], double dDist, AX_ELEMENT* pzFaceA,
                                                AX_ELEMENT* pzFaceB, const double adUvA[2], const double adUvB[2],
                                                int nCommonFace, AX_ELEMENT* const* apzCommonFace, int* pbValid)
{
    static const char* const acName = "ax_CheckValidityOfInterferingAboutNearFaces";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (adTol == nullptr || pzFaceA == nullptr || pzFaceB == nullptr || adUvA == nullptr || adUvB == nullptr ||
            pbValid == nullptr || (nCommonFace > 0 && apzCommonFace == nullptr))
            return ax_Fail(acName, AX_RC_NULL, "NULL pointer");
        if (dDist < adTol[1])
            return ax_Fail(acName, AX_RC_INVALID_DISTANCE, "invalid input (dTolInt)");
        NF_SURFACE* pzA = SurfaceOf(pzFaceA);
        NF_SURFACE* pzB = SurfaceOf(pzFaceB);
        double P[3], Q[3];
        if (!Evaluate(adTol, pzA, adUvA, P, nullptr) || !Evaluate(adTol, pzB, adUvB, Q, nullptr))
            return ax_Fail(acName, AX_RC_EVALUATE, "ax_sfvect");
        const double dPQ = Distance(P, Q);
        // ax_CheckValidityOfInterferingPoint passes its h as dDist. In rough mode h is at least
        // PQ, so this cannot happen; otherwise it does once PQ exceeds 5 * dToInt, and the caller
        // turns it into a warning.
        if (dPQ > dDist)
            return ax_Fail(acName, AX_RC_INVALID_POINT, "invalid interfering point");
        for (int i = 0; i < nCommonFace; ++i) {
            AX_ELEMENT* pzF = apzCommonFace[i];
            double dist0 = -1, dist1 = -1, Q0[3] = {0, 0, 0}, Q1[3] = {0, 0, 0};
            if (st_DistToCommonEdges(adTol, pzFaceA, pzF, P, &dist0, Q0) != 0)
                return ax_Fail(acName, AX_RC_EDGE_TEST, "st_DistToCommonEdges");
            // A face that shares no edge with A gives no corner.
            if (dist0 < 0 || dist0 > dDist)
                continue;
            // Asked only once P is known to be near its edge, which spares the second search for
            // most distant faces.
            if (st_DistToCommonEdges(adTol, pzFaceB, pzF, Q, &dist1, Q1) != 0)
                return ax_Fail(acName, AX_RC_EDGE_TEST, "st_DistToCommonEdges");
            if (dist1 < 0 || dist1 > dDist)
                continue;
            double dist2 = Distance(Q0, Q1);
            const double dLimit = dPQ * M_PI / 2.0;
            // The straight lengths go first because they are cheap and the later step can only
            // lengthen them: a way already too long here cannot pass below.
            if (!(dLimit > dist0 + dist1 + dist2))
                continue;
            char acLine[256];
            int32_t iA = 0, iB = 0, iF = 0;
            ax_getidx(pzFaceA, &iA);
            ax_getidx(pzFaceB, &iB);
            ax_getidx(pzF, &iF);
            std::snprintf(acLine, sizeof acLine,
                          "(ShellSelfInt)Checking whether this intersection should be skipped: (Face[%ld], "
                          "Face[%ld]) CommonFace[%ld]",
                          static_cast<long>(iA), static_cast<long>(iB), static_cast<long>(iF));
            st_Show(acLine);
            std::snprintf(acLine, sizeof acLine, "(ShellSelfInt)Dist=(%lf), Dist0=(%lf), Dist1=(%lf), Dist2=(%lf)",
                          dPQ, dist0, dist1, dist2);
            st_Show(acLine);
            double r0 = 0, r1 = 0, r2 = 0;
            NF_SURFACE* pzSF = SurfaceOf(pzF);
            if (pzSF == nullptr)
                return ax_Fail(acName, AX_RC_EVALUATE, "ax_GetFaceSurfGeometryPtr");
            if (st_CheckRoughDistOnFace(pzA, adTol, P, Q0, &r0) != 0 ||
                st_CheckRoughDistOnFace(pzB, adTol, Q, Q1, &r1) != 0 ||
                st_CheckRoughDistOnFace(pzSF, adTol, Q0, Q1, &r2) != 0)
                return ax_Fail(acName, AX_RC_EDGE_TEST, "st_CheckRoughDistOnFace");
            const double dExcess = dDist * ROUGH_EXCESS;
            // One clear excess is enough to replace all three lengths, each by the larger of its
            // two values. With dDist = 0.05 the margin is 0.00005. Without an excess the straight
            // lengths stand, and the test below succeeds as the one above did.
            if (r0 > dist0 + dExcess || r1 > dist1 + dExcess || r2 > dist2 + dExcess) {
                dist0 = std::max(dist0, r0);
                dist1 = std::max(dist1, r1);
                dist2 = std::max(dist2, r2);
                std::snprintf(acLine, sizeof acLine,
                              "(ShellSelfInt)        --->       Dist0=(%lf), Dist1=(%lf), Dist2=(%lf)", dist0, dist1,
                              dist2);
                st_Show(acLine);
            }
            // The first third face that gives a short enough way decides; otherwise the next one
            // is tried.
            if (dLimit > dist0 + dist1 + dist2) {
                *pbValid = 0;
                return 0;
            }
        }
        return 0;
    });
}

// The tests run in the order edges, vertices, third faces, and the first one that explains the
// pair ends the check with *pbValid 0 and return code 0.
int ax_CheckValidityOfInterferingPoint(const double adTol[3], double dToInt, int bRough, double dNearEdge,
                                       const TempDataFor2Faces* pzData, const KtpEdgeSamples* pzSamples,
                                       const double adUvA[2], const double adUvB[2], int* pbValid)
{
    static const char* const acName = "ax_CheckValidityOfInterferingPoint";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (adTol == nullptr || pzData == nullptr || adUvA == nullptr || adUvB == nullptr || pbValid == nullptr ||
            pzData->pzFaceA == nullptr || pzData->pzFaceB == nullptr)
            return ax_Fail(acName, AX_RC_NULL, "NULL pointer");
        // An empty record takes the place of a null pzSamples, so the code below need only ask for
        // nEdge.
        const KtpEdgeSamples zNone;
        const KtpEdgeSamples& zSamples = pzSamples != nullptr ? *pzSamples : zNone;
        if (zSamples.nEdge > 0 &&
            (zSamples.apzEdge == nullptr || zSamples.anSample == nullptr || zSamples.apdParam == nullptr ||
             zSamples.apdPoint == nullptr || zSamples.apdTangent == nullptr || zSamples.apReserved == nullptr))
            return ax_Fail(acName, AX_RC_NO_SAMPLES, "sample points should be stored for edges");
        if (dToInt < adTol[1])
            return ax_Fail(acName, AX_RC_INVALID_DISTANCE, "invalid input (dTolInt)");
        const TempDataFor2Faces& zData = *pzData;
        // A positive count with a null array is refused here, because the helpers index these
        // arrays unchecked.
        if ((zData.nCommonEdge > 0 && zData.apzCommonEdge == nullptr) ||
            (zData.nCommonVertex > 0 && zData.apzCommonVertex == nullptr) ||
            (zData.nCommonFace > 0 && zData.apzCommonFace == nullptr))
            return ax_Fail(acName, AX_RC_NULL, "NULL pointer");
        double P[3], Q[3];
        if (!Evaluate(adTol, SurfaceOf(zData.pzFaceA), adUvA, P, nullptr) ||
            !Evaluate(adTol, SurfaceOf(zData.pzFaceB), adUvB, Q, nullptr))
            return ax_Fail(acName, AX_RC_EVALUATE, "ax_sfvect");
        const double dPQ = Distance(P, Q);
        // The radius for near is five times the interference distance, widened in rough mode when
        // the points lie farther apart. With dToInt = 0.01 and PQ = 0.03 it is 0.15 in rough mode
        // and 0.05 otherwise.
        const double h = bRough != 0 && dPQ > dToInt ? 5.0 * dPQ : 5.0 * dToInt;
        // One of the two points being near a common edge or vertex is enough to reject the pair.
        for (const double* X : {P, Q}) {
            if (zData.nCommonEdge > 0) {
                bool bNear = false;
                // dNearEdge matters only on this branch, and there only when it is larger than h;
                // without samples the plain distance to the edges decides.
                if (zSamples.nEdge > 0) {
                    if (const int iRc = st_IsPointNearFromCommonEdges(adTol, h, dNearEdge, X, zData, zSamples, &bNear))
                        return ax_Fail(acName, iRc, "st_IsPointNearFromCommonEdges");
                } else {
                    double dEdge = -1;
                    if (ax_CheckDistFromPointToEdges(adTol, X, zData.nCommonEdge, zData.apzCommonEdge, &dEdge, nullptr,
                                                     nullptr) != 0)
                        return ax_Fail(acName, AX_RC_EDGE_TEST, "ax_CheckDistFromPointToEdges");
                    // A negative distance means that no edge gave one, and must not pass as
                    // smaller than h.
                    bNear = dEdge >= 0 && dEdge < h;
                }
                if (bNear) {
                    *pbValid = 0;
                    return 0;
                }
            }
            // Asked separately from the edges, since faces can share a vertex without sharing an
            // edge.
            if (zData.nCommonVertex > 0) {
                bool bNear = false;
                if (const int iRc = st_IsPointNearFromCommonVertices(X, h, zData, &bNear))
                    return ax_Fail(acName, iRc, "st_IsPointNearFromCommonVertices");
                if (bNear) {
                    *pbValid = 0;
                    return 0;
                }
            }
        }
        if (zData.nCommonFace > 0) {
            // A local copy, so that a failing call cannot change the caller's answer.
            int bValid = *pbValid;
            const int iRc = ax_CheckValidityOfInterferingAboutNearFaces(adTol, h, zData.pzFaceA, zData.pzFaceB, adUvA,
                                                                        adUvB, zData.nCommonFace, zData.apzCommonFace,
                                                                        &bValid);
            // A failure of this last test does not fail the check: a negative code is dropped
            // through erClear, a positive one becomes a warning, and in both cases *pbValid keeps
            // its value and 0 is returned.
            if (iRc < 0)
                erClear();
            else if (iRc > 0)
                ax_Warn(acName, iRc, "ax_CheckValidityOfInterferingAboutNearFaces");
            else if (bValid == 0)
                *pbValid = 0;
        }
        return 0;
    });
}
