/*
 * Lays rows of sample points outward from the outer edges of a set of faces. Points already in the
 * list and tagged as lying on an outer edge give the candidates. Each candidate that passes the
 * angle tests gets an outgoing unit vector, which is cut at a box in a local frame, screened or
 * repaired, and then filled with points. Vectors, lengths, segments and drop flags sit in parallel
 * arrays under one index, so they must keep the same size and order. New points are appended to
 * the list that is being read, which is why indices and copies are used around the appends.
 */
#include "vuq_simplify/step_removal/st_CalculateOutsideSamplePointAroundOuterLoop.h"

#include "vuq_simplify/step_removal/st_CalcPoints4SurfaceCalculation.h"
#include "vuq_simplify/step_removal/st_FaceApproximationSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <limits>

namespace {

using apx::Must;

constexpr double kTwentyDegrees = 0.3490658503988659;
constexpr double kThirtyDegrees = 0.5235987755982988;
constexpr double kFiftyDegrees = 0.8726646259971648;
constexpr double kHundredTwentyDegrees = 2.0943951023931953;

// A local frame with origin o and the rows of f as axes. World undoes Of as long as the rows are
// orthonormal. Dir leaves the origin out, so directions must go through it and positions through
// Of.
struct Local {
    ST_VEC3 o{};
    ST_FRAME f{};
    ST_VEC3 Of(const ST_VEC3& p) const
    {
        const ST_VEC3 d = apx::Sub(p, o);
        return {apx::Dot(d, apx::Row(f, 0)), apx::Dot(d, apx::Row(f, 1)), apx::Dot(d, apx::Row(f, 2))};
    }
    ST_VEC3 Dir(const ST_VEC3& v) const
    {
        return {apx::Dot(v, apx::Row(f, 0)), apx::Dot(v, apx::Row(f, 1)), apx::Dot(v, apx::Row(f, 2))};
    }
    ST_VEC3 World(const ST_VEC3& l) const
    {
        return apx::Add(o, apx::Add(apx::Mul(l[0], apx::Row(f, 0)),
                                    apx::Add(apx::Mul(l[1], apx::Row(f, 1)), apx::Mul(l[2], apx::Row(f, 2)))));
    }
};

// Box of local x, y: minimum x, minimum y, maximum x, maximum y.
using Box = std::array<double, 4>;

// The smallest positive parameter at which p + t v leaves the box through
// x or y; false when there is none.
bool HitBox(const Box& zBox, const ST_VEC3& p, const ST_VEC3& v, double dTol1, double* pt)
{
    // An axis along which v hardly moves is skipped, which also avoids a division by nearly zero.
    // A positive component is tested against the maximum and a negative one against the minimum.
    // With box {-10, -10, 30, 20}, p = (25, 5) and v = (0.6, 0.8), x gives 5 / 0.6 = 8.33 and y
    // gives 15 / 0.8 = 18.75, so the result is 8.33. When the result is false, *pt is left
    // untouched.
    bool bHit = false;
    for (int a = 0; a < 2; ++a) {
        if (std::fabs(v[static_cast<size_t>(a)]) < dTol1)
            continue;
        const double dBound = v[static_cast<size_t>(a)] > 0 ? zBox[static_cast<size_t>(2 + a)] : zBox[static_cast<size_t>(a)];
        const double t = (dBound - p[static_cast<size_t>(a)]) / v[static_cast<size_t>(a)];
        if (t > 0 && (!bHit || t < *pt)) {
            *pt = t;
            bHit = true;
        }
    }
    return bHit;
}

// Takes its argument by value because it sorts it. An even count gives the upper of the two middle
// values, so {1, 2, 3, 4} gives 3, and an empty list gives 0.
double UpperMedian(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The oriented unit normal of a face at (u, v).
bool FaceNormal(AX_ELEMENT* pzFace, const apx::Tol& zTol, const double adUv[2], ST_VEC3* pN)
{
    NF_SURFACE* pzSurf = nullptr;
    Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf), "ax_GetFaceSurfGeometryPtr");
    ST_VEC3 p{}, n{};
    Must(gm_GetVectorsOnSrf(zTol.ad, pzSurf, adUv, p.data(), nullptr, nullptr, n.data()), "gm_GetVectorsOnSrf");
    // A normal too short to be scaled to unit length makes the result false, and the caller then
    // leaves this face out of its sum.
    if (!apx::Unit(zTol.Zero(), n, pN))
        return false;
    int eDir = 0;
    // The normal is reversed only when the shell direction is known to be -1. If the direction
    // cannot be obtained, the normal of the surface is kept as it is.
    if (st_GetFaceDirInShell(pzFace, &eDir) == 0 && eDir == -1)
        *pN = apx::Neg(*pN);
    return true;
}

// Sends one row of points from an extreme vertex towards one side of the box. iSide 0 means the
// minimum side and 1 the maximum side, and iAxis is 0 for x and 1 for y. A vertex with no face in
// setFace, or a direction that meets no box side, adds nothing and still returns 0.
int st_AddOutPointAtCornerVertex(AX_ELEMENT* pzVertex, int iSide, int iAxis, const st_ElementIdSet& setFace,
                                 const Local& zLocal, const Box& zBox, double m, ST_SAMPLE_POINTS* pvPoint)
{
    return KXU_GUARD_RC("st_AddOutPointAtCornerVertex", 99, [&] {
        std::vector<AX_ELEMENT*> vFace;
        for (AX_ELEMENT* pz : st_Collect("ax_GetVertexAllFace", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetVertexAllFace(pzVertex, pn, papz);
             }))
            if (setFace.count(pz) != 0)
                vFace.push_back(pz);
        if (vFace.empty())
            return 0;
        const apx::Tol zTol;
        // Unit normals are summed, so each usable face has the same weight whatever its size.
        // Normals that cancel out, or no usable face at all, leave a sum that cannot be scaled,
        // and that is reported as an error.
        ST_VEC3 s{0, 0, 0};
        for (AX_ELEMENT* pzFace : vFace) {
            double dGap = 0, adUv[2] = {0, 0};
            Must(ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv), "ax_GetVertexSurfGap2");
            ST_VEC3 n{};
            if (FaceNormal(pzFace, zTol, adUv, &n))
                s = apx::Add(s, n);
        }
        ST_VEC3 n{};
        Must(apx::Unit(zTol.Zero(), s, &n) ? 0 : 1, "hxVecUnt");
        ST_VEC3 a = apx::Row(zLocal.f, iAxis);
        if (iSide == 0)
            a = apx::Neg(a);
        // With n of unit length this double product equals a - (a.n) n, the part of the axis
        // direction that lies in the tangent plane. It is not scaled to unit length, so the t
        // found below counts multiples of d. Point p + t d still lands on the box, and the vector
        // and t must be passed on together.
        const ST_VEC3 d = apx::Cross(n, apx::Cross(a, n));
        ST_VEC3 p{};
        Must(ax_GetVertexGeometry(pzVertex, p.data()), "ax_GetVertexGeometry");
        double t = 0;
        if (!HitBox(zBox, zLocal.Of(p), zLocal.Dir(d), zTol.Zero(), &t))
            return 0;
        if (st_CreateOutSamplePointFromPointAndOutVec(p, n, d, t, m, vFace.front(), pvPoint) != 0)
            return 99;
        return 0;
    });
}

// Compares how far the end vertices of the candidate edges reach with how far the kept points
// reach, in local x and y. Where a vertex reaches further, a row of points is started from it. A
// failure at one side is only a warning, and the other sides are still handled.
int st_CreateSamplePointOnMinMaxBox(const st_ElementIdSet& setFace, const ST_SAMPLE_POINTS& vCandidate,
                                    const std::vector<ST_VEC3>& vKept, const Local& zLocal, const Box& zBox, double m,
                                    ST_SAMPLE_POINTS* pvPoint)
{
    static const char* const acName = "st_CreateSamplePointOnMinMaxBox";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Neighbouring edges share vertices, and the set makes each vertex count once.
        st_ElementIdSet setVertex;
        for (const ST_SAMPLE_POINT& z : vCandidate) {
            AX_ELEMENT* pzEdge = nullptr;
            Must(ax_GetUvcEdge(z.pzUvc, &pzEdge), "ax_GetUvcEdge");
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            Must(ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd), "ax_GetEdgeVertices");
            for (AX_ELEMENT* pz : {pzStart, pzEnd})
                if (pz != nullptr)
                    setVertex.insert(pz);
        }
        if (setVertex.empty())
            return 0;
        // Extreme vertices: minimum x, minimum y, maximum x, maximum y.
        std::array<AX_ELEMENT*, 4> apzExtreme{};
        std::array<double, 4> adVertex{};
        // The first vertex fills all four extremes, so no artificial start value is needed. After
        // that a vertex must be strictly further out to replace the one held, so on a tie the
        // earlier one stays. One vertex may be the extreme of two sides and then gets a row
        // towards each.
        bool bFirst = true;
        for (AX_ELEMENT* pz : setVertex) {
            ST_VEC3 p{};
            Must(ax_GetVertexGeometry(pz, p.data()), "ax_GetVertexGeometry");
            const ST_VEC3 l = zLocal.Of(p);
            for (int a = 0; a < 2; ++a) {
                const size_t iMin = static_cast<size_t>(a), iMax = static_cast<size_t>(2 + a);
                if (bFirst || l[iMin] < adVertex[iMin]) {
                    adVertex[iMin] = l[iMin];
                    apzExtreme[iMin] = pz;
                }
                if (bFirst || l[iMin] > adVertex[iMax]) {
                    adVertex[iMax] = l[iMin];
                    apzExtreme[iMax] = pz;
                }
            }
            bFirst = false;
        }
        // Starting at zero is right only because the caller puts the local origin at the first
        // kept point, whose local coordinates are therefore zero. With another origin the box
        // could include a place where no kept point lies.
        Box zKept{0, 0, 0, 0};
        for (const ST_VEC3& p : vKept) {
            const ST_VEC3 l = zLocal.Of(p);
            for (size_t a = 0; a < 2; ++a) {
                zKept[a] = std::min(zKept[a], l[a]);
                zKept[2 + a] = std::max(zKept[2 + a], l[a]);
            }
        }
        for (int iSide = 0; iSide < 2; ++iSide)
            for (int a = 0; a < 2; ++a) {
                // Maps side and axis to the order of Box: 0 is minimum x, 1 minimum y, 2 maximum
                // x, 3 maximum y. If the kept points start at x = -3 and a vertex lies at x = -5,
                // then -3 > -5 holds for index 0 and that vertex gets a row towards minimum x.
                const size_t i = static_cast<size_t>(2 * iSide + a);
                const bool bBeyond = iSide == 0 ? zKept[i] > adVertex[i] : adVertex[i] > zKept[i];
                if (bBeyond &&
                    st_AddOutPointAtCornerVertex(apzExtreme[i], iSide, a, setFace, zLocal, zBox, m, pvPoint) != 0)
                    ax_Warn(acName, 0, "st_AddOutPointAtCornerVertex");
            }
        return 0;
    });
}

} // namespace

// Puts points along adVec up to dLength. The start point itself is not repeated, and the last
// point lies exactly at dLength. The point and normal are taken by reference while pvPoint grows,
// so they must not refer to elements of that same vector.
int st_CreateOutSamplePointFromPointAndOutVec(const ST_VEC3& adPoint, const ST_VEC3& adNormal, const ST_VEC3& adVec,
                                              double dLength, double dSpacing, AX_ELEMENT* pzFace,
                                              ST_SAMPLE_POINTS* pvPoint)
{
    return KXU_GUARD_RC("st_CreateOutSamplePointFromPointAndOutVec", 99, [&] {
        AX_CHECK(pvPoint != nullptr && dSpacing > 0);
        const double dSteps = dLength / dSpacing + 0.5;
        // A vector far beyond the spacing would ask for an unbounded count.
        AX_CHECK(std::isfinite(dSteps) && dSteps < 1e6);
        // The count is rounded to the nearest whole number and is at least 1, and the step is then
        // stretched or shrunk to fit. Length 10 with spacing 3 gives 3.83, hence 3 points, at
        // 3.33, 6.67 and 10.
        const int n = std::max(1, static_cast<int>(dSteps));
        for (int k = 1; k <= n; ++k) {
            ST_SAMPLE_POINT z;
            z.iKind = ST_SAMPLE_OUTSIDE;
            z.adPoint = apx::Add(adPoint, apx::Mul(k * dLength / n, adVec));
            z.adNormal = adNormal;
            z.adRefNormal = adNormal;
            z.pzFace = pzFace;
            pvPoint->push_back(z);
        }
        return 0;
    });
}

// Replaces each vector by the unit sum of itself and its two neighbours, with the list taken as a
// closed ring. A neighbour that is flagged or turned by more than 120 degrees is left out, since
// it would nearly cancel the vector. For (1, 0, 0) with neighbours (0, 1, 0) and (-1, 0, 0), the
// second is skipped and the result is (0.707, 0.707, 0).
int st_SmoothOutgoingVector(const std::vector<ST_VEC3>& vV, const std::vector<int>& viFlag,
                            std::vector<ST_VEC3>* pvW)
{
    return KXU_GUARD_RC("st_SmoothOutgoingVector", 99, [&] {
        AX_CHECK(pvW != nullptr && viFlag.size() == vV.size());
        const apx::Tol zTol;
        const size_t n = vV.size();
        // Results go to a separate list so that each sum uses the old neighbours and does not
        // depend on the order of the loop. Flagged entries, and sums that cannot be scaled to unit
        // length, come out as zero vectors.
        std::vector<ST_VEC3> vW(n, ST_VEC3{0, 0, 0});
        for (size_t i = 0; i < n; ++i) {
            if (viFlag[i] != 0)
                continue;
            ST_VEC3 s = vV[i];
            for (size_t j : {(i + n - 1) % n, (i + 1) % n}) {
                double dAngle = 0;
                if (j != i && viFlag[j] == 0 && apx::Angle(zTol.Zero(), vV[j], vV[i], &dAngle) &&
                    dAngle <= kHundredTwentyDegrees)
                    s = apx::Add(s, vV[j]);
            }
            if (!apx::Unit(zTol.Zero(), s, &vW[i]))
                vW[i] = ST_VEC3{0, 0, 0};
        }
        *pvW = vW;
        return 0;
    });
}

// Finds up to two successive ring neighbours on each side of point k, row 0 going backwards and
// row 1 forwards. With five closely spaced points and k = 0, row 0 becomes {4, 3} and row 1
// becomes {1, 2}. An entry of -1 means that there is no such neighbour.
int st_GetId2CheckInt(const std::vector<ST_VEC3>& vKept, size_t k, double dSpacing, int aiIdChk[2][2])
{
    return KXU_GUARD_RC("st_GetId2CheckInt", 99, [&] {
        AX_CHECK(aiIdChk);
        AX_CHECK(k < vKept.size());
        const size_t n = vKept.size();
        for (int iSide = 0; iSide < 2; ++iSide) {
            aiIdChk[iSide][0] = aiIdChk[iSide][1] = -1;
            const auto Step = [&](size_t i) { return iSide == 0 ? (i + n - 1) % n : (i + 1) % n; };
            const size_t q1 = Step(k);
            // A gap of more than twice the spacing ends the search on this side, so the second
            // neighbour is not looked for across a break in the chain.
            if (q1 == k || apx::Len(apx::Sub(vKept[q1], vKept[k])) > 2 * dSpacing)
                continue;
            aiIdChk[iSide][0] = static_cast<int>(q1);
            const size_t q2 = Step(q1);
            // The second gap is measured from the first neighbour, not from k. In a ring of two
            // points the second step leads back to k and is refused.
            if (q2 != k && q2 != q1 && apx::Len(apx::Sub(vKept[q2], vKept[q1])) <= 2 * dSpacing)
                aiIdChk[iSide][1] = static_cast<int>(q2);
        }
        return 0;
    });
}

// Compares the signs of two cross products in x and y, while z is ignored. A point exactly on the
// line gives a product of zero and so does not count as being on a different side.
bool st_IsPointPairOnDifferentSidesOfLine(const ST_SEGMENT& zLine, const double* adP, const double* adQ)
{
    const double dx = zLine[3] - zLine[0], dy = zLine[4] - zLine[1];
    const double sp = dx * (adP[1] - zLine[1]) - dy * (adP[0] - zLine[0]);
    const double sq = dx * (adQ[1] - zLine[1]) - dy * (adQ[0] - zLine[0]);
    return sp * sq < 0;
}

// Each segment must separate the ends of the other. For (0,0)-(2,2) and (0,2)-(2,0) the cross
// products against the first are 4 and -4, and the reverse test also changes sign, so they cross.
// Segments that merely touch, or one with zero length, are reported as not crossing.
bool st_IsIntersecting2DLinePair(const ST_SEGMENT& zA, const ST_SEGMENT& zB)
{
    return st_IsPointPairOnDifferentSidesOfLine(zA, &zB[0], &zB[3]) &&
           st_IsPointPairOnDifferentSidesOfLine(zB, &zA[0], &zA[3]);
}

bool st_IsSmallAngleFromBndDir(int iSide, int iAxis, const ST_SEGMENT& zSegment)
{
    // Outward angles by side and axis: minimum x is pi, minimum y is -pi/2, maximum x is 0 and
    // maximum y is pi/2.
    static const double adOut[2][2] = {{M_PI, -M_PI / 2}, {0.0, M_PI / 2}};
    const double a = std::atan2(zSegment[4] - zSegment[1], zSegment[3] - zSegment[0]);
    double d = std::fabs(a - adOut[iSide][iAxis]);
    // Angles near pi and -pi are close in direction but far apart as numbers. A segment at -170
    // degrees against the minimum x direction at 180 gives 350, which becomes 10 and is accepted,
    // the limit being 60 degrees.
    if (d > M_PI)
        d = 2 * M_PI - d;
    return d <= M_PI / 3;
}

// Looks both ways round the ring for the nearest point that is neither flagged nor crossing, and
// takes the closer of the two, the forward one on a tie. The result stays k itself when no such
// point exists or when the closer one is more than four spacings away.
int st_GetReferencePoint4Repair(const std::vector<ST_VEC3>& vKept, size_t k, const std::vector<int>& viFlag,
                                const std::vector<int>& viCross, double dSpacing, size_t* piIdReference)
{
    return KXU_GUARD_RC("st_GetReferencePoint4Repair", 99, [&] {
        AX_CHECK(piIdReference);
        AX_CHECK(k < vKept.size() && viFlag.size() == vKept.size() && viCross.size() == vKept.size());
        *piIdReference = k;
        const size_t n = vKept.size();
        const auto Search = [&](bool bForward) {
            size_t i = k;
            // The body runs before the test so that the search leaves k at once. Coming back to k
            // ends it, which guarantees a stop even when all other points are unusable.
            do {
                i = bForward ? (i + 1) % n : (i + n - 1) % n;
            } while (i != k && (viFlag[i] != 0 || viCross[i] != 0));
            return i;
        };
        const size_t iBack = Search(false), iFore = Search(true);
        if (iBack == k || iFore == k)
            return 0;
        const double dBack = apx::Len(apx::Sub(vKept[iBack], vKept[k]));
        const double dFore = apx::Len(apx::Sub(vKept[iFore], vKept[k]));
        const size_t r = dFore <= dBack ? iFore : iBack;
        if (std::min(dBack, dFore) <= 4 * dSpacing)
            *piIdReference = r;
        return 0;
    });
}

// Aims the line of point k at the end of the line of point r, so that the two meet there instead
// of crossing. With r at (0,0), direction (0,1) and length 10, and k at (6,2), the difference is
// (-6,8), so k gets length 10 and direction (-0.6, 0.8). When r equals k, the direction and length
// stay as they were.
int st_RepairOutgoingVectorByGoodNeighbor(const std::vector<ST_VEC3>& vKept, std::vector<ST_VEC3>* pvVec,
                                          std::vector<double>* pvLength, size_t k, size_t r)
{
    static const char* const acName = "st_RepairOutgoingVectorByGoodNeighbor";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pvVec != nullptr && pvLength != nullptr && k < vKept.size() && r < vKept.size() &&
                 pvVec->size() == vKept.size() && pvLength->size() == vKept.size());
        const ST_VEC3 v = apx::Sub(apx::Add(vKept[r], apx::Mul((*pvLength)[r], (*pvVec)[r])), vKept[k]);
        double dTol = 0;
        Must(ax_GetTolByIndex(1, &dTol), "ax_GetTolByIndex");
        const double d = apx::Len(v);
        // An end point that practically coincides with k gives no direction. The arrays are still
        // unchanged here, and the caller drops the point.
        if (d < dTol)
            return ax_Fail(acName, 99, "hxVecUnt");
        (*pvVec)[k] = apx::Mul(1.0 / d, v);
        (*pvLength)[k] = d;
        return 0;
    });
}

// Within each bucket, one of two crossing lines is flagged: the one that starts further inside,
// away from the bucket's side. In the minimum x bucket, starts at -4 and -1 lose the one at -1. On
// equal starts the later one is flagged. Lines from different buckets are not compared.
int st_ExcludeIntersectingOutgoingLineMultiFaceFroupCase(const std::vector<ST_SEGMENT>& vSegment,
                                                         const std::array<std::vector<size_t>, 4>& avBucket,
                                                         std::vector<int>* pviFlag)
{
    return KXU_GUARD_RC("st_ExcludeIntersectingOutgoingLineMultiFaceFroupCase", 99, [&] {
        AX_CHECK(pviFlag != nullptr && pviFlag->size() == vSegment.size());
        std::vector<int>& viFlag = *pviFlag;
        for (size_t b = 0; b < 4; ++b) {
            const bool bMinSide = b < 2;
            const size_t a = b % 2;
            const std::vector<size_t>& v = avBucket[b];
            for (size_t ip = 0; ip < v.size(); ++ip) {
                const size_t p = v[ip];
                AX_CHECK(p < vSegment.size());
                // The inner loop stops as soon as p itself is flagged, because a dropped line must
                // not knock out others.
                for (size_t iq = ip + 1; iq < v.size() && viFlag[p] == 0; ++iq) {
                    const size_t q = v[iq];
                    AX_CHECK(q < vSegment.size());
                    if (viFlag[q] != 0 || !st_IsIntersecting2DLinePair(vSegment[p], vSegment[q]))
                        continue;
                    const double sp = vSegment[p][a], sq = vSegment[q][a];
                    const bool bFlagP = bMinSide ? sp > sq : sp < sq;
                    viFlag[bFlagP ? p : q] = 1;
                }
            }
        }
        return 0;
    });
}

// Finds the main edge direction of the faces that own the sample points, as a vector in the plane
// of the first two frame rows. Edges are grouped by direction, and the group with the longest
// summed vector wins. The result is a zero vector when no edge is usable, and it is otherwise not
// scaled to unit length.
int st_ModifyTranslationMatrixByEdgeDir(const ST_SAMPLE_POINTS& vPoint, const ST_FRAME& zFrame, int nGroup,
                                        ST_VEC3* padDir)
{
    return KXU_GUARD_RC("st_ModifyTranslationMatrixByEdgeDir", 99, [&] {
        AX_CHECK(padDir);
        *padDir = ST_VEC3{0, 0, 0};
        const apx::Tol zTol;
        st_ElementIdSet setFace, setEdge;
        for (const ST_SAMPLE_POINT& z : vPoint)
            if (z.pzFace != nullptr)
                setFace.insert(z.pzFace);
        for (AX_ELEMENT* pzFace : setFace)
            for (AX_ELEMENT* pzEdge : st_Collect("ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_CollectAllEdgeInFace(pzFace, pn, papz);
                 }))
                setEdge.insert(pzEdge);
        const ST_VEC3 x = apx::Row(zFrame, 0), y = apx::Row(zFrame, 1);
        std::vector<std::array<double, 2>> vCluster;
        for (AX_ELEMENT* pzEdge : setEdge) {
            // With nGroup equal to 0, edges that belong to fewer than two faces are ignored.
            if (nGroup == 0) {
                int nEdgeFace = 0;
                AX_ELEMENT** apzEdgeFace = nullptr;
                const int iRc = ax_GetEdgeAllFace(pzEdge, &nEdgeFace, &apzEdgeFace);
                // The array is handed to st_Take before the return code is tested, so this happens
                // on failure as well.
                st_Take(nEdgeFace, apzEdgeFace);
                Must(iRc, "ax_GetEdgeAllFace");
                if (nEdgeFace < 2)
                    continue;
            }
            AX_ELEMENT* pzCurve = nullptr;
            Must(ax_GetEdgeCurve(pzEdge, &pzCurve), "ax_GetEdgeCurve");
            int iDegen = 0;
            Must(ax_GetCurveDegenFlag(pzCurve, &iDegen), "ax_GetCurveDegenFlag");
            if (iDegen == 1)
                continue;
            NW_CURVE* pzGeom = nullptr;
            Must(ax_GetCurveGeometryPtr(pzCurve, &pzGeom), "ax_GetCurveGeometryPtr");
            double t0 = 0, t1 = 0;
            Must(gm_GetCurveParamRange(pzGeom, &t0, &t1), "gm_GetCurveParamRange");
            ST_VEC3 p{}, d{}, u{};
            Must(ax_gtptvc(zTol.ad, 1, 0.5 * (t0 + t1), pzGeom, p.data(), d.data(), nullptr), "ax_gtptvc");
            if (!apx::Unit(zTol.Zero(), d, &u))
                continue;
            double dLength = 0;
            Must(ax_clcvln(pzCurve, &dLength), "ax_clcvln");
            // Scaling the unit tangent by the curve length makes long edges weigh more in the sums
            // than short ones.
            u = apx::Mul(dLength, u);
            std::array<double, 2> v2{apx::Dot(u, x), apx::Dot(u, y)};
            // An edge has no preferred sense, so vectors are turned to non-negative x before
            // grouping. Edges of 10 along x and 4 along -x thus add up to (14, 0) and outweigh a
            // single edge of 12 along y.
            if (v2[0] < 0)
                v2 = {-v2[0], -v2[1]};
            bool bJoined = false;
            // An edge joins the first group within 30 degrees, and the group's direction shifts
            // with each addition. The order in which edges come can therefore influence the
            // grouping.
            for (std::array<double, 2>& c : vCluster) {
                const double ac[3] = {c[0], c[1], 0}, av[3] = {v2[0], v2[1], 0};
                double dAngle = 0;
                if (hxVecRad(zTol.Zero(), ac, av, &dAngle) == 0 && std::fabs(dAngle) < kThirtyDegrees) {
                    c[0] += v2[0];
                    c[1] += v2[1];
                    bJoined = true;
                    break;
                }
            }
            if (!bJoined)
                vCluster.push_back(v2);
        }
        double dBest = -1;
        for (const std::array<double, 2>& c : vCluster) {
            const double d = std::hypot(c[0], c[1]);
            if (d > dBest) {
                dBest = d;
                *padDir = apx::Add(apx::Mul(c[0], x), apx::Mul(c[1], y));
            }
        }
        return 0;
    });
}

// Appends the outside points to pvPoint. L is how far the outgoing lines reach when the box is
// built, m is the point spacing, and dDiagonal limits the line length. Returns 0 also when there
// is nothing to add, and -1 when nGroup is 1 but the candidates carry different loop tags. That
// case is found before anything is appended.
int st_CalculateOutsideSamplePointAroundOuterLoop(int nFace, AX_ELEMENT* const* apzFace, int nGroup,
                                                  ST_SAMPLE_POINTS* pvPoint, const ST_FRAME& zFrame,
                                                  size_t nFlagged, const std::vector<unsigned char>& vbFlag,
                                                  double L, double m, double dDiagonal)
{
    static const char* const acName = "st_CalculateOutsideSamplePointAroundOuterLoop";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pvPoint != nullptr && (nFace == 0 || apzFace != nullptr) && vbFlag.size() >= nFlagged);
        const apx::Tol zTol;
        const double dTol1 = zTol.Zero();
        ST_SAMPLE_POINTS& vPoint = *pvPoint;
        const bool bOneGroup = nGroup == 1;
        // 1. The frame, turned to the dominant edge direction. A zero
        // direction would leave X and Y zero, so the given frame is kept.
        Local zLocal;
        zLocal.f = zFrame;
        ST_VEC3 e{};
        if (st_ModifyTranslationMatrixByEdgeDir(vPoint, zFrame, nGroup, &e) == 0 && apx::Unit(dTol1, e, &e)) {
            const ST_VEC3 z = apx::Row(zFrame, 2);
            ST_VEC3 y{}, x{};
            // Y is made perpendicular to the third row first, and X is then built from Y and that
            // row, so the axes stay orthogonal and right-handed. With z = (0,0,1) and e = (0,1,0),
            // Y is (-1,0,0) and X is (0,1,0). Both must succeed before either row is replaced.
            if (apx::Unit(dTol1, apx::Cross(z, e), &y) && apx::Unit(dTol1, apx::Cross(y, z), &x)) {
                apx::SetRow(&zLocal.f, 0, x);
                apx::SetRow(&zLocal.f, 1, y);
            }
        }
        // Points beyond nFlagged have no entry in vbFlag and count as not flagged, so the range
        // test must come first.
        const auto Flagged = [&](size_t i) { return i < nFlagged && vbFlag[i] != 0; };
        const auto WithinOfRef = [&](const ST_SAMPLE_POINT& z, double dLimit) {
            double dAngle = 0;
            return apx::Angle(dTol1, z.adNormal, z.adRefNormal, &dAngle) && dAngle <= dLimit;
        };
        // 2. Candidates.
        const size_t n0 = vPoint.size();
        std::vector<size_t> viCand;
        int iFirstTag = -1;
        for (size_t i = 0; i < n0; ++i) {
            const ST_SAMPLE_POINT& z = vPoint[i];
            if (Flagged(i) || z.iKind != ST_SAMPLE_ON_OUTER_EDGE || !WithinOfRef(z, M_PI / 2))
                continue;
            // Negative tags are not compared: tags 3, -1, 3 pass, while 3 and 5 end the
            // calculation.
            if (bOneGroup && z.iLoopTag >= 0) {
                if (iFirstTag < 0)
                    iFirstTag = z.iLoopTag;
                else if (z.iLoopTag != iFirstTag)
                    return -1;
            }
            viCand.push_back(i);
        }
        // 3.-4. Too few candidates for vectors of their own.
        if (viCand.empty())
            return 0;
        if (viCand.size() < 3) {
            for (size_t i = 0; i < n0; ++i) {
                // A copy, because the appends below may move the storage of vPoint and leave a
                // reference dangling.
                const ST_SAMPLE_POINT z = vPoint[i];
                // This pass goes over the points again with a tighter limit, 45 degrees instead of
                // 90, and also asks for bPlaneNormal.
                if (Flagged(i) || z.iKind != ST_SAMPLE_ON_OUTER_EDGE || !z.bPlaneNormal || !WithinOfRef(z, M_PI / 4))
                    continue;
                std::vector<ST_VEC3> vOut;
                if (st_CalcOutsideSamplePoint(z, L, m, &vOut) != 0)
                    continue;
                for (const ST_VEC3& p : vOut) {
                    ST_SAMPLE_POINT zOut;
                    zOut.iKind = ST_SAMPLE_OUTSIDE;
                    zOut.adPoint = p;
                    zOut.adNormal = zOut.adRefNormal = z.adNormal;
                    zOut.pzFace = z.pzFace;
                    vPoint.push_back(zOut);
                }
            }
            return 0;
        }
        // 5. Outgoing vectors.
        std::vector<size_t> viKept;
        std::vector<ST_VEC3> vO;
        const size_t nc = viCand.size();
        for (size_t c = 0; c < nc; ++c) {
            const ST_SAMPLE_POINT& z = vPoint[viCand[c]];
            if (bOneGroup && !z.bPlaneNormal)
                continue;
            NW_CURVE* pz3D = nullptr;
            Must(ax_GetUvc3DCurveGeometryPtr(z.pzUvc, &pz3D), "ax_GetUvc3DCurveGeometryPtr");
            double t0 = 0, t1 = 0;
            Must(gm_GetCurveParamRange(pz3D, &t0, &t1), "gm_GetCurveParamRange");
            ST_VEC3 p{}, t{};
            Must(ax_gtptvc(zTol.ad, 1, 0.5 * (t0 + t1), pz3D, p.data(), t.data(), nullptr), "ax_gtptvc");
            int iDir = 0;
            Must(ax_getdir(z.pzUvc, &iDir), "ax_getdir");
            // The tangent has to follow the direction of the parameter curve, because its sense
            // decides to which side the outgoing vector points.
            if (iDir == -1)
                t = apx::Neg(t);
            ST_VEC3 d = t;
            if (bOneGroup) {
                // Neighbours come from the ring of all candidates, including those skipped in this
                // loop, and the first and last are neighbours too. Half the difference of their
                // positions approximates the loop's direction at this point and evens out local
                // bends.
                const ST_VEC3& prev = vPoint[viCand[(c + nc - 1) % nc]].adPoint;
                const ST_VEC3& next = vPoint[viCand[(c + 1) % nc]].adPoint;
                const ST_VEC3 h = apx::Mul(0.5, apx::Sub(next, prev));
                double dAngle = 0;
                if (!apx::Angle(dTol1, t, h, &dAngle)) {
                    ax_Warn(acName, 0, "hxVecRad");
                    continue;
                }
                // The chord replaces the tangent only when both run in similar directions. It is
                // turned to agree with the tangent, since a reversed chord would send the outgoing
                // vector to the opposite side.
                if (apx::NearParallel(dAngle, kFiftyDegrees))
                    d = apx::Dot(h, t) < 0 ? apx::Neg(h) : h;
            }
            Must(apx::Unit(dTol1, d, &d) ? 0 : 1, "hxVecUnt");
            int eDir = 0;
            Must(st_GetFaceDirInShell(z.pzFace, &eDir), "st_GetFaceDirInShell");
            const ST_VEC3 n = eDir == 1 ? z.adNormal : apx::Neg(z.adNormal);
            double dAngle = 0;
            Must(apx::Angle(dTol1, d, n, &dAngle) ? 0 : 1, "hxVecRad");
            // A direction close to the normal leaves too little in the tangent plane to give a
            // dependable outgoing vector.
            if (apx::NearParallel(dAngle, kTwentyDegrees))
                continue;
            ST_VEC3 o{};
            // For a unit n this has the direction of d x n, at right angles to both. With d =
            // (1,0,0) and n = (0,0,1) it is (0,-1,0), which points outwards from the lower edge of
            // a square that is run through counterclockwise about n.
            Must(apx::Unit(dTol1, apx::Cross(apx::Cross(n, apx::Cross(d, n)), n), &o) ? 0 : 1, "hxVecUnt");
            Must(apx::Angle(dTol1, o, z.adRefNormal, &dAngle) ? 0 : 1, "hxVecRad");
            if (apx::NearParallel(dAngle, kTwentyDegrees))
                continue;
            // Both lists grow together: entry k of vO belongs to point viKept[k] of vPoint, and
            // the arrays below use the same k.
            viKept.push_back(viCand[c]);
            vO.push_back(o);
        }
        // 6. Too few vectors.
        const size_t nk = viKept.size();
        if (nk < 3)
            return 0;
        // A non-zero viFlag drops a line from the output, while viCross marks one to be repaired.
        std::vector<int> viFlag(nk, 0), viCross(nk, 0);
        std::vector<ST_VEC3> vKept;
        for (size_t k : viKept)
            vKept.push_back(vPoint[k].adPoint);
        // 7. Smoothing along one loop.
        if (bOneGroup)
            for (int iPass = 0; iPass < 3; ++iPass) {
                std::vector<ST_VEC3> vW;
                Must(st_SmoothOutgoingVector(vO, std::vector<int>(nk, 0), &vW), "st_SmoothOutgoingVector");
                vO = vW;
            }
        // 8. The box round the ends of the outgoing lines.
        zLocal.o = vKept.front();
        Box zBox{0, 0, 0, 0};
        for (size_t k = 0; k < nk; ++k) {
            const ST_VEC3 l = zLocal.Of(apx::Add(vKept[k], apx::Mul(L, vO[k])));
            for (size_t a = 0; a < 2; ++a) {
                zBox[a] = std::min(zBox[a], l[a]);
                zBox[2 + a] = std::max(zBox[2 + a], l[a]);
            }
        }
        // 9. Segments cut at the box.
        std::vector<ST_SEGMENT> vSeg(nk, ST_SEGMENT{});
        std::vector<bool> vbSeg(nk, false);
        std::vector<double> vLength(nk, 0.0);
        for (size_t k = 0; k < nk; ++k) {
            const ST_VEC3 p = zLocal.Of(vKept[k]), v = zLocal.Dir(vO[k]);
            double t = 0;
            if (!HitBox(zBox, p, v, dTol1, &t)) {
                // A line without a hit, for example one with a zero vector left by smoothing,
                // keeps an all-zero segment, and the crossing test does not report such a segment.
                viFlag[k] = 1;
                continue;
            }
            // vO has unit length, so t is also the length of the segment. Entries 0 to 2 hold the
            // start and 3 to 5 the end, in local coordinates.
            vSeg[k] = {p[0], p[1], p[2], p[0] + t * v[0], p[1] + t * v[1], p[2] + t * v[2]};
            vbSeg[k] = true;
            vLength[k] = t;
        }
        // 10. Buckets by box side (several groups).
        std::array<std::vector<size_t>, 4> avBucket;
        if (!bOneGroup) {
            Box zStart{0, 0, 0, 0};
            bool bFirst = true;
            for (size_t k = 0; k < nk; ++k) {
                if (viFlag[k] != 0)
                    continue;
                for (size_t a = 0; a < 2; ++a) {
                    zStart[a] = bFirst ? vSeg[k][a] : std::min(zStart[a], vSeg[k][a]);
                    zStart[2 + a] = bFirst ? vSeg[k][a] : std::max(zStart[2 + a], vSeg[k][a]);
                }
                bFirst = false;
            }
            for (size_t k = 0; k < nk; ++k) {
                if (viFlag[k] != 0)
                    continue;
                bool bPlaced = false;
                for (int iSide = 0; iSide < 2 && !bPlaced; ++iSide)
                    for (int a = 0; a < 2 && !bPlaced; ++a) {
                        const size_t i = static_cast<size_t>(2 * iSide + a), j = static_cast<size_t>(2 * (1 - iSide) + a);
                        // The limit lies a quarter of the way in from the side. With starts
                        // between -8 and 12, the minimum side takes starts below -3 and the
                        // maximum side those above 7.
                        const double dThreshold = 0.75 * zStart[i] + 0.25 * zStart[j];
                        const double s = vSeg[k][static_cast<size_t>(a)], en = vSeg[k][static_cast<size_t>(3 + a)];
                        const bool bBeyond = iSide == 0 ? s < dThreshold : s > dThreshold;
                        const bool bOutward = iSide == 0 ? en < s : en > s;
                        // The line must start near the side, run towards it and stay within 60
                        // degrees of its outward direction. Sides are tried in the order of Box
                        // and the first match wins, so a line is in at most one bucket. Lines that
                        // match none are dropped.
                        if (bBeyond && bOutward && st_IsSmallAngleFromBndDir(iSide, a, vSeg[k])) {
                            avBucket[i].push_back(k);
                            bPlaced = true;
                        }
                    }
                if (!bPlaced)
                    viFlag[k] = 1;
            }
        }
        // 11. Lengths.
        const auto SegLength = [&](size_t k) {
            return apx::Len(apx::Sub({vSeg[k][3], vSeg[k][4], vSeg[k][5]}, {vSeg[k][0], vSeg[k][1], vSeg[k][2]}));
        };
        {
            long iLongest = -1, iSecond = -1;
            for (size_t k = 0; k < nk; ++k) {
                if (viFlag[k] != 0)
                    continue;
                if (iLongest < 0 || SegLength(k) > SegLength(static_cast<size_t>(iLongest))) {
                    iSecond = iLongest;
                    iLongest = static_cast<long>(k);
                } else if (iSecond < 0 || SegLength(k) > SegLength(static_cast<size_t>(iSecond))) {
                    iSecond = static_cast<long>(k);
                }
            }
            // A lone outlier is dropped when it is more than three times as long as the runner-up:
            // of 40, 12 and 10 the first goes, as 40 > 36. With a single line left there is
            // nothing to compare with, and just the limit from dDiagonal applies.
            if (iSecond >= 0 &&
                SegLength(static_cast<size_t>(iLongest)) > 3 * SegLength(static_cast<size_t>(iSecond)))
                viFlag[static_cast<size_t>(iLongest)] = 1;
            for (size_t k = 0; k < nk; ++k)
                if (viFlag[k] == 0 && SegLength(k) > 0.4 * dDiagonal)
                    viFlag[k] = 1;
        }
        // 12. Crossings.
        if (bOneGroup) {
            for (size_t k = 0; k < nk; ++k) {
                if (viFlag[k] != 0)
                    continue;
                int aiId[2][2];
                if (st_GetId2CheckInt(vKept, k, m, aiId) != 0) {
                    ax_Warn(acName, 0, "st_GetId2CheckInt");
                    continue;
                }
                // A line counts as crossing when it cuts both the first and the second neighbour
                // on the same side. Cutting just one of them is tolerated.
                for (int s = 0; s < 2; ++s)
                    if (aiId[s][0] >= 0 && aiId[s][1] >= 0 &&
                        st_IsIntersecting2DLinePair(vSeg[k], vSeg[static_cast<size_t>(aiId[s][0])]) &&
                        st_IsIntersecting2DLinePair(vSeg[k], vSeg[static_cast<size_t>(aiId[s][1])]))
                        viCross[k] = 1;
            }
            // Repairs start after all crossings are known. The marks in viCross are not cleared,
            // so a repaired line does not become the reference for another one.
            for (size_t k = 0; k < nk; ++k) {
                if (viCross[k] == 0)
                    continue;
                size_t r = k;
                if (st_GetReferencePoint4Repair(vKept, k, viFlag, viCross, m, &r) != 0 ||
                    st_RepairOutgoingVectorByGoodNeighbor(vKept, &vO, &vLength, k, r) != 0) {
                    ax_Warn(acName, 0, "st_RepairOutgoingVectorByGoodNeighbor");
                    viFlag[k] = 1;
                }
            }
        } else if (st_ExcludeIntersectingOutgoingLineMultiFaceFroupCase(vSeg, avBucket, &viFlag) != 0) {
            ax_Warn(acName, 0, "st_ExcludeIntersectingOutgoingLineMultiFaceFroupCase");
        }
        // 13. Heights above the plane of the frame are limited.
        std::vector<double> vdHeight;
        // Dropped lines with a segment still count in the median, and lines without one count as
        // zero height.
        for (size_t k = 0; k < nk; ++k)
            vdHeight.push_back(vbSeg[k] ? std::fabs(vSeg[k][5] - vSeg[k][2]) : 0.0);
        // Heights 1, 1, 2 and 9 have the upper median 2, so the limit is 4 and the line of height
        // 9 is lowered to 4.
        const double zmax = std::fabs(2 * UpperMedian(vdHeight));
        for (size_t k = 0; k < nk; ++k) {
            if (!vbSeg[k])
                continue;
            const double dz = vSeg[k][5] - vSeg[k][2];
            if (std::fabs(dz) <= zmax)
                continue;
            // The end keeps its local x and y, and just its height is cut, with the sign
            // preserved. Direction and length must then be computed anew together, because the
            // shortened line is tilted differently.
            const ST_VEC3 end = zLocal.World({vSeg[k][3], vSeg[k][4], vSeg[k][2] + (dz > 0 ? zmax : -zmax)});
            const ST_VEC3 v = apx::Sub(end, vKept[k]);
            const double d = apx::Len(v);
            if (d > dTol1) {
                vO[k] = apx::Mul(1.0 / d, v);
                vLength[k] = d;
            }
        }
        // 14. The outside points.
        for (size_t k = 0; k < nk; ++k) {
            if (viFlag[k] != 0)
                continue;
            // A copy is needed here: the call appends to the same vector and takes the point and
            // normal by reference, so a growing vector would invalidate them.
            const ST_SAMPLE_POINT z = vPoint[viKept[k]];
            if (st_CreateOutSamplePointFromPointAndOutVec(z.adPoint, z.adNormal, vO[k], vLength[k], m, z.pzFace,
                                                          pvPoint) != 0)
                ax_Warn(acName, 0, "st_CreateOutSamplePointFromPointAndOutVec");
        }
        // 15. Corners of the box the kept points do not reach.
        const st_ElementIdSet setFace(apzFace, apzFace + nFace);
        // All candidates are passed, including those that got no vector, so that the vertices of
        // these edges can still show where the kept points fall short.
        ST_SAMPLE_POINTS vCandidate;
        for (size_t i : viCand)
            vCandidate.push_back(vPoint[i]);
        if (st_CreateSamplePointOnMinMaxBox(setFace, vCandidate, vKept, zLocal, zBox, m, pvPoint) != 0)
            ax_Warn(acName, 0, "st_CreateSamplePointOnMinMaxBox");
        return 0;
    });
}
