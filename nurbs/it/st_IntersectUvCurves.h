// Crossings of two curves in the (u, v) space of a surface by recursive
// subdivision: parameter boxes widened by margins exclude far pairs, curves
// that are not straight are halved, and two straight pieces are crossed as
// chords and the crossing polished on the curves. Tolerances are given in
// parameter space but scaled by the 3D size of the pieces on the surface.
//
// adTol is the tolerance triple (point, underflow, fitting); adMargin the
// parameter margins (du, dv) matching the caller's 3D tolerance; boxes are
// (umin, vmin, umax, vmax). A clamp flag lets a crossing that falls just
// outside that end of a curve be moved onto the end; without it such a
// crossing is refused.
#ifndef IT_ST_INTERSECT_UV_CURVES_H
#define IT_ST_INTERSECT_UV_CURVES_H

#include <cstdint>

#include "nurbs/it/itTsfPlnRecords.h"

extern "C" {

// Results of st_IntersectUvCurves.
enum {
    IT_UVX_OK = 0,
    IT_UVX_BOX_OR_RECURSION = 1,
    IT_UVX_DUPLICATION_TEST = 2,
    IT_UVX_NO_MEMORY = 3,
    IT_UVX_REFINEMENT = 4
};

// Appends one record per crossing to *ppzRecs (grown one record at a time,
// freed by the caller with free). *piStraight1/2: 1 when the curve is known
// straight, otherwise set here. dAngle in radians (negative: no angle test in
// the duplication check); iOverlap 1 asks nearly parallel pieces to be
// checked for overlap. A null curve gives no crossing.
int st_IntersectUvCurves(const NF_SURFACE* pzSurf, const NW_CURVE* pzCv1, const NW_CURVE* pzCv2, int* piStraight1,
                         int* piStraight2, const double* adBox1, const double* adBox2, const double adTol[3],
                         const double adMargin[2], double dAngle, int iClampS1, int iClampE1, int iClampS2,
                         int iClampE2, int iOverlap, int32_t* pnRecs, IT_UV_INT_REC** ppzRecs);

// 1 when the control polygon is straight, else 0.
int st_IsUvCurveFlat(const NW_CURVE* pzCv, const double adTol[3]);

// Crossing of chord A0-A1 with chord B0-B1 (2D points), dA1 and dA2 the
// tolerances of the two chords, iSurfDir 0 where the surface's derivatives
// at chord 2 are nearly parallel. 1 crossing (s on chord 1, t on chord 2,
// the point); 0 none; -1 an overlap that is not to be counted.
int st_IntersectUvSegments(const double adA0[2], const double adA1[2], const double adB0[2], const double adB1[2],
                           double dA1, double dA2, const double adTol[3], const double adMargin[2], int iSurfDir,
                           int iClampS1, int iClampE1, int iClampS2, int iClampE2, int iOverlap, double* pdS,
                           double* pdT, double adPnt[2]);

// Newton polish of a crossing of two 2D curves; adPnt gets curve 1's point.
// 0, or the code of the failed evaluation.
int st_RefineUvCrossing(const NW_CURVE* pzCv1, const NW_CURVE* pzCv2, const double adTol[3], double* pdT1,
                        double* pdT2, double adPnt[2]);

// Whether pieces of the two curves, exactly one of them straight, may run
// along each other and must be checked for overlap: *piFlag 1 when the
// straight one's chord is degenerate, or a leg of the other's control polygon
// is degenerate, nearly parallel to the chord (below dAngle) or turns to the
// other side of it. 0; 1 "null pointer"; 2 "illegal input".
int st_IsDuplicationChecked(const double adTol[3], double dAngle, const NW_CURVE* pzCvA, const NW_CURVE* pzCvB,
                            int iStraightA, int iStraightB, int* piFlag);

} // extern "C"

#endif
