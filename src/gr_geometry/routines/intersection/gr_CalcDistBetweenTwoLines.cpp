/*
 * Thin, checked wrappers around the vector library's line and segment distances, plus two
 * point-to-line projections computed here. Straight NURBS curves are reduced to the segment
 * between their end points, and the nearest points found there are projected back onto the curves
 * to get real curve parameters. Failures go through ax_Fail, whose code tells which step stopped.
 * The functions share no state, and the tolerance decides when a direction or segment has no
 * usable length and when a point counts as lying at an end.
 */
#include "gr_geometry/routines/intersection/gr_CalcDistBetweenTwoLines.h"

#include "gr_geometry/routines/evaluation/gm_GetNbcTerminal2.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/ac/ac_curve.h"
#include "vecmath/hx_vector.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>

namespace {

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// A length equal to dTol still passes; only shorter vectors are refused as having no direction.
bool st_LongEnough(double dTol, const double* adV)
{
    return std::sqrt(hxVecDot(adV, adV)) >= dTol;
}

} // namespace

int gr_CalcDistBetweenTwoInfLines(double dTol, const double adP0[3], const double adVec0[3], const double adP1[3],
                                  const double adVec1[3], int* piParallel, double* pdT0, double* pdT1,
                                  double* adQ0, double* adQ1, double* pdDistance)
{
    // Each null check must come before the length test, which reads the vector. A null point is
    // reported under the same code as a short vector.
    const char* const acName = "gr_CalcDistBetweenTwoInfLines";
    if (adP0 == nullptr || adVec0 == nullptr || !st_LongEnough(dTol, adVec0))
        return ax_Fail(acName, 1, "adVec0 is too small");
    if (adP1 == nullptr || adVec1 == nullptr || !st_LongEnough(dTol, adVec1))
        return ax_Fail(acName, 2, "adVec1 is too small");
    // The vector library scales its parameters by the given vectors' lengths.
    if (hxVecInfLineToInfLine(dTol, adP0, adVec0, adP1, adVec1, piParallel, pdT0, pdT1, adQ0, adQ1, pdDistance) != 0)
        return ax_Fail(acName, 10, "hxVecInfLineToInfLine");
    return 0;
}

// The parameters are fractions of each segment: 0.25 between x = 0 and x = 8 means the point at x
// = 2.
int gr_CalcDistBetweenTwoSegments(double dTol, const double adA0[3], const double adA1[3], const double adB0[3],
                                  const double adB1[3], double* pdS, double* pdT, double* adQA, double* adQB,
                                  double* pdDistance)
{
    if (hxVecLineSegmentToLineSegment(dTol, adA0, adA1, adB0, adB1, pdS, pdT, adQA, adQB, pdDistance) != 0)
        return ax_Fail("gr_CalcDistBetweenTwoSegments", 10, "hxVecLineSegmentToLineSegment");
    return 0;
}

// Turns start and vector into two end points so that the segment routine can be used; s and t then
// count in multiples of the given vectors. From x = 1 with vector length 2 along x, s = 0.5 is x =
// 2. The distance comes before the two points in this argument list, but after them in
// gr_CalcDistBetweenTwoSegments, so take care when swapping calls.
int gr_CalcDistBetweenTwoLines2(const double adTol[3], const double adA0[3], const double adVecA[3],
                                const double adB0[3], const double adVecB[3], double* pdS, double* pdT,
                                double* pdDistance, double* adQA, double* adQB)
{
    const char* const acName = "gr_CalcDistBetweenTwoLines2";
    if (adTol == nullptr || adA0 == nullptr || adVecA == nullptr || adB0 == nullptr || adVecB == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adA1[3], adB1[3];
    for (int k = 0; k < 3; ++k) {
        adA1[k] = adA0[k] + adVecA[k];
        adB1[k] = adB0[k] + adVecB[k];
    }
    if (gr_CalcDistBetweenTwoSegments(adTol[1], adA0, adA1, adB0, adB1, pdS, pdT, adQA, adQB, pdDistance) != 0)
        return ax_Fail(acName, 10, "gr_CalcDistBetweenTwoSegments");
    return 0;
}

// Only the infinite line needs a direction of usable length, so only that vector is measured here.
int gr_CalcDistInfLineToSegment(double dTol, const double adP[3], const double adVec[3], const double adA0[3],
                                const double adA1[3], double* pdLineParam, double* pdSegParam, double* adQLine,
                                double* adQSeg, double* pdDistance)
{
    const char* const acName = "gr_CalcDistInfLineToSegment";
    if (adP == nullptr || adVec == nullptr || !st_LongEnough(dTol, adVec))
        return ax_Fail(acName, 1, "adVec0 is too small");
    if (hxVecInfLineToLineSegment(dTol, adP, adVec, adA0, adA1, pdLineParam, pdSegParam, adQLine, adQSeg,
                                  pdDistance) != 0)
        return ax_Fail(acName, 10, "hxVecInfLineToLineSegment");
    return 0;
}

int gr_CalcDistBetweenTwoLines(const double adTol[3], const NW_CURVE* pzCurve1, const NW_CURVE* pzCurve2,
                               double* pdT1, double* pdT2, double* pdDistance)
{
    const char* const acName = "gr_CalcDistBetweenTwoLines";
    if (adTol == nullptr || pzCurve1 == nullptr || pzCurve2 == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Evaluation only prepares the curves' polynomial caches.
    NW_CURVE* apzCurve[2] = {const_cast<NW_CURVE*>(pzCurve1), const_cast<NW_CURVE*>(pzCurve2)};
    // First index is the curve, second the start or end; the same layout holds for the parameter
    // ranges.
    double aadEnd[2][2][3], aadRange[2][2];
    for (int c = 0; c < 2; ++c)
        if (gr_GetNbcTerminals(adTol, apzCurve[c], 0, aadEnd[c][0], aadEnd[c][1], nullptr, nullptr) != 0)
            return ax_Fail(acName, 11 + c, "gr_GetNbcTerminals");
    double s = 0.0, t = 0.0, d = 0.0, adQ[2][3];
    // Each curve is treated as its chord. That is only valid for straight curves, which the
    // projection further down verifies at the nearest point.
    if (gr_CalcDistBetweenTwoSegments(adTol[1], aadEnd[0][0], aadEnd[0][1], aadEnd[1][0], aadEnd[1][1], &s, &t,
                                      adQ[0], adQ[1], &d) != 0)
        return ax_Fail(acName, 13, "gr_CalcDistBetweenTwoSegments");
    for (int c = 0; c < 2; ++c) {
        // The codes interleave: 14 and 15 are start and end of curve 1, 16 and 17 those of curve
        // 2.
        if (ac_GetNbcStartParam(apzCurve[c], &aadRange[c][0]) != 0)
            return ax_Fail(acName, 14 + 2 * c, "ac_GetNbcStartParam");
        if (ac_GetNbcEndParam(apzCurve[c], &aadRange[c][1]) != 0)
            return ax_Fail(acName, 15 + 2 * c, "ac_GetNbcEndParam");
    }
    const double adFrac[2] = {s, t};
    double adFoot[2];
    for (int c = 0; c < 2; ++c) {
        // The segment fraction is mapped linearly onto the curve's range as a first guess: s =
        // 0.25 on the range 2 to 6 gives 3. A straight curve need not run at constant speed, so
        // the projection corrects this value.
        const double t0 = aadRange[c][0] + (aadRange[c][1] - aadRange[c][0]) * adFrac[c];
        double adF[3], dT = t0, dDist = 0.0;
        if (gr_cvprp1(adTol, adTol[2], apzCurve[c], adQ[c], t0, &dT, adF, &dDist) != 0)
            return ax_Fail(acName, 21 + 2 * c, "gr_cvprp1");
        // A nearest chord point further from the curve than the fitting tolerance shows that the
        // curve bends away from its chord, so the segment result would not apply to it.
        if (dDist > adTol[2])
            return ax_Fail(acName, 22 + 2 * c, "sample point on the line is not on the curve");
        adFoot[c] = dT;
    }
    // Outputs are written only after both projections succeeded, so a failed call leaves them
    // untouched. The distance is the one between the chords, not one measured again at the
    // projected points.
    if (pdT1 != nullptr)
        *pdT1 = adFoot[0];
    if (pdT2 != nullptr)
        *pdT2 = adFoot[1];
    if (pdDistance != nullptr)
        *pdDistance = d;
    return 0;
}

// Projects the point onto the line's direction and clamps the result to the stored range. The
// distance is measured to the clamped foot, so beyond an end it is the distance to that end point.
int gr_CalcDistFromPointToLine(const double adTol[3], const NW_CURVE* pzLine, const double adPoint[3], double* pdT,
                               double adFoot[3], int* piPos, double* pdDistance)
{
    const char* const acName = "gr_CalcDistFromPointToLine";
    if (adTol == nullptr || pzLine == nullptr || adPoint == nullptr || pdT == nullptr || adFoot == nullptr ||
        piPos == nullptr || pdDistance == nullptr || pzLine->type != NW_TYPE_LINE || pzLine->cvgeom == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adO[3], adD[3], dB = 0.0, dE = 0.0;
    if (nwGetLin(static_cast<const NW_LINE*>(pzLine->cvgeom), adO, adD, &dB, &dE) != 0)
        return ax_Fail(acName, 11, "nwGetLin");
    // Parameters within this margin of an end snap to it and are reported as outside. The start is
    // tested first, so it wins on a range too short to hold both margins.
    const double w = adTol[1];
    const double adR[3] = {adPoint[0] - adO[0], adPoint[1] - adO[1], adPoint[2] - adO[2]};
    // The dot product serves directly as line parameter, which relies on adD having length one.
    // With a range of 0 to 5, e = 7 gives t = 5 and position 2.
    const double e = hxVecDot(adR, adD);
    double t = e;
    int iPos = 0;
    if (dB + w > e) {
        iPos = 1;
        t = dB;
    } else if (e > dE - w) {
        iPos = 2;
        t = dE;
    }
    for (int k = 0; k < 3; ++k)
        adFoot[k] = adO[k] + adD[k] * t;
    *pdT = t;
    *piPos = iPos;
    *pdDistance = st_Dist(adPoint, adFoot);
    return 0;
}

// With P0 at the origin, P1 at (4, 0, 0) and the point (1, 2, 0), e is 1 and the length 4, so t =
// 0.25, the foot is (1, 0, 0) and the distance 2. A null input point returns 0 without writing the
// outputs.
int gr_CalcDistFromPointToLine2(double dTol, const double adP0[3], const double adP1[3], const double adPoint[3],
                                double* pdT, double adFoot[3], int* piPos, double* pdDistance)
{
    if (adP0 == nullptr || adP1 == nullptr || adPoint == nullptr)
        return 0;
    const double adV[3] = {adP1[0] - adP0[0], adP1[1] - adP0[1], adP1[2] - adP0[2]};
    double adU[3] = {0, 0, 0};
    const double dLen = hxVecNrm(dTol, adV, adU);
    const double adR[3] = {adPoint[0] - adP0[0], adPoint[1] - adP0[1], adPoint[2] - adP0[2]};
    const double e = hxVecDot(adR, adU);
    double t = 0.0;
    int iPos = 0;
    // The first test keeps a segment shorter than the tolerance (also one of
    // length 0) from being divided by.
    if (dTol > dLen || e < dTol || dLen <= 0.0) {
        iPos = 1;
        t = 0.0;
    } else if (e > dLen - dTol) {
        // Close to the end the parameter becomes exactly 1, so callers can compare against it.
        iPos = 2;
        t = 1.0;
    } else {
        // e is a length along the unit vector; dividing by the segment length gives the fraction
        // that the foot below applies to the full vector adV.
        t = e / dLen;
    }
    // Computed in a local array because the distance needs the foot even when the caller did not
    // ask for it.
    double adF[3];
    for (int k = 0; k < 3; ++k)
        adF[k] = adP0[k] + adV[k] * t;
    if (pdT != nullptr)
        *pdT = t;
    if (adFoot != nullptr)
        for (int k = 0; k < 3; ++k)
            adFoot[k] = adF[k];
    if (piPos != nullptr)
        *piPos = iPos;
    if (pdDistance != nullptr)
        *pdDistance = st_Dist(adPoint, adF);
    return 0;
}
