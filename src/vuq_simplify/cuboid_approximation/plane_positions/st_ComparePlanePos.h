// Ordering of plane validation items along their axis.
#ifndef ST_COMPARE_PLANE_POS_H
#define ST_COMPARE_PLANE_POS_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

// True when a's position (its plane point on its axis) is smaller than b's.
bool st_ComparePlanePos(const vuq::ST_PLANE_VALIDATION_DATA* pzA, const vuq::ST_PLANE_VALIDATION_DATA* pzB);

#endif
