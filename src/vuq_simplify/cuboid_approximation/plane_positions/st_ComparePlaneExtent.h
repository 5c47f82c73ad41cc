// Sort predicate of plane validation items by the extent of their second
// box.
#ifndef ST_COMPARE_PLANE_EXTENT_H
#define ST_COMPARE_PLANE_EXTENT_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

// True when a's second box reaches farther along a's axis than b's second
// box along the same axis.
bool st_ComparePlaneExtent(const vuq::ST_PLANE_VALIDATION_DATA* pzA, const vuq::ST_PLANE_VALIDATION_DATA* pzB);

#endif
