// Trimming of a traced fillet intersection curve at the ends of the two
// side edges it runs along, and the start flags for the next curve.
#ifndef ST_STORE_TRIMMING_INFO_H
#define ST_STORE_TRIMMING_INFO_H

#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

// adTol: coincidence, underflow, fitting; dTrimTol the trimming tolerance.
// The start flags say on entry whether the curve begins at the start of
// that side's uv curve and on return whether it ends at the end of it.
// Fills the record's trimmed curve (a copy, a piece, or a degenerate line
// at its start), its neighbour uv curves and its start and end vertices.
// 0; 1 "NULL pointer" (also without a traced curve); 10 the feature face;
// 11, 21 the neighbour uv curves; 12, 22 the uv curves in their loop; 31
// a nearest point; 32 the re-check or the curve's range; 33, 61, 71
// copies; 42, 65, 66 the short tests; 43, 63, 73 the breaks; 62, 72 the
// degenerate line; 51 the relation of the curve's end to an edge; 34 the
// loop order, 35 the crossing at a bridge's end. Where both sides of a
// bridge end (side 1's curve next after side 0's in the bridge's loop),
// the curve ends where it passes nearest the line between their walk ends
// and both sides end there.
int st_StoreTrimmingInfo(const double adTol[3], double dTrimTol, int* pbStart0, AX_ELEMENT* pzUvc0, int* pbStart1,
                         AX_ELEMENT* pzUvc1, int bNotBridge, int iCircularDir, SP_INTERSECTION_GEOMETRY* pzGeom);

// Corrects the parameters and nearest points on the traced curve of the two
// walk-end points where a plain projection may have jumped. 0; 21 a side
// curve; 22 its sense or the decision; 31 the marching.
int st_ValidateNearestPoints(const double adTol[3], double dTrimTol, AX_ELEMENT* pzUvc0, AX_ELEMENT* pzUvc1,
                             const double adEnd0[3], const double adEnd1[3], NW_CURVE* pzTraced, int bNotBridge,
                             int iCircularDir, AX_ELEMENT* pzFace, double adParam[2], double adNearest[2][3]);

// *pbRecheck 1 when the nearest point at t on the traced curve should be
// found again by marching along the side curve. 0; 11, 22 the lengths; 12
// the range; 23 the open/closed state; 24 the part length.
int st_DecideToRecheckNearestPoint(const double adTol[3], double dTol, NW_CURVE* pzTraced, NW_CURVE* pzSide,
                                   double t, int* pbRecheck);

// The farthest foot on the traced curve of samples marched along the side
// curve (reversed when asked). 0; 11 order; 12 rational test; 13 samples;
// 14 range; 21, 23 evaluation; 22 projection.
int st_CheckNearestPointByTracing(const double adTol[3], NW_CURVE* pzSide, NW_CURVE* pzTraced, int bReverse,
                                  int bNotBridge, int iCircularDir, AX_ELEMENT* pzFace, double* pdParam,
                                  double adPoint[3]);

// The point of the feature face's surface in the middle of its cross-section
// through a point (projected) or a vertex (its surface parameters). 0; 99.
int st_GetRefPointForPntFromSrf(const double adTol[3], int iCircularDir, const double adPoint[3],
                                AX_ELEMENT* pzFace, double adOut[3]);
int st_GetRefPonitForEndVtxFromSrf(const double adTol[3], int iCircularDir, AX_ELEMENT* pzVertex,
                                   AX_ELEMENT* pzFace, double adOut[3]);

// Whether the trimmed curve's end lies on the side edge at its walk end:
// *pbOn 1 when the foot of that end on the edge's curve is nearer than dTol
// to adWalkEnd (distance 0 without it). 0; 1; 11 curve; 12 end; 13 foot.
int st_CheckRelationBetweenIntCrvAndEdge(const double adTol[3], double dTol, AX_ELEMENT* pzUvc,
                                         const double* adWalkEnd, NW_CURVE* pzTrimmed, int* pbOn,
                                         double* pdDistance);

// A line from the traced curve's start point to itself as the trimmed
// curve. 0; 1; 11 start point; 12 the line.
int st_CreateDegenLineAtStart(const double adTol[3], NW_CURVE* pzTraced, SP_INTERSECTION_GEOMETRY* pzGeom);

#endif
