// Tracing of the intersection curves of a feature face's two side surfaces:
// a walk along both sides at once, one traced and trimmed curve per step.
#ifndef ST_CALCULATE_INTERSECTION_CURVES_H
#define ST_CALCULATE_INTERSECTION_CURVES_H

#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

// adTol: coincidence, underflow, fitting; dAngleTol in degrees, dFilletAngle
// in radians. *piType 1 on success, 2 when a step found no curve (then -1
// and no records). *papzGeom (ax_calloc; destroy each record, then free)
// holds *pnGeom records. 0; -1; 1 "NULL pointer"; 11 allocation; 22 a step
// or the loop order.
int st_CalculateIntersectionCurves(const double adTol[3], double dDistTol, double dAngleTol, double dFilletAngle,
                                   int iCircularDir, const SP_RECOGNIZED_FEATURE_INFO* pzInfo, int nGroup0,
                                   const SP_RELATED_FACE_GROUP* azGroup0, int nGroup1,
                                   const SP_RELATED_FACE_GROUP* azGroup1, double dExtLength, int iKind, int* piType,
                                   int* pnGeom, SP_INTERSECTION_GEOMETRY** papzGeom);

// One step: the curve between the surfaces standing for the two sides'
// neighbours, traced from the start point and trimmed. 0; -1 no start point
// or trace; -2 the curve leaves a surface; 1; 11, 12 surfaces or the copy;
// 13 trimming; 21, 22 other candidates; 31, 33 neighbour look-ups.
int st_CalcIntersectionCurve(const double adTol[3], double dDistTol, double dAngleTol, int iConvexity,
                             const int abCrease[2], int bNotBridge, int iCircularDir, double dExtLength,
                             double dFilletAngle, int* pbStart0, AX_ELEMENT* pzUvc0, int* pbStart1,
                             AX_ELEMENT* pzUvc1, const SP_INTERSECTION_GEOMETRY* pzPrev, int iKind,
                             SP_INTERSECTION_GEOMETRY* pzGeom);

// The surface standing for the neighbour across a side uv curve; *ppzSurface
// is the caller's. 0; 1; 11, 12 neighbour; 13 adjacent surface; 21
// reference surface; 31, 32 the face's surface or its copy.
int st_GetRelatedSurface(const double adTol[3], double dDistTol, double dAngleTol, int iCircularDir,
                         double dExtLength, double dFilletAngle, int iConvexity, int bCrease, AX_ELEMENT* pzUvc,
                         AX_ELEMENT* pzOppositeUvc, int iSide, NF_SURFACE* pzPrevSurface, int iKind,
                         NF_SURFACE** ppzSurface, int* piSurfaceKind, mox::KxmAttribute** ppzAdjSrf,
                         double* pdAngleOffset);

// Another surface for a side, none (null) for a planar one. 0; 1; 11; 12.
int st_GetAnotherCandidate(const double adTol[3], double dDistTol, double dAngleTol, int iCircularDir,
                           double dExtLength, double dFilletAngle, AX_ELEMENT* pzUvc, NF_SURFACE* pzSurface,
                           int iKind, NF_SURFACE** ppzCandidate, double* pdAngleOffset);

// Whether the side edge is a crease between its faces, and whether the
// scan of a side stops there. 0; 1 edge.
int st_CheckG1DiscontinuousSideEdge(double dAngleTol, double dFilletAngle, AX_ELEMENT* pzUvc, int* pbStop,
                                    int* pbCrease);

// 2 when both sides' first classified edges have differing non-zero
// convexity, else 1. 0; 99.
int st_CheckConvexityAtSides(const double adTol[3], double dDistTol, int nGroup0,
                             const SP_RELATED_FACE_GROUP* azGroup0, int nGroup1,
                             const SP_RELATED_FACE_GROUP* azGroup1, int* piValue);

// The length of the uv curve's edge curve. 0; 11, 12, 13.
int st_GetUvc3DCrvLen(AX_ELEMENT* pzUvc, double* pdLength);

#endif
