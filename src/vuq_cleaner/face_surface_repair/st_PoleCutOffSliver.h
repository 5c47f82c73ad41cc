// The face passes of the pole cut-off step: sliver faces left around a
// pole are removed (their edges deleted, the vertices near the pole merged
// into it), and tiny circular holes at the apex of truncated cones are
// capped with plane faces.
//
// adRec: the calculation tolerances; t the larger of model tolerances 0 and
// 6; adPole the pole record (rec0, rec1, tol0).
#ifndef ST_POLE_CUT_OFF_SLIVER_H
#define ST_POLE_CUT_OFF_SLIVER_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Worker of the sliver pass. 0 also when the face is left alone; 11, 12
// tol6, tol0; 21 sliver test; 40 set collection; 41 removal.
int st_RemoveSliverFaceAroundPoleBRDG(AX_ELEMENT* pzFace);

// The face and, when one of its outer-loop neighbours is a sliver at dTol
// too, that neighbour: *pnFace 1 or 2, or 0 when an outer-loop edge has not
// exactly two UV curves. *pppzFace from ax_calloc (ax_free). 0; 11
// outer-loop edges; 12 UV curves of an edge; 20 allocation; 21 neighbour
// face or its sliver test.
int st_CollectSliverFaceSet(const double adRec[3], double dTol, AX_ELEMENT* pzFace, int* pnFace,
                            AX_ELEMENT*** pppzFace);

// Removes the set when every outer-loop edge has two UV curves and lies,
// as seen from the face across it, within t of that face's axis or
// degenerate point. Every test is made before the first edit, so a refusal
// leaves the body as it was. *pbDone (may be null): removed. 0; 1 "Invalid
// input number of faces"; 2 tol0; 3, 11 outer-loop edges; 4 edge-id array;
// 12, 13, 14 UV curves, face across, near test; 21, 22, 23 edge vertices,
// vertex point, point geometry; 24, 25 vertex move, vertex-edge use; 26
// edge deletion; 27 face deletion.
int st_RemoveSliverFaceAroundPole(const double adRec[3], double t, int nFace, AX_ELEMENT* const* apzFace,
                                  int* pbDone);

// Whether the edge lies within t of the axis of the face's surface (types 3
// to 6) or of one of its degenerate points; *pbNear and the pole point
// (the axis foot of the farthest sample, or the degenerate point). 0; 1
// "NULL output"; 11, 12, 23 face geometry, edge curve, surface type; 11,
// 12, 13 analytic check, attachment, record; 16 to 19, 40 the axis; 21
// distance; 51 degenerate points.
int st_IsEdgeNearAxis(const double adRec[3], const double adPole[3], double t, AX_ELEMENT* pzEdge,
                      AX_ELEMENT* pzFace, int* pbNear, double adPolePoint[3]);

// Flags and points of the boundaries that are points, in the order v start,
// v end, u start, u end; at (umin, vmin), (umin, vmax), (umin, vmin),
// (umax, vmin); zero where the flag is clear. 0; 11 pole flags, 12 range,
// 13 evaluation.
int st_GetNbfDegenPnt(const double adRec[3], const double adPole[3], NF_SURFACE* pzSurface, int abFlag[4],
                      double aadPoint[4][3]);

// Worker of the capping pass: a cone face closed in one direction whose
// one short boundary near the axis is a closed circle crossed by a seam
// jump of its outer loop gets a plane face on that circle's edge, in the
// cone's shell. 0 also when the face is left alone; codes 1 to 92 of its
// failure sites (44 "boundary is not circle").
int st_InsertPlaneOnHoleOfTruncatedCone(AX_ELEMENT* pzFace);

// Visitor over the UV curves of a loop (error mode 2): -1 when the curve and
// its successor meet across the seam of a surface closed in one direction
// only (their 2D junction points 90 % of the range apart, both on the
// seam), else 0; 1 to 6, 11 to 16, 21 the failure sites (12 "no uvc
// curve").
int st_IsExistSeamJumpBetweenUVCurves(AX_ELEMENT* pzUvc);

#endif
