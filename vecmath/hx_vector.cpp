/*
 * Provides basic vector operations in 2D and 3D: normalising, angles, projections, and nearest
 * points between points, lines, segments and triangles. Small tolerances are raised to
 * HX_TOL_FLOOR before a length is judged, so a zero tolerance still catches zero vectors. The
 * distance functions build on each other: segment to segment uses line to segment, which uses line
 * to line, and a parameter outside a segment is replaced by its end and the other side computed
 * again. Most exported functions return 0 or an error code, and many outputs are optional and
 * skipped when null. There is no shared state.
 */
#include "vecmath/hx_vector.h"

#include "vecmath/hx_vec3_internal.h"

#include <cmath>

namespace {

using hx::Cross;
using hx::Dot;
using hx::Len;
using hx::Sub;

const double c_dPi = 3.14159265358979323846;

// A zero, negative or NaN tolerance gives the floor, since the comparison is then false.
inline double st_Floor(double dTol)
{
    return dTol > HX_TOL_FLOOR ? dTol : HX_TOL_FLOOR;
}

// The count keeps planar calls from writing a third component into a two-element output.
inline void st_Copy(const double* a, double* b, int n)
{
    for (int i = 0; i < n; ++i)
        b[i] = a[i];
}

// Divides the N components of adV by dLen, its length, unless that is below
// the floored tolerance; gives the length, or 0.0 with adOut left untouched.
template <int N>
inline double st_Normalize(double dTol, const double* adV, double dLen, double* adOut)
{
    // A length equal to the tolerance is still accepted.
    if (dLen < st_Floor(dTol))
        return 0.0;
    // The length was taken beforehand and each component is read before it is written, so adOut
    // may be the same array as adV.
    for (int k = 0; k < N; ++k)
        adOut[k] = adV[k] / dLen;
    return dLen;
}

// The angle of (x, y) in [0, 2 pi), or 15 when both are within the tolerance.
inline int st_FullTurnAngle(double dTol, double x, double y, double* pdAngle)
{
    // Both components must be small; a single small one still gives a clear direction.
    if (std::fabs(x) < dTol && std::fabs(y) < dTol)
        return 15;
    // The direction (0, -1) gives -pi / 2 here and becomes 3 pi / 2.
    double dAngle = std::atan2(y, x);
    if (dAngle < 0.0)
        dAngle += 2.0 * c_dPi;
    // A tiny negative angle rounds up to a full turn: that direction is 0,
    // and the answer must stay below 2 pi.
    if (dAngle >= 2.0 * c_dPi)
        dAngle = 0.0;
    *pdAngle = dAngle;
    return 0;
}

// adOut = adFrom + s * adDir, in 3D.
inline void st_Along(const double* adFrom, double s, const double* adDir, double* adOut)
{
    for (int k = 0; k < 3; ++k)
        adOut[k] = adFrom[k] + s * adDir[k];
}

// Returns 0 so that the triangle function can set the weights and finish in one statement.
inline int st_SetBary(double b0, double b1, double b2, double* adBary)
{
    adBary[0] = b0;
    adBary[1] = b1;
    adBary[2] = b2;
    return 0;
}

// Kept inside the library so that the vector functions need nothing above them.
double gm_CalcPointDistance(const double* adA, const double* adB)
{
    // A null pointer gives the same 0.0 as two coinciding points, so callers that must tell them
    // apart check first.
    if (adA == nullptr || adB == nullptr)
        return 0.0;
    double ad[3];
    Sub(adA, adB, ad);
    return Len(ad);
}

// Shared body of the 2D and 3D projections on an infinite line.
int st_PointToInfLine(int nDim, double dTol, const double* adPoint, const double* adLinePoint, const double* adDir,
                      double* pdParam, double* pdDistance, double* adFoot)
{
    if (adPoint == nullptr || adLinePoint == nullptr || adDir == nullptr)
        return 1;
    double dDD = 0.0;
    double dWD = 0.0;
    for (int k = 0; k < nDim; ++k) {
        dDD += adDir[k] * adDir[k];
        dWD += (adPoint[k] - adLinePoint[k]) * adDir[k];
    }
    // A direction that is too short is no error here: t stays 0 and the line point becomes the
    // foot. The segment version relies on this for segments whose ends coincide.
    double t = 0.0;
    if (std::sqrt(dDD) >= st_Floor(dTol))
        t = dWD / dDD;
    // Three components serve both dimensions. The outputs are written after the last read of the
    // inputs, so adFoot may be one of the input arrays.
    double adF[3] = {0.0, 0.0, 0.0};
    double dSq = 0.0;
    for (int k = 0; k < nDim; ++k) {
        adF[k] = adLinePoint[k] + t * adDir[k];
        const double d = adPoint[k] - adF[k];
        dSq += d * d;
    }
    if (pdParam != nullptr)
        *pdParam = t;
    if (pdDistance != nullptr)
        *pdDistance = std::sqrt(dSq);
    if (adFoot != nullptr)
        st_Copy(adF, adFoot, nDim);
    return 0;
}

int st_PointToLineSegment(int nDim, double dTol, const double* adPoint, const double* adStart, const double* adEnd,
                          double* pdParam, double* pdDistance, double* adNearest)
{
    if (adPoint == nullptr || adStart == nullptr || adEnd == nullptr)
        return 1;
    double adDir[3] = {0.0, 0.0, 0.0};
    // With end minus start as direction, the parameter is a fraction of the segment: 0 at the
    // start, 1 at the end.
    for (int k = 0; k < nDim; ++k)
        adDir[k] = adEnd[k] - adStart[k];
    double t = 0.0;
    double dDist = 0.0;
    double adF[3] = {0.0, 0.0, 0.0};
    if (st_PointToInfLine(nDim, st_Floor(dTol), adPoint, adStart, adDir, &t, &dDist, adF) != 0)
        return 11;
    // Stays null while the foot lies on the segment, and the foot and distance from the line then
    // hold. For the segment (0,0) to (4,0) and the point (6,3), t = 1.5 is cut to 1, the nearest
    // point is (4,0) and the distance is the root of 13.
    const double* adEndPoint = nullptr;
    if (t < 0.0) {
        t = 0.0;
        adEndPoint = adStart;
    } else if (t > 1.0) {
        t = 1.0;
        adEndPoint = adEnd;
    }
    if (adEndPoint != nullptr) {
        double dSq = 0.0;
        for (int k = 0; k < nDim; ++k) {
            adF[k] = adEndPoint[k];
            const double d = adPoint[k] - adF[k];
            dSq += d * d;
        }
        dDist = std::sqrt(dSq);
    }
    if (pdParam != nullptr)
        *pdParam = t;
    if (pdDistance != nullptr)
        *pdDistance = dDist;
    if (adNearest != nullptr)
        st_Copy(adF, adNearest, nDim);
    return 0;
}

} // namespace

extern "C" double hxVecDot(const double* adA, const double* adB)
{
    if (adA == nullptr || adB == nullptr)
        return 0.0;
    return Dot(adA, adB);
}

// The tolerance has no name because it plays no part in the result.
extern "C" double hxVecIpr(double, const double* adA, const double* adB)
{
    return hxVecDot(adA, adB);
}

extern "C" int hxVecUnt(double dTol, const double* adV, double* adOut)
{
    if (adV == nullptr || adOut == nullptr)
        return 1;
    return st_Normalize<3>(dTol, adV, Len(adV), adOut) == 0.0 ? 1 : 0;
}

extern "C" int hxVecUnt2D(double dTol, const double* adV, double* adOut)
{
    return st_Normalize<2>(dTol, adV, std::sqrt(adV[0] * adV[0] + adV[1] * adV[1]), adOut) == 0.0 ? 1 : 0;
}

extern "C" int hxVecUnt2(double dTol, const double* adV, double* adOut)
{
    return hxVecUnt2D(dTol, adV, adOut);
}

// Returns the original length, or 0.0 for null or too short input. Callers use the length to turn
// a distance along the unit vector back into a parameter of the given one, as
// hxVecInfLineToInfLine does.
extern "C" double hxVecNrm(double dTol, const double* adV, double* adOut)
{
    if (adV == nullptr || adOut == nullptr)
        return 0.0;
    return st_Normalize<3>(dTol, adV, Len(adV), adOut);
}

extern "C" double hxVecNrm2D(double dTol, const double* adV, double* adOut)
{
    return st_Normalize<2>(dTol, adV, std::sqrt(adV[0] * adV[0] + adV[1] * adV[1]), adOut);
}

extern "C" double hxVecNrm2(double dTol, const double* adV, double* adOut)
{
    return hxVecNrm2D(dTol, adV, adOut);
}

// The signed length of a x b keeps atan2 in [0, pi] and stays accurate near
// 0 and pi, where acos of the dot product loses digits.
extern "C" int hxVecRad(double dTol, const double* adA, const double* adB, double* pdAngle)
{
    if (adA == nullptr || adB == nullptr || pdAngle == nullptr)
        return 1;
    const double t = st_Floor(dTol);
    double adUa[3];
    double adUb[3];
    if (hxVecNrm(t, adA, adUa) == 0.0 || hxVecNrm(t, adB, adUb) == 0.0)
        return 1;
    double adC[3];
    Cross(adUa, adUb, adC);
    const double dC = Len(adC);
    const double dDot = Dot(adUa, adUb);
    // The cross product of unit vectors has the sine as its length. When that is below the
    // tolerance the vectors are parallel or opposite, and the dot product picks exactly 0 or pi.
    if (dC < t) {
        *pdAngle = dDot < 0.0 ? c_dPi : 0.0;
        return 0;
    }
    double adCa[3];
    // The product (a x b) x a, dotted with b, equals the square of |a x b|, so s is normally
    // positive. For a = (1,0,0) and b = (0,1,0), adC is (0,0,1), adCa is (0,1,0), and the angle is
    // atan2(1, 0) = pi / 2.
    Cross(adC, adUa, adCa);
    const double s = Dot(adCa, adUb) < 0.0 ? -dC : dC;
    *pdAngle = std::atan2(s, dDot);
    return 0;
}

// Failure gives 0.0, the same as parallel vectors; hxVecRad keeps the two apart.
extern "C" double hxVecAng(double dTol, const double* adA, const double* adB)
{
    double dAngle = 0.0;
    if (hxVecRad(dTol, adA, adB, &dAngle) != 0)
        return 0.0;
    return dAngle;
}

// Measures the direction of adV in the plane of adFirst and adSecond, from adFirst towards
// adSecond, over a full turn. Codes 11 and 12 name the reference vector that is too short, and 15
// means that adV has no usable part in the plane.
extern "C" int hxVecRad2(double dTol, const double* adV, const double* adFirst, const double* adSecond,
                         double* pdAngle)
{
    if (adV == nullptr || adFirst == nullptr || adSecond == nullptr || pdAngle == nullptr)
        return 1;
    const double t = st_Floor(dTol);
    double adE1[3];
    double adE2p[3];
    if (hxVecUnt(t, adFirst, adE1) != 0)
        return 11;
    if (hxVecUnt(t, adSecond, adE2p) != 0)
        return 12;
    double adW[3];
    Cross(adE1, adE2p, adW);
    // Parallel references span no plane. The result is then the angle between them, 0 or pi, and
    // adV has no influence.
    if (Len(adW) < t) {
        *pdAngle = Dot(adE1, adE2p) < 0.0 ? c_dPi : 0.0;
        return 0;
    }
    double adWu[3];
    hxVecUnt(t, adW, adWu);
    double adTmp[3];
    // This is adSecond without its part along adFirst, so adSecond itself lies between 0 and pi.
    Cross(adWu, adE1, adTmp);
    double adE2[3];
    if (hxVecUnt(t, adTmp, adE2) != 0)
        return 14;
    // The part of adV normal to the plane drops out. With adFirst along x, adSecond = (1,1,0) and
    // adV = (0,-2,5), x = 0 and y = -2, so the angle is 3 pi / 2. Since adV is not normalised, the
    // tolerance applies to its own length units.
    const double x = Dot(adV, adE1);
    const double y = Dot(adV, adE2);
    return st_FullTurnAngle(t, x, y, pdAngle);
}

extern "C" int hxVecRad2_2D(double dTol, const double* adV, const double* adRef, double* pdAngle)
{
    if (adV == nullptr || adRef == nullptr || pdAngle == nullptr)
        return 1;
    const double t = st_Floor(dTol);
    double adR[2];
    if (hxVecUnt2D(t, adRef, adR) != 0)
        return 11;
    const double x = adV[0] * adR[0] + adV[1] * adR[1];
    // The 2D cross product makes counterclockwise angles positive: from (0,1) to (-1,0), x = 0 and
    // y = 1, which is pi / 2.
    const double y = adR[0] * adV[1] - adR[1] * adV[0];
    return st_FullTurnAngle(t, x, y, pdAngle);
}

extern "C" int hxVecAxis(double* adOut, char cLetter)
{
    if (adOut == nullptr)
        return 1;
    // Clearing first means that an unknown letter gives the zero vector, still with return code 0.
    adOut[0] = adOut[1] = adOut[2] = 0.0;
    switch (cLetter) {
    case 'X':
    case 'x':
        adOut[0] = 1.0;
        break;
    case 'Y':
    case 'y':
        adOut[1] = 1.0;
        break;
    case 'Z':
    case 'z':
        adOut[2] = 1.0;
        break;
    default:
        break;
    }
    return 0;
}

// Crossing with the axis of the smallest component keeps the product far
// from zero, whatever the direction of the normal.
extern "C" int hxCalcLocalAxisSystemFromNormalVector(double dTol, const double* adNormal, double* adFirst,
                                                     double* adSecond)
{
    if (adNormal == nullptr || adFirst == nullptr || adSecond == nullptr)
        return 1;
    // Finds the component of smallest magnitude. Ties keep the lower index, so the normal (0,0,1)
    // picks k = 0.
    int k = 0;
    if (std::fabs(adNormal[1]) < std::fabs(adNormal[0]))
        k = 1;
    if (std::fabs(adNormal[2]) < std::fabs(adNormal[k]))
        k = 2;
    double adE[3] = {0.0, 0.0, 0.0};
    adE[k] = 1.0;
    double adS[3];
    double adF[3];
    // In this order first, second and normal form a right-handed system. The normal (0,0,1) with
    // adE = (1,0,0) gives second = (0,1,0) and first = (1,0,0).
    Cross(adNormal, adE, adS);
    Cross(adS, adNormal, adF);
    // Without a positive tolerance the raw products are returned: for a normal of length L, adS
    // grows with L and adF with L squared. A vector too short to normalise also keeps its raw
    // length.
    if (dTol > 0.0) {
        double adU[3];
        if (hxVecUnt(dTol, adS, adU) == 0)
            st_Copy(adU, adS, 3);
        if (hxVecUnt(dTol, adF, adU) == 0)
            st_Copy(adU, adF, 3);
    }
    st_Copy(adF, adFirst, 3);
    st_Copy(adS, adSecond, 3);
    return 0;
}

// The normal must have unit length, or the wrong amount is subtracted. The dot product is taken
// before any output is written, so adOut may be adV.
extern "C" void hxProjectToPlane(const double* adNormal, const double* adV, double* adOut)
{
    const double d = Dot(adNormal, adV);
    adOut[0] = adV[0] - d * adNormal[0];
    adOut[1] = adV[1] - d * adNormal[1];
    adOut[2] = adV[2] - d * adNormal[2];
}

extern "C" int hxVecPtL(double dTol, const double* adPoint, const double* adLinePoint, const double* adDir,
                        double* adFoot, double* pdDistance)
{
    if (adPoint == nullptr || adLinePoint == nullptr || adDir == nullptr)
        return 1;
    const double dDD = Dot(adDir, adDir);
    // Here a direction that is too short is an error, whereas hxVecPointToInfLine falls back to
    // the line point.
    if (std::sqrt(dDD) < st_Floor(dTol))
        return 1;
    double adW[3];
    Sub(adPoint, adLinePoint, adW);
    // Dividing by the squared length lets adDir have any usable length.
    const double t = Dot(adW, adDir) / dDD;
    double adF[3];
    for (int k = 0; k < 3; ++k)
        adF[k] = adLinePoint[k] + t * adDir[k];
    if (adFoot != nullptr)
        st_Copy(adF, adFoot, 3);
    if (pdDistance != nullptr)
        *pdDistance = gm_CalcPointDistance(adPoint, adF);
    return 0;
}

extern "C" int hxPntLineDist2D(double dTol, const double* adPoint, const double* adLinePoint, const double* adDir,
                               double* adFoot, double* pdDistance)
{
    if (adPoint == nullptr || adLinePoint == nullptr || adDir == nullptr)
        return 1;
    const double dDD = adDir[0] * adDir[0] + adDir[1] * adDir[1];
    if (std::sqrt(dDD) < st_Floor(dTol))
        return 1;
    // For the line through (1,0) along (2,0) and the point (5,3), t = 8 / 4 = 2, the foot is (5,0)
    // and the distance is 3.
    const double t = ((adPoint[0] - adLinePoint[0]) * adDir[0] + (adPoint[1] - adLinePoint[1]) * adDir[1]) / dDD;
    const double adF[2] = {adLinePoint[0] + t * adDir[0], adLinePoint[1] + t * adDir[1]};
    if (adFoot != nullptr)
        st_Copy(adF, adFoot, 2);
    if (pdDistance != nullptr)
        *pdDistance = std::hypot(adPoint[0] - adF[0], adPoint[1] - adF[1]);
    return 0;
}

extern "C" int hxVecPtL2(double dTol, const double* adPoint, const double* adLinePoint, const double* adDir,
                         double* adFoot, double* pdDistance)
{
    return hxPntLineDist2D(dTol, adPoint, adLinePoint, adDir, adFoot, pdDistance);
}

extern "C" int hxVecPointToInfLine(double dTol, const double* adPoint, const double* adLinePoint,
                                   const double* adDir, double* pdParam, double* pdDistance, double* adFoot)
{
    return st_PointToInfLine(3, dTol, adPoint, adLinePoint, adDir, pdParam, pdDistance, adFoot);
}

extern "C" int hxVecPointToInfLine2D(double dTol, const double* adPoint, const double* adLinePoint,
                                     const double* adDir, double* pdParam, double* pdDistance, double* adFoot)
{
    return st_PointToInfLine(2, dTol, adPoint, adLinePoint, adDir, pdParam, pdDistance, adFoot);
}

extern "C" int hxVecPointToLineSegment(double dTol, const double* adPoint, const double* adStart,
                                       const double* adEnd, double* pdParam, double* pdDistance,
                                       double* adNearest)
{
    return st_PointToLineSegment(3, dTol, adPoint, adStart, adEnd, pdParam, pdDistance, adNearest);
}

extern "C" int hxVecPointToLineSegment2D(double dTol, const double* adPoint, const double* adStart,
                                         const double* adEnd, double* pdParam, double* pdDistance,
                                         double* adNearest)
{
    return st_PointToLineSegment(2, dTol, adPoint, adStart, adEnd, pdParam, pdDistance, adNearest);
}

// Finds the nearest points of two infinite lines. Code 1 points to the first line and 2 to the
// second, for null pointers as well as for directions that are too short.
extern "C" int hxVecInfLineToInfLine(double dTol, const double* adP1, const double* adD1, const double* adP2,
                                     const double* adD2, int* piParallel, double* pdT1, double* pdT2,
                                     double* adQ1, double* adQ2, double* pdDistance)
{
    if (adP1 == nullptr || adD1 == nullptr)
        return 1;
    if (adP2 == nullptr || adD2 == nullptr)
        return 2;
    const double tf = st_Floor(dTol);
    double adU1[3];
    double adU2[3];
    const double dL1 = hxVecNrm(tf, adD1, adU1);
    if (dL1 == 0.0)
        return 1;
    const double dL2 = hxVecNrm(tf, adD2, adU2);
    if (dL2 == 0.0)
        return 2;
    double adW[3];
    Sub(adP1, adP2, adW);
    // The negated cosine between the unit directions, so s is the squared sine. The formulas for t
    // and r solve the two conditions that the connecting vector is normal to both lines.
    const double c = -Dot(adU1, adU2);
    const double s = 1.0 - c * c;
    const double dWU1 = Dot(adW, adU1);
    const double dWU2 = Dot(adW, adU2);
    double t = 0.0;
    double r = 0.0;
    // Compares the squared sine with dTol itself, not with the floored value. A tolerance of 1e-6
    // therefore treats lines within about 1e-3 radians as parallel.
    const int iParallel = std::fabs(s) <= dTol ? 1 : 0;
    if (iParallel != 0) {
        // Parallel lines have no single nearest pair: the first line keeps its given point (t =
        // 0), and r is the foot of that point on the second line.
        r = dWU2;
    } else {
        // For the x axis with direction (2,0,0) and a line through (3,5,1) along (0,1,0), s = 1, t
        // = 3 and r = -5. The nearest points are (3,0,0) and (3,0,1), at distance 1.
        t = (-dWU2 * c - dWU1) / s;
        r = (dWU1 * c + dWU2) / s;
    }
    double adA[3];
    double adB[3];
    for (int k = 0; k < 3; ++k) {
        adA[k] = adP1[k] + t * adU1[k];
        adB[k] = adP2[k] + r * adU2[k];
    }
    if (piParallel != nullptr)
        *piParallel = iParallel;
    // t was measured along the unit direction; dividing by the length expresses it in multiples of
    // the direction given. In the example above, 3 / 2 = 1.5.
    if (pdT1 != nullptr)
        *pdT1 = t / dL1;
    if (pdT2 != nullptr)
        *pdT2 = r / dL2;
    if (adQ1 != nullptr)
        st_Copy(adA, adQ1, 3);
    if (adQ2 != nullptr)
        st_Copy(adB, adQ2, 3);
    if (pdDistance != nullptr)
        *pdDistance = gm_CalcPointDistance(adA, adB);
    return 0;
}

// Treats the segment as an infinite line first and corrects the result when the nearest point
// falls beyond an end. The segment parameter is always a fraction from 0 to 1.
extern "C" int hxVecInfLineToLineSegment(double dTol, const double* adP, const double* adD, const double* adA,
                                         const double* adB, double* pdLineParam, double* pdSegParam,
                                         double* adOnLine, double* adOnSeg, double* pdDistance)
{
    if (adP == nullptr || adD == nullptr || adA == nullptr || adB == nullptr)
        return 1;
    const double tf = st_Floor(dTol);
    double adUd[3];
    const double dLd = hxVecNrm(tf, adD, adUd);
    if (dLd == 0.0)
        return 1;
    double adE[3];
    Sub(adB, adA, adE);
    // A degenerate segment is its start point; the floor keeps a zero
    // tolerance from handing a zero direction to the line-to-line step.
    const bool bPoint = Len(adE) < tf;
    double t = 0.0;
    double s = 0.0;
    double dDist = 0.0;
    double adQl[3] = {0.0, 0.0, 0.0};
    double adQs[3] = {0.0, 0.0, 0.0};
    if (!bPoint) {
        if (hxVecInfLineToInfLine(dTol, adP, adD, adA, adE, nullptr, &t, &s, adQl, adQs, &dDist) != 0)
            return 10;
    }
    // The distance to the line has a single valley along the segment's own line, so a lowest point
    // beyond an end makes that end the nearest point.
    const double* adEnd = nullptr;
    if (bPoint || s < 0.0) {
        s = 0.0;
        adEnd = adA;
    } else if (s > 1.0) {
        s = 1.0;
        adEnd = adB;
    }
    if (adEnd != nullptr) {
        st_Copy(adEnd, adQs, 3);
        double tu = 0.0;
        // Fixing the segment point moves the nearest point on the line, so foot, distance and
        // parameter are computed again. The direction has unit length here, hence the division by
        // dLd afterwards.
        st_PointToInfLine(3, tf, adQs, adP, adUd, &tu, &dDist, adQl);
        t = tu / dLd;
    }
    if (pdLineParam != nullptr)
        *pdLineParam = t;
    if (pdSegParam != nullptr)
        *pdSegParam = s;
    if (adOnLine != nullptr)
        st_Copy(adQl, adOnLine, 3);
    if (adOnSeg != nullptr)
        st_Copy(adQs, adOnSeg, 3);
    if (pdDistance != nullptr)
        *pdDistance = dDist;
    return 0;
}

// Takes the first segment as an infinite line against the second segment, then corrects for the
// ends of the first.
extern "C" int hxVecLineSegmentToLineSegment(double dTol, const double* adA1, const double* adB1,
                                             const double* adA2, const double* adB2, double* pdS1, double* pdS2,
                                             double* adQ1, double* adQ2, double* pdDistance)
{
    if (adA1 == nullptr || adB1 == nullptr || adA2 == nullptr || adB2 == nullptr)
        return 1;
    const double tf = st_Floor(dTol);
    double adE1[3];
    Sub(adB1, adA1, adE1);
    // A first segment shorter than the tolerance counts as its start point and reports the
    // parameter 0.
    const bool bPoint = Len(adE1) < tf;
    double s1 = 0.0;
    double s2 = 0.0;
    double dDist = 0.0;
    double adP1[3] = {0.0, 0.0, 0.0};
    double adP2[3] = {0.0, 0.0, 0.0};
    if (!bPoint) {
        if (hxVecInfLineToLineSegment(dTol, adA1, adE1, adA2, adB2, &s1, &s2, adP1, adP2, &dDist) != 0)
            return 10;
    }
    // The s2 found for the unbounded line no longer fits once s1 is cut, so the end is projected
    // on the second segment again. For (0,0,0) to (1,0,0) against (2,-1,0) to (4,1,0), the lines
    // meet at s1 = 3, s2 = 0.5; cutting s1 to 1 changes s2 to 0 and gives the distance root of 2.
    if (bPoint || s1 < 0.0) {
        s1 = 0.0;
        st_Copy(adA1, adP1, 3);
        if (st_PointToLineSegment(3, dTol, adA1, adA2, adB2, &s2, &dDist, adP2) != 0)
            return 11;
    } else if (s1 > 1.0) {
        s1 = 1.0;
        st_Copy(adB1, adP1, 3);
        if (st_PointToLineSegment(3, dTol, adB1, adA2, adB2, &s2, &dDist, adP2) != 0)
            return 12;
    }
    if (pdS1 != nullptr)
        *pdS1 = s1;
    if (pdS2 != nullptr)
        *pdS2 = s2;
    if (adQ1 != nullptr)
        st_Copy(adP1, adQ1, 3);
    if (adQ2 != nullptr)
        st_Copy(adP2, adQ2, 3);
    if (pdDistance != nullptr)
        *pdDistance = dDist;
    return 0;
}

// Voronoi regions of the vertices, then the edges, then the inside.
extern "C" int hxCalcClosestPointOnTriangle(const double* adP, const double* adA, const double* adB,
                                            const double* adC, double* adClosest, double* adBary)
{
    if (adP == nullptr || adA == nullptr || adB == nullptr || adC == nullptr || adClosest == nullptr ||
        adBary == nullptr)
        return 1;
    double ab[3], ac[3], ap[3], bp[3], cp[3];
    Sub(adB, adA, ab);
    Sub(adC, adA, ac);
    Sub(adP, adA, ap);
    Sub(adP, adB, bp);
    Sub(adP, adC, cp);
    // Projections of the point, seen from each corner, on the edges ab and ac. The region tests
    // below use these six numbers alone.
    const double d1 = Dot(ab, ap);
    const double d2 = Dot(ac, ap);
    const double d3 = Dot(ab, bp);
    const double d4 = Dot(ac, bp);
    const double d5 = Dot(ab, cp);
    const double d6 = Dot(ac, cp);
    // The point lies behind A along both edges, so A is nearest. The order of the tests matters,
    // as each later one counts on the earlier regions being ruled out.
    if (d1 <= 0.0 && d2 <= 0.0) {
        st_Copy(adA, adClosest, 3);
        return st_SetBary(1.0, 0.0, 0.0, adBary);
    }
    if (d3 >= 0.0 && d4 <= d3) {
        st_Copy(adB, adClosest, 3);
        return st_SetBary(0.0, 1.0, 0.0, adBary);
    }
    // Proportional to the weight of C. Not positive means that the point lies on or beyond edge
    // AB, and d1 and d3 tell whether it lies between the ends.
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0 && d1 > 0.0 && d3 < 0.0) {
        // d1 - d3 is the squared length of ab, so s is the fraction from A to B. For A = (0,0,0),
        // B = (4,0,0), C = (0,4,0) and P = (1,-2,3), d1 = 4 and d3 = -12, so s = 0.25 and the
        // nearest point is (1,0,0).
        const double s = d1 / (d1 - d3);
        st_Along(adA, s, ab, adClosest);
        return st_SetBary(1.0 - s, s, 0.0, adBary);
    }
    if (d6 >= 0.0 && d5 <= d6) {
        st_Copy(adC, adClosest, 3);
        return st_SetBary(0.0, 0.0, 1.0, adBary);
    }
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0 && d2 > 0.0 && d6 < 0.0) {
        const double s = d2 / (d2 - d6);
        st_Along(adA, s, ac, adClosest);
        return st_SetBary(1.0 - s, 0.0, s, adBary);
    }
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0.0 && d4 - d3 > 0.0 && d5 - d6 > 0.0) {
        // The two differences are the projections on bc from B and, reversed, from C; their sum is
        // the squared length of bc.
        const double s = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        double bc[3];
        Sub(adC, adB, bc);
        st_Along(adB, s, bc, adClosest);
        return st_SetBary(0.0, 1.0 - s, s, adBary);
    }
    // The point projects inside, and the three values divided by their sum are the weights. For
    // the same triangle and P = (1,1,5), va = 128 and vb = vc = 64, so v = w = 0.25 and the
    // nearest point is (1,1,0).
    const double dSum = va + vb + vc;
    const double v = vb / dSum;
    const double w = vc / dSum;
    for (int k = 0; k < 3; ++k)
        adClosest[k] = adA[k] + v * ab[k] + w * ac[k];
    return st_SetBary(1.0 - v - w, v, w, adBary);
}

// Gives height, radius and angle of a point about an axis. The vectors are used as passed, without
// normalising, and a null one counts as a component of 0.
extern "C" int hxVecCyl(double dTol, const double* adOrigin, const double* adU, const double* adV, const double* adN,
                        const double* adPoint, double* pdHeight, double* pdRadius, double* pdAngle)
{
    if (adOrigin == nullptr || adPoint == nullptr)
        return 1;
    const double d[3] = {adPoint[0] - adOrigin[0], adPoint[1] - adOrigin[1], adPoint[2] - adOrigin[2]};
    const double a = adU != nullptr ? hxVecDot(d, adU) : 0.0;
    const double b = adV != nullptr ? hxVecDot(d, adV) : 0.0;
    if (pdHeight != nullptr)
        *pdHeight = adN != nullptr ? hxVecDot(d, adN) : 0.0;
    if (pdRadius != nullptr)
        *pdRadius = std::sqrt(a * a + b * b);
    // A point on the axis has no angle, so the call returns 1, but only if the angle was asked
    // for. Height and radius are already written by then.
    if (pdAngle != nullptr) {
        const double ab[2] = {a, b};
        double unit[2];
        // The unit vector itself is not used; the call serves as a test for a radius that is too
        // small.
        if (hxVecUnt2(dTol, ab, unit) != 0)
            return 1;
        double dAngle = std::atan2(b, a);
        if (dAngle < 0.0)
            dAngle += 2.0 * M_PI;
        *pdAngle = dAngle;
    }
    return 0;
}

extern "C" double hxPrdPrm(double dValue, double dStart, double dEnd)
{
    const double dPeriod = dEnd - dStart;
    // The negated comparison also catches a NaN period. Values already in range come back
    // unchanged, without rounding.
    if (!(dPeriod > 0.0) || (dValue >= dStart && dValue < dEnd))
        return dValue;
    // The floor makes this work on both sides: for the range 0 to 360, -30 has floor -1 and gives
    // 330, and 750 has floor 2 and gives 30.
    double dOut = dValue - std::floor((dValue - dStart) / dPeriod) * dPeriod;
    // Rounding can land exactly on the end: that is the start of the next period.
    if (dOut >= dEnd)
        dOut = dStart;
    return dOut;
}

extern "C" int hxVecPointToTriangle(const double* adP, const double* adA, const double* adB, const double* adC,
                                    double* adClosest, double* adBary)
{
    return hxCalcClosestPointOnTriangle(adP, adA, adB, adC, adClosest, adBary);
}
