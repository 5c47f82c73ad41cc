/*
 * Does small geometry and range work behind a C interface: tolerance comparisons of points, values
 * and angles, direction and joining of angular ranges, and projection, intersection and rotation
 * in space. Results go out through pointers and a status code is returned. Angles are in radians;
 * angular ranges are worked on with their start in [0, 2 pi), so an end may lie above 2 pi, and a
 * sense of -1 means counter-clockwise, 1 clockwise. The ts_ functions hold the logic and build on
 * one another, while the ax_ entries hand their arguments on unchanged.
 */
#include "ts_utility/ts_angle.h"

#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_matrix.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

namespace {

using hx::Cross;
using hx::Dot;

const double c_dPi = 3.14159265358979323846;
const double c_d2Pi = 2.0 * c_dPi;

// Into [0, 2 pi); a result rounded up to 2 pi becomes 0.
double st_Normalize(double dAngle)
{
    // floor rounds downwards, so negative angles come out right as well: -1 has floor -1 and
    // becomes 5.283.
    double d = dAngle - std::floor(dAngle / c_d2Pi) * c_d2Pi;
    if (d >= c_d2Pi || d < 0.0)
        d = 0.0;
    return d;
}

} // namespace

// Compares squares, which spares a root. The test is strict, so a zero tolerance matches nothing,
// not even equal points. With a tolerance of 0.1 a difference of (0.03, 0.04) gives 0.0025, below
// 0.01: the same point.
extern "C" int ts_SamePoint(double dTol, int nDim, const double* adA, const double* adB, int* piSame)
{
    if (piSame != nullptr)
        *piSame = 0;
    // A negative tolerance must be refused, since squaring would make it look positive.
    if (dTol < 0.0 || adA == nullptr || adB == nullptr || piSame == nullptr)
        return 1;
    double dSq = 0.0;
    for (int k = 0; k < nDim; ++k) {
        const double d = adA[k] - adB[k];
        dSq += d * d;
    }
    *piSame = dSq < dTol * dTol ? 1 : 0;
    return 0;
}

// Runs ts_SamePoint over a packed array, where point i starts at index i * nDim, from the last
// point backwards until the first hit. The place of the match is not reported.
extern "C" int ts_CheckSamePoint(double dTol, int n, int nDim, const double* adPoint, const double* adPoints,
                                 int* piFound)
{
    if (piFound == nullptr)
        return 1;
    *piFound = 0;
    // An empty list is valid and holds no match; this comes before the pointer checks, so the
    // arrays may be null then.
    if (n == 0)
        return 0;
    if (n < 0 || nDim <= 0 || adPoint == nullptr || adPoints == nullptr)
        return 1;
    for (int i = n - 1; i >= 0; --i) {
        int iSame = 0;
        const int iRc = ts_SamePoint(dTol, nDim, adPoint, adPoints + static_cast<long>(i) * nDim, &iSame);
        if (iRc != 0) {
            erPush("ts_CheckSamePoint", static_cast<uint32_t>(iRc), "ts_SamePoint");
            return iRc;
        }
        if (iSame != 0) {
            *piFound = 1;
            return 0;
        }
    }
    return 0;
}

extern "C" int ts_CheckSamePoint2D(double dTol, int n, const double* adPoint, const double* adPoints, int* piFound)
{
    return ts_CheckSamePoint(dTol, n, 2, adPoint, adPoints, piFound);
}

extern "C" int ts_CheckSamePoint3D(double dTol, int n, const double* adPoint, const double* adPoints, int* piFound)
{
    return ts_CheckSamePoint(dTol, n, 3, adPoint, adPoints, piFound);
}

// Scans like ts_CheckSamePoint, but a negative tolerance is no error here: no absolute difference
// lies below it, so nothing is found.
extern "C" int ts_CheckSameValue(double dTol, int n, double dValue, const double* adValues, int* piFound)
{
    if (piFound == nullptr)
        return 1;
    *piFound = 0;
    if (n == 0)
        return 0;
    if (n < 0 || adValues == nullptr)
        return 1;
    for (int i = n - 1; i >= 0; --i) {
        if (std::fabs(dValue - adValues[i]) < dTol) {
            *piFound = 1;
            return 0;
        }
    }
    return 0;
}

// Finds which way round the circle the path from a through b to c runs, and gives the part it
// covers as an increasing range. The outputs are written after the last check, so a failure leaves
// them alone.
extern "C" int ts_CWorCCW(double dA, double dB, double dC, double* pdStart, double* pdEnd, int* piSense)
{
    if (pdStart == nullptr || pdEnd == nullptr || piSense == nullptr) {
        erPush("ts_CWorCCW", 3, "Output Error");
        return 3;
    }
    const double a = dA, b = dB, c = dC;
    // The negated form also refuses NaN, for which these comparisons are false.
    if (!(a >= 0.0 && a < c_d2Pi) || !(b >= 0.0 && b < c_d2Pi) || !(c >= 0.0 && c < c_d2Pi)) {
        erPush("ts_CWorCCW", 1, "Unsuitable Range");
        return 1;
    }
    // The comparison is exact; ts_Set3AngleRange sorts out nearly equal angles by its tolerance
    // before calling.
    if (a == b || b == c || c == a) {
        erPush("ts_CWorCCW", 2, "Same Point");
        return 2;
    }
    // Three different angles have six orders. In each, the chosen range holds b or b + 2 pi.
    double s = 0.0, e = 0.0;
    int iSense = 0;
    // Increasing cyclic order a, b, c runs counter-clockwise from a to c;
    // decreasing order runs clockwise, reported as the range from c to a.
    if (b < a && a < c) {
        // With a = 1, b = 0.5, c = 3 the path falls from 1 to 0.5 and on across zero to 3; the
        // range is 3 to 7.283 and holds b as 6.783.
        s = c, e = a + c_d2Pi, iSense = 1;
    } else if (b < c && c < a) {
        s = a, e = c + c_d2Pi, iSense = -1;
    } else if (a < c && c < b) {
        s = c, e = a + c_d2Pi, iSense = 1;
    } else if (a < b && b < c) {
        s = a, e = c, iSense = -1;
    } else if (c < b && b < a) {
        s = c, e = a, iSense = 1;
    } else {
        // What remains is c < a < b: up from a through b and across zero to c.
        s = a, e = c + c_d2Pi, iSense = -1;
    }
    // When two angles almost coincide, rounding can stretch the range to a full turn, which is
    // refused.
    if (e <= s || e - s >= c_d2Pi) {
        erPush("ts_CWorCCW", 3, "Output Error");
        return 3;
    }
    *pdStart = s;
    *pdEnd = e;
    *piSense = iSense;
    return 0;
}

// Takes the sense from the sign of (from x to) . axis. From x to y about z the product is 1, so
// the sense is -1, in line with ts_CWorCCW.
extern "C" int ts_CWorCCWV(const double* adAxis, const double* adFrom, const double* adTo, int* piSense)
{
    if (adAxis == nullptr || adFrom == nullptr || adTo == nullptr || piSense == nullptr) {
        erPush("ts_CWorCCWV", 1, "NULL pointer");
        return 1;
    }
    double adC[3];
    Cross(adFrom, adTo, adC);
    const double s = Dot(adC, adAxis);
    // Parallel vectors, or an axis in the plane of both, have no sense of rotation.
    if (s == 0.0) {
        erPush("ts_CWorCCWV", 1, "zero rotation");
        return 1;
    }
    *piSense = s > 0.0 ? -1 : 1;
    return 0;
}

// Orders two values and tells by the sense whether they were swapped: 2, 5 gives -1, and 5, 2
// gives the same range with 1.
extern "C" int ts_RevNRev(double dA, double dB, double* pdLow, double* pdHigh, int* piSense)
{
    if (pdLow == nullptr || pdHigh == nullptr || piSense == nullptr || dA == dB) {
        erPush("ts_RevNRev", 1, "Same Point");
        return 1;
    }
    if (dA < dB) {
        *pdLow = dA;
        *pdHigh = dB;
        *piSense = -1;
    } else {
        *pdLow = dB;
        *pdHigh = dA;
        *piSense = 1;
    }
    return 0;
}

// Widens a range to take in dX. Within the tolerance the kind is 0 and *pdLow and *pdHigh are not
// written, so callers must look at the kind first. For [2, 5] and a tolerance of 0.1, 5.05 gives
// 0, while 6 gives kind 2 and the range 2 to 6.
extern "C" int ts_OverRange(double dTol, double dX, double dLow, double dHigh, double* pdLow, double* pdHigh,
                            int* piKind)
{
    if (piKind == nullptr || pdLow == nullptr || pdHigh == nullptr || dLow - dTol > dHigh + dTol) {
        erPush("ts_OverRange", 1, "Unsuitable Range");
        return 1;
    }
    *piKind = 0;
    if (dX < dLow - dTol) {
        *pdLow = dX;
        *pdHigh = dHigh;
        *piKind = 1;
    } else if (dX > dHigh + dTol) {
        *pdLow = dLow;
        *pdHigh = dX;
        *piKind = 2;
    }
    return 0;
}

extern "C" int ts_SameAngle(double dTol, double dRadius, double dAngle1, double dAngle2, int* piSame)
{
    if (piSame == nullptr)
        return 1;
    // The gap is an arc length, so dTol is a length too. Angles on either side of zero differ by
    // nearly a full turn, hence the second test: with radius 10 and tolerance 0.01, 0.0005 and 2
    // pi - 0.0003 give 20 pi - 0.008, above 20 pi - 0.01, and count as the same.
    const double d = (st_Normalize(dAngle1) - st_Normalize(dAngle2)) * dRadius;
    *piSame = (std::fabs(d) < dTol || std::fabs(d) > c_d2Pi * dRadius - dTol) ? 1 : 0;
    return 0;
}

// Shifts both ends by the same whole turns, then sorts by arc length: kind 0 is shorter than the
// tolerance, 1 a full circle, 2 an arc between. With radius 1 and a small tolerance, -1 to 1
// becomes 5.283 to 7.283, kind 2.
extern "C" int ts_Set2AngleRange(double dTol, double dA1, double dA2, double dRadius, double* pdStart,
                                 double* pdEnd, int* piKind)
{
    if (pdStart == nullptr || pdEnd == nullptr || piKind == nullptr || dA1 >= dA2 ||
        dA2 - dA1 > dTol / dRadius + c_d2Pi) {
        erPush("ts_Set2AngleRange", 1, "Input Error");
        return 1;
    }
    const double dTurns = std::floor(dA1 / c_d2Pi) * c_d2Pi;
    const double s = dA1 - dTurns;
    double e = dA2 - dTurns;
    const double L = (e - s) * dRadius;
    int iKind = 2;
    if (L < dTol) {
        iKind = 0;
    } else if (L > c_d2Pi * dRadius - dTol) {
        iKind = 1;
        // A circle slightly short or long is closed exactly.
        e = s + c_d2Pi;
    }
    *pdStart = s;
    *pdEnd = e;
    *piKind = iKind;
    return 0;
}

// Builds the range of an arc from its first, middle and last angle. Kind 2 is a proper arc, 1 a
// full circle whose ends coincide, 0 a middle that falls on an end, and 3 means all three
// coincide.
extern "C" int ts_Set3AngleRange(double dTol, double dA, double dB, double dC, double dRadius, double* pdStart,
                                 double* pdEnd, int* piKind)
{
    if (pdStart == nullptr || pdEnd == nullptr || piKind == nullptr)
        return 1;
    double ad[3] = {st_Normalize(dA), st_Normalize(dB), st_Normalize(dC)};
    // An angle just below 2 pi counts as 0 and is set to it, so that the ordering later does not
    // place it at the far end.
    for (double& d : ad) {
        int iZero = 0;
        ts_SameAngle(dTol, dRadius, d, 0.0, &iZero);
        if (iZero != 0)
            d = 0.0;
    }
    const double a = ad[0], b = ad[1], c = ad[2];
    int bc = 0, ca = 0, ab = 0;
    ts_SameAngle(dTol, dRadius, b, c, &bc);
    ts_SameAngle(dTol, dRadius, c, a, &ca);
    ts_SameAngle(dTol, dRadius, a, b, &ab);
    // Both values go out as they are, so the end may be smaller than the start for this kind.
    if ((bc || ab) && !ca) {
        *pdStart = a;
        *pdEnd = c;
        *piKind = 0;
    } else if (ca && !bc && !ab) {
        *pdStart = a;
        *pdEnd = a + c_d2Pi;
        *piKind = 1;
    } else if (ca && bc && ab) {
        *pdStart = a;
        *pdEnd = a;
        *piKind = 3;
    } else {
        // Reached when no two angles coincide, or when c and a match and b matches just one of
        // them; sameness within a tolerance does not carry over from pair to pair.
        double s = 0.0, e = 0.0;
        int iSense = 0;
        const int iRc = ts_CWorCCW(a, b, c, &s, &e, &iSense);
        if (iRc != 0) {
            erPush("ts_Set3AngleRange", static_cast<uint32_t>(iRc), "CWorCCW");
            return 1;
        }
        *pdStart = s;
        *pdEnd = e;
        *piKind = 2;
    }
    return 0;
}

// Both ranges are first brought to a start in [0, 2 pi); a range "crosses
// the seam" when its end lies above 2 pi. Each combination is settled by
// comparing the two ways round the circle that join the ranges.
extern "C" int ts_OverAngleRange(double dA1, double dA2, double dB1, double dB2, double* pdStart, double* pdEnd,
                                 int* piFlag)
{
    if (pdStart == nullptr || pdEnd == nullptr || piFlag == nullptr) {
        erPush("ts_OverAngleRange", static_cast<uint32_t>(-1), "Invalid Input");
        return -1;
    }
    const double T = c_d2Pi;
    *piFlag = -1;
    // A range moves as a whole and keeps its length. With the start below one turn and at most one
    // turn of length, the end stays below 4 pi, so one wrap is all that has to be handled.
    const double dShiftA = std::floor(dA1 / T) * T;
    const double A1 = dA1 - dShiftA, A2 = dA2 - dShiftA;
    const double dShiftB = std::floor(dB1 / T) * T;
    const double B1 = dB1 - dShiftB, B2 = dB2 - dShiftB;
    // A range may be a single point or a full turn. The flag stays -1 for these input errors and
    // is 0 for the failures further down.
    if (A2 < A1 || A2 > A1 + T) {
        erPush("ts_OverAngleRange", 1, "Input Error");
        return 1;
    }
    if (B2 < B1 || B2 > B1 + T) {
        erPush("ts_OverAngleRange", 2, "Input Error");
        return 2;
    }
    *piFlag = 0;
    double s = 0.0, e = 0.0;
    // The flag becomes 0 where A is found inside B and B is returned as it is.
    int iFlag = 1;
    const bool bCrossA = A2 > T;
    const bool bCrossB = B2 > T;
    if (!bCrossA && !bCrossB) {
        if (A1 < B2 && B1 < A2) {
            s = std::min(A1, B1);
            e = std::max(A2, B2);
            iFlag = (A1 < B1 || A2 > B2) ? 1 : 0;
        } else if (A1 < B2) {
            // A lies before B. Joined across zero they span B1 to A2 + T, directly A1 to B2, and
            // the shorter way wins: [0.5, 1] and [5, 6] give 2.283 against 5.5, so the result is 5
            // to 7.283.
            if ((A2 - B1) + T <= B2 - A1)
                s = B1, e = A2 + T;
            else
                s = A1, e = B2;
        } else {
            if ((B2 - A1) + T <= A2 - B1)
                s = A1, e = B2 + T;
            else
                s = B1, e = A2;
        }
    } else if (bCrossA && !bCrossB) {
        // A covers [A1, T] and [0, A2w], and B is placed against these two pieces.
        const double A2w = A2 - T;
        if (B2 <= A2w || A1 <= B1) {
            s = A1, e = A2;
        } else if (A2w < B1) {
            // B starts in the gap A leaves. If it does not reach A1, the smaller gap is bridged: A
            // = [5, 7] and B = [2, 4] leave 1 after B and 1.283 before it, which gives 2 to 7.
            if (A1 <= B2)
                s = B1, e = A2;
            else if (A1 - B2 <= B1 - A2w)
                s = B1, e = A2;
            else
                s = A1, e = B2 + T;
        } else {
            // B starts on the wrapped piece; if it also reaches A1, the circle is closed.
            if (B2 < A1)
                s = A1, e = B2 + T;
            else
                s = B1, e = B1 + T;
        }
    } else if (!bCrossA && bCrossB) {
        // The same decisions with A and B exchanged.
        const double B2w = B2 - T;
        if (A2 <= B2w || B1 <= A1) {
            s = B1, e = B2;
            iFlag = 0;
        } else if (B2w < A1) {
            if (B1 <= A2)
                s = A1, e = B2;
            else if (B1 - A2 <= A1 - B2w)
                s = A1, e = B2;
            else
                s = B1, e = A2 + T;
        } else {
            if (A2 < B1)
                s = B1, e = A2 + T;
            else
                s = B1, e = B1 + T;
        }
    } else {
        // Both ranges hold the seam, so they overlap and no gap needs bridging.
        if (A1 >= B1 && A2 <= B2) {
            s = B1, e = B2;
            iFlag = 0;
        } else if (B1 <= A2 - T || A1 <= B2 - T) {
            // The wrapped end of one range reaches the start of the other, so together they cover
            // the circle.
            s = B1, e = B1 + T;
        } else {
            s = std::min(A1, B1);
            e = std::max(A2, B2);
        }
    }
    // The union must have the form of a shifted input and a length above zero; two equal points
    // end here.
    if (!(s < e && e <= s + T && s >= 0.0 && s < T)) {
        erPush("ts_OverAngleRange", 2, "Output Error");
        return 2;
    }
    // Brings the result back to the turn the caller used for B, whose middle must lie in it. A =
    // [0.5, 2] and B = [-1, 1] join as 5.283 to 8.283; the middle 0 is below the start, so one
    // turn comes off and -1 to 2 is returned.
    const double m = 0.5 * (dB1 + dB2);
    const double dShift = std::floor(m / T) * T;
    s += dShift;
    e += dShift;
    if (m < s) {
        s -= T;
        e -= T;
    }
    if (m < s || m > e) {
        erPush("ts_OverAngleRange", 3, "DeNormalization Error");
        return 3;
    }
    *pdStart = s;
    *pdEnd = e;
    *piFlag = iFlag;
    return 0;
}

// adDir must have unit length, as the parameter is the bare dot product. On the x axis the point
// (3, 4, 0) has parameter 3, foot (3, 0, 0) and distance 4. Each output may be null.
extern "C" int ts_PntProjLin(const double* adPoint, const double* adLinePoint, const double* adDir, double* adFoot,
                             double* pdDistance, double* pdParam)
{
    if (adPoint == nullptr || adLinePoint == nullptr || adDir == nullptr)
        return 1;
    double w[3] = {adPoint[0] - adLinePoint[0], adPoint[1] - adLinePoint[1], adPoint[2] - adLinePoint[2]};
    const double t = Dot(w, adDir);
    double f[3];
    for (int k = 0; k < 3; ++k)
        f[k] = adLinePoint[k] + t * adDir[k];
    if (adFoot != nullptr)
        for (int k = 0; k < 3; ++k)
            adFoot[k] = f[k];
    if (pdDistance != nullptr)
        *pdDistance = std::sqrt((adPoint[0] - f[0]) * (adPoint[0] - f[0]) + (adPoint[1] - f[1]) * (adPoint[1] - f[1]) +
                                (adPoint[2] - f[2]) * (adPoint[2] - f[2]));
    if (pdParam != nullptr)
        *pdParam = t;
    return 0;
}

// adNormal must have unit length. The distance is positive on the side the normal points to and
// may be left out; the foot may not.
extern "C" int ts_PntProjPln(const double* adPoint, const double* adPlanePoint, const double* adNormal,
                             double* adFoot, double* pdSignedDistance)
{
    if (adPoint == nullptr || adPlanePoint == nullptr || adNormal == nullptr || adFoot == nullptr)
        return 1;
    const double s = Dot(adNormal, adPoint) - Dot(adNormal, adPlanePoint);
    // The offset is complete before adFoot is written, so adFoot may be the same array as adPoint.
    const double adSn[3] = {s * adNormal[0], s * adNormal[1], s * adNormal[2]};
    for (int k = 0; k < 3; ++k)
        adFoot[k] = adPoint[k] - adSn[k];
    if (pdSignedDistance != nullptr) {
        const double d = std::sqrt(Dot(adSn, adSn));
        *pdSignedDistance = s < 0.0 ? -d : d;
    }
    return 0;
}

extern "C" int ts_PntLinPln(double dTol, const double* adLinePoint, const double* adLineDir,
                            const double* adPlanePoint, const double* adPlaneNormal, double* adOut)
{
    if (adLinePoint == nullptr || adLineDir == nullptr || adPlanePoint == nullptr || adPlaneNormal == nullptr ||
        adOut == nullptr)
        return 1;
    const double k = Dot(adLineDir, adPlaneNormal);
    // The test for zero matters with a zero tolerance, which the first test can never meet. Return
    // 2 means parallel, with adOut untouched.
    if (std::fabs(k) < dTol || k == 0.0)
        return 2;
    const double w[3] = {adPlanePoint[0] - adLinePoint[0], adPlanePoint[1] - adLinePoint[1],
                         adPlanePoint[2] - adLinePoint[2]};
    // From the origin along (0, 0, 2) to the plane z = 6 with normal (0, 0, 1), k is 2 and t is 6
    // / 2 = 3, which gives (0, 0, 6).
    const double t = Dot(w, adPlaneNormal) / k;
    for (int i = 0; i < 3; ++i)
        adOut[i] = adLinePoint[i] + t * adLineDir[i];
    return 0;
}

extern "C" int ts_PntOn3Pln(const double* adTol, const double* adP1, const double* adP2, const double* adP3,
                            const double* adQ1, const double* adQ2, const double* adQ3, double* adOut)
{
    if (adTol == nullptr || adP1 == nullptr || adP2 == nullptr || adP3 == nullptr || adQ1 == nullptr ||
        adQ2 == nullptr || adQ3 == nullptr || adOut == nullptr)
        return 1;
    // Each plane is one row of a linear system, Q . x = Q . P, solved with the inverse matrix.
    const double adM[9] = {adQ1[0], adQ1[1], adQ1[2], adQ2[0], adQ2[1], adQ2[2], adQ3[0], adQ3[1], adQ3[2]};
    double adInv[9];
    // Element 1 of adTol goes to the inversion, whose error code is returned as it is.
    const int iRc = hxMtxInv(adTol[1], 3, adM, adInv);
    if (iRc != 0)
        return iRc;
    const double adR[3] = {Dot(adQ1, adP1), Dot(adQ2, adP2), Dot(adQ3, adP3)};
    for (int i = 0; i < 3; ++i)
        adOut[i] = adInv[i * 3] * adR[0] + adInv[i * 3 + 1] * adR[1] + adInv[i * 3 + 2] * adR[2];
    return 0;
}

// Splits the vector into s along the unit axis and w across it, turns w in the plane of u and axis
// x u, and adds s back. (1, 0, 5) about z by pi / 2 has w = (1, 0, 0) and s = 5 and becomes (0, 1,
// 5).
extern "C" int ts_RotateVec(double dTol, const double* adV, const double* adAxis, double dAngle, double* adOut)
{
    if (adV == nullptr || adAxis == nullptr || adOut == nullptr)
        return 1;
    const double adO[3] = {0.0, 0.0, 0.0};
    double w[3];
    double s = 0.0;
    ts_PntProjPln(adV, adO, adAxis, w, &s);
    const double r = std::sqrt(Dot(w, w));
    double u[3];
    // A vector on the axis has no part to turn and is copied.
    if (r < dTol || hxVecNrm(dTol, w, u) == 0.0) {
        for (int k = 0; k < 3; ++k)
            adOut[k] = adV[k];
        return 0;
    }
    double au[3];
    Cross(adAxis, u, au);
    const double c = std::cos(dAngle);
    const double sn = std::sin(dAngle);
    for (int k = 0; k < 3; ++k)
        adOut[k] = r * (c * u[k] + sn * au[k]) + s * adAxis[k];
    return 0;
}

extern "C" int ts_CalcLocalAxisSystemFromNormalVector(double dTol, const double* adNormal, double* adFirst,
                                                      double* adSecond)
{
    return hxCalcLocalAxisSystemFromNormalVector(dTol, adNormal, adFirst, adSecond);
}

// ---- Kernel entries ----

extern "C" int ax_CWorCCW(double dA, double dB, double dC, double* pdStart, double* pdEnd, int* piSense)
{
    // The angles must already lie in [0, 2 pi); nothing normalizes them on the way.
    return ts_CWorCCW(dA, dB, dC, pdStart, pdEnd, piSense);
}

extern "C" int ax_CWorCCWV(const double* adAxis, const double* adFrom, const double* adTo, int* piSense)
{
    return ts_CWorCCWV(adAxis, adFrom, adTo, piSense);
}

extern "C" int ax_CalcLocalAxisSystemFromNormalVector(double dTol, const double* adNormal, double* adFirst,
                                                      double* adSecond)
{
    return ts_CalcLocalAxisSystemFromNormalVector(dTol, adNormal, adFirst, adSecond);
}

extern "C" int ax_CheckSamePoint(double dTol, int n, int nDim, const double* adPoint, const double* adPoints,
                                 int* piFound)
{
    return ts_CheckSamePoint(dTol, n, nDim, adPoint, adPoints, piFound);
}

extern "C" int ax_CheckSameValue(double dTol, int n, double dValue, const double* adValues, int* piFound)
{
    return ts_CheckSameValue(dTol, n, dValue, adValues, piFound);
}

// Points come as x, y pairs, so adPoints holds 2 * n values.
extern "C" int ax_CheckSamePoint2D(double dTol, int n, const double* adPoint, const double* adPoints, int* piFound)
{
    return ts_CheckSamePoint2D(dTol, n, adPoint, adPoints, piFound);
}

extern "C" int ax_CheckSamePoint3D(double dTol, int n, const double* adPoint, const double* adPoints, int* piFound)
{
    return ts_CheckSamePoint3D(dTol, n, adPoint, adPoints, piFound);
}

// The two ranges are not interchangeable: B fixes the turn of the result, and the flag speaks
// about A.
extern "C" int ax_OverAngleRange(double dA1, double dA2, double dB1, double dB2, double* pdStart, double* pdEnd,
                                 int* piFlag)
{
    return ts_OverAngleRange(dA1, dA2, dB1, dB2, pdStart, pdEnd, piFlag);
}

extern "C" int ax_OverRange(double dTol, double dX, double dLow, double dHigh, double* pdLow, double* pdHigh,
                            int* piKind)
{
    return ts_OverRange(dTol, dX, dLow, dHigh, pdLow, pdHigh, piKind);
}

extern "C" int ax_PntLinPln(double dTol, const double* adLinePoint, const double* adLineDir,
                            const double* adPlanePoint, const double* adPlaneNormal, double* adOut)
{
    return ts_PntLinPln(dTol, adLinePoint, adLineDir, adPlanePoint, adPlaneNormal, adOut);
}

// Unlike the scalar tolerances of its neighbours, adTol is an array and needs at least two
// elements.
extern "C" int ax_PntOn3Pln(const double* adTol, const double* adP1, const double* adP2, const double* adP3,
                            const double* adQ1, const double* adQ2, const double* adQ3, double* adOut)
{
    return ts_PntOn3Pln(adTol, adP1, adP2, adP3, adQ1, adQ2, adQ3, adOut);
}

extern "C" int ax_PntProjLin(const double* adPoint, const double* adLinePoint, const double* adDir, double* adFoot,
                             double* pdDistance, double* pdParam)
{
    return ts_PntProjLin(adPoint, adLinePoint, adDir, adFoot, pdDistance, pdParam);
}

extern "C" int ax_PntProjPln(const double* adPoint, const double* adPlanePoint, const double* adNormal,
                             double* adFoot, double* pdSignedDistance)
{
    return ts_PntProjPln(adPoint, adPlanePoint, adNormal, adFoot, pdSignedDistance);
}

// The values are compared as plain numbers, without removing whole turns.
extern "C" int ax_RevNRev(double dA, double dB, double* pdLow, double* pdHigh, int* piSense)
{
    return ts_RevNRev(dA, dB, pdLow, pdHigh, piSense);
}

extern "C" int ax_RotateVec(double dTol, const double* adV, const double* adAxis, double dAngle, double* adOut)
{
    return ts_RotateVec(dTol, adV, adAxis, dAngle, adOut);
}

// The angles may be several turns apart, as both are normalized before the comparison.
extern "C" int ax_SameAngle(double dTol, double dRadius, double dAngle1, double dAngle2, int* piSame)
{
    return ts_SameAngle(dTol, dRadius, dAngle1, dAngle2, piSame);
}

extern "C" int ax_SamePoint(double dTol, int nDim, const double* adA, const double* adB, int* piSame)
{
    return ts_SamePoint(dTol, nDim, adA, adB, piSame);
}

// dA1 must be below dA2; equal ends are refused.
extern "C" int ax_Set2AngleRange(double dTol, double dA1, double dA2, double dRadius, double* pdStart,
                                 double* pdEnd, int* piKind)
{
    return ts_Set2AngleRange(dTol, dA1, dA2, dRadius, pdStart, pdEnd, piKind);
}

// dB is the angle the arc passes through. Exchanging dA and dC gives the same range for a proper
// arc.
extern "C" int ax_Set3AngleRange(double dTol, double dA, double dB, double dC, double dRadius, double* pdStart,
                                 double* pdEnd, int* piKind)
{
    return ts_Set3AngleRange(dTol, dA, dB, dC, dRadius, pdStart, pdEnd, piKind);
}
