// Branch intersection curves: the short curves from the vertex where a
// trunk curve leaves a fillet side to the trunk's connector.
#ifndef ST_CREATE_BRANCH_INT_CRVS_H
#define ST_CREATE_BRANCH_INT_CRVS_H

#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

namespace mox {
class KxmAttribute;
}

// For side 0 of every record, then side 1: a branch found at the side's
// start (record 0) or end vertex is merged into the fillet face, else a
// simple branch is made. Codes of the failure table (side 0: 1, 11-14,
// 23, 41, 42; side 1: 71, 11-14, 23, 101-105, 111).
int st_CreateBranchIntCrvs(const double adTol[3], double dDistTol, AX_ELEMENT* pzFilletFace, int nGeom,
                           const SP_INTERSECTION_GEOMETRY* azGeom, mox::KxmAttribute* const* apzIntCrv);

// The nearest branch curve at the vertex's connector whose end lies within
// the distance tolerance of the point, at most 60 degrees off the
// direction from the vertex to the point, and (beyond model tolerance 0)
// on both surfaces; null when none. 0; 1 "NULL pointer"; 2, 10-15 a
// failed read.
int st_SearchOtherBranchIntCrv(const double adTol[3], double dDistTol, AX_ELEMENT* pzVertex, const double adPoint[3],
                               NF_SURFACE* const apzSurface[2], mox::KxmAttribute** ppzIntCrv);

// A branch curve (type 1) from the vertex to the connector on the side
// surface, from a new connector holding the vertex; when the vertex lies
// on the connector it is attached to it (or merged with its vertex) and no
// curve is made (*ppzIntCrv null). 0; 11, 21-27, 31-36 a failed step.
int st_CreateSimpleBranchIntCrv(const double adTol[3], AX_ELEMENT* pzFilletFace, AX_ELEMENT* pzVertex,
                                mox::KxmAttribute* pzCon, NF_SURFACE* pzSurface, mox::KxmAttribute** ppzIntCrv);

#endif
