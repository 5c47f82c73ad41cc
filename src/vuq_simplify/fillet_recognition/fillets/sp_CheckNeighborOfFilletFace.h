// How a face with circular cross-sections sits among its neighbours: which
// uv curves of its first loop form its two long sides and its two ends,
// whether the side joins are tangent (G1) and curvature-continuous (G2),
// and from that whether the face is a fillet face, a fillet face with a G2
// side or a fillet corner.
//
// Circular direction: 0 the arcs run along u (the sides along v), 1 the
// arcs run along v. Side flags: 0 neither side nor end, 1 side 1, 2 side 2,
// 3 the end at the low extreme of the side direction, 4 the end at the high
// extreme. The tolerance record is that of ax_GetTol (distance, zero
// threshold, circularity).
#ifndef SP_CHECK_NEIGHBOR_OF_FILLET_FACE_H
#define SP_CHECK_NEIGHBOR_OF_FILLET_FACE_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

enum : int {
    SP_SIDE_FLAG_NONE = 0,
    SP_SIDE_FLAG_SIDE1 = 1,
    SP_SIDE_FLAG_SIDE2 = 2,
    SP_SIDE_FLAG_FIRST_END = 3,
    SP_SIDE_FLAG_SECOND_END = 4
};

// Status of the neighbour check; 4 (an invalid fillet face) is given by the
// fillet face conditions, never here.
enum : int {
    SP_FILLET_STATUS_NONE = 0,
    SP_FILLET_STATUS_FACE = 1,
    SP_FILLET_STATUS_CORNER = 2,
    SP_FILLET_STATUS_G2_SIDE = 3,
    SP_FILLET_STATUS_INVALID = 4
};

// The classification. Angles: dAngleTol and dNeighborAngle in degrees (a
// neighbour angle of 0 or less is not tested), dMaxArcAngle in radians.
// Options: bG2 also tests the side joins for G2; bFreeEdges: an edge with
// only this face is no side; bNoG1Test: every two-face edge counts as
// tangent; bPartialSides: sides may hold non-tangent parts. Side parts go
// out as flat ax_calloc arrays of (first, last) uv-curve pairs, end edges
// and end uv curves (apzEndUvc may be null) as pairs, null for an absent
// end. Every output is cleared first and written only on success.
// 0; 1 a null argument ("NULL pointer"); 2 "invalid input" (direction);
// 11 the side-flag pass; 12 the seam test; 13 no room; 21 an edge; 22 the
// uv curves of an edge; 23 the edge test; 24 an edge curve; 25 a length;
// 31 the end edges; 32 the side validation; 51 the side parts.
int sp_CheckNeighborOfFilletFace(const double adTol[3], double dAngleTol, double dNeighborAngle, AX_ELEMENT* pzFace,
                                 int iCircularDir, double dMaxArcAngle, double dSideFactor, int bG2,
                                 int bFreeEdges, int bNoG1Test, int bPartialSides, int* pnSide1Part,
                                 AX_ELEMENT*** papzSide1Part, int* pbSide1AllG1, int* pnSide2Part,
                                 AX_ELEMENT*** papzSide2Part, int* pbSide2AllG1, AX_ELEMENT* apzEndEdge[2],
                                 AX_ELEMENT* apzEndUvc[2], int* piStatus);

// The side-flag pass alone: the non-degenerate uv curves of the face's
// first loop in loop order with one side flag each (two ax_calloc arrays).
// dSideFactor is the ratio of the tangent test. 0; -1 "No effective Uvc in
// face" (warning; empty outputs); 1 a null argument or the surface; 11 the
// first loop; 12 "face has no loops" or the uv curves; 13 no room; 21 the
// preliminary information; 22 the slope test; 23 the location test; 24 the
// non-side extent; 25 the end flags.
int sp_GetUvcListWithSideFlagOfFace(const double adTol[3], AX_ELEMENT* pzFace, int iCircularDir, double dSideFactor,
                                    int* pnUvc, AX_ELEMENT*** papzUvc, int** paiSideFlag);

// The first step of the side-flag pass, into the caller's arrays of nUvc:
// preliminary side flags, the 2D curves (the uv curves' own) and the
// sampled boxes (six reals each: minimum u, v, w, maximum u, v, w, clamped
// into the surface range). adLoopBox (minimum u, maximum u, minimum v,
// maximum v) grows by every box. 0; 1 "No Uvc" or a null argument; 11 a
// 2D curve; 12 a surface; 13 the sampling; 14 the clamping; 21 a direction
// flag; 22 "Uvc is not precise".
int sp_GetPreliminaryInformationOfLoop(const double adTol[3], int iCircularDir, int nUvc, AX_ELEMENT* const* apzUvc,
                                       int* aiSideFlag, NW_CURVE** apz2DCurve, double* adBox, double adLoopBox[4]);

// The tangent test of one uv curve: *pbIsSide 1 when the curve can be a
// side running across iDirection (its 2D curve is not precise, it is
// isoparametric in that direction, by its curve or by its box, or its 3D
// tangent at both ends makes an angle with the surface's iDirection
// derivative at least dRatio times that with the other one; angles are
// taken between lines, the sense not counting). 0; 1 a null argument; 11 to
// 16 a step of the test.
int sp_CheckTangentVectorAndSideFlag(const double adTol[3], AX_ELEMENT* pzUvc, int iDirection, double dRatio,
                                     int* pbIsSide);

#endif
