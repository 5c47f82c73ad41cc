// One group of side uv curves with their neighbours, from a first to a last
// uv curve of the feature face's loop.
#ifndef ST_GET_RELATED_FACES_H
#define ST_GET_RELATED_FACES_H

#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

int st_GetRelatedFaces(double dTol0, double dAngleTol, AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, int iCircularDir,
                       int bOmitG1Discontinuity, SP_RELATED_FACE_GROUP* pzGroup);

#endif
