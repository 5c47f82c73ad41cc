// Extends the surfaces of the neighbour faces of one group by a distance,
// noting the ids of the extended faces in the vector when one is given.
#ifndef ST_EXTEND_RELATED_SURFACE_ENOUGH_H
#define ST_EXTEND_RELATED_SURFACE_ENOUGH_H

#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

struct QVector;

int st_ExtendRelatedSurfaceEnough(const double adTol[3], double dBoundaryTol, int iKind,
                                  const SP_RELATED_FACE_GROUP* pzGroup, double dDistance, QVector* pzFaceIds);

#endif
