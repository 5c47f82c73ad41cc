// The box of one direction class of sample points.
#ifndef ST_CALC_BOUNDING_BOX_4_ONE_CLASS_H
#define ST_CALC_BOUNDING_BOX_4_ONE_CLASS_H

#include "vuq_simplify/cuboid_approximation/records/KspACSharedRecords.h"

// Stores the box of the class's points as centre and half extents
// (maximum - centre); an empty class is left as it is. 0; 99 (logged).
int st_CalcBoundingBox4OneClass(vuq::ST_PLANE_CALC_DATA* pzClass);

#endif
