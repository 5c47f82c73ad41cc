// The edge-making loop of sp_CreateIntersectionCurve4FilletFace over
// computed records, apart from the computation so that it can be run on
// records given directly.
#ifndef ST_CREATE_INTERSECTION_EDGES_FROM_RECORDS_H
#define ST_CREATE_INTERSECTION_EDGES_FROM_RECORDS_H

#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

#include <vector>

// Appends the edges made to *pvEdge (also those made before a failure) and
// leaves the current vertex in *ppzVertex. Codes of the caller's table.
int st_CreateIntersectionEdgesFromRecords(const double adTol[3], double dTol0, AX_ELEMENT* pzFilletFace,
                                          AX_ELEMENT* pzFace, int iOrderRequest, int nGeom,
                                          SP_INTERSECTION_GEOMETRY* azGeom, AX_ELEMENT** ppzVertex,
                                          std::vector<AX_ELEMENT*>* pvEdge);

#endif
