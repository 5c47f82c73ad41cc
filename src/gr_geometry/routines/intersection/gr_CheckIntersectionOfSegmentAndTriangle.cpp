/*
 * Decides in two stages whether the segment P0-P1 meets a triangle. A positive dEdgeDist first
 * measures the segment against the three edges, and the first one near enough ends the call.
 * Otherwise the crossing test compares undivided weights with their common denominator j and
 * divides once a hit is certain. Out arguments are written on the way to a 0 return, so a miss or
 * failure leaves the caller's buffers untouched.
 */
#include "gr_geometry/routines/intersection/gr_CheckIntersectionOfSegmentAndTriangle.h"

#include "gr_geometry/routines/intersection/gr_CalcDistBetweenTwoLines.h"
#include "vecmath/hx_vector.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vecmath/hx_vec3_internal.h"

namespace {

const int kNoIntersection = -1;
const int kEdgeFailBase = 10;

void st_Copy(const double* a, double* r)
{
    if (r != nullptr)
        for (int k = 0; k < 3; ++k)
            r[k] = a[k];
}

} // namespace

int gr_CheckIntersectionOfSegmentAndTriangle(double dTol, double dEdgeDist, const double adP0[3],
                                             const double adP1[3], const double adV0[3], const double adV1[3],
                                             const double adV2[3], double* adPoint, double* adBary,
                                             double* adNormal)
{
    const char* const acName = "gr_CheckIntersectionOfSegmentAndTriangle";
    if (adP0 == nullptr || adP1 == nullptr || adV0 == nullptr || adV1 == nullptr || adV2 == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double s[3], e0[3], e1[3], e2[3], n[3];
    // s runs from P1 back to P0, so the edge stage below must start the segment's line at P1, not
    // P0.
    hx::Sub(adP0, adP1, s);
    hx::Sub(adV1, adV0, e0);
    hx::Sub(adV2, adV0, e1);
    hx::Sub(adV2, adV1, e2);
    hx::Cross(e0, e1, n);

    if (dEdgeDist > 0.0) {
        const double adTol[3] = {dTol, dTol, dTol};
        const double* const aadStart[3] = {adV0, adV0, adV1};
        const double* const aadEdge[3] = {e0, e1, e2};
        for (int k = 0; k < 3; ++k) {
            double t = 0.0, u = 0.0, dDist = 0.0, adOnEdge[3], adOnSeg[3];
            if (gr_CalcDistBetweenTwoLines2(adTol, aadStart[k], aadEdge[k], adP1, s, &t, &u, &dDist, adOnEdge,
                                            adOnSeg) != 0)
                return ax_Fail(acName, kEdgeFailBase + k, "gr_CalcDistBetweenTwoLines2");
            // A distance equal to dEdgeDist does not count. A segment that really crosses the
            // triangle this near an edge also returns from here, with the unnormalised normal.
            if (dDist >= dEdgeDist)
                continue;
            if (adBary != nullptr) {
                const double aadBary[3][3] = {{1.0 - t, t, 0.0}, {1.0 - t, 0.0, t}, {0.0, 1.0 - t, t}};
                st_Copy(aadBary[k], adBary);
            }
            st_Copy(adOnSeg, adPoint);
            st_Copy(n, adNormal);
            return 0;
        }
    }

    // Crossing: the signs of s . N and N . (P0 - V0) are made to agree, so
    // the weights below are all fractions of J when the segment crosses.
    double w[3];
    hx::Sub(adP0, adV0, w);
    double h = hxVecDot(s, n);
    double i = hxVecDot(n, w);
    const bool bFlip = h < 0.0;
    if (bFlip) {
        h = -h;
        i = -i;
    }
    const double j = h;
    double adUnit[3];
    // A parallel segment or a flat triangle gives j = 0, which a positive dTol rejects before the
    // divisions by j. j grows with the triangle's area and the segment's length, so dTol is no
    // pure length here.
    if (i < 0.0 || i > j || j < dTol || hxVecUnt(dTol, n, adUnit) != 0)
        return kNoIntersection;
    double q[3];
    hx::Cross(s, w, q);
    if (bFlip)
        for (double& d : q)
            d = -d;
    // dQ and dR are the weights of V1 and V2 times j. For V0 (0,0,0), V1 (2,0,0), V2 (0,2,0) and a
    // segment from (0.5,0.25,2) to (0.5,0.25,0), j = 8, dQ = 2 and dR = 1, giving 0.625, 0.25,
    // 0.125.
    const double dQ = hxVecDot(e1, q);
    const double dR = -hxVecDot(e0, q);
    if (dQ < 0.0 || dQ > j || dR < 0.0 || dQ + dR > j)
        return kNoIntersection;
    const double z = i / j;
    if (adPoint != nullptr)
        for (int k = 0; k < 3; ++k)
            adPoint[k] = adP0[k] + z * (adP1[k] - adP0[k]);
    if (adBary != nullptr) {
        adBary[0] = 1.0 - dQ / j - dR / j;
        adBary[1] = dQ / j;
        adBary[2] = dR / j;
    }
    st_Copy(adUnit, adNormal);
    return 0;
}
