// A vertex where a third edge runs into the joint of two edges that continue
// each other (a T-intersection), with the third edge's curve stopping short
// of or running past the other two: finding the joint and moving the vertex
// and the three curves onto it.
#ifndef ST_T_INTERSECTION_GAP_H
#define ST_T_INTERSECTION_GAP_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// *pbFound (required) 1 when the vertex is such a joint within dLargestGap;
// then the two continuing (horizontal) edges, the third (vertical) edge,
// the joint point and the three new curves: the horizontal curves split at
// the joint and running like their edges, the vertical curve extended or
// trimmed to the joint. Every other output may be null; curves handed out
// are the caller's (nwFreNbs). 0 (also when not found); the failing step's
// code otherwise, with nothing handed out.
int st_IsExistGapAtJointOfTIntersection(AX_ELEMENT* pzVertex, double dLargestGap, AX_ELEMENT* apzHorizontal[2],
                                        AX_ELEMENT** ppzVertical, double adJoint[3],
                                        NW_CURVE* apzHorizontalCurve[2], NW_CURVE** ppzVerticalCurve,
                                        int* pbFound);

// Moves the vertex to the joint and gives the three edges copies of the
// new curves; *pbRepaired 1 when done. On a failure vertex and edges are
// left as they were. The curves stay the caller's.
int st_RepairGapAtJointOfTIntersection(AX_ELEMENT* pzVertex, AX_ELEMENT* apzHorizontal[2], AX_ELEMENT* pzVertical,
                                       const double adJoint[3], NW_CURVE* apzHorizontalCurve[2],
                                       NW_CURVE* pzVerticalCurve, int* pbRepaired);

#endif
