// A surface filled from four (or three) boundary curves: the boundary net
// copied from the curves, parallelograms at the corners, offsets carried
// along the sides in local boundary frames, and a Coons patch inside.
#ifndef SF_FILL_SRF4_H
#define SF_FILL_SRF4_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// Sides of the net: 0 row v = 0, 1 column u = last, 2 row v = last,
// 3 column u = 0.
enum SfFillSide { SF_SIDE_V0 = 0, SF_SIDE_U1 = 1, SF_SIDE_V1 = 2, SF_SIDE_U0 = 3 };

enum SfFillResult {
    SF_FILL_OK = 0,
    SF_FILL_U_ORDER = 1,
    SF_FILL_U_NCPT = 2,
    SF_FILL_U_KNOT = 3,
    SF_FILL_V_ORDER = 4,
    SF_FILL_V_NCPT = 5,
    SF_FILL_V_KNOT = 6,
    SF_FILL_ILLEGAL_INPUT = 7,  // a missing argument or a broken curve record
    SF_FILL_TOO_LARGE = 8,      // more control points than a net may hold
    SF_FILL_WEIGHT = 9,         // a weight that is not positive
    SF_FILL_ALLOC_SURFACE = 10,
    SF_FILL_ALLOC = 30,
    SF_FILL_ZERO_CHORD = 31,    // the inner control points of a side coincide
    SF_FILL_INNER = 151
};

// U curves become the rows v = 0 and v = last, V curves the columns u = 0
// and u = last; the pairs must have equal orders and counts and knots within
// pzTol->undflw. The four curves are expected to form a closed loop. On
// success *ppzSrf receives a new surface (nfFreNbf); on failure it is not
// written. The curves are only read.
int sfFillSrf4(const ZB_TOL* pzTol, const NW_CURVE* pzU0, const NW_CURVE* pzU1, const NW_CURVE* pzV0,
               const NW_CURVE* pzV1, NF_SURFACE** ppzSrf);
// The same with the column u = last collapsed into the last control point of
// the first U curve.
int sfFillSrf3(const ZB_TOL* pzTol, const NW_CURVE* pzU0, const NW_CURVE* pzU1, const NW_CURVE* pzV,
               NF_SURFACE** ppzSrf);

// Codes of the helpers below.
enum SfFillHelperResult {
    SF_FRAME_SIDE = 5,        // sfSetCordVec: a side outside 0..3
    SF_FRAME_ILLEGAL = 6,     // sfSetCordVec: a missing argument or a bad index
    SF_INNER_ILLEGAL = 1,     // sfFillInnerCpt: no surface
    SF_INNER_ALLOC = 2,       // sfFillInnerCpt: no memory
    SF_INNER_ZERO_CHORD = 3,  // sfFillInnerCpt: coinciding ring-1 points
    SF_INNER_PARALLEL = 4,    // sfFillInnerCpt: parameter lines without a crossing
    SF_LINES_PARALLEL = 1,    // sfIntersectParamLines
    SF_LINES_ILLEGAL = 2
};

// Orthonormal right-handed frame at boundary control point (i, j) of a side:
// X along the side, Y towards the opposite side, Z normal. A vector shorter
// than 1e-12 is left unnormalised. 0; 5 a side outside 0..3; 6 a missing
// argument or an index the side cannot take.
int sfSetCordVec(const NF_SURFACE* pzSrf, int32_t nu, int32_t nv, int iSide, int32_t i, int32_t j, double adX[3],
                 double adY[3], double adZ[3]);
// Frame coordinates of a vector and back; a null axis contributes 0.
int sfVecToFrame(const double* adX, const double* adY, const double* adZ, const double adVec[3],
                 double adLocal[3]);
int sfVecFromFrame(const double* adX, const double* adY, const double* adZ, const double adLocal[3],
                   double adVec[3]);
// Fills control points 2..nu-3 x 2..nv-3 from ring 1 (nothing to do when
// nu or nv is at most 4). 0; 1 no surface; 2 no memory; 3 a ring-1 row or
// column whose points coincide; 4 parameter lines that do not cross.
int sfFillInnerCpt(NF_SURFACE* pzSrf);
// (s, t) with s = a + t (b - a) and t = c + s (d - c). 0; 1 the two lines
// are parallel (no single crossing); 2 a missing output.
int sfIntersectParamLines(double a, double b, double c, double d, double* pdS, double* pdT);

} // extern "C"

#endif
