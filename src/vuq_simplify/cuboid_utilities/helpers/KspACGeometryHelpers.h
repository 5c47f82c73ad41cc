// Box, vector, rounding and projection helpers of the cuboid approximation.
// 3D boxes are 6 doubles (minimum corner, maximum corner), 2D boxes 4
// (minimum pair, maximum pair). The 2D frame of an axis plane with axis a is
// ((a + 1) mod 3, (a + 2) mod 3): x (y, z), y (z, x), z (x, y). Results: 0;
// 99 after an exception or a failing callee (logged under the callee's
// name) unless said otherwise.
#ifndef KSP_AC_GEOMETRY_HELPERS_H
#define KSP_AC_GEOMETRY_HELPERS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

struct NF_SURFACE;

// ---- Boxes ----
// Larger minima, smaller maxima; no emptiness test.
int st_hxBoxInt(const double aadBox0[6], const double aadBox1[6], double aadBoxInt[6]);
// The same in 2D; the intersection is written in every case. -1 when its
// extent in the first, else in the second coordinate is below dTol.
int st_hxBoxInt2(double dTol, const double aadBox0[4], const double aadBox1[4], double aadBoxInt[4]);
// Each side moves inward by dAmount only where the box keeps a positive
// extent.
int BoxShrink2(double dAmount, double aadBox[4]);
// *piResult: 1 outside the box enlarged by dTol; 0 inside or on a side;
// -1 exactly on a corner of the enlarged box.
int BoxIncludePnt2(double dTol, const double aadBox[4], const double adPnt[2], int* piResult);
// 1 when in every dimension the intervals overlap or leave a gap of at
// most dTol; 0 otherwise, for null boxes and for n < 1.
int IsOverlappingBoxN(double dTol, int n, const double* adBox0, const double* adBox1);
// The box is flat in a coordinate and lies on a side of the reference box
// (within model tolerance 0).
bool IsBoxOnSideOfRefBox2(const double aadBox2BeChecked[4], const double aadBoxRef[4]);
// The 2D box of a 3D box in the frame of the axis plane (axis 0..2).
int Get2DBoxFrom3DAndAxis(const double aadBox3D[6], int eAxis, double aadBox2D[4]);

namespace Util {
// Box of points sampled on the edge's curve; 1 when no point was sampled.
int CalculateEdgeMinMaxBoxByPassingPoints(AX_ELEMENT* pzEdge, double adBox[6]);
// Union of the edge boxes of the face's loops; 1 when the face has no edge.
int CalculateFaceSurfaceMinMaxBoxByLoop(AX_ELEMENT* pzFace, double adBox[6]);
} // namespace Util

// ---- Vectors and values ----
// The axis of the largest absolute component; ties go to the lower axis.
int st_GetPrimaryDirectionOfVector(const double adVec[3]);
// Half away from zero to nDigit decimal places; unchanged for nDigit <= 0
// and for values too large to carry that many places.
double st_RoundValue(int nDigit, double dValue);
// The three coordinates rounded in place; nothing for nDigit <= 0.
int st_Round3DCod(int nDigit, double adCod[3]);
// |dValue|, negative unless eDirection is 1.
double GetSignedValueByDirection(int eDirection, double dValue);

// ---- Projection and sampling ----
// Nearest point of the surface (coarse search, then refined); outputs
// optional.
int st_SfPrp0(const double adTol[3], NF_SURFACE* pzSurface, const double adPnt[3], double adFoot[3], double adUv[2],
              double* pdDist);
// Projects the point onto the surface along the axis: the two other
// coordinates stay. adProjectedPnt required.
int st_ProjectPoint2NbfAlongAxis(const double adPnt[3], NF_SURFACE* pzSurface, int eAxis, double adProjectedPnt[3],
                                 double adUv[2], int* piFlag);
// Sample parameters of the face's surface restricted to its loop range;
// arrays from ax_calloc handed to the caller (freed here when the output is
// null).
int st_SamplePointsOnSurfaceInLoopArea(const double adTol[3], AX_ELEMENT* pzFace, int32_t* pnU, double** ppdU,
                                       int32_t* pnV, double** ppdV);
// Distance of the mutual nearest points of two segments from the nearer
// end of their segment, the smaller of the two. A negative result of the
// line intersection (parallel lines) is returned with the output at 0.
int st_CalcMinDistFromTerminal2NearestPoint(const double adTol[3], const double adStart0[3], const double adVec0[3],
                                            const double adStart1[3], const double adVec1[3],
                                            double* pdMinDistFromTrm);

#endif
