/*
 * Builds three closest-point queries on one another. Two lines are solved directly; a line and a
 * segment start from that answer and fall back to a segment end; two segments start from the
 * line-segment answer and fall back to an end of the first. The steps fill one st_Closest, which
 * the exported functions copy out only when the return code is 0.
 */
#include "vecmath/hxVecLine2D.h"

#include "vecmath/hx_vector.h"

#include <cmath>

namespace {

// Result of one closest-point query, written out only on success.
struct st_Closest {
    int iParallel = 0;
    double s1 = 0.0;
    double s2 = 0.0;
    double q1[2] = {0.0, 0.0};
    double q2[2] = {0.0, 0.0};
    double dist = 0.0;

    // Null outputs are skipped. The results are held in this object, so outputs may overlap the
    // query's inputs.
    void Write(int* piParallel, double* pdS1, double* pdS2, double* adQ1, double* adQ2, double* pdDistance) const
    {
        if (piParallel != nullptr)
            *piParallel = iParallel;
        if (pdS1 != nullptr)
            *pdS1 = s1;
        if (pdS2 != nullptr)
            *pdS2 = s2;
        for (int k = 0; k < 2; ++k) {
            if (adQ1 != nullptr)
                adQ1[k] = q1[k];
            if (adQ2 != nullptr)
                adQ2[k] = q2[k];
        }
        if (pdDistance != nullptr)
            *pdDistance = dist;
    }
};

// With dTol zero or negative, a zero-length segment would otherwise pass the strict length test.
inline double st_Floor(double dTol)
{
    return dTol > HX_TOL_FLOOR ? dTol : HX_TOL_FLOOR;
}

int st_LineLine(double dTol, const double* A, const double* a, const double* B, const double* b, st_Closest& r)
{
    if (A == nullptr || a == nullptr)
        return 1;
    if (B == nullptr || b == nullptr)
        return 2;
    double ua[2], ub[2];
    const double la = hxVecNrm2D(dTol, a, ua);
    if (la == 0.0)
        return 1;
    const double lb = hxVecNrm2D(dTol, b, ub);
    if (lb == 0.0)
        return 2;
    const double w[2] = {B[0] - A[0], B[1] - A[1]};
    const double m = ua[1] * ub[0] - ua[0] * ub[1];
    double sA = 0.0, sB = 0.0;
    // Both directions are unit vectors, so m is the sine of their angle up to sign and dTol limits
    // an angle here. Example: A (0,0), a (2,0), B (3,1), b (0,1) give m = -1, sA = 3 and sB = -1,
    // so s1 = 1.5 and both points are (3,0).
    if (std::fabs(m) > dTol) {
        r.iParallel = 0;
        sA = (w[1] * ub[0] - w[0] * ub[1]) / m;
        sB = (w[1] * ua[0] - w[0] * ua[1]) / m;
    } else {
        r.iParallel = 1;
        sB = -(w[0] * ub[0] + w[1] * ub[1]);
    }
    // Turns lengths along the unit vectors back into units of the given directions.
    r.s1 = sA / la;
    r.s2 = sB / lb;
    for (int k = 0; k < 2; ++k) {
        r.q1[k] = A[k] + sA * ua[k];
        r.q2[k] = B[k] + sB * ub[k];
    }
    r.dist = std::hypot(r.q1[0] - r.q2[0], r.q1[1] - r.q2[1]);
    return 0;
}

int st_LineSegment(double dTol, const double* Q, const double* d, const double* S0, const double* S1, st_Closest& r)
{
    if (Q == nullptr || d == nullptr)
        return 1;
    double ud[2];
    const double ld = hxVecNrm2D(dTol, d, ud);
    if (ld == 0.0)
        return 1;
    if (S0 == nullptr || S1 == nullptr)
        return 10;
    const double v[2] = {S1[0] - S0[0], S1[1] - S0[1]};
    const double lv = std::hypot(v[0], v[1]);
    bool bDegenerate = lv < st_Floor(dTol);
    // v spans the whole segment, so r.s2 comes back as the segment parameter. A degenerate segment
    // skips this call, and r.s2 is then not read below.
    if (!bDegenerate && st_LineLine(dTol, Q, d, S0, v, r) != 0)
        return 10;
    // Outside the segment (or no segment): the nearer end against the line.
    const double* adEnd = nullptr;
    int iCode = 11;
    double dSeg = 0.0;
    if (bDegenerate || r.s2 < 0.0) {
        adEnd = S0;
    } else if (r.s2 > 1.0) {
        adEnd = S1;
        iCode = 12;
        dSeg = 1.0;
    }
    if (adEnd != nullptr) {
        double t = 0.0, dist = 0.0, foot[2];
        if (hxVecPointToInfLine2D(dTol, adEnd, Q, ud, &t, &dist, foot) != 0)
            return iCode;
        r.iParallel = 0;
        // The unit direction was passed, so t is a length and needs the division by ld.
        r.s1 = t / ld;
        r.s2 = dSeg;
        r.q1[0] = foot[0];
        r.q1[1] = foot[1];
        r.q2[0] = adEnd[0];
        r.q2[1] = adEnd[1];
        r.dist = dist;
    }
    return 0;
}

int st_SegmentSegment(double dTol, const double* A0, const double* A1, const double* B0, const double* B1,
                      st_Closest& r)
{
    if (A0 == nullptr || A1 == nullptr || B0 == nullptr || B1 == nullptr)
        return 10;
    const double a[2] = {A1[0] - A0[0], A1[1] - A0[1]};
    const bool bDegenerate = std::hypot(a[0], a[1]) < st_Floor(dTol);
    // Codes 1, 11 and 12 of the line step all become 10 here, so 11 and 12 from this function mean
    // a failed end-point step.
    if (!bDegenerate && st_LineSegment(dTol, A0, a, B0, B1, r) != 0)
        return 10;
    const double* adEnd = nullptr;
    int iCode = 11;
    double dS = 0.0;
    // Distance to the second segment is convex along the first line, so when the best point lies
    // before A0 or past A1, that end is the best the first segment has. For A0 (0,0), A1 (1,0) and
    // a vertical segment crossing the axis at x = 3, r.s1 is 3 and A1 is used.
    if (bDegenerate || r.s1 < 0.0) {
        adEnd = A0;
    } else if (r.s1 > 1.0) {
        adEnd = A1;
        iCode = 12;
        dS = 1.0;
    }
    if (adEnd != nullptr) {
        double t = 0.0, dist = 0.0, q[2];
        if (hxVecPointToLineSegment2D(dTol, adEnd, B0, B1, &t, &dist, q) != 0)
            return iCode;
        r.s1 = dS;
        r.s2 = t;
        r.q1[0] = adEnd[0];
        r.q1[1] = adEnd[1];
        r.q2[0] = q[0];
        r.q2[1] = q[1];
        r.dist = dist;
    }
    return 0;
}

} // namespace

extern "C" {

int hxVecInfLineToInfLine2D(double dTol, const double adA[2], const double adDirA[2], const double adB[2],
                            const double adDirB[2], int* piParallel, double* pdS1, double* pdS2, double adQ1[2],
                            double adQ2[2], double* pdDistance)
{
    st_Closest r;
    const int iRc = st_LineLine(dTol, adA, adDirA, adB, adDirB, r);
    if (iRc == 0)
        r.Write(piParallel, pdS1, pdS2, adQ1, adQ2, pdDistance);
    return iRc;
}

int hxVecInfLineToLineSegment2D(double dTol, const double adQ[2], const double adDir[2], const double adS0[2],
                                const double adS1[2], double* pdLineParam, double* pdSegParam, double adOnLine[2],
                                double adOnSeg[2], double* pdDistance)
{
    st_Closest r;
    const int iRc = st_LineSegment(dTol, adQ, adDir, adS0, adS1, r);
    if (iRc == 0)
        r.Write(nullptr, pdLineParam, pdSegParam, adOnLine, adOnSeg, pdDistance);
    return iRc;
}

int hxVecLineSegmentToLineSegment2D(double dTol, const double adA0[2], const double adA1[2], const double adB0[2],
                                    const double adB1[2], double* pdS1, double* pdS2, double adQ1[2], double adQ2[2],
                                    double* pdDistance)
{
    st_Closest r;
    const int iRc = st_SegmentSegment(dTol, adA0, adA1, adB0, adB1, r);
    // This query has no parallel flag to return, so null makes Write skip it.
    if (iRc == 0)
        r.Write(nullptr, pdS1, pdS2, adQ1, adQ2, pdDistance);
    return iRc;
}

} // extern "C"
