// Projects a point onto the original shape of an S-edge plane item along
// the item's axis: onto the faces of a fillet S-edge, else onto its edges.
#ifndef ST_PROJECT_POINT_TO_SEDGE_H
#define ST_PROJECT_POINT_TO_SEDGE_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

// The point's coordinate on the axis is first replaced by the middle of the
// item's plane box; the nearest candidate wins (the first of equal ones).
// 0; -1 nothing to project onto; 99 after an exception (logged).
int st_ProjectPointToSEdge(vuq::ST_PLANE_VALIDATION_DATA_SEDGE* pzData, const double adPoint[3],
                           double adProjection[3]);

#endif
