// The groups of one side in reverse order, each group reversed.
#ifndef ST_REVERSE_PART_ARRAY_DATA_H
#define ST_REVERSE_PART_ARRAY_DATA_H

#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

int st_ReversePartArrayData(int nGroup, SP_RELATED_FACE_GROUP** papzGroup);

#endif
