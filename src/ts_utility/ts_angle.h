// Angles, angular and linear ranges, point coincidence, projections and
// plane intersections for the geometry layers. Angles are radians, a
// normalised angle lies in [0, 2 pi); sense -1 is counter-clockwise
// (increasing angle), 1 clockwise. Failures with a comment are pushed on the
// error stack under the function's name.
#ifndef TS_ANGLE_H
#define TS_ANGLE_H

extern "C" {

// Flag 1 when the squared distance over dim coordinates is below tol^2.
int ts_SamePoint(double dTol, int nDim, const double* adA, const double* adB, int* piSame);
// Searches the n points from the last to the first.
int ts_CheckSamePoint(double dTol, int n, int nDim, const double* adPoint, const double* adPoints, int* piFound);
int ts_CheckSamePoint2D(double dTol, int n, const double* adPoint, const double* adPoints, int* piFound);
int ts_CheckSamePoint3D(double dTol, int n, const double* adPoint, const double* adPoints, int* piFound);
int ts_CheckSameValue(double dTol, int n, double dValue, const double* adValues, int* piFound);

// The arc from a through b to c as an increasing range and its sense.
int ts_CWorCCW(double dA, double dB, double dC, double* pdStart, double* pdEnd, int* piSense);
int ts_CWorCCWV(const double* adAxis, const double* adFrom, const double* adTo, int* piSense);
int ts_RevNRev(double dA, double dB, double* pdLow, double* pdHigh, int* piSense);
// Kind 0 inside [low - tol, high + tol], 1 below (range becomes (x, high)), 2 above ((low, x)).
int ts_OverRange(double dTol, double dX, double dLow, double dHigh, double* pdLow, double* pdHigh, int* piKind);
// Equal on the circle of the radius, also across the seam.
int ts_SameAngle(double dTol, double dRadius, double dAngle1, double dAngle2, int* piSame);
// Kind 0 a point, 1 a full circle, 2 an arc.
int ts_Set2AngleRange(double dTol, double dA1, double dA2, double dRadius, double* pdStart, double* pdEnd,
                      int* piKind);
// Kind 0 the middle angle coincides with an end, 1 full circle, 2 arc, 3 all equal.
int ts_Set3AngleRange(double dTol, double dA, double dB, double dC, double dRadius, double* pdStart, double* pdEnd,
                      int* piKind);
// The smallest range covering A and B, shifted to contain the middle of B;
// flag 1 when the result is not B itself.
int ts_OverAngleRange(double dA1, double dA2, double dB1, double dB2, double* pdStart, double* pdEnd, int* piFlag);

// Foot on the line through the point along the unit direction.
int ts_PntProjLin(const double* adPoint, const double* adLinePoint, const double* adDir, double* adFoot,
                  double* pdDistance, double* pdParam);
// Foot on the plane with the unit normal and the signed distance (optional).
int ts_PntProjPln(const double* adPoint, const double* adPlanePoint, const double* adNormal, double* adFoot,
                  double* pdSignedDistance);
// Line-plane intersection; 2 when the line is parallel to the plane.
int ts_PntLinPln(double dTol, const double* adLinePoint, const double* adLineDir, const double* adPlanePoint,
                 const double* adPlaneNormal, double* adOut);
// Intersection of three planes; adTol is a tolerance record (pnttol, undflw)
// and the inversion uses undflw.
int ts_PntOn3Pln(const double* adTol, const double* adP1, const double* adP2, const double* adP3,
                 const double* adQ1, const double* adQ2, const double* adQ3, double* adOut);
// Rotation about the unit axis through the origin, right-hand rule.
int ts_RotateVec(double dTol, const double* adV, const double* adAxis, double dAngle, double* adOut);
// The local frame of hxCalcLocalAxisSystemFromNormalVector.
int ts_CalcLocalAxisSystemFromNormalVector(double dTol, const double* adNormal, double* adFirst, double* adSecond);

// The kernel's entries to the functions above: same arguments, same result.
int ax_CWorCCW(double dA, double dB, double dC, double* pdStart, double* pdEnd, int* piSense);
int ax_CWorCCWV(const double* adAxis, const double* adFrom, const double* adTo, int* piSense);
int ax_CalcLocalAxisSystemFromNormalVector(double dTol, const double* adNormal, double* adFirst, double* adSecond);
int ax_CheckSamePoint(double dTol, int n, int nDim, const double* adPoint, const double* adPoints, int* piFound);
int ax_CheckSameValue(double dTol, int n, double dValue, const double* adValues, int* piFound);
int ax_CheckSamePoint2D(double dTol, int n, const double* adPoint, const double* adPoints, int* piFound);
int ax_CheckSamePoint3D(double dTol, int n, const double* adPoint, const double* adPoints, int* piFound);
int ax_OverAngleRange(double dA1, double dA2, double dB1, double dB2, double* pdStart, double* pdEnd, int* piFlag);
int ax_OverRange(double dTol, double dX, double dLow, double dHigh, double* pdLow, double* pdHigh, int* piKind);
int ax_PntLinPln(double dTol, const double* adLinePoint, const double* adLineDir, const double* adPlanePoint,
                 const double* adPlaneNormal, double* adOut);
int ax_PntOn3Pln(const double* adTol, const double* adP1, const double* adP2, const double* adP3,
                 const double* adQ1, const double* adQ2, const double* adQ3, double* adOut);
int ax_PntProjLin(const double* adPoint, const double* adLinePoint, const double* adDir, double* adFoot,
                  double* pdDistance, double* pdParam);
int ax_PntProjPln(const double* adPoint, const double* adPlanePoint, const double* adNormal, double* adFoot,
                  double* pdSignedDistance);
int ax_RevNRev(double dA, double dB, double* pdLow, double* pdHigh, int* piSense);
int ax_RotateVec(double dTol, const double* adV, const double* adAxis, double dAngle, double* adOut);
int ax_SameAngle(double dTol, double dRadius, double dAngle1, double dAngle2, int* piSame);
int ax_SamePoint(double dTol, int nDim, const double* adA, const double* adB, int* piSame);
int ax_Set2AngleRange(double dTol, double dA1, double dA2, double dRadius, double* pdStart, double* pdEnd,
                      int* piKind);
int ax_Set3AngleRange(double dTol, double dA, double dB, double dC, double dRadius, double* pdStart, double* pdEnd,
                      int* piKind);

} // extern "C"

#endif
