// Continuity of the faces along an edge: computing the mark of an edge
// (ax_MarkEdgeOfGXContinuousFaces.h), listing the G1 edges of a face, and
// testing whether a new curve or a new surface keeps the tangent continuity
// of the marked edges. Angle tolerances are in degrees.
#ifndef AX_CHECK_EDGE_OF_GX_CONTINUOUS_FACES_H
#define AX_CHECK_EDGE_OF_GX_CONTINUOUS_FACES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting (the calculation tolerances).

// The mark, computed and stored when the edge has none: -1 for a degenerate
// edge, an edge of other than two uv-curves or no answer of the angle check
// (nothing stored); else 0, 1 (no part of the edge beyond the angle
// tolerance) or, with level above 1 and a curvature difference below dG2Tol,
// 2. 0; 1 the angle check failed; 99 for a null output, a null, wrong-kind
// or deleted edge or another failure.
int ax_CheckEdgeOfGXContinuousFaces(const double adTol[3], double dAngleTol, double dCoincTol, double dG2Tol,
                                    AX_ELEMENT* pzEdge, int iLevel, int* piContinuity);

// The face's edges of continuity 1 or 2 (computed on the way) with the face
// on the other side of each, in the face's edge order, in two new arrays
// (ax_free). A seam of two uses has the face itself as neighbour. 0; 1
// "NULL pointer"; 11 the edges; 12, 13 allocation; 21 a continuity; 22 the
// faces of an edge.
int ax_GetAllG1EdgeInFace(const double adTol[3], double dAngleTol, AX_ELEMENT* pzFace, int* pnEdge,
                          AX_ELEMENT*** papzEdge, AX_ELEMENT*** papzNeighbour);

// Whether pzCurve as the edge's new curve keeps its continuity: 1 for an
// edge marked 0 or below. 0; -1 "It should be a manifold edge" (a marked
// edge of other than two faces); 1 "NULL pointer"; 2 tolerances; 11
// continuity; 12 faces; 13 tangent test.
int ax_CheckNewNbcKeepContinuity(AX_ELEMENT* pzEdge, NW_CURVE* pzCurve, int* pbKeep);
// Whether pzSurface as the trimmed surface's new surface keeps the
// continuity of the G1 edges of all its faces. 0; 1 "NULL pointer"; 11 the
// walk over the faces.
int ax_CheckNewNbfKeepContinuity(AX_ELEMENT* pzTSur, NF_SURFACE* pzSurface, int* pbKeep);

// The tangent test across the edge between face 1 and face 2, with a new
// curve (null: the edge's) or a new surface of face 1 (null: its own). 0;
// -1 the edge has not exactly two uv-curves; 1 null output; 11 start
// vertex; 12 edge geometry; 21, 22 vertex gap data; 23 direction test or
// surface copy; 24 surface 1 or transposition; 31 angle check.
int ax_CheckNewGeometry2KeepG1Continuity(const double adTol[3], double dAngleTol, AX_ELEMENT* pzEdge,
                                         NW_CURVE* pzCurve, AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2,
                                         NF_SURFACE* pzSurface1, int* pbKeep);
// The same with the surface of face 1 replaced. iMode 1 also asks that the
// two surfaces stay within the model's coincidence tolerance of each other
// along the edge; *pbFlagClear (may be null) 1 when they did (or were not
// asked to), 0 when they parted.
int ax_CheckNewSurface2KeepG1Continuity(int iMode, const double adTol[3], double dAngleTol, AX_ELEMENT* pzEdge,
                                        AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, NF_SURFACE* pzSurface1,
                                        int* pbFlagClear, int* pbKeep);
int ax_CheckNewSurface2KeepG1Continuity2(int iMode, const double adTol[3], double dAngleTol, AX_ELEMENT* pzEdge,
                                         NW_CURVE* pzCurve, AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2,
                                         NF_SURFACE* pzSurface1, int* pbFlagClear, int* pbKeep);
// For face merging: the edge has three uv-curves (merge face twice or
// neighbour twice); the uv-curves of the merge face and the neighbour are
// compared. Codes as ax_CheckNewGeometry2KeepG1Continuity.
int ax_CheckG1ContinuityBetweenMergeFaceAndNeighbourFace(const double adTol[3], double dAngleTol,
                                                        AX_ELEMENT* pzEdge, AX_ELEMENT* pzMergeFace,
                                                        AX_ELEMENT* pzNeighbourFace, int* pbKeep);

#endif
