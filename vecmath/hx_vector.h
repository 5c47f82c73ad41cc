// Plain 2D and 3D vector functions: lengths, unit vectors, angles, local axes
// and closest points of points, lines and segments. They keep no state and
// never log; a code function returns 0 or the failure code, a value function
// its value. Tolerances are floored at 1e-15 where the names say so.
#ifndef HX_VECTOR_H
#define HX_VECTOR_H

extern "C" {

// Lengths below this are zero whatever tolerance the caller gives.
#define HX_TOL_FLOOR 1e-15

double hxVecDot(const double* adA, const double* adB);
// The dot product with an unused leading argument, for callers that pass a tolerance.
double hxVecIpr(double dUnused, const double* adA, const double* adB);

int hxVecUnt(double dTol, const double* adV, double* adOut);
int hxVecUnt2D(double dTol, const double* adV, double* adOut);
// The name the trimmed-surface routines use.
int hxVecUnt2(double dTol, const double* adV, double* adOut);
double hxVecNrm(double dTol, const double* adV, double* adOut);
double hxVecNrm2D(double dTol, const double* adV, double* adOut);
// The name the mesh routines use.
double hxVecNrm2(double dTol, const double* adV, double* adOut);

double hxVecAng(double dTol, const double* adA, const double* adB);
int hxVecRad(double dTol, const double* adA, const double* adB, double* pdAngle);
// Polar angle of v in [0, 2 pi) from the first direction towards the second.
int hxVecRad2(double dTol, const double* adV, const double* adFirst, const double* adSecond, double* pdAngle);
int hxVecRad2_2D(double dTol, const double* adV, const double* adRef, double* pdAngle);

int hxVecAxis(double* adOut, char cLetter);

// Cylindrical coordinates of a point in the frame (origin; u, v, n axes): the
// height along n, the radius in the (u, v) plane and the angle in [0, 2 pi)
// from u towards v. Any output may be null, a null axis adds nothing. 1 when
// the angle is asked and the point lies on the axis (angle not written), else 0.
int hxVecCyl(double dTol, const double* adOrigin, const double* adU, const double* adV, const double* adN,
             const double* adPoint, double* pdHeight, double* pdRadius, double* pdAngle);
// A parameter moved by whole periods into [start, end); unchanged when it is
// already there or the range is empty.
double hxPrdPrm(double dValue, double dStart, double dEnd);
int hxCalcLocalAxisSystemFromNormalVector(double dTol, const double* adNormal, double* adFirst, double* adSecond);

// out = v - (n . v) n for a unit normal n.
void hxProjectToPlane(const double* adNormal, const double* adV, double* adOut);

int hxVecPtL(double dTol, const double* adPoint, const double* adLinePoint, const double* adDir, double* adFoot,
             double* pdDistance);
int hxPntLineDist2D(double dTol, const double* adPoint, const double* adLinePoint, const double* adDir,
                    double* adFoot, double* pdDistance);
// The name the mesh routines use for hxPntLineDist2D.
int hxVecPtL2(double dTol, const double* adPoint, const double* adLinePoint, const double* adDir, double* adFoot,
              double* pdDistance);
int hxVecPointToInfLine(double dTol, const double* adPoint, const double* adLinePoint, const double* adDir,
                        double* pdParam, double* pdDistance, double* adFoot);
int hxVecPointToInfLine2D(double dTol, const double* adPoint, const double* adLinePoint, const double* adDir,
                          double* pdParam, double* pdDistance, double* adFoot);
int hxVecPointToLineSegment(double dTol, const double* adPoint, const double* adStart, const double* adEnd,
                            double* pdParam, double* pdDistance, double* adNearest);
int hxVecPointToLineSegment2D(double dTol, const double* adPoint, const double* adStart, const double* adEnd,
                              double* pdParam, double* pdDistance, double* adNearest);
int hxVecInfLineToInfLine(double dTol, const double* adP1, const double* adD1, const double* adP2,
                          const double* adD2, int* piParallel, double* pdT1, double* pdT2, double* adQ1,
                          double* adQ2, double* pdDistance);
int hxVecInfLineToLineSegment(double dTol, const double* adP, const double* adD, const double* adA,
                              const double* adB, double* pdLineParam, double* pdSegParam, double* adOnLine,
                              double* adOnSeg, double* pdDistance);
int hxVecLineSegmentToLineSegment(double dTol, const double* adA1, const double* adB1, const double* adA2,
                                  const double* adB2, double* pdS1, double* pdS2, double* adQ1, double* adQ2,
                                  double* pdDistance);

// Closest point of triangle (a, b, c) to p with its barycentric weights.
int hxCalcClosestPointOnTriangle(const double* adP, const double* adA, const double* adB, const double* adC,
                                 double* adClosest, double* adBary);
// The name the mesh routines use.
int hxVecPointToTriangle(const double* adP, const double* adA, const double* adB, const double* adC,
                         double* adClosest, double* adBary);

} // extern "C"

#endif
