// Tests the trimming of plane-section curves by the loops of a trimmed
// surface relies on: a parameter point inside the loops, the side on which
// a curve crosses a loop segment, how a segment's space curve lies against
// the plane, curve ends at a parameter, the split of a curve pair at a
// crossing and the walk to the neighbouring live segments of a loop.
//
// adTol is the tolerance triple (point p, underflow z, fitting f).
#ifndef IT_ST_IS_UV_POINT_INSIDE_H
#define IT_ST_IS_UV_POINT_INSIDE_H

#include <cstdint>

#include "nurbs/it/itTsfPlnRecords.h"
#include "nurbs/nf/nf_trim.h"

extern "C" {

// Even-odd count of the crossings of a ray from the point to the nearest
// side of the parameter rectangle; dDist is the 3D distance tolerance that
// sets the parameter margins. 0; 1 the ray or the crossing array could not
// be made; 2 the intersection failed.
int st_IsUvPointInside(const NF_TRIM_SF* pzTrim, const double adUv[2], const double adTol[3], double dDist,
                       int* piInside);

// Order of two IT_LOOP_CROSSING by the parameter on the other curve
// (qsort form): -1, 0 or 1.
int st_CompareCrossingParam(const void* pA, const void* pB);

// *piSide 1 or -1 by the sign of the tangent cross product of the segment
// (against the loop when it runs against it) and the curve at the crossing,
// 0 when they are parallel within 5e-4. 0; 1 null output or crossing; 2 the
// segment, 3 the curve could not be evaluated.
int st_CrossingSide(const double adTol[3], const NF_TRIM_SF* pzTrim, const NW_CURVE* pzUvCv,
                    const IT_LOOP_CROSSING* pzCross, int* piSide);

// 1 when the curve's start (iEnd 1) or end (iEnd 0) is already at parameter
// x, or its surface point there is within p of the surface point at adUv.
int st_IsCurveEndAt(const NF_SURFACE* pzSurf, const NW_CURVE* pzUvCv, int iEnd, double x, const double adUv[2],
                    const double adTol[3]);

// Splits the parameter curve at t and the space curve at the foot of the
// surface point at adUv (a zero-length line stands for an empty half at an
// end). The halves are new curves for the caller. Runs under point tolerance
// p / 2 and fitting tolerance f / 2. 0 or the failing routine's code (the
// halves then null).
int st_SplitCurvePairAt(const NF_SURFACE* pzSurf, const NW_CURVE* pzUvCv, const NW_CURVE* pzXyzCv, double t,
                        const double adUv[2], const double adTol[3], double dLimit, NW_CURVE* apzUvHalf[2],
                        NW_CURVE* apzXyzHalf[2]);

// The next segment of the loop, cyclically forward (iDir 1) or backward
// (0), that is not degenerate; iSeg itself when there is none.
int32_t st_NextLiveSegment(const NF_TRIM_SF* pzTrim, int32_t iLoop, int32_t iSeg, int iDir);
int32_t st_NextSegment(const NF_TRIM_SF* pzTrim, int32_t iLoop, int32_t iSeg);
int32_t st_PrevSegment(const NF_TRIM_SF* pzTrim, int32_t iLoop, int32_t iSeg);

// *piFlag 1 when the control points step away from (or toward) the plane
// strictly monotonically and the polygon reaches the band |distance| <= b;
// steps within a count as flat. 0; 1 null output; 2 a weight below a.
int st_IsCurveMonotoneToPlane(const NW_CURVE* pzCv, const IT_PLANE_DATA* pzPln, double a, double b, int* piFlag);

// *piEnd 1 when only the first control point is on the plane (within b), 2
// when only the last is, 0 otherwise or as soon as the polygon reaches both
// sides; *piSide (optional) with a non-zero code: -1 when some point lies
// below -b, else 1 when some lies above b. 0; 1 null output; 2 a weight
// below a.
int st_CurveEndsOnPlane(const NW_CURVE* pzCv, const IT_PLANE_DATA* pzPln, double a, double b, int* piEnd,
                        int* piSide);

} // extern "C"

#endif
